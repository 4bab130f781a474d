#pragma once
// The channel editor window frmChMem: five tab pages, each holding one container (fraSysSet) of titled
// frames (fraPc), and a hidden panel (fraNoVisiable) whose controls are filled like the others but never
// shown. Page 0 holds the model frame and the channel frame: band boxes, group buttons, the channel grid and
// the tone box floating over its tone columns. The window is created once at start-up, always fills the main
// window, and closes only after the exit was confirmed.
//
// The window holds the controls; the handlers of each part live in their own file and forward to rules
// that work without the window: ChannelGridEditing.cpp (the channel grid), ToneBox.cpp (the tone box),
// BandHeader.cpp (band boxes, group buttons, model and range boxes), SettingsPages.cpp (every setting
// control, the settings display and the list grids).
//
// The setting controls (the numbered boxes cboPc, chkPc and their labels; the text and code boxes, VOX
// levels, auto-dial boxes, side-key lists, read/write code boxes and the settings buttons cmdPc) are
// generated from their tables into the frames: each frame fraPc(n), page 4's container fraSysSet(4) and the
// hidden panel have a vertical layout, to which they are appended below what the window puts there. The
// window keeps them under their own names: it is the two generated sets of controls, so the handlers'
// bodies take the window itself as the controls they work on.

#include "editor/SettingControls.h"
#include "editor/SettingsTextControls.h"
#include "platform/forms.h"

#include <QWidget>

#include <array>
#include <cstdint>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class FrmChMem : public QWidget, public settingsblock::SettingControls, public SettingsTextControls {
    Q_OBJECT
public:
    FrmChMem();

    // Runs when the window is first used: lays out the list grids, then the captions and setting lists.
    void Form_Load();
    // True refuses the close: the window closes only once the exit was confirmed (gintSoftExit = 1).
    bool Form_QueryUnload();
    // Whatever the user does to the window's state, it returns to filling the main window.
    void Form_Resize();

    // The channel page set-up, run once by start-up before the window is first shown.
    void InitChMem();
    // Shows every setting of the image in the setting controls and the list grids, bringing out-of-range
    // bytes into range in the image on the way.
    void InitOpt();
    // Captions from the UI text table, the same indexes in every language.
    void InitFace();
    // The lists of the numbered setting boxes; corrects four setting bytes of the image.
    void SetOptList();
    void cmdPrintChannel_Click();

    // --- The channel grid (ChannelGridEditing.cpp) ---
    void vsfgGridCh_Click();
    void vsfgGridCh_BeforeEdit(int Row, int Col, bool& Cancel);
    void vsfgGridCh_AfterEdit(int Row, int Col);
    void vsfgGridCh_DblClick();
    // The cells moved under the tone box, or another cell became current: the box goes, and what it holds
    // is taken into its channel first.
    void vsfgGridCh_HideCtdcsCombo();
    // Stores the text of cell (iChArr, 11) as channel iChArr's name, in the table and the image.
    void ChNameEdit(int16_t iChArr);

    // --- The tone box (ToneBox.cpp) ---
    void cboGridChCtdcs_GotFocus();
    // The commit: takes the box's tone into the recorded cell's channel, the grid and the image. Also run by
    // Save, Save As and Write before they act.
    void cboGridChCtdcs_LostFocus();
    // Hides the tone box and forgets the cell it stood over, so that nothing typed into it before can reach
    // another channel later (the table is being reloaded or cleared). The keyboard goes back to the grid.
    void HideToneBox();

    // --- Band limits, group buttons, model and range boxes (BandHeader.cpp) ---
    void ChInfoModel();
    void cboModel_Click();
    void cboFrequency_Click();
    void optFreBand_Click(int16_t Index);
    void txtFreBand_Change(int16_t Index);
    void txtFreBand_LostFocus(int16_t Index);

    // --- The settings pages (SettingsPages.cpp) ---
    void cboPc_Click(int16_t Index);
    void chkPc_Click(int16_t Index);
    void txtPc_Change(int16_t Index);
    void cmdPc_Click(int16_t Index);
    void cboVoxCmpDat_Click(int16_t Index);
    void txtAutoMem_Change(int16_t Index);
    void vsfgGridRadio_AfterEdit(int Row, int Col);
    void vsfgGridTwoTone_AfterEdit(int16_t Index, int Row, int Col);
    void vsfgGridPhoneBook_AfterEdit(int Row, int Col);
    void listSk1Short_Click();
    void listSk1Long_Click();
    void listSk2Short_Click();
    void listSk2Long_Click();
    void chkNewRdWrCode_Click();
    void txtRdWrCode_Change();
    void txtNewRdWrCode_Change();

    QTabWidget* sstabSetMode = nullptr;
    std::array<QWidget*, 5> fraSysSet{};
    std::array<QGroupBox*, 20> fraPc{};
    QWidget* fraNoVisiable = nullptr;
    QPushButton* cmdPrintChannel = nullptr;

    // Model frame.
    QLabel* lblModel = nullptr;
    QComboBox* cboModel = nullptr;

    // Channel frame. Group buttons: 0 group A, 1 group B. Band boxes: 0 band A low, 1 band A high, 2 band B
    // low, 3 band B high, MHz as "000.00000".
    std::array<QRadioButton*, 2> optFreBand{};
    std::array<QLineEdit*, 4> txtFreBand{};
    std::array<QLabel*, 2> lblBandFre{};
    FlexGrid* vsfgGridCh = nullptr;
    // The tone box that floats over the tone columns; the grid's cell area is its container.
    QComboBox* cboGridChCtdcs = nullptr;

    // Hidden panel: the frequency-range box, which nothing reads.
    QLabel* lblFrequency = nullptr;
    QComboBox* cboFrequency = nullptr;

    // Element 0 on the two-tone page, element 1 on the hidden panel.
    std::array<FlexGrid*, 2> vsfgGridTwoTone{};
    FlexGrid* vsfgGridRadio = nullptr;
    FlexGrid* vsfgGridPhoneBook = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildModelFrame();
    void buildChannelFrame();
    void buildSettingsPages();
    void buildHiddenPanel();
    void connectChannelGrid();
    void connectBandHeader();
    void watchStateOf(QWidget* window);
    void toneBoxFocusEvent(QEvent* event);
    void showToneBox(int row, int col, const QString& text);

    // --- The settings pages (SettingsPages.cpp) ---
    void buildSettingControls();
    void placeSettingControls();
    void connectSettings();

    QWidget* watchedWindow_ = nullptr;
    bool resizing_ = false;
};

inline FrmChMem& frmChMem() {
    return form<FrmChMem>();
}
