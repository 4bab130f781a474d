#pragma once
// The editor's settings buttons cmdPc(0 to 4): restore the factory defaults, delete the channels of the
// ticked groups, restore the default VOX levels, open the volume table dialog, and the access button of the
// production adjust window. What each button does beyond these rules is the window's: see
// SettingsCommandHandlers.h.

#include <QString>

namespace settingscmd {

enum Command : int {
    RestoreDefaults = 0,     // "Restore Default Setting"
    DeleteGroupChannels = 1, // "Delete Group Channel", with the group boxes A and B
    VoxDefaults = 2,         // "Default" of the VOX frame
    VolumeTable = 3,         // ">>", on the hidden panel
    AdjustAccess = 4,        // the small button without a caption
};
constexpr int kCommandCount = 5;

// The factory-defaults file that restoring opens: "DefRadioSet.def" in the program folder.
QString FactoryDefaultsPath();

} // namespace settingscmd
