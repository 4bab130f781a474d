#pragma once
// Small HEX images for the converter's and the build's tests: a stamp record at 0x1C20, one-byte records
// after it, and the end record.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace test {

// An Intel HEX data record in upper case.
inline QString hexRecord(int address, const std::vector<uint8_t>& data, int type = 0) {
    unsigned sum = static_cast<unsigned>(data.size() + (address >> 8) + (address & 0xFF) + type);
    QString line = QStringLiteral(":%1%2%3")
                       .arg(data.size(), 2, 16, QLatin1Char('0'))
                       .arg(address, 4, 16, QLatin1Char('0'))
                       .arg(type, 2, 16, QLatin1Char('0'));
    for (uint8_t b : data) {
        sum += b;
        line += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    line += QStringLiteral("%1").arg((0x100 - sum % 0x100) % 0x100, 2, 16, QLatin1Char('0'));
    return line.toUpper();
}

// count lines: the stamp record first, one-byte records, and the end record as the last.
inline QStringList smallFirmware(int count,
                                 const std::array<uint8_t, 5>& stamp = {0x10, 0x36, 0x06, 0x68, 0x66}) {
    std::vector<uint8_t> stampData(stamp.begin(), stamp.end());
    stampData.resize(16, 0x42);
    QStringList lines = {hexRecord(0x1C20, stampData)};
    for (int i = 1; i + 1 < count; ++i)
        lines.append(hexRecord(0x2000 + i, {static_cast<uint8_t>(i)}));
    lines.append(QStringLiteral(":00000001FF"));
    return lines;
}

} // namespace test
