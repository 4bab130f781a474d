/*
 * Works on two shared globals: the catalogue table gvarSoftModel, indexed by model code and row,
 * and the flash image gbytFlashDat. The model list and version texts are read straight from the
 * table. Loading a version has modFlashSoft turn it into HEX lines in gstrHexLine, loads them into
 * a copy of the image, and writes back only the program area. The boot-area check reads the image
 * after each version has been loaded in turn.
 */
#include "factory/FirmwareChoice.h"

#include "common/MemoryImages.h"
#include "common/modMain.h"
#include "factory/modFlashSoft.h"
#include "link/FirmwareCheck.h"
#include "link/HexLoader.h"
#include "platform/vb.h"

#include <algorithm>

namespace flashsoft {

namespace {

// The line table is searched this far for the stamp record.
constexpr int kStampSearchLast = 3500;

bool inCatalogue(int model) {
    return model >= firmware::kModelFirst && model <= firmware::kModelLast;
}

} // namespace

QStringList ModelSelectItems() {
    QStringList items;
    // Codes below the catalogue get numbered placeholders, so that a list index always equals the
    // model code.
    for (int i = 0; i < firmware::kModelFirst; ++i)
        items.append(QString::number(i) + QString::fromUtf8("--未分配"));
    for (int code = firmware::kModelFirst; code <= firmware::kModelLast; ++code)
        items.append(gvarSoftModel(code, 0));
    return items;
}

bool IsCatalogueModel(int index, const QString& text) {
    return inCatalogue(index) && !text.isEmpty();
}

QStringList VersionTexts(int model) {
    QStringList texts;
    if (!inCatalogue(model))
        return texts;
    // The scan stops at the first empty row, so a version stored after an empty row is never
    // listed.
    for (int row = firmware::kVersionRowFirst; row <= firmware::kRowLast; ++row) {
        const QString text = gvarSoftModel(model, row);
        if (text.isEmpty())
            break;
        texts.append(text);
    }
    return texts;
}

std::optional<QString> LoadChosenVersion(int model, const QString& versionText) {
    if (!inCatalogue(model))
        return std::nullopt;
    const auto version = vb::toInt16(versionText);
    // A text that is not a number, or a number outside 0 to kVersionLast, is refused before any
    // line is produced.
    if (!version || *version < 0 || *version > firmware::kVersionLast)
        return std::nullopt;
    modFlashSoft::FlashSoftToHexLine(model, *version);
    // An empty first line means the catalogue holds no lines for this model and version.
    if (gstrHexLine[0].isEmpty())
        return std::nullopt;
    // The lines are loaded into a copy, so a refused load leaves gbytFlashDat untouched. Only
    // bytes 0 to kSoftLastAddr are copied back.
    FlashImage loaded = gbytFlashDat;
    if (!modGridFlash::LoadHexLines(gstrHexLine, memimg::kSoftLastAddr, loaded).ok())
        return std::nullopt;
    std::copy(loaded.begin(), loaded.begin() + memimg::kSoftLastAddr + 1, gbytFlashDat.begin());
    return firmware::FindStamp(gstrHexLine, kStampSearchLast);
}

void KeepVersionsUpTo(int model, int index) {
    if (!inCatalogue(model))
        return;
    // List position index sits in row index + 2, so clearing starts one row later. With index 0,
    // row 2 stays and rows 3 to kRowLast are emptied.
    for (int row = std::max(index + 3, firmware::kVersionRowFirst); row <= firmware::kRowLast; ++row)
        gvarSoftModel(model, row).clear();
}

BootArea BootAreaOfImage() {
    BootArea area;
    std::copy_n(gbytFlashDat.begin(), kBootAreaSize, area.begin());
    return area;
}

QString BootCheckCaption() {
    return QString::fromUtf8("校验引导程序");
}

QString BootCheckOneVersion() {
    return QString::fromUtf8("版本唯一,无法校验");
}

QString BootCheckRunning() {
    return QString::fromUtf8("校验中,请稍等...");
}

QString BootAreaVerdict(const std::vector<BootArea>& areas, const QStringList& versions) {
    // The n + 1 bound keeps an empty vector from wrapping; with zero or one area the loop never
    // runs and the verdict is success.
    for (size_t n = 0; n + 1 < areas.size(); ++n) {
        const auto differs = std::mismatch(areas[n].begin(), areas[n].end(), areas[n + 1].begin());
        if (differs.first != areas[n].end()) {
            // The boot area starts at address 0, so the offset into it is also the flash address
            // of the first differing byte.
            const auto position = differs.first - areas[n].begin();
            return QString::fromUtf8("校验失败 位置:") + QString::number(position) +
                   QString::fromUtf8("  版本") + versions.value(static_cast<qsizetype>(n)) +
                   QLatin1Char(' ') + versions.value(static_cast<qsizetype>(n + 1));
        }
    }
    return QString::fromUtf8("校验成功");
}

std::optional<int> RememberedIndex(const SettingKey& key, int count) {
    const auto index = vb::toInt16(settings::readText(key));
    // A missing, non-numeric or out-of-range value gives no index, and the caller keeps its own
    // choice.
    if (!index || *index < 0 || *index >= count)
        return std::nullopt;
    return *index;
}

} // namespace flashsoft
