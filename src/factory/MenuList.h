#pragma once
// The radio's menu list: for each of 99 menu slots the menu name it holds, stored per slot in the adjust
// data (0xEA80 to 0xEAE2). The names offered come from gstrMenuName; nothing fills it yet, so the only
// choice is "无" (none). The chip adjust window's menu grid shows and edits the slots.

#include "common/MemoryImages.h"

#include <QString>

#include <array>
#include <cstdint>

// Menu names 1 to gintMenuNameCnt (name n stands for the stored value n - 1); entry 0 stays empty.
inline std::array<QString, 256> gstrMenuName;
inline int16_t gintMenuNameCnt = 0;
// The grid's header text and column widths (twips), one block per UI language at 0, 20 and 40.
inline std::array<QString, 51> gstrGridMenuFmt;

namespace modAdjMore {

constexpr int kMenuSlots = 99;
constexpr uint16_t kMenuSlotBase = 0xEA7F; // slot r at kMenuSlotBase + r
constexpr uint8_t kMenuSlotNone = 0xFF;    // the slot holds "无"

// Fills the three blocks of gstrGridMenuFmt.
void SetGridMenuFmt();
// The block of gstrGridMenuFmt for the UI language: 20 traditional Chinese, 40 English, 0 otherwise.
int GridMenuBlock(int language);
// The drop-down list of the name column: "无", then every listed name, separated by '|'.
QString MenuComboList();
// The text the grid shows for slot r (1 to 99): the name the slot names; the empty entry 0 for "无"
// (0xFF); the stored value as a number when it names no listed name.
QString MenuSlotText(const FlashImage& image, int slot);

} // namespace modAdjMore
