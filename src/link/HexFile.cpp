#include "link/HexFile.h"

#include <QFile>

#include <algorithm>

namespace modGridFlash {

HexFileResult HexFileToFlashDat(const QString& path, int32_t last) {
    HexFileResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.readError = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.readError = file.errorString();
        return result;
    }
    file.close();
    const QStringList lines = SplitHexText(bytes);
    result.load = LoadHexLines(lines, last, gbytFlashDat);
    if (result.load.ok())
        std::copy(lines.begin(), lines.begin() + result.load.end + 1, gstrHexLine.begin());
    return result;
}

} // namespace modGridFlash
