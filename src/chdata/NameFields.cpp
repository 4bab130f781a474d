/*
 * Converts between editor text and the name and digit fields of a flash image. Names use a
 * 91-entry alphabet built at compile time; NameTextToCodes and NameCodesText code and decode it,
 * and the phone-book and power-on routines apply them at addresses from the data-area map.
 * Phone-book names pass through the shared gintPhoneNameCode array, so each store overwrites the
 * previous call's codes. The two password readers differ in how they treat a non-digit byte.
 */
#include "chdata/NameFields.h"

#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"
#include "platform/ErrorTrap.h"
#include "platform/vb.h"

namespace modChMem {

namespace {

// Codes are positions in build order: digits 0-9, upper case 10-35, lower case 36-61, then
// symbols. The literal's terminating null is skipped, so its 29 symbols fill codes 62 to 90
// exactly.
constexpr std::array<char16_t, kValidCharCount> kValidChars = [] {
    std::array<char16_t, kValidCharCount> chars{};
    int code = 0;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        chars[code++] = c;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        chars[code++] = c;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        chars[code++] = c;
    for (char16_t c : u" !#$%&()*+,-./:;<=>?[ ]_{|}\u2192\u2190")
        if (c != u'\0')
            chars[code++] = c;
    return chars;
}();
// These pin the codes the header relies on, such as 62 for the first space and 83 for the second.
static_assert(kValidChars[62] == u' ' && kValidChars[63] == u'!' && kValidChars[81] == u'?');
static_assert(kValidChars[82] == u'[' && kValidChars[83] == u' ' && kValidChars[88] == u'}');
static_assert(kValidChars[89] == u'\u2192' && kValidChars[90] == u'\u2190');

// The first code whose character equals c, or -1.
int firstCode(QChar c) {
    // The lowest match is returned, so a space always codes as 62, never 83.
    for (int code = 0; code < kValidCharCount; ++code)
        if (kValidChars[code] == c.unicode())
            return code;
    return -1;
}

void storeDigits(FlashImage& image, int address, const QString& text) {
    const auto bytes = DigitTextToBytes(text);
    std::copy(bytes.begin(), bytes.end(), image.begin() + address);
}

} // namespace

void GetValidCharTbl() {
    guarded(QStringLiteral("modChMem->GetValidCharTbl"), [] {
        for (int code = 0; code < kValidCharCount; ++code)
            gvarValidCharTbl[code] = QString(QChar(kValidChars[code]));
    });
}

QChar ValidChar(int code) {
    if (code < 0 || code >= kValidCharCount)
        vb::raise(vb::errSubscript, QStringLiteral("name code %1").arg(code));
    return QChar(kValidChars[code]);
}

std::vector<uint8_t> NameTextToCodes(const QString& text, int n) {
    if (n < 1 || n > static_cast<int>(gintPhoneNameCode.size()))
        vb::raise(vb::errSubscript, QStringLiteral("name length %1").arg(n));
    std::vector<uint8_t> codes(n, kNoNameChar);
    if (text.isEmpty())
        return codes;
    // Thirteen spaces are appended, so positions after a short text code as 62; e.g. "AB" with n =
    // 7 gives 10, 11, then 62 five times.
    const QString padded = text + QString(13, QLatin1Char(' '));
    int next = 0;
    for (int p = 0; p < n && p < padded.size(); ++p) {
        const int code = firstCode(padded.at(p));
        // A character with no code advances p but not next, so later codes shift left and the tail
        // stays 255: "A€B" with n = 3 gives 10, 11, 255.
        if (code >= 0)
            codes[next++] = static_cast<uint8_t>(code);
    }
    return codes;
}

QString NameCodesText(const uint8_t* codes, int n) {
    QString text;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        if (codes[i] < kValidCharCount) {
            text += QChar(kValidChars[codes[i]]);
            any = true;
        } else {
            text += QLatin1Char(' ');
        }
    }
    // Gives the empty text rather than n spaces when every code is outside the alphabet, e.g.
    // seven 255 bytes.
    return any ? text : QString();
}

void PhoneBookCharToSave(const QString& text, int16_t n) {
    guarded(QStringLiteral("modChMem->PhoneBookCharToSave"), [&] {
        const auto codes = NameTextToCodes(text, n);
        // Entries n to 30 keep whatever earlier calls stored.
        for (int i = 0; i < n; ++i)
            gintPhoneNameCode[i] = codes[i];
    });
}

QString PhoneBookNameText(const FlashImage& image, int n) {
    return NameCodesText(image.data() + dataarea::phoneBookName(n), dataarea::kNameLength);
}

QString PhoneBookNameText(int n) {
    return PhoneBookNameText(gbytFlashDat, n);
}

void PhoneBookNameToSave(FlashImage& image, int n, const QString& text) {
    const int address = dataarea::phoneBookName(n);
    PhoneBookCharToSave(text, dataarea::kNameLength);
    for (int i = 0; i < dataarea::kNameLength; ++i)
        image[address + i] = static_cast<uint8_t>(gintPhoneNameCode[i]);
}

void PowerOnMsgToSave(FlashImage& image, const QString& lineA, const QString& lineB) {
    guarded(QStringLiteral("modChMem->PowerOnMsgToSave"), [&] {
        for (int line = 0; line < 2; ++line) {
            const auto codes = NameTextToCodes(line == 0 ? lineA : lineB, dataarea::kNameLength);
            std::copy(codes.begin(), codes.end(), image.begin() + dataarea::powerOnMsgLine(line));
        }
    });
}

void PowerOnMsgToSave(const QString& lineA, const QString& lineB) {
    PowerOnMsgToSave(gbytFlashDat, lineA, lineB);
}

QString PowerOnMsgText(const FlashImage& image, int line) {
    return vb::RTrim(NameCodesText(image.data() + dataarea::powerOnMsgLine(line), dataarea::kNameLength));
}

QString PowerOnMsgText(int line) {
    return PowerOnMsgText(gbytFlashDat, line);
}

std::array<uint8_t, 7> DigitTextToBytes(const QString& text) {
    std::array<uint8_t, 7> bytes;
    bytes.fill(0xFF);
    int next = 0;
    // Only the first seven characters are read, and the digits are packed from byte 0. E.g. "12a3"
    // gives 1, 2, 3, then four 0xFF.
    for (int p = 0; p < static_cast<int>(bytes.size()) && p < text.size(); ++p) {
        const char16_t c = text.at(p).unicode();
        if (c >= u'0' && c <= u'9')
            bytes[next++] = static_cast<uint8_t>(c - u'0');
    }
    return bytes;
}

void PowerOnCodeToSave(FlashImage& image, const QString& text) {
    storeDigits(image, dataarea::kPowerOnCodeAddr, text);
}

void PowerOnCodeToSave(const QString& text) {
    PowerOnCodeToSave(gbytFlashDat, text);
}

void FullResetCodeToSave(FlashImage& image, const QString& text) {
    storeDigits(image, dataarea::kFullResetCodeAddr, text);
}

void FullResetCodeToSave(const QString& text) {
    FullResetCodeToSave(gbytFlashDat, text);
}

QString PowerOnCodeText(const FlashImage& image) {
    QString text;
    for (int i = 0; i < dataarea::kDigitFieldLength; ++i) {
        const uint8_t b = image[dataarea::kPowerOnCodeAddr + i];
        // Every digit byte counts, even after a gap: bytes 1, 0xFF, 2 show "12".
        if (b <= 9)
            text += QChar(u'0' + b);
    }
    return text;
}

QString PowerOnCodeText() {
    return PowerOnCodeText(gbytFlashDat);
}

QString FullResetCodeText(const FlashImage& image) {
    QString text;
    for (int i = 0; i < dataarea::kDigitFieldLength; ++i) {
        const uint8_t b = image[dataarea::kFullResetCodeAddr + i];
        // Stops at the first non-digit byte, so bytes 1, 0xFF, 2 show only "1".
        if (b > 9)
            break;
        text += QChar(u'0' + b);
    }
    return text;
}

QString FullResetCodeText() {
    return FullResetCodeText(gbytFlashDat);
}

} // namespace modChMem
