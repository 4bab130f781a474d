/*
 * Maps a model's list position to its production folder and file extension, and builds the texts
 * shown when a production file is refused or cannot be saved.
 */
#include "factory/ProductionFiles.h"

#include <QFileInfo>

namespace prodfile {

namespace {

// Positions of the series folders in adjmode::ProductionFolders().
constexpr int kSeries1846S = 1;
constexpr int kSeries1846 = 2;
constexpr int kSeries1845 = 3;

QString numbered(const char* stem, int modelIndex) {
    return QString::fromLatin1(stem) + QString::number(modelIndex + 1);
}

QString reasonOf(modAdjMode::DatFileStatus status) {
    using modAdjMode::DatFileStatus;
    switch (status) {
    case DatFileStatus::Ok:
        break;
    case DatFileStatus::Missing:
        return QStringLiteral("文件不存在。");
    case DatFileStatus::Unreadable:
        return QStringLiteral("文件无法打开或读取。");
    case DatFileStatus::TooShort:
        return QStringLiteral("文件太短，不是生产数据文件。");
    case DatFileStatus::BadTables:
        return QStringLiteral("文件内容无效，不是生产数据文件。");
    case DatFileStatus::WriteFailed:
        return QStringLiteral("文件无法写入。");
    case DatFileStatus::NotPlainFile:
        return QStringLiteral("路径上不是普通文件，而是文件夹、管道或设备；它保持原样。");
    case DatFileStatus::TooLarge:
        return QStringLiteral("文件太大，不是生产数据文件。");
    }
    return {};
}

} // namespace

FileKind KindOf(int modelIndex) {
    const int n = modelIndex;
    // Order matters here: 31 is taken before the 22 to 99 range can claim it, and 18 is kept out
    // of this branch for the next one. An index of -1 also falls here, giving "Dat5i0".
    if (n == 31 || (n <= 21 && n != 18))
        return {kSeries1845, numbered("Dat5i", n)};
    // For example, n = 18 gives series 2 and "Dat6i19".
    if (n == 18 || (n >= 22 && n <= 99))
        return {kSeries1846, numbered("Dat6i", n)};
    if (n >= 100 && n <= 149)
        return {kSeries1846S, numbered("Dat6s", n)};
    // Positions from 150 up get series -1 and no extension.
    return {};
}

QString FilterOf(const FileKind& kind) {
    if (kind.extension.isEmpty())
        return QStringLiteral("所有文件(*)");
    return QStringLiteral("%1(*.%1)").arg(kind.extension);
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
    // "a.txt" stays as it is; "a" with the extension Dat6i19 becomes "a.Dat6i19".
    if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + extension;
}

QString loadRefused(const modAdjMode::DatFileResult& result) {
    // The message is a fixed first line, then the status's reason, then the result's detail; an Ok
    // status adds an empty reason line.
    return QStringLiteral("无法读取生产数据文件，数据没有改变。\n") + reasonOf(result.status) +
           QLatin1Char('\n') + result.detail;
}

QString saveFailed(const modAdjMode::DatFileResult& result) {
    return QStringLiteral("无法保存生产数据文件。\n") + reasonOf(result.status) + QLatin1Char('\n') +
           result.detail;
}

} // namespace prodfile
