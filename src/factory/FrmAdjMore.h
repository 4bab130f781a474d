#pragma once
// The chip adjust window frmAdjMore ("参数调节"): the RF chip's register fields and calibration tables in
// three tabs. Every field control is generated from the adjust data map (AdjDatMap.h): its kind, its list
// items, its tip and the field it writes. A field handler writes its field into gbytFlashDat the moment
// the control changes and does nothing while gblnAdjDatShowing is set. Three buttons ask for an access
// code and show or hide the protected panels. The window is created on first use, shown modeless, and
// unloads when closed; every change is already in the image, so closing saves nothing.

#include "factory/AccessGates.h"
#include "factory/AdjDatMap.h"
#include "platform/forms.h"

#include <QString>
#include <QWidget>

#include <array>
#include <map>
#include <utility>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;

class FrmAdjMore : public QWidget {
public:
    FrmAdjMore();

    // Sets up the menu grid, so that it is usable before the production window first loads.
    void Form_Load();

    // --- Field handlers ---
    // The click handler of every list and check box that stores its own field.
    void FieldControl_Click(const adjdat::Field& field);
    // The change handler of the deviation scroll bars (all six families alike): the value into the text
    // box of the same family and index, then into the image.
    void hscDev_Change(const adjdat::Field& field);
    // Recompute the whole register 5AH word, or the whole enable byte, from every member of the family.
    void cboReg5A_Click(int index);
    void chkEnableSqlCacl_Click(int index);
    void cmdReg34H_Def_Click();
    void cmdReg65H_Def_Click();
    // Protected panels.
    void cmdMenuAdjust_Click();
    void cmdSqlPara_Click();
    void cmdRespDevSql_Click();
    void vsfgGridMenu_AfterEdit(int row, int col);

    // --- The controls as fields ---
    QWidget* fieldControl(const adjdat::Field& field) const;
    // What the control holds: list index (-1 without a selection), 0 or 1, scroll value.
    int ControlValue(const adjdat::Field& field) const;
    // Sets the control to the value as the program sets a control: choosing a list entry runs the list's
    // click handler, a changed check box or scroll bar its handler.
    void SetControlValue(const adjdat::Field& field, int value);
    // Shows the field's value in the image in its control, as the adjust display refresh does (a scroll
    // bar's text box as well). The refresh sets gblnAdjDatShowing around it, so the handlers stay silent.
    void ShowField(const adjdat::Field& field);

    QTabWidget* sstabAdjMore = nullptr;

    // Squelch per frequency point, wide and narrow (points 0 to 24, then step and difference per band).
    std::array<QComboBox*, 31> cboSqlWide{};
    std::array<QComboBox*, 31> cboSqlNarrow{};

    // Deviation: index 0 the tone row, index 1 the CD/voice row; a text box beside each scroll bar.
    std::array<QScrollBar*, 2> hscWideDev134174{}, hscNarrowDev134174{};
    std::array<QScrollBar*, 2> hscWideDev200260{}, hscNarrowDev200260{};
    std::array<QScrollBar*, 2> hscWideDev400520{}, hscNarrowDev400520{};
    std::array<QLineEdit*, 2> txtWideDev134174{}, txtNarrowDev134174{};
    std::array<QLineEdit*, 2> txtWideDev200260{}, txtNarrowDev200260{};
    std::array<QLineEdit*, 2> txtWideDev400520{}, txtNarrowDev400520{};
    std::array<QComboBox*, 6> cboCdVoiSub{};

    // Receive response and gains (panel fraRxRespDev).
    QGroupBox* fraRxRespDev = nullptr;
    QComboBox* cboRxResp42L = nullptr;
    QComboBox* cboRxResp42H = nullptr;
    QComboBox* cboRxResp43L = nullptr;
    QComboBox* cboRxResp43H = nullptr;
    QComboBox* cboVoiceGainTx41H = nullptr;
    QComboBox* cboPgaGain0AH = nullptr;
    QComboBox* cboGainTx44H = nullptr;
    QComboBox* cboVoiceGainRx41H = nullptr;

    // Squelch parameters (panel fraSqlPara).
    QGroupBox* fraSqlPara = nullptr;
    std::array<QCheckBox*, 8> chkEnableSqlCacl{};
    std::array<QComboBox*, 18> cboSqlThreshold{};
    std::array<QComboBox*, 5> cboReg5A{};

    QPushButton* cmdRespDevSql = nullptr;
    QPushButton* cmdSqlPara = nullptr;
    QPushButton* cmdMenuAdjust = nullptr;

    // Registers 65H and 34H.
    QGroupBox* fraReg65H = nullptr;
    QComboBox* cboReg65H_Weak_Wide = nullptr;
    QComboBox* cboReg65H_Strong_Wide = nullptr;
    QComboBox* cboReg65H_Weak_Narr = nullptr;
    QComboBox* cboReg65H_Strong_Narr = nullptr;
    QPushButton* cmdReg65H_Def = nullptr;
    QGroupBox* fraReg34H = nullptr;
    QCheckBox* chkReg34_Interval_Dr = nullptr;
    QCheckBox* chkReg34_Tone_Step_Dr = nullptr;
    QCheckBox* chkReg34_Limit_Sel = nullptr;
    QComboBox* cboReg34_Over_Th_Sel = nullptr;
    QComboBox* cboReg34_Dig_Gain = nullptr;
    QComboBox* cboReg34_Agc_Thd = nullptr;
    QPushButton* cmdReg34H_Def = nullptr;

    // Battery, power output, delays.
    std::array<QComboBox*, 17> cboBatVoltPara{};
    std::array<QComboBox*, 3> cboRda1846SPwrOutput{};
    std::array<QComboBox*, 4> cboTimeTone{};

    // The receiver range frame, never shown; nothing reads its boxes.
    QGroupBox* fraRadioRange = nullptr;
    std::array<QLineEdit*, 2> txtRadioRange{};
    QLineEdit* txtOffsetFreRange = nullptr;

    // Other: soft mute, LO and AFC switches.
    QCheckBox* chkSoftMute = nullptr;
    QComboBox* cboMuteTime = nullptr;
    QComboBox* cboSoftMuteGain = nullptr;
    QCheckBox* chkOffMindBaseCry = nullptr;
    QCheckBox* chkOffAfcFunc = nullptr;
    QCheckBox* chkVirtualShow = nullptr; // never visible

    // Menu list.
    QGroupBox* fraAdjMenu = nullptr;
    FlexGrid* vsfgGridMenu = nullptr;

    // A control by its name and member index (-1 for a single control): field controls, the text boxes
    // beside the scroll bars, buttons and frames. Null when there is none.
    QWidget* control(const QString& name, int index = -1) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateFieldControls();
    void CreateOtherControls();
    void BindNames();
    void ConnectHandlers();
    void LayOut();
    void ApplyPanelGate(accessgate::Gate gate);
    void RunFieldHandler(const adjdat::Field& field);
    void Register(const QString& name, int index, QWidget* widget);
    // The text box beside a deviation scroll bar: hscWideDev134174(i) → txtWideDev134174(i).
    QLineEdit* DevTextBox(const QString& scrollBar, int index) const;
    template <typename W, size_t N> void Bind(std::array<W*, N>& family, const char* name);
    template <typename W> void Bind(W*& single, const char* name);

    std::map<std::pair<QString, int>, QWidget*> controls_;
};

inline FrmAdjMore& frmAdjMore() {
    return form<FrmAdjMore>();
}
