#pragma once
// The range-fill window frmPartFill ("部分填充"): one byte value into every address of a range of the flash,
// internal-RAM or external-RAM image, shown afterwards in the raw memory window. It is not modal and stays
// open beside the raw window until the user closes it. The range lives on in glngFillStartAddr and
// glngFillEndAddr, so the window opens again with the last range.

#include "link/RangeFill.h"

#include "platform/forms.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmPartFill : public QWidget {
public:
    FrmPartFill();

    void Form_Load();
    void optGridFlashRam_Click(int index);
    void txtStartAddr_Change();
    void txtEndAddr_Change();
    void cmdFillData_Click();

    // The target image of the option buttons.
    rangefill::Target target() const;

    QGroupBox* fraGridFlashRam = nullptr;
    std::array<QRadioButton*, 3> optGridFlashRam{}; // 0 Flash, 1 In Ram, 2 Ext Ram
    QLineEdit* txtStartAddr = nullptr;
    QLineEdit* txtEndAddr = nullptr;
    QLineEdit* txtFillData = nullptr;
    QComboBox* cboFillData = nullptr; // "H", "D", "B"
    QPushButton* cmdFillData = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

inline FrmPartFill& frmPartFill() {
    return form<FrmPartFill>();
}
