#pragma once
// The item lists of the numbered setting boxes cboPc(N): texts of the UI text table and computed numbers.
// Position p of a list is the value p of the setting (or the value its map gives for p). The window builds
// them once at load, in a fixed order, and corrects four setting bytes of the image on the way.

#include "common/MemoryImages.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace settingsblock {

// Entry `index` of the UI text table.
using SoftFaceText = std::function<QString(int index)>;
// The table of the language chosen at start-up (gstrSoftFace); an index outside it raises a subscript
// failure.
SoftFaceText CurrentSoftFace();

// The order in which the load builds the lists: the 60 boxes whose list is computed.
inline constexpr std::array<int, 60> kOptionListOrder{
    4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 59, 61, 62, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 56, 70, 69,
    68, 66, 65, 71, 72, 76, 41, 42, 43, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54, 55};

// The lists after which the load brings the setting's byte into range, before any data is loaded.
inline constexpr std::array<int, 4> kLoadTimeRangeChecks{45, 46, 47, 50};

// The list the load builds for box N; empty for a box outside kOptionListOrder.
QStringList OptionListItems(int n, const SoftFaceText& text);
// The list box N carries from its creation: the numbers 0 to 255 for 57, 75 and 76 (the load replaces
// 76's), none for the others.
QStringList DesignListItems(int n);

// The load's list building: under gblnOptFilling (set back on every way out), for each box of
// kOptionListOrder in order, hands its items to `fill`, then applies the load-time range check of that box
// to the image.
void BuildOptionLists(FlashImage& image, const SoftFaceText& text,
                      const std::function<void(int n, const QStringList& items)>& fill);

} // namespace settingsblock
