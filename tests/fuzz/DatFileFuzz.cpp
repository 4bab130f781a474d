// The channel-data file: reading any file, and writing any image. Beyond not crashing: a refused file leaves
// the image as it was; a file that is taken changes only the data area; every file written reads back as
// the data area it was written from, whatever the tables drawn for it.

#include "FuzzSupport.h"

#include "chdata/DatFile.h"
#include "chdata/DataAreaPayload.h"
#include "common/MemoryImages.h"

#include <algorithm>
#include <random>

namespace {

void fillImage(fuzz::Input& in, FlashImage& image) {
    fuzz::scramble(image.data(), image.size(), static_cast<uint32_t>(in.int32()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    fillImage(in, gbytFlashDat);
    std::mt19937 tableDraws(static_cast<uint32_t>(in.int32()));
    const QByteArray file = in.rest();

    // Reading.
    const FlashImage before = gbytFlashDat;
    const QString path = fuzz::scratchPath(QStringLiteral("channels.KDat"));
    fuzz::writeFile(path, file);
    const auto read = modAdjMode::DatFileToIicDat(path);
    modAdjMode::DatFileStatus status{};
    const auto decoded = modAdjMode::DecodeDatFile(file, &status);
    fuzz::check(read.ok() == decoded.has_value(), "the file and its bytes get the same verdict");
    if (!read.ok()) {
        fuzz::check(gbytFlashDat == before, "a refused file leaves the image as it was");
        fuzz::check(status == read.status, "the bytes are refused for the same reason");
    } else {
        using namespace dataarea;
        fuzz::check(
            std::equal(gbytFlashDat.begin(), gbytFlashDat.begin() + kPayloadLowFirst, before.begin()) &&
                std::equal(gbytFlashDat.begin() + kPayloadLowFirst + kPayloadLowSize,
                           gbytFlashDat.begin() + kPayloadHighFirst,
                           before.begin() + kPayloadLowFirst + kPayloadLowSize) &&
                std::equal(gbytFlashDat.begin() + kPayloadHighFirst + kPayloadHighSize, gbytFlashDat.end(),
                           before.begin() + kPayloadHighFirst + kPayloadHighSize),
            "a file changes nothing outside the data area");
        fuzz::check(dataarea::payloadFromImage(gbytFlashDat) == *decoded, "the image holds what was read");
    }

    // Writing, with tables drawn from the input and with the program's own.
    const dataarea::Payload payload = dataarea::payloadFromImage(before);
    const QByteArray encoded = modAdjMode::EncodeDatFile(payload, modAdjMode::DrawDatFileTables(tableDraws));
    fuzz::check(encoded.size() == modAdjMode::kDatFileSize, "a file is 12,800 bytes");
    const auto back = modAdjMode::DecodeDatFile(encoded);
    fuzz::check(back.has_value() && *back == payload, "a written file reads back as written");

    gbytFlashDat = before;
    fuzz::check(modAdjMode::IicDatToDatFile(path).ok(), "the file is written");
    for (auto& b : gbytFlashDat)
        b = static_cast<uint8_t>(~b);
    fuzz::check(modAdjMode::DatFileToIicDat(path).ok(), "the file written is taken");
    fuzz::check(dataarea::payloadFromImage(gbytFlashDat) == payload, "the saved data area comes back");
    return 0;
}
