#pragma once
// The production window frmAdjMode: the factory's read and write buttons with their read/write choice, the
// port and high-speed controls, the model and company lists from the settings file, the production folders,
// the gates to the other factory tools, and the adjust fields of the power table and the chip options.
// Every adjust control is generated from the adjust data map (AdjDatMap.h) and writes its field into
// gbytFlashDat the moment it changes; the adjust display refresh (AdjDatShow.h) sets them from the image.
// All its texts are Chinese, whatever the user language.
//
// The window is created on first use: shown by the channel editor's gate, or loaded hidden by the first
// adjust display refresh. Every load reads the settings file afresh. Closing it unloads it.
//
// Batch writing (BatchWriting.cpp): while "自动写入" is ticked, each tick of tmrAutoWr runs the write
// sequence when "写入" is the chosen kind and the link is free. Production data files are loaded into and
// saved from the image there too. While any run holds the link, every control of the window that would
// start one (read, "写入", the port, the rate, online adjust) and the file load are disabled.

#include "factory/AdjDatMap.h"
#include "factory/AdjModeRules.h"
#include "platform/forms.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

// "ProductMaxCnt" as read by the last load; nothing reads it.
inline int16_t gintProductMaxCnt = 0;
// Characters of the contact line shown; kept when the window is unloaded and loaded again.
inline int16_t gintCompanyTagPos = 0;

class FrmAdjMode : public QWidget {
public:
    FrmAdjMode();

    // --- Load, lists, folders, the window itself ---
    void Form_Load();
    void InitCompanyList();
    // Creates the production folders that are missing; one message names those that could not be made.
    void GenerateDatFolder();
    void cmdPort_Click();
    void cmdAdjPwr_Click();
    void tmrShowCompanyTag_Timer();
    void optRwSort_Click(int index);
    // The read and write sequences of the link, started from this window's buttons.
    void cmdRead_Click();
    void cmdWrite_Click();
    // --- Batch writing and production data files ---
    void chkAutoWr_Click();
    void tmrAutoWr_Timer();
    void txtWrInterval_DblClick();
    void chkExitTryCom_Click();
    void cmdZero_Click();
    void cmdReadDat_Click();
    void cmdSaveDat_Click();
    // Prepares dlgTool for either file dialog by the chosen model.
    void OpenSaveFileDir();

    // Gates.
    void cmdAdjDevSql_Click();
    void cmdKey_Click();
    void cmdFlash_Click();
    void cmdSoft_Click();
    void cmdAutoTest_Click();

    // --- Adjust fields ---
    void cboPwrAdj_Click(int index);
    void cboCryFre_Click();
    void chkRadioFre_Click();
    void chkBps_Click();
    void chkBpsHlPara_Click();
    void cboFreBand_Click(int index);
    void cboCompanName_Click();
    void chkAutoShowFlash_Click();
    void tmrAutoShowFlash_Timer();

    // --- The adjust controls as fields ---
    QWidget* fieldControl(const adjdat::Field& field) const;
    // What the control holds: list index (-1 without a selection), or 0 or 1.
    int ControlValue(const adjdat::Field& field) const;
    // Sets the control as the program sets a control: choosing a list entry runs the list's click handler
    // (also when the entry was already chosen), a check box that changes runs its handler.
    void SetControlValue(const adjdat::Field& field, int value);
    // A control by its name and member index (-1 for a single control); null when there is none.
    QWidget* control(const QString& name, int index = -1) const;

    // True while a run that one of this window's handlers started holds the link; the window does not
    // close meanwhile, since that handler is still on its way.
    bool Form_QueryUnload() const { return linkRuns_ > 0; }

    // --- Top panel: read/write, batch writing, production files, gates ---
    QGroupBox* fraRw = nullptr;
    QPushButton* cmdPort = nullptr;
    QGroupBox* fraRwSort = nullptr;
    std::array<QRadioButton*, 4> optRwSort{}; // members 2 (read) and 3 (write)
    QPushButton* cmdRead = nullptr;
    QPushButton* cmdWrite = nullptr;
    QComboBox* cboModel = nullptr;
    std::array<QLabel*, 1> lblModel{};
    QGroupBox* fraAutoWr = nullptr;
    QCheckBox* chkAutoWr = nullptr;
    QLineEdit* txtWrInterval = nullptr;
    QLabel* lblWrInterval = nullptr;
    QLineEdit* txtWrRightCnt = nullptr;
    QLabel* lblWrRightCnt = nullptr;
    QPushButton* cmdZero = nullptr;
    QCheckBox* chkExitTryCom = nullptr;
    QPushButton* cmdReadDat = nullptr;
    QPushButton* cmdSaveDat = nullptr;
    QLabel* lblFileDat = nullptr;
    QLabel* lblFileName = nullptr;
    QPushButton* cmdAdjDevSql = nullptr;
    QPushButton* cmdAutoTest = nullptr;
    QPushButton* cmdAdjPwr = nullptr;
    QGroupBox* fraModelInfo = nullptr;
    std::array<QLabel*, 4> lblModelInfoValue{}; // nothing fills them
    QPushButton* cmdReset24C08 = nullptr;
    QLabel* Picture1 = nullptr;
    QTimer tmrAutoWr;
    // The window's file dialog: where it starts, what it offers and the extension it adds on saving.
    struct FileDialogSetup {
        QString InitDir;
        QString Filter;
        QString DefaultExt;
        QString FileName;
    } dlgTool;

    // --- Option panel ---
    QGroupBox* fraOptPara = nullptr;
    std::array<QComboBox*, 51> cboPwrAdj{}; // 0 the frequency trim, 1 to 50 the power table
    QCheckBox* chkOnlineAdj = nullptr;
    QComboBox* cboCryFre = nullptr;
    QCheckBox* chkRadioFre = nullptr;
    QCheckBox* chkBps = nullptr;
    QCheckBox* chkBpsHlPara = nullptr;
    std::array<QComboBox*, 3> cboFreBand{};
    QComboBox* cboCompanName = nullptr;
    QLabel* lblCompanName = nullptr;
    QCheckBox* chkAutoShowFlash = nullptr;
    QTimer tmrAutoShowFlash;
    QCheckBox* chkCom9600 = nullptr;    // no function
    QCheckBox* chkNoWrFreAdj = nullptr; // no function
    QComboBox* cboMenuSort = nullptr;   // no function
    QPushButton* cmdFlash = nullptr;
    QPushButton* cmdKey = nullptr;
    QPushButton* cmdSoft = nullptr;
    QLabel* lblShowCompanyTag = nullptr;
    QTimer tmrShowCompanyTag;

    // --- Power panel ---
    QGroupBox* fraPwrAdj = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateFieldControls();
    void CreateOtherControls();
    void BindNames();
    void ConnectHandlers();
    void SetUpBatchWriting();
    // Enables the controls that start a run by the read/write choice and whether the link is held.
    void ShowLinkState();
    void LayOut();
    void RunFieldHandler(const adjdat::Field& field);
    void Register(const QString& name, int index, QWidget* widget);
    // Runs a link procedure of this window's handlers, keeping the window loaded meanwhile.
    void RunOnLink(const std::function<void()>& run);
    // The window's outer height for the full and the collapsed view, as laid out.
    adjmode::HeightSwitch Heights() const;

    std::map<std::pair<QString, int>, QWidget*> controls_;
    QWidget* panels_ = nullptr;     // the three panels, at their own height whatever the window's
    QScrollArea* scroll_ = nullptr; // which scrolls them
    int linkRuns_ = 0;
    adjmode::RwButtons rwChoice_{false, false};
    bool linkHeld_ = false;
    bool placed_ = false;
};

inline FrmAdjMode& frmAdjMode() {
    return form<FrmAdjMode>();
}
