/*
 * Stores and shows the ten VOX compare levels. The click handler writes the box's item as the
 * level byte, and if level 10 is then above 254 or level 1 below 1, it calls RestoreVoxDefaults.
 * RestoreVoxDefaults sets each box to its default and runs the click handler for it. The restoring
 * flag stops those nested calls from starting another restore.
 */
#include "editor/VoxLevelRules.h"

#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "platform/vb.h"

#include <QScopedValueRollback>

namespace voxlevels {

namespace {

// Full scale for VoxToolTip: level 128 gives 128 × 3300 / 255 ≈ 1656.47, which CLng rounds, so the
// tooltip shows "1656mv".
constexpr int kFullScaleMillivolts = 3300;

// While the defaults are being set, the level handler stores and shows but starts no second restore.
bool restoring = false;

void checkLevel(int index) {
    if (index < 1 || index > kLevelCount)
        vb::raise(vb::errSubscript, QStringLiteral("VOX level %1").arg(index));
}

} // namespace

void cboVoxCmpDat_Click(FlashImage& image, VoxBoxes& boxes, int index) {
    if (gblnOptFilling)
        return;
    checkLevel(index);
    const int item = boxes.item[index];
    if (item < 0 || item >= kItemCount)
        vb::raise(vb::errOverflow, QStringLiteral("VOX level item %1").arg(item));
    image[dataarea::voxLevel(index)] = static_cast<uint8_t>(item);
    // The check comes after this level's byte is stored, so a restore started here overwrites that
    // byte with the default before the tooltip below is built from it.
    if (!restoring && (boxes.item[kLevelCount] > kItemCount - 2 || boxes.item[1] < 1))
        RestoreVoxDefaults(image, boxes);
    boxes.toolTip[index] = VoxToolTip(image[dataarea::voxLevel(index)]);
}

void RestoreVoxDefaults(FlashImage& image, VoxBoxes& boxes) {
    if (gblnOptFilling)
        return;
    const QScopedValueRollback scope(restoring, true);
    for (int i = 1; i <= kLevelCount; ++i) {
        boxes.item[i] = kDefaultLevels[i];
        cboVoxCmpDat_Click(image, boxes, i);
    }
}

QString VoxToolTip(int level) {
    return QString::number(vb::CLng(level * double(kFullScaleMillivolts) / (kItemCount - 1))) +
           QStringLiteral("mv");
}

int VoxShown(const FlashImage& image, int index) {
    checkLevel(index);
    return image[dataarea::voxLevel(index)];
}

} // namespace voxlevels
