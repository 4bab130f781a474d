#pragma once
// The firmware window frmFlashSoft ("软件"), a factory tool in Chinese only. In its frame "软件版本" the user
// chooses a model of the firmware catalogue and one of its versions; the choice loads that firmware into
// the program area of the flash image at once and shows its stamp. The boot-area check compares the first
// 6 KB of every version of the model, and the box "写入选择的软件版本" makes the chosen version the model's
// newest, which a write with automatic update then sends to every radio. The frame "软件转化" holds the
// HEX-to-source converter.
//
// The window owns the choices the write sequence reads and sets (through the link's firmware window hook,
// installed at start-up). While a run holds the link the window is disabled, so that nothing chosen here
// changes the image that is being sent.

#include "platform/forms.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmFlashSoft : public QWidget {
public:
    FrmFlashSoft();

    void Form_Load();
    // Fills the model list from the catalogue and selects the model remembered in the settings file.
    void InitModelSelect();

    // Handlers; a choice made by code runs them as a choice of the user does.
    void cboModelSelect_Click();
    void cboSoftVer_Click();
    void chkWrSelectSoftVer_Click();
    void cmdChkLeadSoftVer_Click();
    void cboSoftFileAddr_Click();
    void cmdSoftConvert_Click();

    // Choices made by code: the list index is set and the list's handler runs.
    void SetModelIndex(int index);
    void SetVersionIndex(int index);
    void SetSoftFileIndex(int index);
    // The box ticked or unticked by code; its handler runs when the value changes.
    void SetWrSelectSoftVer(bool ticked);

    QGroupBox* fraMain = nullptr; // "软件版本"
    QLabel* lblModelSelect = nullptr;
    QComboBox* cboModelSelect = nullptr;
    QLabel* lblSoftVer = nullptr;
    QComboBox* cboSoftVer = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtSoftSpecial = nullptr;
    QPushButton* cmdChkLeadSoftVer = nullptr;
    QCheckBox* chkWrSelectSoftVer = nullptr;

    QGroupBox* fraSoftConvert = nullptr; // "软件转化"
    QLabel* lblSoftAddr = nullptr;
    QComboBox* cboSoftFileAddr = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboSaveAddr = nullptr;
    QLabel* lblSoftCode = nullptr;
    QLineEdit* txtSoftCode = nullptr;
    QLabel* lblSoftVersion = nullptr;
    QLineEdit* txtSoftVersion = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtSoftDay = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtSoftSpe = nullptr;
    QPushButton* cmdSoftConvert = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

inline FrmFlashSoft& frmFlashSoft() {
    return form<FrmFlashSoft>();
}

namespace flashsoft {

// Gives the link the firmware window: the write sequence reads its box and has it show the model's newest
// version. Start-up calls it once.
void InstallLinkWindow();

} // namespace flashsoft
