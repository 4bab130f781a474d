#pragma once
// What the main window does to the channel editor, in one place.

namespace editorcalls {

// Takes what stands in the editor's floating tone box into the channel table and the image
// (frmChMem.cboGridChCtdcs_LostFocus).
void CommitToneEdit();
// Hides the floating tone box, which forgets the cell it stood over.
void HideToneBox();
// Shows the image in the editor (modChMem.SoftDisplay).
void SoftDisplay();
// Encodes the channel table into the image (modChMem.ChInfoToIicDat), after the corrections the editor
// still owes the image of a production file.
void ChInfoToIicDat();
// The editor's side of the interface lock: the channel grid's selection colour (glngGridBackColor while
// locked, glngGridSelColor otherwise) and the settings frames disabled while locked.
void ApplyLock(bool locked);
// Closes the channel editor when it is loaded; it lets itself be closed only once gintSoftExit is 1.
void UnloadEditor();

} // namespace editorcalls
