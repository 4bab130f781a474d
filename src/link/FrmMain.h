#pragma once
// The raw memory window frmMain ("ZQ61烧写文件读写"), a factory tool: the flash, internal-RAM and
// external-RAM images as hexadecimal grids with a tip per cell, the 64 flash page boxes and the flash read
// and write, the RAM ranges and their transfers, the automatic write, the Intel HEX loader, the range fill,
// and the port and baud controls. It carries the program's serial control, so it is loaded (hidden) at
// start-up and its load sets up the link.
//
// The window mirrors the link: the status texts, the stop box, the transfer buttons, the page boxes and
// their colours come through the link notifier, and what the user sets (page ticks, options, ranges, the
// stop box) goes back to gblnFlashPageSel and gLinkControls, where the link reads it. While a run holds
// the link every control that would start another one is disabled, and the automatic write skips its tick.

#include "platform/forms.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class FrmMain : public QWidget {
public:
    FrmMain();

    void Form_Load();
    // True refuses the close: never while a run holds the link.
    bool Form_QueryUnload() const;

    // Public procedures.
    void GridFlashCellTipHint(int row, int col);
    void GridInRamCellTipHint(int row, int col);
    void GridExtRamCellTipHint(int row, int col);
    static QString H_To_B(const QString& text);
    static int32_t B_To_D(const QString& text);
    static QString B_To_BitShow(const QString& text);
    // Up to four hexadecimal digits of the text, last digit first, one per byte of gbytSepChar.
    static void SeparateChar(const QString& text);
    void cmdReadFlash_Click();
    void cmdWriteFlash_Click();
    // The port button's caption: "端口", a space and the port in use.
    void ShowPortCaption();
    // The reason line under the status line; hidden while empty.
    void ShowComReason(const QString& reason);

    // Handlers.
    void cmdFlashPageAll_Click();
    void chkFlashPage_Click(int index);
    void cmdZero_Click();
    void chkAutoWr_Click();
    void tmrAutoWr_Timer();
    void cmdReadDat_Click();
    void cmdSaveDat_Click();
    void cmdClrFlashPage_Click();
    void cmdRdInRam_Click();
    void cmdWrInRam_Click();
    void cmdRdExtRam_Click();
    void cmdWrExtRam_Click();
    void chkInitInExtRamAddr_Click();
    void cmdPartFill_Click();
    void cmdPort_Click();
    void cboComBps_Click();
    void chkStopCom_Click();
    void sstabCtl_Click(int tab);
    void sstabData_Click(int tab);
    void vsfgGridFlash_AfterEdit(int row, int col);
    void vsfgGridInRam_AfterEdit(int row, int col);
    void vsfgGridExtRam_AfterEdit(int row, int col);

    QTabWidget* sstabCtl = nullptr;  // "Flash", "In Ram", "Ext Ram", "Control"
    QTabWidget* sstabData = nullptr; // "Flash", "In RAM", "Ext Ram"

    // Tab "Flash".
    std::array<QCheckBox*, 64> chkFlashPage{};
    QPushButton* cmdFlashPageAll = nullptr;
    QPushButton* cmdReadFlash = nullptr;
    QPushButton* cmdWriteFlash = nullptr;
    QLineEdit* txtWrRightCnt = nullptr;
    QPushButton* cmdZero = nullptr;
    QCheckBox* chkAutoWr = nullptr;
    QLineEdit* txtWrInterval = nullptr;
    QTimer tmrAutoWr;
    QPushButton* cmdReadDat = nullptr;
    QPushButton* cmdSaveDat = nullptr;
    QComboBox* cboFlashPage = nullptr;
    QPushButton* cmdClrFlashPage = nullptr;
    std::array<QComboBox*, 3> cboNoteAddr{};

    // Tabs "In Ram" and "Ext Ram".
    QPushButton* cmdRdInRam = nullptr;
    QPushButton* cmdWrInRam = nullptr;
    QComboBox* cboRdInRamFir = nullptr;
    QComboBox* cboRdInRamLast = nullptr;
    QComboBox* cboWrInRamFir = nullptr;
    QComboBox* cboWrInRamLast = nullptr;
    QPushButton* cmdRdExtRam = nullptr;
    QPushButton* cmdWrExtRam = nullptr;
    QComboBox* cboRdExtRamFir = nullptr;
    QComboBox* cboRdExtRamLast = nullptr;
    QComboBox* cboWrExtRamFir = nullptr;
    QComboBox* cboWrExtRamLast = nullptr;
    std::array<QCheckBox*, 2> chkInitInExtRamAddr{};

    // Tab "Control".
    QCheckBox* chkSoftShowGrid = nullptr;
    QPushButton* cmdPartFill = nullptr;
    QCheckBox* chkGridFlashColor = nullptr;
    QCheckBox* chkGridInRamColor = nullptr;
    QCheckBox* chkGridExtRamColor = nullptr;
    QPushButton* cmdPort = nullptr;
    QComboBox* cboComBps = nullptr;
    QLabel* lblBpsDat = nullptr;

    FlexGrid* vsfgGridFlash = nullptr;
    FlexGrid* vsfgGridInRam = nullptr;
    FlexGrid* vsfgGridExtRam = nullptr;

    QCheckBox* chkStopCom = nullptr;
    QLabel* lblComStatus = nullptr;
    // Why the last transfer could not reach the radio, under the status line while its failure text stands.
    QLabel* lblComReason = nullptr;
    QLabel* lblFileName = nullptr;
    QPlainTextEdit* txtAddrNote = nullptr;

    // The grid of a link grid number (LinkGrid).
    FlexGrid* grid(int linkGrid) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* buildFlashTab();
    QWidget* buildRamTab(bool inRam);
    QWidget* buildControlTab();
    void buildGrids();
    void connectLink();
    void connectHandlers();

    // Mirrors gLinkControls, gblnFlashPageSel and whether a run holds the link.
    void ShowLinkControls();
    void ColorGrid(int mode, int linkGrid, int first, int count);
    void ShowGridRange(int linkGrid, int first, int last);
    void FlashTransferEnded(bool write, bool failed);
    void CellTip(FlexGrid* grid, int row, int col);
    // Keeps a pair of range lists first-before-last after the user chose in one of them.
    void RangeChosen(QComboBox* first, QComboBox* last, bool choseFirst);
    void StoreRanges();
    // The options of the Control tab that the transfers follow.
    void StoreOptions();
    bool LinkBusy() const;

    bool linkHeld_ = false;
    std::array<int32_t, 64> shownPageColor_{};
};

inline FrmMain& frmMain() {
    return form<FrmMain>();
}
