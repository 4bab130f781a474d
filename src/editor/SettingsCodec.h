#pragma once
// Showing and storing the numbered settings over a flash image, by the settings block map. Showing reads a
// setting, writes the corrections the map gives (an out-of-range byte replaced by its reset value, the
// rewritten values of the mapped boxes and check bytes) and returns what the control shows. Storing writes
// the chosen position or tick into the setting's own bits only, and says which other boxes follow it.

#include "common/MemoryImages.h"
#include "editor/SettingsBlockMap.h"

#include <QString>

#include <array>
#include <vector>

namespace settingsblock {

constexpr int kNoSelection = -1;
constexpr int kMicVolumeCombo = 75;

// The range check alone: a byte above the setting's maximum becomes its reset value. Does nothing for a
// setting without a check.
void ApplyRangeCheck(FlashImage& image, int n);

// The position box N shows for the image, after the range check and the rewrites; kNoSelection when no item
// fits (a value of 3 or more in the three-item lists 20 and 24, which is kept as it is) and for the boxes
// that store nothing (their bytes are not read).
int ShowCombo(FlashImage& image, int n);
// Whether check box N shows ticked, after the rewrites; false for the boxes that store nothing.
bool ShowCheck(FlashImage& image, int n);

// Rules between boxes: after box `source` is stored, `target` is enabled while the stored position is not 0
// (the same holds when the display shows them), or selects the same position and is stored in turn.
enum class CouplingRule : uint8_t { EnableWhenNotZero, SelectSamePosition };
struct ComboCoupling {
    int source;
    int target;
    CouplingRule rule;
};
inline constexpr std::array<ComboCoupling, 2> kComboCouplings{{
    {35, 36, CouplingRule::EnableWhenNotZero},  // "Rx Time Distance Alarm" only with a Tx distance alarm
    {46, 47, CouplingRule::SelectSamePosition}, // the digit interval follows the digit length
}};

// What the window does after a store: enable or disable box `combo`, or select `value` in it and store that.
struct FollowUp {
    CouplingRule rule;
    int combo;
    int value; // EnableWhenNotZero: 1 enabled, 0 disabled; SelectSamePosition: the position
};

// Stores position p of box N into the image; a bit field keeps the other bits of its byte. Returns the
// follow-ups of the couplings. Boxes that store nothing change nothing. A box without a selection
// (p < 0) stores nothing and raises an invalid-call failure; a position that does not fit the byte raises
// an overflow failure.
std::vector<FollowUp> StoreCombo(FlashImage& image, int n, int position);
// Stores the tick of check box N; boxes that store nothing change nothing.
void StoreCheck(FlashImage& image, int n, bool ticked);

// "Stun Type" (box 53) can be chosen only while the stun code has at least three characters.
constexpr int kStunTypeCombo = 53;
constexpr int kStunCodeMinLength = 3;
bool StunTypeEnabled(const QString& stunCodeText);

} // namespace settingsblock
