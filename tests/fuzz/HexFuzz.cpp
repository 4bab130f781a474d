// The Intel HEX loader over any text. Beyond not crashing: a refused text leaves the image as it was; a
// text that is taken changes the image only from 0 to the last filled address and where its data records
// stand, and a file on disk gets the same verdict as its lines.

#include "FuzzSupport.h"

#include "common/MemoryImages.h"
#include "link/HexFile.h"
#include "link/HexLoader.h"

#include <QStringList>

#include <vector>

namespace {

// Where the data records of the lines say bytes go (checked, so only for a text the loader took).
std::vector<bool> recordBytes(const QStringList& lines) {
    std::vector<bool> covered(kFlashSize, false);
    for (const QString& line : lines) {
        const QByteArray bytes = QByteArray::fromHex(line.trimmed().mid(1).toLatin1());
        if (bytes.size() < 5)
            continue;
        if (bytes[3] == 1)
            break;
        if (bytes[3] != 0)
            continue;
        const int address = (static_cast<uint8_t>(bytes[1]) << 8) | static_cast<uint8_t>(bytes[2]);
        for (int i = 0; i < static_cast<uint8_t>(bytes[0]) && address + i < kFlashSize; ++i)
            covered[address + i] = true;
    }
    return covered;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const int32_t last = in.flag() ? static_cast<int32_t>(in.word()) : in.int32();
    const QByteArray text = in.rest();
    const QStringList lines = modGridFlash::SplitHexText(text);

    FlashImage image{};
    for (int a = 0; a < kFlashSize; ++a)
        image[a] = static_cast<uint8_t>(a * 7 + 3);
    const FlashImage before = image;
    const auto result = modGridFlash::LoadHexLines(lines, last, image);
    (void)result.text();
    if (!result.ok()) {
        fuzz::check(image == before, "a refused text leaves the image as it was");
    } else {
        fuzz::check(last >= 0 && last < kFlashSize, "a load fills only inside the image");
        const auto covered = recordBytes(lines);
        for (int a = last + 1; a < kFlashSize; ++a)
            fuzz::check(covered[a] || image[a] == before[a], "a load changes only the fill and its records");
    }

    gbytFlashDat = before;
    const QString path = fuzz::scratchPath(QStringLiteral("firmware.hex"));
    fuzz::writeFile(path, text);
    const auto fromFile = modGridFlash::HexFileToFlashDat(path, last);
    fuzz::check(fromFile.ok() == result.ok(), "a file gets the verdict of its lines");
    fuzz::check(gbytFlashDat == image, "a file loads as its lines do");
    return 0;
}
