#pragma once
// The editor's text and code boxes, VOX level boxes, auto-dial boxes, side-key lists, read/write code boxes
// and settings buttons, generated into frames the window supplies. The window keeps the returned controls
// and connects their events to the handlers of TextSettingsHandlers.h, SettingsCommandHandlers.h and
// SideKeyHandlers.h.

#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

struct SettingsTextControls {
    // Text and code boxes 0 to 11 with their labels (UI texts 650 + N).
    std::array<QLineEdit*, 12> txtPc{};
    std::array<QLabel*, 12> lblPcTxt{};
    // Auto-dial memories 0 to 15, labelled "1" to "16", and the hint beside them.
    std::array<QLineEdit*, 16> txtAutoMem{};
    std::array<QLabel*, 16> lblAutoMem{};
    QLabel* lblAutoMemHint = nullptr;
    // VOX compare levels 1 to 10 (element 0 is null) and their labels 0 to 9.
    std::array<QComboBox*, 11> cboVoxCmpDat{};
    std::array<QLabel*, 10> lblVoxCmpLevel{};
    // Side-key lists by sidekeys::SideKey, with their labels (UI texts 431 to 434).
    QListWidget* listSk1Short = nullptr;
    QListWidget* listSk1Long = nullptr;
    QListWidget* listSk2Short = nullptr;
    QListWidget* listSk2Long = nullptr;
    std::array<QLabel*, 4> lblKeySk{};
    // The read/write code boxes of the hidden panel.
    QLabel* lblRdWrCode = nullptr;
    QLineEdit* txtRdWrCode = nullptr;
    QCheckBox* chkNewRdWrCode = nullptr;
    QLabel* lblNewRdWrCode = nullptr;
    QLineEdit* txtNewRdWrCode = nullptr;
    std::array<QLabel*, 2> lblRdWrCodeHint{};
    // Settings buttons 0 to 4 (UI texts 620 + N) and the group boxes of the delete button.
    std::array<QPushButton*, 5> cmdPc{};
    QCheckBox* chkDelChA = nullptr;
    QCheckBox* chkDelChB = nullptr;

    // Not generated here: the stun type combo cboPc(53) of the numbered settings, which the stun code box
    // enables and disables. The window sets it when it has both.
    QWidget* cboStunType = nullptr;

    std::array<QListWidget*, 4> sideKeyLists() const {
        return {listSk1Short, listSk1Long, listSk2Short, listSk2Long};
    }
};

// Creates the controls: each into the frame fraPc(n) that frameOf(n) returns, or into the hidden panel.
// A frame with a box layout gets the controls below what it holds; one without a layout gets one.
// Design texts, tooltips, length limits and the VOX items are set; captions from the UI text table are
// SetSettingsTextCaptions's. Nothing is connected.
SettingsTextControls MakeSettingsTextControls(const std::function<QWidget*(int frame)>& frameOf,
                                              QWidget* hiddenPanel);

// The captions these controls take from the UI text table of the current language. The side-key lists,
// when still empty, get their items in that language, and a height that shows a few of them whole.
void SetSettingsTextCaptions(const SettingsTextControls& controls);
