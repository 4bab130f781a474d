/*
 * Converts between editor text and the DTMF fields of a flash image, using gintAsciiBuf and
 * gstrAsciiTxt as shared intermediate buffers. Reading copies the field bytes into the buffer and
 * decodes them with AsciiToTxt. Storing encodes with TextToAscii and copies the first length codes
 * out. Each read or store overwrites what the previous call left in the globals. DelInvalidChar
 * filters typed input without using them.
 */
#include "chdata/DtmfFields.h"

#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"
#include "platform/ErrorTrap.h"
#include "platform/vb.h"

namespace modChMem {

namespace {

// Lower-case a to f are folded to upper case, e.g. 'c' (99) gives 99 − 97 + 65 = 67, the code of
// 'C'. Anything else gives 255.
int16_t dtmfCode(QChar ch) {
    const char16_t c = ch.unicode();
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || c == u'*' || c == u'#' || c == u' ')
        return static_cast<int16_t>(c);
    if (c >= u'a' && c <= u'f')
        return static_cast<int16_t>(c - u'a' + u'A');
    return kNoDtmfChar;
}

// Decodes stored bytes; 255 and every other unlisted code give a null QChar, which AsciiToTxt
// skips.
QChar dtmfChar(int16_t code) {
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'F') || code == '*' || code == '#' ||
        code == ' ')
        return QChar(static_cast<char16_t>(code));
    return QChar();
}

// Rejects a field longer than gintAsciiBuf, or one reaching past the image end, before any byte is
// copied.
void checkField(int address, int length) {
    if (length < 0 || length > kAsciiBufSize || address < 0 || address + length > kFlashSize)
        vb::raise(vb::errSubscript, QStringLiteral("DTMF field of %1 bytes at %2").arg(length).arg(address));
}

} // namespace

void TextToAscii(const QString& text) {
    guarded(QStringLiteral("modChMem->TextToAscii"), [&] {
        // Resetting first leaves 255 beyond the text, so a 5-character text gives 5 codes followed
        // by 11 empty positions.
        gintAsciiBuf.fill(kNoDtmfChar);
        const int count = std::min<int>(text.size(), kAsciiBufSize);
        for (int i = 0; i < count; ++i)
            gintAsciiBuf[i] = dtmfCode(text.at(i));
    });
}

void AsciiToTxt() {
    guarded(QStringLiteral("modChMem->AsciiToTxt"), [] {
        QString text;
        for (int16_t code : gintAsciiBuf)
            if (const QChar c = dtmfChar(code); !c.isNull())
                text += c;
        gstrAsciiTxt = text;
    });
}

QString DelInvalidChar(const QString& text, int16_t kind) {
    QString result;
    guarded(QStringLiteral("modChMem->DelInvalidChar"), [&] {
        if (kind < 0 || kind > 2)
            return;
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            if (c >= u'0' && c <= u'9') {
                result += ch;
            } else if (kind == 0) {
                if ((c >= u'A' && c <= u'D') || c == u'*' || c == u'#' || c == u' ')
                    result += ch;
                else if (c >= u'a' && c <= u'd')
                    result += QChar(static_cast<char16_t>(c - u'a' + u'A'));
                else if (c == u'E' || c == u'e')
                    result += QLatin1Char('*');
                else if (c == u'F' || c == u'f')
                    result += QLatin1Char('#');
            } else if (kind == 1) {
                if (c >= u'A' && c <= u'C')
                    result += ch;
                else if (c >= u'a' && c <= u'c')
                    result += QChar(static_cast<char16_t>(c - u'a' + u'A'));
            }
        }
    });
    return result;
}

QString DtmfFieldText(const FlashImage& image, int address, int length) {
    checkField(address, length);
    // Entries from length on stay 255, so a 10-byte field never shows bytes left over from an
    // earlier 16-byte read.
    gintAsciiBuf.fill(kNoDtmfChar);
    for (int i = 0; i < length; ++i)
        gintAsciiBuf[i] = image[address + i];
    AsciiToTxt();
    return gstrAsciiTxt;
}

QString DtmfFieldText(int address, int length) {
    return DtmfFieldText(gbytFlashDat, address, length);
}

void DtmfFieldToSave(FlashImage& image, int address, int length, const QString& text) {
    checkField(address, length);
    TextToAscii(text);
    // Only the first length codes are written; for a 10-byte field, characters 11 to 16 are coded
    // and then dropped.
    for (int i = 0; i < length; ++i)
        image[address + i] = static_cast<uint8_t>(gintAsciiBuf[i]);
}

void DtmfFieldToSave(int address, int length, const QString& text) {
    DtmfFieldToSave(gbytFlashDat, address, length, text);
}

QString PhoneBookCallIdText(const FlashImage& image, int n) {
    return DtmfFieldText(image, dataarea::phoneBookNumber(n), dataarea::kDtmfLongLength);
}

QString PhoneBookCallIdText(int n) {
    return PhoneBookCallIdText(gbytFlashDat, n);
}

} // namespace modChMem
