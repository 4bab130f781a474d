#pragma once
// The editor's settings display (InitOpt) step by step: the numbered settings it shows itself, from the
// image through the settings codec into the controls the window hands in; every other kind of setting
// control through a step of its own owner, called in the display's fixed order. The whole display runs
// under gblnOptFilling, so that the change events it raises store nothing.

#include "common/MemoryImages.h"

#include <QString>

#include <array>
#include <functional>

namespace settingsblock {

// The order in which the display shows the boxes that store something.
inline constexpr std::array<int, 62> kComboDisplayOrder{
    4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 59, 61, 62, 23, 24,
    25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 56, 70, 69, 68, 66,
    65, 71, 72, 75, 76, 41, 42, 43, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54, 55, 57};
inline constexpr std::array<int, 34> kCheckDisplayOrder{2,  3,  4,  5,  39, 40, 6,  7,  33, 34, 35, 36,
                                                        37, 38, 8,  9,  11, 12, 13, 15, 17, 18, 20, 21,
                                                        22, 23, 24, 26, 29, 30, 31, 32, 27, 28};

// What the display does to the numbered controls.
struct SettingControlSink {
    std::function<void(int n, int position)> selectCombo; // position -1 selects nothing
    std::function<void(int n, bool ticked)> setCheck;
    std::function<void(int n, bool enabled)> enableCombo;
};

// The display's steps that fill the controls of the other settings, in the order they run. A step left
// empty is skipped.
struct OtherDisplaySteps {
    std::function<void()> showVoxLevels;    // cboVoxCmpDat(1 to 10)
    std::function<void()> showSideKeyLists; // the four side-key lists
    std::function<void()> showDtmfCodes;    // txtPc(4) to txtPc(7)
    std::function<QString()> stunCodeText;  // what txtPc(7) shows now; decides whether "Stun Type" is usable
    std::function<void()> showAutoDial;     // txtAutoMem(0 to 15)
    std::function<void(int n)>
        showPhoneBook;                     // entry n = 1 to 25: PhoneBookCallIdShow(n), PhoneBookNameShow(n)
    std::function<void()> showTwoToneList; // vsfgGridTwoTone(0), rows 1 to 32
    std::function<void()> showRadioCh;     // ShowRadioCh
    std::function<void()> showEmbedMsg;    // ShowEmbedMsg
    std::function<void()> showPowerOnMsg;  // ShowPowerOnMsg
    std::function<void()> showPowerOnCode; // ShowPowerOnCode
    std::function<void()> showFullResetCode; // ShowFullResetCode
    std::function<void()> showRdWrCode;      // ShowRdWrCode
};

// The display: the boxes in kComboDisplayOrder (with "Rx Time Distance Alarm" enabled by the Tx distance
// alarm right after it is shown), the check boxes in kCheckDisplayOrder, then the other steps, with
// "Stun Type" enabled by the stun code after the DTMF codes. A setting or step that fails is reported
// under "frmChMem->InitOpt" and the display goes on with the next one.
void DisplaySettings(FlashImage& image, const SettingControlSink& controls, const OtherDisplaySteps& steps);

} // namespace settingsblock
