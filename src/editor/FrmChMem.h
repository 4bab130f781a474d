#pragma once
// The channel editor window frmChMem: the channel grid with its band boxes, group buttons and floating tone
// box on the first page, the list grids on their pages, and the hidden panel. It is created once at
// start-up and lives until the program ends; it closes only after the exit was confirmed. The settings
// pages and the editing handlers belong to the editor's later parts; InitOpt, InitFace, SetOptList and
// ChInfoModel are their stand-ins for now.

#include "platform/forms.h"

#include <QWidget>

#include <array>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

class FrmChMem : public QWidget {
    Q_OBJECT
public:
    FrmChMem();

    // Runs when the window is first used: lays out the list grids, then the captions and setting lists.
    void Form_Load();
    // True refuses the close: the window closes only once the exit was confirmed (gintSoftExit = 1).
    bool Form_QueryUnload();

    // The channel page set-up, run once by start-up before the window is first shown.
    void InitChMem();
    // Shows every setting byte of the image in the setting controls (stand-in until the settings pages).
    void InitOpt();
    // Captions from the UI text table (stand-in until the settings pages).
    void InitFace();
    // The lists of the numbered setting boxes (stand-in until the settings pages).
    void SetOptList();
    // Fills the model box (stand-in until the model header).
    void ChInfoModel();

    QTabWidget* sstabSetMode = nullptr;
    std::array<QWidget*, 5> fraSysSet{};
    std::array<QGroupBox*, 20> fraPc{}; // only the frames built so far; the others are null
    QWidget* fraNoVisiable = nullptr;

    // Group buttons above the channel grid: 0 group A, 1 group B.
    std::array<QRadioButton*, 2> optFreBand{};
    // Band boxes: 0 band A low, 1 band A high, 2 band B low, 3 band B high, MHz as "000.00000".
    std::array<QLineEdit*, 4> txtFreBand{};
    std::array<QLabel*, 2> lblBandFre{};
    FlexGrid* vsfgGridCh = nullptr;
    // The tone box that floats over the tone columns; the channel grid is its container.
    QComboBox* cboGridChCtdcs = nullptr;

    // Element 0 on the two-tone page, element 1 on the hidden panel.
    std::array<FlexGrid*, 2> vsfgGridTwoTone{};
    FlexGrid* vsfgGridRadio = nullptr;
    FlexGrid* vsfgGridPhoneBook = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

inline FrmChMem& frmChMem() {
    return form<FrmChMem>();
}
