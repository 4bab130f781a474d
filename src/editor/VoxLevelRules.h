#pragma once
// The ten VOX compare levels cboVoxCmpDat(1 to 10): drop-down lists of "0" to "255" whose item index is the
// level stored in image byte 0xE720 + i. A level of 0 for level 1 or 255 for level 10 is taken as a slip and
// brings back the default levels. The box's tooltip shows the level as a voltage once the user picked it.

#include "common/MemoryImages.h"

#include <QString>

#include <array>

namespace voxlevels {

constexpr int kLevelCount = 10;
constexpr int kItemCount = 256;
inline constexpr std::array<int, kLevelCount + 1> kDefaultLevels{0,   170, 160, 150, 140, 130,
                                                                 120, 110, 100, 90,  80};

// The ten boxes as the window shows them, by level number 1 to 10 (element 0 unused).
struct VoxBoxes {
    std::array<int, kLevelCount + 1> item{};
    std::array<QString, kLevelCount + 1> toolTip;
};

// cboVoxCmpDat_Click for level `index` after the user picked boxes.item[index]: stores it, restores the
// defaults when level 10 is above 254 or level 1 below 1, and sets the box's tooltip. Does nothing while the
// settings display fills the controls. Unguarded.
void cboVoxCmpDat_Click(FlashImage& image, VoxBoxes& boxes, int index);

// The VOX part of cmdPc_Click(2): sets the ten boxes to the default levels; each box's click handler stores
// its level and sets its tooltip, as when the user picks the items. Does nothing while the display fills the
// controls.
void RestoreVoxDefaults(FlashImage& image, VoxBoxes& boxes);

// The tooltip of a level: its voltage in millivolts, level / 255 × 3300, rounded, followed by "mv".
QString VoxToolTip(int level);

// The item box `index` shows of the image; every byte is an item, so nothing is corrected.
int VoxShown(const FlashImage& image, int index);

} // namespace voxlevels
