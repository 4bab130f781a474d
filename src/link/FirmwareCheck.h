#pragma once
// Whether firmware lines are a version the catalogue can send: the one decision taken by the converter
// before it writes its output, by the build before it compiles a converted file in, and by the catalogue
// before it lists a version or loads one for a write. A version is sendable when
//   - its lines are at most the 4001 of the line table, the last one is the end record ":00000001FF" and
//     none before it ends the firmware, and the HEX loader takes every one of them;
//   - the 16-byte record that begins at 0x1C20 carries the stamp, and its ten digits are exactly the
//     upper-case digits of the five bytes the firmware loads there (a later record may overwrite them);
//   - the stamp's version byte is two decimal digits, the version 0 to 30 and the model code 100 to 125,
//     both those of the version;
//   - a radio running it reports the stamp as valid (month and day), so that the radio counts as updated.
// The lines are loaded as the write sequence loads them: the program area 0x0000 to 0xC7FF filled first,
// the records above it stored too.
//
// It uses nothing of the program but the HEX loader and the catalogue's bounds (headers only), so that the
// build's step compiles it on its own.

#include "link/HexLoader.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <span>

namespace firmware {

// The end record, as every version's last line is written.
inline const QString kEndRecord = QStringLiteral(":00000001FF");

// A line that begins so is the 16-byte record at 0x1C20, whose first five data bytes are the stamp.
inline const QString kStampRecordHead = QStringLiteral(":101C2000");
constexpr int kStampDigits = 10;

// The ten stamp digits that follow kStampRecordHead in the first line of lines 0 to lastLine that begins
// with it; empty when none does.
QString FindStamp(std::span<const QString> lines, int lastLine);

// Whether a radio counts five stamp bytes as a stamp: version below 0x64, month byte at least 0x25 with a
// month of 1 to 12 in its low nibble, day 1 to 31.
bool RadioStampValid(const std::array<uint8_t, 5>& bytes);

struct VersionCheck {
    enum Problem {
        None,
        TooManyLines,   // more lines than the line table holds
        NoEndRecord,    // the last line is not the end record
        NotLoaded,      // the HEX loader refuses a line (see load)
        LinesAfterEnd,  // an end record stands before the last line
        NoStamp,        // no 16-byte record begins at 0x1C20
        StampNotLoaded, // the stamp record's digits are not the bytes the firmware loads there
        VersionNotBcd,  // the stamp's version byte is not two decimal digits
        ModelOutside,   // the model code is not one of the catalogue's
        VersionOutside, // the version is above the catalogue's last
        OtherModel,     // the stamp is of another model code
        OtherVersion,   // the stamp is of another version
        StampNotValid,  // a radio would report the stamp as no stamp
    };
    Problem problem = None;
    int model = 0;
    int version = 0;
    int lineCount = 0;
    modGridFlash::HexLoadResult load; // what the loader said
    QString stamp;                    // the stamp record's digits, once found
    QString loaded;                   // the digits of the five bytes the firmware loads at 0x1C20

    bool ok() const { return problem == None; }
    // Why the lines are not that version, in a user-interface language (1, 2 or 3).
    QString text(int language) const;
};

// Checks the lines as the firmware of that model code and version number.
VersionCheck CheckVersion(int model, int version, std::span<const QString> lines);

} // namespace firmware
