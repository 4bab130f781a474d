/*
 * Converts between texts and the radio-code fields: the message lines, the read/write code in the
 * image, and the separate new read/write code buffer. Reading decodes each two-byte code through
 * RadioCodeText. Writing maps each character through RadioCodesFromText and stores the result with
 * storeCodes. The overloads without an image act on gbytFlashDat. A blank read/write code is
 * stored as a 0xFF fill instead of codes.
 */
#include "chdata/RadioCodeFields.h"

#include "charset/modGbkHanZi.h"
#include "chdata/DataAreaMap.h"
#include "platform/vb.h"

#include <algorithm>

namespace modChMem {

namespace {

// Writes 2 × codes.size() bytes, low byte first: 0x1234 becomes 34 12. The caller must supply a
// field that large.
void storeCodes(uint8_t* field, const std::vector<uint16_t>& codes) {
    for (size_t i = 0; i < codes.size(); ++i) {
        field[2 * i] = static_cast<uint8_t>(codes[i] & 0xFF);
        field[2 * i + 1] = static_cast<uint8_t>(codes[i] >> 8);
    }
}

// True for an empty text or one made only of spaces; tabs and other whitespace count as content.
bool isBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

} // namespace

QString RadioCodeText(const uint8_t* bytes, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += modGbkHanZi::CodeText(static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
    // Trailing spaces from stored space codes are trimmed away.
    return vb::RTrim(text);
}

std::vector<uint16_t> RadioCodesFromText(const QString& text, int count) {
    // The 40-space padding makes positions past the text encode as spaces. Only a count beyond the
    // text length plus 40 reaches kNoCode.
    const QString padded = text + QString(40, QLatin1Char(' '));
    std::vector<uint16_t> codes;
    codes.reserve(count);
    for (int i = 0; i < count; ++i)
        codes.push_back(static_cast<uint16_t>(
            i < padded.size() ? modGbkHanZi::LowestCode(QString(padded.at(i))) : modGbkHanZi::kNoCode));
    return codes;
}

QString EmbedMsgText(const FlashImage& image, int line) {
    return RadioCodeText(image.data() + dataarea::messageLine(line), dataarea::kMessageLineCodes);
}

QString EmbedMsgText(int line) {
    return EmbedMsgText(gbytFlashDat, line);
}

void EmbedMsgToSave(FlashImage& image, int line, const QString& text) {
    const int address = dataarea::messageLine(line);
    storeCodes(image.data() + address, RadioCodesFromText(text, dataarea::kMessageLineCodes));
}

void EmbedMsgToSave(int line, const QString& text) {
    EmbedMsgToSave(gbytFlashDat, line, text);
}

QString RdWrCodeText(const FlashImage& image) {
    return RadioCodeText(image.data() + dataarea::kRdWrCodeAddr, dataarea::kRdWrCodeCodes);
}

QString RdWrCodeText() {
    return RdWrCodeText(gbytFlashDat);
}

void RdWrCodeToSave(FlashImage& image, const QString& text) {
    storeCodes(image.data() + dataarea::kRdWrCodeAddr, RadioCodesFromText(text, dataarea::kRdWrCodeCodes));
    // The fill runs after the codes are stored and covers kRdWrCodeBlankSize bytes from the field
    // start, overwriting the codes just written.
    if (isBlank(text))
        std::fill_n(image.begin() + dataarea::kRdWrCodeAddr, dataarea::kRdWrCodeBlankSize, 0xFF);
}

void RdWrCodeToSave(const QString& text) {
    RdWrCodeToSave(gbytFlashDat, text);
}

QString NewRdWrCodeText(const NewRdWrCodeBuffer& buffer) {
    return RadioCodeText(buffer.data(), dataarea::kRdWrCodeCodes);
}

void NewRdWrCodeToSave(NewRdWrCodeBuffer& buffer, const QString& text) {
    storeCodes(buffer.data(), RadioCodesFromText(text, dataarea::kRdWrCodeCodes));
    // Fills all 16 bytes, including bytes 12 to 15, which storeCodes never touches.
    if (isBlank(text))
        buffer.fill(0xFF);
}

} // namespace modChMem
