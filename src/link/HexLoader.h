#pragma once
// The Intel HEX loader: firmware given as HEX records goes into the flash image. The whole text is checked
// first and loaded into a scratch copy of the image; only a load that succeeded reaches gbytFlashDat, so a
// bad file or a bad catalogue entry changes nothing.
//
// Accepted: records with a correct checksum, in upper or lower case; data (00) and end (01) records;
// extended segment (02) and extended linear (04) address records only with a zero upper address, since
// the image is 64 KB; start address records (03, 05) are ignored. Any other record, a record reaching past
// 0xFFFF, a line that is not a record before the end record, or no end record within the 4001 entries of
// the line table is refused.

#include "common/MemoryImages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <span>

constexpr int kHexLineLast = 4000;
// The largest HEX file read: four times the longest the loader can take up to its end record (4001 records
// of 255 data bytes, some 2 MB); a 64 KB image at 16 bytes a record takes under 200 KB.
constexpr qint64 kHexFileMaxSize = 8 * 1024 * 1024;
// The firmware in hand as Intel HEX lines, entry 0 on, closed by the end record: the firmware catalogue fills
// it and the loader reads it.
inline std::array<QString, kHexLineLast + 1> gstrHexLine;

namespace modGridFlash {

// The fill of every byte from address 0 to the caller's last address before the records are stored.
constexpr uint8_t kHexFill = 0xA5;

struct HexLoadResult {
    enum Problem {
        None,
        NotARecord,     // not ":" and an even number of hexadecimal digits, or a length that disagrees
        BadChecksum,    // the bytes of the record do not sum to 0
        UnknownType,    // a record type other than 00 to 05
        UpperAddress,   // an extended address record with a non-zero upper address
        PastImage,      // a data record reaching beyond 0xFFFF
        NoEndRecord,    // no end record in the line table
        TooManyLines,   // more than 4001 lines up to the end record
        BadLastAddress, // the last address of the fill is outside the image
    };
    Problem problem = None;
    int line = -1; // 0-based index of the line at fault
    int end = -1;  // after a load: the index of the end record

    bool ok() const { return problem == None; }
    // Why the load was refused, in the UI language ("line 12: checksum wrong").
    QString text() const;
    // The same in a user-interface language (1, 2 or 3): the factory windows speak Chinese whatever the
    // UI language.
    QString text(int language) const;
};

// Loads the records of lines (up to the first end record) into image: 0 to last filled with kHexFill,
// then every data record stored at its address, also above last. The image changes only on success.
HexLoadResult LoadHexLines(std::span<const QString> lines, int32_t last, FlashImage& image);

// Reads gstrHexLine from entry 0 and loads it into gbytFlashDat, as LoadHexLines does.
HexLoadResult HexLineToFlashDat(int32_t last);

// Splits the bytes of a HEX file into lines at LF or CR LF.
QStringList SplitHexText(const QByteArray& bytes);

} // namespace modGridFlash
