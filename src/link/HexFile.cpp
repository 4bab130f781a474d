#include "link/HexFile.h"

#include <QFile>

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
    return result;
}

} // namespace modGridFlash
