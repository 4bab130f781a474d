#pragma once
// The channel-data file container (KDatFile): 12,800 bytes with no header, carrying the data area of the
// flash image (payload: 0xC800-0xEFFF, then 0xF800-0xFBFF) under three random permutations D0, D1, D2 of
// the byte values and their inverses I0, I1, I2, all stored in the file itself.
//   0x0000-0x2FFF  records r = 0 to 1023 of 12 bytes: transformed payload bytes 11r to 11r + 10, then the
//                  table byte of r: I0(r), I1(r − 256), D0(r − 512), D1(r − 768) by record range
//   0x3000-0x31FF  pairs i = 0 to 255: I2(i), D2(i)
// Payload byte x at index j, with the pair counter k = (j div 2) mod 256, is stored as
// (I2(k) + I0(x)) mod 256 at an even j and (D2(k) + I1(x)) mod 256 at an odd j.
// The same format serves channel-data files, the data templates and the production data files.

#include "chdata/DataAreaPayload.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace modAdjMode {

constexpr int kDatFileSize = 12800;
// The largest file read. Older saves over a longer file left its tail behind the 12,800 bytes, so longer
// files load from their start; none comes near this.
constexpr qint64 kDatFileMaxSize = 1024 * 1024;
constexpr int kDatRecordCount = 1024;
constexpr int kDatRecordSize = 12;
constexpr int kDatRecordPayload = 11;
constexpr int kDatPairsOffset = 0x3000;

using Permutation = std::array<uint8_t, 256>;

// The three permutations of one file; the inverses follow from them.
struct DatFileTables {
    Permutation d0;
    Permutation d1;
    Permutation d2;
};

// Three uniformly drawn permutations from the generator (Fisher-Yates with unbiased bounded draws on the
// generator's raw 32-bit output, so a seeded generator gives the same tables on every platform).
DatFileTables DrawDatFileTables(std::mt19937& generator);
DatFileTables IdentityDatFileTables();
Permutation InversePermutation(const Permutation& p);

// The 12,800 bytes of a file holding the payload.
QByteArray EncodeDatFile(const dataarea::Payload& payload, const DatFileTables& tables);

enum class DatFileStatus {
    Ok,
    Missing,      // no file at the path
    Unreadable,   // it could not be opened or read
    TooShort,     // fewer than 12,800 bytes
    BadTables,    // the stored tables are not permutations with matching inverses
    WriteFailed,  // the file could not be written whole
    NotPlainFile, // a folder, a FIFO or a device stands at the path: neither opened nor replaced
    TooLarge,     // larger than kDatFileMaxSize: not read
};

struct DatFileResult {
    DatFileStatus status = DatFileStatus::Ok;
    QString detail; // the path and the reason, for the caller's report
    bool ok() const { return status == DatFileStatus::Ok; }
};

// Decodes a file's bytes; a file longer than 12,800 bytes is decoded from its first 12,800.
// Empty with the reason in `status` when the file is too short or its tables are not sound.
std::optional<dataarea::Payload> DecodeDatFile(QByteArrayView bytes, DatFileStatus* status = nullptr);

// Writes the data area of gbytFlashDat to a channel-data file, with three fresh permutations from the
// program's random generator. The file is built in memory and replaces the target whole (exactly 12,800
// bytes); a failure is returned and the target is left as it was, and so is anything but a plain file.
[[nodiscard]] DatFileResult IicDatToDatFile(const QString& path);

// Reads a channel-data file into the data area of gbytFlashDat. The file is opened read-only and never
// created. A missing, short, oversized or unsound file, and anything but a plain file, is refused and the
// image is left untouched; after a load the hook for the adjust windows runs (see setDatFileLoadedHook).
[[nodiscard]] DatFileResult DatFileToIicDat(const QString& path);

// What runs after every load of the data area from a file or the built-in template: the refresh of the
// adjust windows (AdjDatShow, which itself returns at once unless gblnTm). Empty by default.
void setDatFileLoadedHook(std::function<void()> hook);
void notifyDatFileLoaded();

} // namespace modAdjMode
