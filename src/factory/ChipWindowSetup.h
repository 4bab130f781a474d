#pragma once
// Set-up of the chip adjust window's lists and menu grid that the production window's start-up runs, and
// the menu grid's part of the adjust display refresh. Each touches frmAdjMore, loading it when needed.

namespace modAdjMode {

// Fills the three power-output lists with the chip's 16 levels (list index = stored code).
void InitPwrOutputList();

} // namespace modAdjMode

namespace modAdjMore {

// Sets up the menu grid: headers in the UI language, 99 numbered slot rows, the drop-down list of names.
void InitGridMenu();
// Shows every slot's name from the image. The slot bytes stay as they are: one that names no listed name
// shows its value.
void ShowGridMenu();

} // namespace modAdjMore
