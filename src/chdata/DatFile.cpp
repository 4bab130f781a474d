/*
 * Encodes and decodes the channel-data container and moves it between disk and the image's data
 * area. Saving draws fresh tables, encodes the payload taken from gbytFlashDat, and writes the
 * bytes whole. Loading reads at most kDatFileMaxSize bytes, keeps the first 12,800, and checks
 * that each stored table pair is inverse. Only then does it decode, copy the payload into
 * gbytFlashDat and run the loaded hook. Both directions report through DatFileResult, mapping file
 * problems to DatFileStatus.
 */
#include "chdata/DatFile.h"

#include "common/MemoryImages.h"
#include "platform/PlainFiles.h"
#include "platform/Random.h"

#include <numeric>

namespace modAdjMode {

namespace {

using dataarea::kPayloadSize;
using dataarea::Payload;

// 1024 records of 11 payload bytes cover the payload exactly; the 256 pairs end the file at
// 12,800.
static_assert(kDatRecordCount * kDatRecordPayload == kPayloadSize);
static_assert(kDatPairsOffset + 2 * 256 == kDatFileSize);

std::function<void()>& loadedHook() {
    // A function-local static exists on first use, whatever the order of initialisation.
    static std::function<void()> hook;
    return hook;
}

// An unbiased draw from 0 to bound − 1 on the generator's raw output.
uint32_t boundedDraw(std::mt19937& generator, uint32_t bound) {
    // limit is the largest multiple of bound within 2^32; for bound 3 it is 4294967295, so only
    // the top value is redrawn.
    const uint32_t limit = static_cast<uint32_t>((uint64_t{1} << 32) / bound * bound);
    uint32_t r;
    do {
        r = static_cast<uint32_t>(generator());
    } while (limit != 0 && r >= limit);
    return r % bound;
}

Permutation drawPermutation(std::mt19937& generator) {
    Permutation p;
    std::iota(p.begin(), p.end(), 0);
    // Fisher-Yates from the top: position k swaps with one of k + 1 places, 0 to k.
    for (uint32_t k = 255; k > 0; --k)
        std::swap(p[k], p[boundedDraw(generator, k + 1)]);
    return p;
}

bool isInversePair(const Permutation& d, const Permutation& i) {
    for (int k = 0; k < 256; ++k)
        if (i[d[k]] != k)
            return false;
    return true; // i ∘ d is the identity on 256 values, so d is a permutation and i its inverse
}

uint8_t tableByte(const std::array<const Permutation*, 4>& tables, int record) {
    // Example: record 600 takes entry 88 of table 2.
    return (*tables[record / 256])[record % 256];
}

} // namespace

DatFileTables DrawDatFileTables(std::mt19937& generator) {
    DatFileTables tables;
    tables.d0 = drawPermutation(generator);
    tables.d1 = drawPermutation(generator);
    tables.d2 = drawPermutation(generator);
    return tables;
}

DatFileTables IdentityDatFileTables() {
    DatFileTables tables;
    std::iota(tables.d0.begin(), tables.d0.end(), 0);
    tables.d1 = tables.d0;
    tables.d2 = tables.d0;
    return tables;
}

Permutation InversePermutation(const Permutation& p) {
    Permutation inverse;
    for (int k = 0; k < 256; ++k)
        inverse[p[k]] = static_cast<uint8_t>(k);
    return inverse;
}

QByteArray EncodeDatFile(const Payload& payload, const DatFileTables& tables) {
    const Permutation i0 = InversePermutation(tables.d0);
    const Permutation i1 = InversePermutation(tables.d1);
    const Permutation i2 = InversePermutation(tables.d2);
    const std::array<const Permutation*, 4> recordTables{&i0, &i1, &tables.d0, &tables.d1};

    QByteArray file(kDatFileSize, '\0');
    auto* out = reinterpret_cast<uint8_t*>(file.data());
    for (int j = 0; j < kPayloadSize; ++j) {
        // k counts byte pairs and wraps every 512 payload bytes; j = 513 gives k = 0 on the odd
        // branch.
        const int k = (j / 2) % 256;
        const uint8_t x = payload[j];
        const uint8_t y =
            j % 2 == 0 ? static_cast<uint8_t>(i2[k] + i0[x]) : static_cast<uint8_t>(tables.d2[k] + i1[x]);
        // Example: j = 23 is record 2, position 1, file offset 25; the twelfth byte of each record
        // stays free for the table byte.
        out[j / kDatRecordPayload * kDatRecordSize + j % kDatRecordPayload] = y;
    }
    for (int r = 0; r < kDatRecordCount; ++r)
        out[r * kDatRecordSize + kDatRecordPayload] = tableByte(recordTables, r);
    for (int i = 0; i < 256; ++i) {
        out[kDatPairsOffset + 2 * i] = i2[i];
        out[kDatPairsOffset + 2 * i + 1] = tables.d2[i];
    }
    return file;
}

std::optional<Payload> DecodeDatFile(QByteArrayView bytes, DatFileStatus* status) {
    // status is optional; a null pointer just gets no reason.
    auto refuse = [&](DatFileStatus why) -> std::optional<Payload> {
        if (status)
            *status = why;
        return std::nullopt;
    };
    if (bytes.size() < kDatFileSize)
        return refuse(DatFileStatus::TooShort);
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());

    std::array<Permutation, 4> recordTables; // I0, I1, D0, D1
    for (int r = 0; r < kDatRecordCount; ++r)
        recordTables[r / 256][r % 256] = in[r * kDatRecordSize + kDatRecordPayload];
    Permutation i2, d2;
    for (int i = 0; i < 256; ++i) {
        i2[i] = in[kDatPairsOffset + 2 * i];
        d2[i] = in[kDatPairsOffset + 2 * i + 1];
    }
    const Permutation& i0 = recordTables[0];
    const Permutation& i1 = recordTables[1];
    const Permutation& d0 = recordTables[2];
    const Permutation& d1 = recordTables[3];
    // Any 12,800 bytes would decode to some data area; only tables that a writer can have made are taken.
    if (!isInversePair(d0, i0) || !isInversePair(d1, i1) || !isInversePair(d2, i2))
        return refuse(DatFileStatus::BadTables);

    Payload payload;
    for (int j = 0; j < kPayloadSize; ++j) {
        const int k = (j / 2) % 256;
        const uint8_t y = in[j / kDatRecordPayload * kDatRecordSize + j % kDatRecordPayload];
        // Subtracting I2(k) leaves I0(x), and D0 maps it back to x; the odd branch uses D2 and D1
        // the same way.
        payload[j] = j % 2 == 0 ? d0[static_cast<uint8_t>(y - i2[k])] : d1[static_cast<uint8_t>(y - d2[k])];
    }
    if (status)
        *status = DatFileStatus::Ok;
    return payload;
}

namespace {

DatFileStatus statusOf(platform::FileProblem problem, DatFileStatus failed) {
    // Failed has no status of its own; each caller supplies the one that fits its direction.
    switch (problem) {
    case platform::FileProblem::None:
        return DatFileStatus::Ok;
    case platform::FileProblem::Missing:
        return DatFileStatus::Missing;
    case platform::FileProblem::NotPlainFile:
        return DatFileStatus::NotPlainFile;
    case platform::FileProblem::TooLarge:
        return DatFileStatus::TooLarge;
    case platform::FileProblem::Failed:
        break;
    }
    return failed;
}

} // namespace

DatFileResult IicDatToDatFile(const QString& path) {
    // Tables are drawn anew for every save, so two saves of one image differ in their bytes.
    const QByteArray bytes =
        EncodeDatFile(dataarea::payloadFromImage(gbytFlashDat), DrawDatFileTables(platform::rng()));
    const platform::FileOutcome written = platform::WritePlainFile(path, bytes);
    if (!written.ok())
        return {statusOf(written.problem, DatFileStatus::WriteFailed), written.text(path)};
    return {};
}

DatFileResult DatFileToIicDat(const QString& path) {
    platform::FileRead read = platform::ReadPlainFile(path, kDatFileMaxSize);
    if (!read.ok())
        return {statusOf(read.problem, DatFileStatus::Unreadable), read.text(path)};
    // Older saves could leave longer files behind; their first 12,800 bytes are the container.
    const QByteArray bytes = read.bytes.left(kDatFileSize);

    DatFileStatus status = DatFileStatus::Ok;
    const auto payload = DecodeDatFile(bytes, &status);
    if (!payload) {
        const QString why = status == DatFileStatus::TooShort
                                ? QStringLiteral("%1 bytes, not %2").arg(bytes.size()).arg(kDatFileSize)
                                : QStringLiteral("its tables are not permutations");
        return {status, QStringLiteral("%1: %2").arg(path, why)};
    }
    // The image is written only after the whole payload has decoded.
    dataarea::payloadToImage(*payload, gbytFlashDat);
    notifyDatFileLoaded();
    return {};
}

void setDatFileLoadedHook(std::function<void()> hook) {
    loadedHook() = std::move(hook);
}

void notifyDatFileLoaded() {
    // An empty hook does nothing.
    if (loadedHook())
        loadedHook()();
}

} // namespace modAdjMode
