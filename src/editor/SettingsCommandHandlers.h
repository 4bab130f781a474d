#pragma once
// The settings buttons cmdPc(0 to 4), the VOX level boxes and the auto-dial boxes of the channel editor,
// and the parts of the settings display that show the VOX levels and the auto-dial memories. The rules are
// in SettingsCommands.h, VoxLevelRules.h and TextCodeRules.h.

#include "common/MemoryImages.h"

struct SettingsTextControls;

namespace settingsui {

// cmdPc_Click(index), connected to the button's clicked; nothing while gblnOptFilling. A failure ends it
// quietly.
//   0: asks the main window to open the factory-defaults file (EditorNotifier::openFileRequested);
//   1: deletes the channels of the groups whose boxes chkDelChA and chkDelChB are ticked, from the
//      channel table, the grid and the program's image;
//   2: sets the VOX level boxes to their defaults, each storing its level and setting its tooltip;
//   3: shows the volume table dialog modally and unloads it;
//   4: asks the main window for the production adjust window's access
//   (EditorNotifier::adjustAccessRequested).
void cmdPc_Click(SettingsTextControls& controls, FlashImage& image, int index);

// cboVoxCmpDat_Click(index), index 1 to 10, connected to the box's activated (a user's pick, also of the item
// already shown). A failure ends it quietly.
void cboVoxCmpDat_Click(SettingsTextControls& controls, FlashImage& image, int index);

// txtAutoMem_Change(index), index 0 to 15, connected to the box's textChanged: filters the box's text,
// keeps the caret at its end and stores the memory.
void txtAutoMem_Change(SettingsTextControls& controls, FlashImage& image, int index);

// The VOX level boxes from the image (their tooltips stay as the last pick left them).
void ShowVoxLevels(SettingsTextControls& controls, const FlashImage& image);
// The sixteen auto-dial boxes from the image.
void ShowAutoMem(SettingsTextControls& controls, const FlashImage& image);

} // namespace settingsui
