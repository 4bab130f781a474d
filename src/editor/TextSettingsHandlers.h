#pragma once
// The change handler of the text and code boxes txtPc(0 to 11), and the part of the settings display that
// shows the four DTMF boxes. The rules are in TextCodeRules.h; these apply them to the window's controls.

#include "common/MemoryImages.h"

struct SettingsTextControls;

namespace settingsui {

// txtPc_Change(index), connected to the box's textChanged: stores the box into the image and shows the
// outcome in the boxes and the stun type combo without raising their events again. A failure ends it
// quietly.
void txtPc_Change(SettingsTextControls& controls, FlashImage& image, int index);

// The DTMF boxes 4 to 7 from the image. The settings display then enables the stun type combo by the stun
// code that txtPc(7) shows.
void ShowDtmfCodes(SettingsTextControls& controls, const FlashImage& image);

} // namespace settingsui
