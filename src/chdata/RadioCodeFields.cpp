#include "chdata/RadioCodeFields.h"

#include "charset/modGbkHanZi.h"
#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"

#include <algorithm>

namespace modChMem {

namespace {

void storeCodes(int address, const std::vector<uint16_t>& codes) {
    for (size_t i = 0; i < codes.size(); ++i) {
        gbytFlashDat[address + 2 * i] = static_cast<uint8_t>(codes[i] & 0xFF);
        gbytFlashDat[address + 2 * i + 1] = static_cast<uint8_t>(codes[i] >> 8);
    }
}

} // namespace

QString RadioCodeText(const uint8_t* bytes, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += modGbkHanZi::CodeText(static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

std::vector<uint16_t> RadioCodesFromText(const QString& text, int count) {
    const QString padded = text + QString(40, QLatin1Char(' '));
    std::vector<uint16_t> codes;
    codes.reserve(count);
    for (int i = 0; i < count; ++i)
        codes.push_back(static_cast<uint16_t>(
            i < padded.size() ? modGbkHanZi::LowestCode(QString(padded.at(i))) : modGbkHanZi::kNoCode));
    return codes;
}

QString EmbedMsgText(int line) {
    return RadioCodeText(gbytFlashDat.data() + dataarea::messageLine(line), dataarea::kMessageLineCodes);
}

void EmbedMsgToSave(int line, const QString& text) {
    const int address = dataarea::messageLine(line);
    storeCodes(address, RadioCodesFromText(text, dataarea::kMessageLineCodes));
}

QString RdWrCodeText() {
    return RadioCodeText(gbytFlashDat.data() + dataarea::kRdWrCodeAddr, dataarea::kRdWrCodeCodes);
}

void RdWrCodeToSave(const QString& text) {
    storeCodes(dataarea::kRdWrCodeAddr, RadioCodesFromText(text, dataarea::kRdWrCodeCodes));
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); }))
        std::fill_n(gbytFlashDat.begin() + dataarea::kRdWrCodeAddr, dataarea::kRdWrCodeBlankSize, 0xFF);
}

} // namespace modChMem
