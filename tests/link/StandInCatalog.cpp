/*
 * A firmware catalogue built in memory for tests. addVersion files a version under its model's
 * rows together with a stamp and a Firmware description. The overrides look those up, giving empty
 * results for anything not added. firmwareByte derives each byte from the stamp, the adjust mark
 * and the address. hexLines turns those bytes into Intel HEX records, 16 bytes each, over
 * kStretches.
 */
#include "StandInCatalog.h"

#include <vector>

namespace test {

namespace {

struct Stretch {
    int first;
    int last;
};
// Program area (the stamp block at 0x1C20 among it), then data-area bytes a firmware image also carries.
constexpr Stretch kStretches[] = {
    {0x1C00, 0x1CFF}, {0x4000, 0x40FF}, {0xC700, 0xC7FF},
    {0xC800, 0xC80F}, {0xE900, 0xE90F}, {0xF800, 0xF80F},
};

// Intel HEX record: length, address high and low, type, data, then a checksum that makes the byte
// sum zero modulo 256. E.g. no data, address 0, type 1 sums to 1, so the checksum is 0xFF, giving
// ":00000001FF".
QString record(int type, int address, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(data.size()), static_cast<uint8_t>(address >> 8),
                                  static_cast<uint8_t>(address & 0xFF), static_cast<uint8_t>(type)};
    bytes.insert(bytes.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (uint8_t b : bytes)
        sum += b;
    bytes.push_back(static_cast<uint8_t>((0x100 - sum % 0x100) % 0x100));
    QString line = QStringLiteral(":");
    for (uint8_t b : bytes)
        line += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return line;
}

} // namespace

QString stampText(const std::array<uint8_t, 5>& stamp) {
    QString text;
    for (uint8_t b : stamp)
        text += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

void StandInCatalog::addVersion(int model, const QString& version, const QString& stamp,
                                const Firmware& firmware) {
    // Row 1 holds the model number as text; versions take the first free row from kVersionRowFirst
    // upward, in the order they are added.
    rows_[{model, 1}] = QString::number(model);
    int row = firmware::kVersionRowFirst;
    while (rows_.count({model, row}))
        ++row;
    rows_[{model, row}] = version;
    stamps_[{model, row}] = stamp;
    // Keyed by the version's number, so "12" and "012" share an entry and a non-numeric version
    // files under 0.
    firmware_[{model, version.toInt()}] = firmware;
}

QString StandInCatalog::softModel(int model, int row) const {
    const auto found = rows_.find({model, row});
    return found == rows_.end() ? QString() : found->second;
}

QString StandInCatalog::softSign(int model, int row) const {
    const auto found = stamps_.find({model, row});
    return found == stamps_.end() ? QString() : found->second;
}

QStringList StandInCatalog::flashSoft(int model, int version) const {
    const auto found = firmware_.find({model, version});
    if (found == firmware_.end() || !found->second.withLines)
        return {};
    return hexLines(found->second);
}

std::optional<uint8_t> StandInCatalog::firmwareByte(const Firmware& firmware, int address) {
    for (const Stretch& s : kStretches) {
        if (address < s.first || address > s.last)
            continue;
        // The stamp and the adjust mark take precedence over the pattern within their stretches.
        if (address >= firmware::kStampAddr && address < firmware::kStampAddr + firmware::kStampBytes)
            return firmware.stamp[address - firmware::kStampAddr];
        if (address == 0xE907)
            return firmware.adjustMark;
        // The pattern depends on stamp[0], so firmwares whose stamps differ in their first byte
        // differ at every patterned address. E.g. 0x1C00 * 7 = 0xC400, so with stamp[0] 0x12 the
        // byte is 0x12.
        return static_cast<uint8_t>((address * 7 + firmware.stamp[0]) & 0xFF);
    }
    return std::nullopt;
}

QStringList StandInCatalog::hexLines(const Firmware& firmware) {
    QStringList lines;
    for (const Stretch& s : kStretches)
        for (int address = s.first; address <= s.last; address += 16) {
            std::vector<uint8_t> data;
            // Every address here lies in a stretch, so firmwareByte always has a value; the a <=
            // s.last bound shortens a record at a stretch's end.
            for (int a = address; a < address + 16 && a <= s.last; ++a)
                data.push_back(*firmwareByte(firmware, a));
            lines.append(record(0x00, address, data));
        }
    // The end-of-file record closes the list.
    lines.append(QStringLiteral(":00000001FF"));
    return lines;
}

} // namespace test
