/*
 * Parses Intel HEX lines into records, checks them all, and only then writes them into a scratch
 * copy of the flash image that replaces the caller's image. Every refusal carries a Problem and,
 * when one line is at fault, its index; text turns that pair into a message in the UI language.
 * SplitHexText prepares file bytes for LoadHexLines, and HexLineToFlashDat feeds it the firmware
 * line table.
 */
#include "link/HexLoader.h"

#include "common/modSoftFace.h"

#include "platform/vb.h"

#include <vector>

namespace modGridFlash {

namespace {

// The record type byte of an Intel HEX record.
enum RecordType : int {
    typeData = 0x00,
    typeEnd = 0x01,
    typeSegment = 0x02,
    typeStartSegment = 0x03,
    typeLinear = 0x04,
    typeStartLinear = 0x05,
};

struct Record {
    int type = 0;
    int address = 0;
    std::vector<uint8_t> data;
};

// The smallest record is ':' and five bytes (count, two address bytes, type, checksum), 11
// characters. An even digit count after the colon also keeps line[i + 1] inside the line.
HexLoadResult::Problem parse(const QString& line, Record& record) {
    if (line.size() < 11 || line[0] != QLatin1Char(':') || (line.size() - 1) % 2 != 0)
        return HexLoadResult::NotARecord;
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>((line.size() - 1) / 2));
    for (qsizetype i = 1; i < line.size(); i += 2) {
        const int hi = vb::hexDigitValue(line[i]);
        const int lo = vb::hexDigitValue(line[i + 1]);
        if (hi < 0 || lo < 0)
            return HexLoadResult::NotARecord;
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    // The count byte must match the length: ":10…" declares 16 data bytes, so the line must hold
    // 21 bytes, 43 characters in all.
    const int count = bytes[0];
    if (static_cast<int>(bytes.size()) != count + 5)
        return HexLoadResult::NotARecord;
    // All bytes, the checksum included, must sum to a multiple of 256.
    unsigned sum = 0;
    for (uint8_t b : bytes)
        sum += b;
    if (sum % 256 != 0)
        return HexLoadResult::BadChecksum;
    record.address = bytes[1] * 256 + bytes[2];
    record.type = bytes[3];
    // The data are the bytes after the type, without the final checksum byte.
    record.data.assign(bytes.begin() + 4, bytes.end() - 1);
    return HexLoadResult::None;
}

} // namespace

QString HexLoadResult::text() const {
    return text(gintLanguage);
}

QString HexLoadResult::text(int language) const {
    struct Texts {
        const char* english;
        const char* traditional;
        const char* simplified;
    };
    // Indexed by Problem, so the rows must keep the enum's order; row 0 belongs to None.
    static const Texts texts[] = {
        {"", "", ""},
        {"not an Intel HEX record", "不是 Intel HEX 記錄", "不是 Intel HEX 记录"},
        {"checksum wrong", "校驗和錯誤", "校验和错误"},
        {"record type not supported", "不支援的記錄類型", "不支持的记录类型"},
        {"address above 64 KB", "地址超過 64 KB", "地址超过 64 KB"},
        {"data past address FFFF", "資料超出地址 FFFF", "数据超出地址 FFFF"},
        {"no end record", "沒有結束記錄", "没有结束记录"},
        {"more than 4001 lines", "超過 4001 行", "超过 4001 行"},
        {"last address outside the image", "結束地址超出範圍", "结束地址超出范围"},
    };
    if (problem == None)
        return {};
    const Texts& t = texts[problem];
    // ByLanguage takes the texts in the order simplified, traditional, English.
    const QString what =
        QString::fromUtf8(modSoftFace::ByLanguage(language, t.simplified, t.traditional, t.english));
    if (line < 0)
        return what;
    return (language == 1 || language == 2 ? QString::fromUtf8("第 %1 行: ") : QStringLiteral("line %1: "))
               .arg(line + 1) +
           what;
}

// last of -1 means nothing is filled. Data records are only collected while parsing, so a refusal
// on any line leaves image untouched.
HexLoadResult LoadHexLines(std::span<const QString> lines, int32_t last, FlashImage& image) {
    if (last < -1 || last > kFlashSize - 1)
        return {HexLoadResult::BadLastAddress, -1};
    // At most 4001 lines are looked at, the size of the line table.
    const int limit = std::min<int>(static_cast<int>(lines.size()), kHexLineLast + 1);
    std::vector<Record> records;
    int end = -1;
    // Parsing stops at the first end record; lines after it are never checked.
    for (int i = 0; i < limit && end < 0; ++i) {
        Record record;
        if (const auto problem = parse(lines[i], record); problem != HexLoadResult::None)
            return {problem, i};
        switch (record.type) {
        case typeData:
            // A record may end exactly at kFlashSize; one byte further is refused. With a 64 KB
            // image, 16 bytes at 0xFFF8 would end at 0x10008.
            if (record.address + static_cast<int>(record.data.size()) > kFlashSize)
                return {HexLoadResult::PastImage, i};
            records.push_back(std::move(record));
            break;
        case typeEnd:
            end = i;
            break;
        case typeSegment:
        case typeLinear:
            // An extended address record must carry exactly two data bytes.
            if (record.data.size() != 2)
                return {HexLoadResult::NotARecord, i};
            if (record.data[0] != 0 || record.data[1] != 0)
                return {HexLoadResult::UpperAddress, i};
            break;
        case typeStartSegment:
        case typeStartLinear:
            break;
        default:
            return {HexLoadResult::UnknownType, i};
        }
    }
    // No end record: TooManyLines when lines remain beyond the 4001 looked at, otherwise
    // NoEndRecord; neither points at a line.
    if (end < 0)
        return {static_cast<int>(lines.size()) > limit ? HexLoadResult::TooManyLines
                                                       : HexLoadResult::NoEndRecord,
                -1};

    // The fill covers 0 to last first, then the records overwrite it in file order, so a later
    // record wins where two overlap.
    FlashImage scratch = image;
    std::fill(scratch.begin(), scratch.begin() + (last + 1), kHexFill);
    for (const Record& r : records)
        std::copy(r.data.begin(), r.data.end(), scratch.begin() + r.address);
    image = scratch;
    // end lets the caller copy the lines through the end record.
    return {HexLoadResult::None, -1, end};
}

// The whole table of 4001 entries is passed; entries after the end record are never read.
HexLoadResult HexLineToFlashDat(int32_t last) {
    return LoadHexLines(gstrHexLine, last, gbytFlashDat);
}

// Latin-1 turns every byte into one character, so a byte outside ASCII becomes a non-hex character
// that parse refuses. An empty file gives no lines and so NoEndRecord.
QStringList SplitHexText(const QByteArray& bytes) {
    QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // The line end of the last line leaves an empty piece behind it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace modGridFlash
