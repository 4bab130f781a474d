#pragma once
// The side-key lists and the read/write code boxes of the channel editor, and the part of the settings
// display that fills the four lists. The rules are in SideKeyRules.h and RdWrCodeRules.h.

#include "common/MemoryImages.h"

struct SettingsTextControls;

namespace settingsui {

// The click handler of side-key list `key` (sidekeys::SideKey), connected to the list's
// itemSelectionChanged: stores the picked item and leaves exactly that item selected. The selection
// changes it makes itself return at once (gintKeySkBusy).
void listSk_Click(SettingsTextControls& controls, FlashImage& image, int key);

// Empties and refills the four lists in the current UI language and selects the item of each image byte;
// a byte beyond its list is rewritten as 0 first.
void ShowSideKeys(SettingsTextControls& controls, FlashImage& image);

// txtRdWrCode_Change and txtNewRdWrCode_Change, connected to the boxes' textChanged: store the code (into
// the image, or into gbytNewRdWrCode) and show it again. The read/write code stores nothing while the
// settings display fills the controls.
void txtRdWrCode_Change(SettingsTextControls& controls, FlashImage& image);
void txtNewRdWrCode_Change(SettingsTextControls& controls);

// chkNewRdWrCode_Click, connected to the box's toggled: shows the new code's box and its labels while the
// box is ticked.
void chkNewRdWrCode_Click(SettingsTextControls& controls);

} // namespace settingsui
