#include "platform/ProgramFolder.h"

#include "platform/PlainFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {

namespace {

// The largest shipped file copied: a help file is the largest of them.
constexpr qint64 kShippedFileMaxSize = 64 * 1024 * 1024;

QString& overrideFolder() {
    static QString folder;
    return folder;
}

bool isWritableFolder(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-probe-XXXXXX")));
    return probe.open();
}

QString seededUserFolder(const QString& shippedFrom) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    for (const QString& name : shippedFileNames()) {
        const QString target = QDir(folder).filePath(name);
        const QString source = QDir(shippedFrom).filePath(name);
        if (QFileInfo::exists(target))
            continue;
        // Only a plain file is read, so a FIFO or a device beside the executable cannot keep the start
        // waiting; and the copy either stands whole or not at all, so a full disk leaves no cut settings file
        // to start from next time.
        if (const FileRead read = ReadPlainFile(source, kShippedFileMaxSize); read.ok())
            WritePlainFile(target, read.bytes);
    }
    return folder;
}

QString automaticFolder() {
    static const QString folder = [] {
        const QString exeDir = QCoreApplication::applicationDirPath();
        return isWritableFolder(exeDir) ? exeDir : seededUserFolder(exeDir);
    }();
    return folder;
}

} // namespace

QString programFolder() {
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return automaticFolder();
}

void setProgramFolder(const QString& folder) {
    overrideFolder() = folder;
}

QString programFile(const QString& fileName) {
    return QDir(programFolder()).filePath(fileName);
}

QStringList shippedFileNames() {
    return {QStringLiteral("torvash.def"),     QStringLiteral("dhcpqec.def"),
            QStringLiteral("DefRadioSet.def"), QStringLiteral("ChsHelp.CHM"),
            QStringLiteral("ChtHelp.CHM"),     QStringLiteral("EngHelp.CHM"),
            QStringLiteral("Vespo_CHS_3.jpg"), QStringLiteral("Vespo_CHT_3.jpg"),
            QStringLiteral("Vespo_ENG_3.jpg")};
}

QString driveFolder(const QString& windowsPath) {
    QString relative = windowsPath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    relative.remove(QRegularExpression(QStringLiteral("^[A-Za-z]:")));
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = QDir::homePath();
    for (const QString& part : parts)
        path = QDir(path).filePath(part);
    return path;
}

} // namespace platform
