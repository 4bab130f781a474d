/*
 * Reads a HEX file whole, splits it into lines and loads them into gbytFlashDat; gstrHexLine
 * changes only when that load succeeded.
 */
#include "link/HexFile.h"

#include <algorithm>

namespace modGridFlash {

HexFileResult HexFileToFlashDat(const QString& path, int32_t last) {
    HexFileResult result;
    const platform::FileRead read = platform::ReadPlainFile(path, kHexFileMaxSize);
    result.file = read;
    if (!read.ok())
        return result;
    const QStringList lines = SplitHexText(read.bytes);
    result.load = LoadHexLines(lines, last, gbytFlashDat);
    if (result.load.ok())
        std::copy(lines.begin(), lines.begin() + result.load.end + 1, gstrHexLine.begin());
    return result;
}

} // namespace modGridFlash
