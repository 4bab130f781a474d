/*
 * Reads the production window's load-time values through the settings key helpers, and builds and
 * creates the production folders. Model and company names are read in index order. The folder list
 * starts as fixed Windows paths and goes through platform::driveFolder to the paths that are
 * actually checked and created.
 */
#include "factory/AdjModeSettings.h"

#include "common/SettingsKeys.h"
#include "common/modMain.h"
#include "platform/ProgramFolder.h"
#include "platform/vb.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace adjmode {

namespace {

const char* const kProductionFolders[] = {
    "D:\\生产文件",
    "D:\\生产文件\\1846S系列",
    "D:\\生产文件\\1846系列",
    "D:\\生产文件\\1845系列",
};

} // namespace

QStringList ReadModelNames() {
    QStringList names;
    for (int i = 0; i <= settings::kModelNameLast; ++i) {
        const QString name = settings::readText(settings::modelName(i));
        // The first empty name ends the list, so a gap hides every model after it.
        if (name.isEmpty())
            break;
        names << name;
    }
    return names;
}

int LastSelIndex(const QString& text, int modelCount) {
    const auto value = vb::toInt16(text);
    // Rejects non-numbers and anything outside -1 to modelCount-1. With modelCount 0, only -1
    // passes, which is the same answer as a rejection.
    if (!value || *value < -1 || *value >= modelCount)
        return -1;
    return *value;
}

int ReadLastSel(int modelCount) {
    return LastSelIndex(settings::readText(settings::LastSel), modelCount);
}

int16_t ReadProductMaxCnt() {
    return settings::readInt(settings::ProductMaxCnt);
}

QString ReadAutoWrInterval() {
    return settings::readText(settings::AutoWrInterval);
}

QStringList ReadCompanyNames() {
    QStringList names;
    for (int i = 0; i <= settings::kCompanyNameLast; ++i)
        names << settings::readText(settings::companyName(i));
    return names;
}

QStringList ProductionFolderNames() {
    QStringList names;
    for (const char* name : kProductionFolders)
        names << QString::fromUtf8(name);
    return names;
}

QStringList ProductionFolders() {
    QStringList folders;
    for (const QString& name : ProductionFolderNames())
        folders << platform::driveFolder(name);
    return folders;
}

QStringList CreateProductionFolders() {
    QStringList failures;
    for (const QString& folder : ProductionFolders()) {
        // An existing file or folder of that name is skipped. The error_code overload of
        // create_directory reports a failure instead of throwing. It fails when the parent is
        // missing, so the parent-first order of the list matters.
        if (QFileInfo::exists(folder))
            continue;
        std::error_code error;
        std::filesystem::create_directory(std::filesystem::path(folder.toStdU16String()), error);
        if (error)
            failures << QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(error.message()));
    }
    return failures;
}

} // namespace adjmode
