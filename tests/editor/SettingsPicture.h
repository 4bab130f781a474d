#pragma once
// A radio's settings for the tests of the wired editor: every setting control and list grid of the editor
// window gets something to show that neither a blank image nor the shipped files hold, and what each of
// them must show is kept beside the bytes. Shared by the editor's, the link's and the shell's window tests.

#include "common/MemoryImages.h"

#include <QString>

#include <array>

namespace fixture {

struct SettingsShown {
    std::array<int, 77> combos{}; // position of cboPc(N); -1 for the boxes that store nothing
    std::array<bool, 41> checks{};
    bool rxDistanceAlarmEnabled = false; // cboPc(36)
    bool stunTypeEnabled = false;        // cboPc(53)
    std::array<QString, 12> texts;       // txtPc(N); 0 and 1 stay empty
    std::array<QString, 16> autoDial;
    std::array<int, 11> vox{}; // cboVoxCmpDat(1 to 10)
    std::array<int, 4> sideKeys{};
    std::array<QString, 26> fm;                     // rows 1 to 25 of the FM grid
    std::array<std::array<QString, 6>, 33> twoTone; // rows 1 to 32, columns 1 to 5
    std::array<QString, 26> phoneNumbers;           // rows 1 to 25
    std::array<QString, 26> phoneNames;
    QString rdWrCode;
};

// Writes the settings into the image: the settings block, the DTMF, auto-dial, phone-book, two-tone, FM,
// message, password, VOX and read/write code fields. Channel records and band limits are left alone.
// Every value is one the display shows without correcting it.
SettingsShown WriteSettings(FlashImage& image);

// Expects every setting control and list grid of the editor window to show the settings.
void ExpectEditorShows(const SettingsShown& shown);

// Edits one control of every kind through the editor window's widgets, as the user does (a combo box with
// its coupled box, a check box, a DTMF, a message, a power-on message, a password and the stun code box, an
// auto-dial box, a VOX level, a side-key list, a cell of each list grid and the read/write code), and
// makes the same edits to `expected` (the image as the edits must leave it) and to `shown`.
void EditOneOfEveryKind(SettingsShown& shown, FlashImage& expected);

} // namespace fixture
