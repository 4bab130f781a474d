#pragma once
// A production file goes into radio after radio exactly as it was loaded, and the editor still shows it as
// the main window's Open would. The display that shows it stores nothing (neither the corrections it makes
// to out-of-range settings and band limits nor the band limits' settings keys); the editor owes the image
// that display until the main window next saves or writes, which then run it: what they give is what they
// give after an Open of the same file.

namespace modChMem {

// SoftDisplay that leaves the image and the settings file as they are. The editor then owes the image a
// display that stores.
void ShowAsLoaded();

// What the main window's Save and Write commit before they act: the owed display, run over the image with
// the channel table committed into it first, then the channel table (ChInfoToIicDat).
void CommitForSaveOrWrite();

// Nothing is owed any more: a display that stores has run.
void ForgetOwedDisplay();

} // namespace modChMem
