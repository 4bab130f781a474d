#include "support/StandInFirmware.h"

#include <cassert>
#include <vector>

namespace standin {

namespace {

constexpr int kFull = 16;
constexpr int kStampAddr = 0x1C20;
constexpr int kAdjustMarkAddr = 0xE907;

// A stretch of loaded addresses and the sizes of its records, in address order.
struct Stretch {
    int first;
    int last;
    std::vector<int> sizes;
};

// lead bytes first (none when 0), then full records, then what is left.
std::vector<int> chunks(int length, int lead = 0) {
    std::vector<int> sizes;
    if (lead > 0) {
        sizes.push_back(lead);
        length -= lead;
    }
    for (; length >= kFull; length -= kFull)
        sizes.push_back(kFull);
    if (length > 0)
        sizes.push_back(length);
    return sizes;
}

// Splits count full records into halves, one every step records from index from on.
void halve(std::vector<int>& sizes, size_t from, size_t step, int count) {
    std::vector<int> out;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (count > 0 && i >= from && (i - from) % step == 0 && sizes[i] == kFull) {
            out.push_back(kFull / 2);
            out.push_back(kFull / 2);
            --count;
        } else {
            out.push_back(sizes[i]);
        }
    }
    assert(count == 0);
    sizes = out;
}

// The record layout. Where a stretch starts with a short record the records after it are no longer
// aligned to 16; the halved records and those short starts give the lines their places (the stamp record
// at line 348, line 2000 at 0x81A7) and the record counts their totals.
std::vector<Stretch> layout() {
    std::vector<Stretch> s = {
        {0x0000, 0x0002, chunks(3)},        {0x0029, 0x0038, chunks(16)},
        {0x007B, 0x007C, chunks(2)},        {0x0080, 0x00A1, chunks(34)},
        {0x0200, 0x02C4, chunks(197, 10)},  {0x0300, 0x075C, chunks(1117, 14)},
        {0x0A00, 0x12E8, chunks(2281, 12)}, {0x1500, 0x1C1F, chunks(0x720)},
        {0x1C20, 0x5FC6, chunks(0x43A7)},   {0x6000, 0x81A6, chunks(0x21A7, 7)},
        {0x81A7, 0x94A8, chunks(0x1302)},   {0xA000, 0xC727, chunks(10024)},
        {0xC800, 0xE78D, chunks(8078)},     {0xE800, 0xE84F, chunks(80)},
        {0xE890, 0xE891, chunks(2)},        {0xE900, 0xEC60, chunks(865)},
        {0xEC80, 0xECA9, chunks(42)},       {0xECD0, 0xECFF, chunks(48)},
        {0xF000, 0xF87F, chunks(2176)},     {0xFC00, 0xFFFF, chunks(1024)},
    };
    halve(s[7].sizes, 16, 32, 2);   // 0x1600 and 0x1800
    halve(s[9].sizes, 10, 16, 30);  // before line 2000
    halve(s[11].sizes, 20, 20, 29); // in the program above it
    // The last record loads the last 3 bytes.
    s.back().sizes.back() = 13;
    s.back().sizes.push_back(3);
    return s;
}

const std::vector<Stretch>& stretches() {
    static const std::vector<Stretch> s = layout();
    return s;
}

uint8_t made(uint32_t seed, int address) {
    uint32_t x = static_cast<uint32_t>(address) * 0x9E3779B1u ^ seed * 0x85EBCA77u;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    return static_cast<uint8_t>(x >> 8);
}

QString hex2(uint8_t b) {
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

std::optional<uint8_t> FirmwareByte(const Options& options, int address) {
    bool loaded = false;
    for (const Stretch& s : stretches())
        loaded = loaded || (address >= s.first && address <= s.last);
    if (!loaded)
        return std::nullopt;
    if (const auto patched = options.patch.find(address); patched != options.patch.end())
        return patched->second;
    if (address >= kStampAddr && address < kStampAddr + 5)
        return options.stamp[static_cast<size_t>(address - kStampAddr)];
    if (address == kAdjustMarkAddr)
        return options.adjustMark;
    return made(address < 0x1800 ? options.bootSeed : options.seed + 0x5A5A, address);
}

QStringList FirmwareLines(const Options& options) {
    QStringList lines;
    for (const Stretch& s : stretches()) {
        int address = s.first;
        for (const int size : s.sizes) {
            unsigned sum = static_cast<unsigned>(size + (address >> 8) + (address & 0xFF));
            QString line = QStringLiteral(":") + hex2(static_cast<uint8_t>(size)) +
                           hex2(static_cast<uint8_t>(address >> 8)) + hex2(static_cast<uint8_t>(address)) +
                           QStringLiteral("00");
            for (int i = 0; i < size; ++i) {
                const uint8_t b = *FirmwareByte(options, address + i);
                sum += b;
                line += hex2(b);
            }
            line += hex2(static_cast<uint8_t>(0x100 - sum % 0x100));
            lines.append(line);
            address += size;
        }
        assert(address == s.last + 1);
    }
    lines.append(QStringLiteral(":00000001FF"));
    return lines;
}

QByteArray FirmwareFile(const Options& options) {
    return (FirmwareLines(options).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

} // namespace standin
