/*
 * Decides which firmware catalogue and window the write sequence uses, through file-level pointers
 * that the setters fill. catalog() prefers the installed catalogue, then the product's, then a
 * static empty one that answers every query with nothing. The newest-version lookups and the load
 * all go through catalog(), so a catalogue a test installs replaces the product's in each of them.
 * LoadNewestVersion checks the lines with CheckVersion and loads them into a copy of gbytFlashDat.
 * Only when both succeed does it rewrite gstrHexLine and the image.
 */
#include "link/FirmwareCatalog.h"

#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "link/FirmwareCheck.h"
#include "link/HexLoader.h"
#include "platform/vb.h"

namespace firmware {

namespace {

// Gives empty results for every model and row, so before start-up installs a catalogue
// NewestVersionRow returns 1 and LoadNewestVersion returns NoVersion.
class EmptyCatalog final : public FirmwareCatalog {
public:
    QString softModel(int, int) const override { return {}; }
    QString softSign(int, int) const override { return {}; }
    QStringList flashSoft(int, int) const override { return {}; }
};

const FirmwareCatalog* installed = nullptr;
FirmwareWindow* installedWindow = nullptr;
const FirmwareCatalog* product = nullptr;
CatalogFill productFill = nullptr;

} // namespace

const FirmwareCatalog& catalog() {
    static const EmptyCatalog empty;
    if (installed)
        return *installed;
    return product ? *product : empty;
}

void setCatalog(const FirmwareCatalog* catalog) {
    installed = catalog;
}

FirmwareWindow* window() {
    return installedWindow;
}

void setWindow(FirmwareWindow* window) {
    installedWindow = window;
}

void setProductCatalog(const FirmwareCatalog* catalog, CatalogFill fill) {
    product = catalog;
    productFill = fill;
}

void FillProductCatalog() {
    if (productFill)
        productFill();
}

// The scan stops at the first empty version text. For example, with versions in rows 2 to 4 and
// row 5 empty it returns 4. With row 2 empty it returns 1, which callers read as no version.
int NewestVersionRow(int model) {
    for (int row = kVersionRowFirst; row <= kRowLast; ++row)
        if (catalog().softModel(model, row).isEmpty())
            return row - 1;
    return kRowLast;
}

QString NewestStamp(int model) {
    return catalog().softSign(model, NewestVersionRow(model));
}

LoadOutcome LoadNewestVersion(int model) {
    const int row = NewestVersionRow(model);
    if (row < kVersionRowFirst)
        return {LoadOutcome::NoVersion, {}, {}};
    const QString version = catalog().softModel(model, row);
    // When the version text does not convert to a number, no lines are asked for and the outcome
    // is NoLines.
    const auto number = vb::toInt16(version);
    const QStringList lines = number ? catalog().flashSoft(model, *number) : QStringList();
    if (lines.isEmpty())
        return {LoadOutcome::NoLines, version, {}};
    // A catalogue that lists what it cannot send stops here, before the line table or the image changes.
    if (const VersionCheck check = CheckVersion(model, *number, lines); !check.ok())
        return {LoadOutcome::NotSendable, version, check.text(gintLanguage)};

    // The copy takes the load, so gbytFlashDat and gstrHexLine stay as they were if the loader
    // refuses a line.
    FlashImage loaded = gbytFlashDat;
    if (!modGridFlash::LoadHexLines(lines, glngSoftLastAddr, loaded).ok())
        return {LoadOutcome::NotSendable, version, {}};
    // Entries past the new lines are emptied, so no line of a longer earlier version stays in the
    // table.
    for (size_t i = 0; i < gstrHexLine.size(); ++i)
        gstrHexLine[i] =
            static_cast<qsizetype>(i) < lines.size() ? lines[static_cast<qsizetype>(i)] : QString();
    gbytFlashDat = loaded;
    return {};
}

QString ImageStamp() {
    QString stamp;
    for (int i = 0; i < kStampBytes; ++i)
        stamp += vb::Hex2(gbytFlashDat[kStampAddr + i]);
    return stamp;
}

} // namespace firmware
