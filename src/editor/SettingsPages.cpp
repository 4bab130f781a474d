// The editor window's settings pages: the generated setting controls put into the window's frames, their
// handlers connected, and the settings display that fills them and the list grids from the image. The
// rules behind every handler live in the files of their settings; the window only forwards.

#include "common/MemoryImages.h"
#include "editor/FrmChMem.h"
#include "editor/ListGridEditing.h"
#include "editor/ListGrids.h"
#include "editor/SettingsBlockMap.h"
#include "editor/SettingsCodec.h"
#include "editor/SettingsCommandHandlers.h"
#include "editor/SettingsDisplay.h"
#include "editor/SideKeyHandlers.h"
#include "editor/SideKeyRules.h"
#include "editor/TextCodeRules.h"
#include "editor/TextFieldDisplay.h"
#include "editor/TextSettingsHandlers.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>

namespace {

// Frame and control numbers into fraPc, fraSysSet, lblPc and cboPc. kVoxFrame must name the frame
// SettingsTextControls builds the VOX grid in (3 there as well), because placeSettingControls
// looks for the VOX boxes in that frame's layout.
constexpr int kVoxFrame = 3;
constexpr int kMessageFrame = 8;
constexpr int kDecodeFrame = 13;
constexpr int kStunFrame = 14;
constexpr int kTwoToneContainer = 4;
constexpr int kVoxRowLabel = 56;
constexpr int kTwoTonePageCombo = 54;
// The hint labels of the two message lines, txtPc(2) and txtPc(3), share their numbers.
constexpr std::array<int, 2> kMessageLines{2, 3};

// The widget must have a parent widget. If that parent has no layout, the widget is left where it
// is.
void takeOutOfItsLayout(QWidget* widget) {
    if (QLayout* layout = widget->parentWidget()->layout())
        layout->removeWidget(widget);
}

// Puts the widget into the cell right of the anchor, in the anchor's grid.
void placeBeside(QWidget* widget, QWidget* anchor) {
    // The anchor's parent must hold a QGridLayout. Example: an anchor at row 2, column 1, column
    // span 1 puts the widget at row 2, column 2. The widget is taken out of its old layout first,
    // so it is never held by two layouts.
    auto* grid = qobject_cast<QGridLayout*>(anchor->parentWidget()->layout());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(anchor), &row, &column, &rowSpan, &columnSpan);
    takeOutOfItsLayout(widget);
    grid->addWidget(widget, row, column + columnSpan);
}

QBoxLayout* boxLayoutOf(QWidget* widget) {
    return qobject_cast<QBoxLayout*>(widget->layout());
}

// A generated block whose every control went elsewhere takes no room.
void hideWhenEmpty(QWidget* block) {
    // Only a block that has a layout and no items left is hidden; a block without a layout stays
    // visible.
    if (block->layout() && block->layout()->count() == 0)
        block->hide();
}

} // namespace

void FrmChMem::buildSettingControls() {
    // Assigning into the base-class parts copies the generated control pointers into the window's
    // inherited fields. Panel numbers map to the hidden panel, the two-tone container
    // fraSysSet[4], or fraPc.at, which throws std::out_of_range for a number beyond fraPc.
    static_cast<settingsblock::SettingControls&>(*this) = settingsblock::CreateSettingControls(
        [this](int panel) -> QWidget* {
            if (panel == settingsblock::kHiddenPanel)
                return fraNoVisiable;
            if (panel == settingsblock::kTwoTonePage)
                return fraSysSet[kTwoToneContainer];
            return fraPc.at(static_cast<size_t>(panel));
        },
        settingsblock::CurrentSoftFace());
    static_cast<SettingsTextControls&>(*this) =
        MakeSettingsTextControls([this](int n) { return fraPc.at(static_cast<size_t>(n)); }, fraNoVisiable);
    // cboStunType and cboPc[kStunTypeCombo] are the same box.
    cboStunType = cboPc[settingsblock::kStunTypeCombo];
    // Placing moves controls from both generated sets, so it runs only after both exist.
    // Connecting comes last, once every control is made.
    placeSettingControls();
    connectSettings();
}

// Where the two generated sets meet, the window puts their controls together.
void FrmChMem::placeSettingControls() {
    // The model frame's buttons keep their own widths.
    auto* buttons = qobject_cast<QGridLayout*>(cmdPc[0]->parentWidget()->layout());
    // Example: with buttons in columns 0 to 4, columnCount is 5, and the empty column 5 takes all
    // the spare width.
    buttons->setColumnStretch(buttons->columnCount(), 1);

    // The hints stand beside the message lines they explain.
    QWidget* hints = lblPc[kMessageLines[0]]->parentWidget();
    for (int n : kMessageLines)
        placeBeside(lblPc[n], txtPc[n]);
    hideWhenEmpty(hints);

    // "Vox Compare Voltage" heads the row of the ten levels.
    takeOutOfItsLayout(lblPc[kVoxRowLabel]);
    QBoxLayout* vox = boxLayoutOf(fraPc[kVoxFrame]);
    // grid->addWidget re-parented each VOX box to its FrameGrids holder, so the box's parentWidget
    // is the holder. Inserting at the holder's index puts the label just above the ten levels.
    vox->insertWidget(vox->indexOf(cboVoxCmpDat[1]->parentWidget()), lblPc[kVoxRowLabel]);

    // The stun frame closes the decode frame, below the decode settings.
    QBoxLayout* decode = boxLayoutOf(fraPc[kDecodeFrame]);
    // Removing and adding again moves the stun frame to the end of the decode layout. If it was
    // not in that layout, removeWidget does nothing and addWidget simply appends it.
    decode->removeWidget(fraPc[kStunFrame]);
    decode->addWidget(fraPc[kStunFrame]);

    // The two-tone settings that have no frame stand above the two-tone list.
    QBoxLayout* twoTone = boxLayoutOf(fraSysSet[kTwoToneContainer]);
    QWidget* unframed = cboPc[kTwoTonePageCombo]->parentWidget();
    twoTone->removeWidget(unframed);
    // Index 0 puts the unframed settings above everything else in the container.
    twoTone->insertWidget(0, unframed, 0, Qt::AlignLeft);
}

void FrmChMem::connectSettings() {
    // Every slot is wrapped by guardedSlot and captures its index by value. Combo and check
    // handlers use activated and clicked, which only user actions raise, so the display's own
    // selections never reach them.
    for (int n = 0; n < settingsblock::kComboCount; ++n)
        connect(cboPc[n], &QComboBox::activated, this,
                guardedSlot([this, n] { cboPc_Click(static_cast<int16_t>(n)); }));
    for (int n = 0; n < settingsblock::kCheckCount; ++n)
        connect(chkPc[n], &QCheckBox::clicked, this,
                guardedSlot([this, n] { chkPc_Click(static_cast<int16_t>(n)); }));
    // textChanged also fires when the display sets text, so these handlers rely on gblnOptFilling
    // to store nothing during the display.
    for (size_t i = 0; i < txtPc.size(); ++i)
        connect(txtPc[i], &QLineEdit::textChanged, this,
                guardedSlot([this, i] { txtPc_Change(static_cast<int16_t>(i)); }));
    for (size_t i = 0; i < cmdPc.size(); ++i)
        connect(cmdPc[i], &QPushButton::clicked, this,
                guardedSlot([this, i] { cmdPc_Click(static_cast<int16_t>(i)); }));
    // Starts at 1 because the VOX boxes are numbered from 1 and element 0 holds no box.
    for (size_t i = 1; i < cboVoxCmpDat.size(); ++i)
        connect(cboVoxCmpDat[i], &QComboBox::activated, this,
                guardedSlot([this, i] { cboVoxCmpDat_Click(static_cast<int16_t>(i)); }));
    for (size_t i = 0; i < txtAutoMem.size(); ++i)
        connect(txtAutoMem[i], &QLineEdit::textChanged, this,
                guardedSlot([this, i] { txtAutoMem_Change(static_cast<int16_t>(i)); }));

    connect(listSk1Short, &QListWidget::itemSelectionChanged, this,
            guardedSlot([this] { listSk1Short_Click(); }));
    connect(listSk1Long, &QListWidget::itemSelectionChanged, this,
            guardedSlot([this] { listSk1Long_Click(); }));
    connect(listSk2Short, &QListWidget::itemSelectionChanged, this,
            guardedSlot([this] { listSk2Short_Click(); }));
    connect(listSk2Long, &QListWidget::itemSelectionChanged, this,
            guardedSlot([this] { listSk2Long_Click(); }));
    // toggled fires for programmatic setChecked too, unlike the clicked signal used for chkPc.
    connect(chkNewRdWrCode, &QCheckBox::toggled, this, guardedSlot([this] { chkNewRdWrCode_Click(); }));
    connect(txtRdWrCode, &QLineEdit::textChanged, this, guardedSlot([this] { txtRdWrCode_Change(); }));
    connect(txtNewRdWrCode, &QLineEdit::textChanged, this, guardedSlot([this] { txtNewRdWrCode_Change(); }));

    connect(vsfgGridRadio, &FlexGrid::AfterEdit, this,
            guardedSlot([this](int row, int col) { vsfgGridRadio_AfterEdit(row, col); }));
    for (size_t i = 0; i < vsfgGridTwoTone.size(); ++i)
        connect(vsfgGridTwoTone[i], &FlexGrid::AfterEdit, this, guardedSlot([this, i](int row, int col) {
                    vsfgGridTwoTone_AfterEdit(static_cast<int16_t>(i), row, col);
                }));
    connect(vsfgGridPhoneBook, &FlexGrid::AfterEdit, this,
            guardedSlot([this](int row, int col) { vsfgGridPhoneBook_AfterEdit(row, col); }));
}

void FrmChMem::SetOptList() {
    // Fills the option lists for the language CurrentSoftFace reports at the time of the call.
    settingsblock::FillOptionLists(*this, gbytFlashDat, settingsblock::CurrentSoftFace());
}

// The steps and their lambdas live only for this call, and DisplaySettings runs them before it
// returns.
void FrmChMem::InitOpt() {
    FlashImage& image = gbytFlashDat;
    settingsblock::OtherDisplaySteps steps;
    steps.showVoxLevels = [this, &image] { settingsui::ShowVoxLevels(*this, image); };
    steps.showSideKeyLists = [this, &image] { settingsui::ShowSideKeys(*this, image); };
    steps.showDtmfCodes = [this, &image] { settingsui::ShowDtmfCodes(*this, image); };
    // DisplaySettings calls this only after showDtmfCodes, so it reads the stun code just shown
    // from the image.
    steps.stunCodeText = [this] { return txtPc[textcode::kStunCodeBox]->text(); };
    steps.showAutoDial = [this, &image] { settingsui::ShowAutoMem(*this, image); };
    // Captures nothing: the phone-book functions take only the entry number.
    steps.showPhoneBook = [](int n) {
        modChMem::PhoneBookCallIdShow(n);
        modChMem::PhoneBookNameShow(n);
    };
    steps.showTwoToneList = [this, &image] { settingsui::ShowTwoToneGrid(*vsfgGridTwoTone[0], image); };
    steps.showRadioCh = [] { modRadioCh::ShowRadioCh(); };
    steps.showEmbedMsg = [this] { modChMem::ShowEmbedMsg(*this); };
    steps.showPowerOnMsg = [this] { modChMem::ShowPowerOnMsg(*this); };
    steps.showPowerOnCode = [this] { modChMem::ShowPowerOnCode(*this); };
    steps.showFullResetCode = [this] { modChMem::ShowFullResetCode(*this); };
    steps.showRdWrCode = [this] { modChMem::ShowRdWrCode(*this); };
    settingsblock::DisplaySettings(image, settingsblock::DisplaySinkOf(*this), steps);
}

void FrmChMem::cboPc_Click(int16_t Index) {
    settingsblock::cboPc_Click(*this, gbytFlashDat, Index);
}

void FrmChMem::chkPc_Click(int16_t Index) {
    settingsblock::chkPc_Click(*this, gbytFlashDat, Index);
}

void FrmChMem::txtPc_Change(int16_t Index) {
    settingsui::txtPc_Change(*this, gbytFlashDat, Index);
}

void FrmChMem::cmdPc_Click(int16_t Index) {
    settingsui::cmdPc_Click(*this, gbytFlashDat, Index);
}

void FrmChMem::cboVoxCmpDat_Click(int16_t Index) {
    settingsui::cboVoxCmpDat_Click(*this, gbytFlashDat, Index);
}

void FrmChMem::txtAutoMem_Change(int16_t Index) {
    settingsui::txtAutoMem_Change(*this, gbytFlashDat, Index);
}

void FrmChMem::vsfgGridRadio_AfterEdit(int Row, int Col) {
    settingsui::vsfgGridRadio_AfterEdit(*vsfgGridRadio, gbytFlashDat, Row, Col);
}

void FrmChMem::vsfgGridTwoTone_AfterEdit(int16_t Index, int Row, int Col) {
    // Always hands over vsfgGridTwoTone[0], together with the Index of the grid that raised the
    // edit.
    settingsui::vsfgGridTwoTone_AfterEdit(*vsfgGridTwoTone[0], gbytFlashDat, Index, Row, Col);
}

void FrmChMem::vsfgGridPhoneBook_AfterEdit(int Row, int Col) {
    settingsui::vsfgGridPhoneBook_AfterEdit(*vsfgGridPhoneBook, gbytFlashDat, Row, Col);
}

void FrmChMem::listSk1Short_Click() {
    // All four side-key lists go to one handler, told apart by the key value passed.
    settingsui::listSk_Click(*this, gbytFlashDat, sidekeys::Sk1Short);
}

void FrmChMem::listSk1Long_Click() {
    settingsui::listSk_Click(*this, gbytFlashDat, sidekeys::Sk1Long);
}

void FrmChMem::listSk2Short_Click() {
    settingsui::listSk_Click(*this, gbytFlashDat, sidekeys::Sk2Short);
}

void FrmChMem::listSk2Long_Click() {
    settingsui::listSk_Click(*this, gbytFlashDat, sidekeys::Sk2Long);
}

void FrmChMem::chkNewRdWrCode_Click() {
    settingsui::chkNewRdWrCode_Click(*this);
}

void FrmChMem::txtRdWrCode_Change() {
    // Of the three read/write code handlers, only this one is given the image.
    settingsui::txtRdWrCode_Change(*this, gbytFlashDat);
}

void FrmChMem::txtNewRdWrCode_Change() {
    settingsui::txtNewRdWrCode_Change(*this);
}
