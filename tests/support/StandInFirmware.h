#pragma once
// Stand-in firmware for tests and benchmarks, never for the program: a deterministic Intel HEX image of the
// shape of the catalogue's model 102 firmware, which the program does not carry. 3,735 lines (3,734 data
// records, then the end record), 3,593 records of 16 bytes and the others of 1 to 15, in ascending order,
// 58,613 bytes in the 18 address stretches of the real image, the stamp record at line 348 (0x1C20), line
// 2000 at 0x81A7 and line 2001 at 0x81B7. Its bytes are made up; only the stamp, the byte the write
// sequence reads at 0xE907 and chosen patches are set.

#include <QByteArray>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace standin {

struct Options {
    std::array<uint8_t, 5> stamp = {0x10, 0x36, 0x06, 0x68, 0x66}; // "1036066866": version 10, model 102
    uint32_t seed = 1;                                             // the bytes from 0x1800 on
    uint32_t bootSeed = 1;                                         // the boot area, 0x0000 to 0x17FF
    uint8_t adjustMark = 0x20;                                     // the byte at 0xE907
    std::map<int, uint8_t> patch = {};                             // bytes at loaded addresses
};

QStringList FirmwareLines(const Options& options = {});
// The lines as a HEX file: each ended by CR LF.
QByteArray FirmwareFile(const Options& options = {});
// The byte the firmware loads at an address; nothing where it has no record.
std::optional<uint8_t> FirmwareByte(const Options& options, int address);

} // namespace standin
