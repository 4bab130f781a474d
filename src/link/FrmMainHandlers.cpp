// The raw memory window's handlers: page boxes and flash buttons, the automatic write, the HEX loader, the
// RAM ranges, the tabs, the grids' edits and tips, the port and the baud rate.

#include "link/FrmMain.h"

#include "common/MemoryImages.h"
#include "link/FrmPartFill.h"
#include "link/FrmToolCom.h"
#include "link/GridModules.h"
#include "link/HexFile.h"
#include "link/LinkHooks.h"
#include "link/LinkNotifier.h"
#include "link/RawGridText.h"
#include "link/RawWindowButtons.h"
#include "link/RawWindowTexts.h"
#include "link/modCommun.h"

#include "chdata/BcdFre.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/ProgramFolder.h"
#include "platform/WidgetDialogs.h"
#include "platform/vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <limits>

namespace {

const QString kTestModeFolder = QStringLiteral("D:\\生产文件\\测试模式");
const QString kHexFilter = QStringLiteral("HEX File(*.Hex *.hex *.HEX)");

// Refills a range list with one item per address from first to last inclusive and selects the item
// at index chosen, so an item's index is its address minus first. Example: first 2 and last 5 give
// four items, with index 0 standing for address 2. The blocker keeps the clearing and the new
// selection from emitting the list's signals.
void fillRangeList(QComboBox* list, int first, int last, int chosen) {
    const QSignalBlocker quiet(list);
    list->clear();
    QStringList items;
    items.reserve(last - first + 1);
    for (int a = first; a <= last; ++a)
        items.append(rawgrid::RangeItemText(a));
    list->addItems(items);
    list->setCurrentIndex(chosen);
}

} // namespace

// Connects every control of the raw window to its handler. All of them go through guardedSlot
// except the grids' AfterEdit, BeforeEdit and MouseMove hooks, which run unwrapped.
void FrmMain::connectHandlers() {
    // Each page box's handler captures that box's own index p, so one handler serves all
    // kFlashPageCount boxes.
    for (int p = 0; p < kFlashPageCount; ++p)
        connect(chkFlashPage[p], &QCheckBox::toggled, this,
                guardedSlot([this, p] { chkFlashPage_Click(p); }));
    connect(cmdFlashPageAll, &QPushButton::clicked, this, guardedSlot([this] { cmdFlashPageAll_Click(); }));
    connect(cmdReadFlash, &QPushButton::clicked, this, guardedSlot([this] { cmdReadFlash_Click(); }));
    connect(cmdWriteFlash, &QPushButton::clicked, this, guardedSlot([this] { cmdWriteFlash_Click(); }));
    connect(cmdZero, &QPushButton::clicked, this, guardedSlot([this] { cmdZero_Click(); }));
    connect(chkAutoWr, &QCheckBox::toggled, this, guardedSlot([this] { chkAutoWr_Click(); }));
    connect(&tmrAutoWr, &QTimer::timeout, this, guardedSlot([this] { tmrAutoWr_Timer(); }));
    connect(cmdReadDat, &QPushButton::clicked, this, guardedSlot([this] { cmdReadDat_Click(); }));
    connect(cmdSaveDat, &QPushButton::clicked, this, guardedSlot([this] { cmdSaveDat_Click(); }));
    connect(cmdClrFlashPage, &QPushButton::clicked, this, guardedSlot([this] { cmdClrFlashPage_Click(); }));
    connect(cmdRdInRam, &QPushButton::clicked, this, guardedSlot([this] { cmdRdInRam_Click(); }));
    connect(cmdWrInRam, &QPushButton::clicked, this, guardedSlot([this] { cmdWrInRam_Click(); }));
    connect(cmdRdExtRam, &QPushButton::clicked, this, guardedSlot([this] { cmdRdExtRam_Click(); }));
    connect(cmdWrExtRam, &QPushButton::clicked, this, guardedSlot([this] { cmdWrExtRam_Click(); }));
    for (QCheckBox* box : chkInitInExtRamAddr)
        connect(box, &QCheckBox::clicked, this, guardedSlot([this] { chkInitInExtRamAddr_Click(); }));
    // Each pair is the first and last list of one range. Both handlers get both lists so that
    // either one can be clamped against the other.
    const std::pair<QComboBox*, QComboBox*> pairs[] = {{cboRdInRamFir, cboRdInRamLast},
                                                       {cboWrInRamFir, cboWrInRamLast},
                                                       {cboRdExtRamFir, cboRdExtRamLast},
                                                       {cboWrExtRamFir, cboWrExtRamLast}};
    for (const auto& [first, last] : pairs) {
        connect(first, &QComboBox::activated, this,
                guardedSlot([this, first, last] { RangeChosen(first, last, true); }));
        connect(last, &QComboBox::activated, this,
                guardedSlot([this, first, last] { RangeChosen(first, last, false); }));
    }
    connect(cmdPartFill, &QPushButton::clicked, this, guardedSlot([this] { cmdPartFill_Click(); }));
    connect(cmdPort, &QPushButton::clicked, this, guardedSlot([this] { cmdPort_Click(); }));
    connect(cboComBps, &QComboBox::activated, this, guardedSlot([this] { cboComBps_Click(); }));
    connect(chkStopCom, &QCheckBox::toggled, this, guardedSlot([this] { chkStopCom_Click(); }));
    connect(sstabCtl, &QTabWidget::currentChanged, this,
            guardedSlot([this](int tab) { sstabCtl_Click(tab); }));
    connect(sstabData, &QTabWidget::currentChanged, this,
            guardedSlot([this](int tab) { sstabData_Click(tab); }));
    // These four boxes only copy their state into gLinkControls, and a toggle of any one of them
    // rewrites all four.
    for (QCheckBox* box : {chkSoftShowGrid, chkGridFlashColor, chkGridInRamColor, chkGridExtRamColor})
        connect(box, &QCheckBox::toggled, this, guardedSlot([this] { StoreOptions(); }));

    connect(vsfgGridFlash, &FlexGrid::AfterEdit, this,
            [this](int row, int col) { vsfgGridFlash_AfterEdit(row, col); });
    connect(vsfgGridInRam, &FlexGrid::AfterEdit, this,
            [this](int row, int col) { vsfgGridInRam_AfterEdit(row, col); });
    connect(vsfgGridExtRam, &FlexGrid::AfterEdit, this,
            [this](int row, int col) { vsfgGridExtRam_AfterEdit(row, col); });
    // Internal RAM below 0x30 is never transferred or read back: its cells only show what a fill put there.
    connect(vsfgGridInRam, &FlexGrid::BeforeEdit, this, [](int row, int col, bool& cancel) {
        if (rawgrid::AddressOf(row, col) < memimg::kInRamFirAddr)
            cancel = true;
    });
    // The tip follows the grid's own mouse row and column, not the signal's arguments.
    connect(vsfgGridFlash, &FlexGrid::MouseMove, this, [this](int, int, double, double) {
        GridFlashCellTipHint(vsfgGridFlash->mouseRow(), vsfgGridFlash->mouseCol());
    });
    connect(vsfgGridInRam, &FlexGrid::MouseMove, this, [this](int, int, double, double) {
        GridInRamCellTipHint(vsfgGridInRam->mouseRow(), vsfgGridInRam->mouseCol());
    });
    connect(vsfgGridExtRam, &FlexGrid::MouseMove, this, [this](int, int, double, double) {
        GridExtRamCellTipHint(vsfgGridExtRam->mouseRow(), vsfgGridExtRam->mouseCol());
    });
}

// --- Pages and flash buttons ---

void FrmMain::chkFlashPage_Click(int index) {
    // Keeps the page's selection bit in step with its box; index is the p the box was connected
    // with.
    gblnFlashPageSel.set(static_cast<size_t>(index), chkFlashPage[index]->isChecked());
}

void FrmMain::cmdFlashPageAll_Click() {
    // The caption holds the state. When it reads 全选, the click selects every page and the caption
    // becomes 全否. A click on 全否 clears every page and puts 全选 back. ShowLinkControls runs once the
    // bits have changed.
    const bool all = cmdFlashPageAll->text() == QStringLiteral("全选");
    if (all)
        gblnFlashPageSel.set();
    else
        gblnFlashPageSel.reset();
    cmdFlashPageAll->setText(all ? QStringLiteral("全否") : QStringLiteral("全选"));
    ShowLinkControls();
}

void FrmMain::cmdReadFlash_Click() {
    frmMainLink::cmdReadFlash_Click();
}

void FrmMain::cmdWriteFlash_Click() {
    frmMainLink::cmdWriteFlash_Click();
}

void FrmMain::cmdZero_Click() {
    // Restarts the count of good writes that FlashTransferEnded raises by one.
    txtWrRightCnt->setText(QStringLiteral("0"));
}

void FrmMain::cmdClrFlashPage_Click() {
    // Reads the chosen page and changes nothing, as it always has.
    (void)cboFlashPage->currentText();
}

void FrmMain::cmdSaveDat_Click() {}

// --- Automatic write ---

void FrmMain::chkAutoWr_Click() {
    // Unticking only stops the timer; a transfer that is already running goes on.
    if (!chkAutoWr->isChecked()) {
        tmrAutoWr.stop();
        return;
    }
    // WriteInterval gives no value for text it cannot take as an interval. In that case the box is
    // unticked with its signals blocked, so this handler does not run again for the untick, and
    // the user is told why.
    const auto interval = rawgrid::WriteInterval(txtWrInterval->text());
    if (!interval) {
        {
            const QSignalBlocker quiet(chkAutoWr);
            chkAutoWr->setChecked(false);
        }
        Dialogs::MsgBox(rawtext::intervalRefused(txtWrInterval->text()),
                        Dialogs::vbOKOnly + Dialogs::vbExclamation, rawtext::messageTitle());
        return;
    }
    // Stopping before starting restarts the countdown with the new interval. The first write
    // starts at once unless the link is busy, and the timer starts the later ones.
    tmrAutoWr.stop();
    tmrAutoWr.setInterval(*interval);
    tmrAutoWr.start();
    if (!LinkBusy())
        cmdWriteFlash_Click();
}

void FrmMain::tmrAutoWr_Timer() {
    // A tick that finds the link busy is dropped, not queued; the next chance comes one interval
    // later.
    if (LinkBusy())
        return;
    cmdWriteFlash_Click();
}

void FrmMain::FlashTransferEnded(bool write, bool failed) {
    if (tmrAutoWr.isActive()) {
        // The next automatic write comes one full interval after this transfer; an interval the box no
        // longer holds as a number keeps the one in use.
        tmrAutoWr.stop();
        if (const auto interval = rawgrid::WriteInterval(txtWrInterval->text()))
            tmrAutoWr.setInterval(*interval);
        tmrAutoWr.start();
    }
    // Only a successful write counts. Text that does not parse restarts the count at 1, and at the
    // largest qlonglong the count stays where it is instead of overflowing. Example: " 41 "
    // becomes "42", while "abc" or an empty box becomes "1".
    if (write && !failed) {
        bool ok = false;
        const qlonglong count = txtWrRightCnt->text().trimmed().toLongLong(&ok);
        if (!ok)
            txtWrRightCnt->setText(QStringLiteral("1"));
        else if (count < std::numeric_limits<qlonglong>::max())
            txtWrRightCnt->setText(QString::number(count + 1));
    }
}

// --- HEX file ---

void FrmMain::cmdReadDat_Click() {
    // The open dialog starts in the test-mode folder, which is created first; mkpath does nothing
    // to a folder that already exists.
    const QString folder = platform::driveFolder(kTestModeFolder);
    QDir().mkpath(folder);
    const QString path = Dialogs::GetOpenFileName(QString(), folder, kHexFilter);
    if (path.isEmpty())
        return;
    const modGridFlash::HexFileResult result = modGridFlash::HexFileToFlashDat(path, glngFlashLastAddr);
    if (!result.ok()) {
        using platform::FileProblem;
        // There are three refusals. A file that is too large and a file that could not be read are
        // each described by the file's own problem, with different wording. A file that was read
        // but did not load as HEX is described by the loader's text.
        const QString message = result.file.problem == FileProblem::TooLarge
                                    ? rawtext::hexFileRefused(path, rawtext::fileRefusal(result.file))
                                : !result.file.ok()
                                    ? rawtext::hexFileUnreadable(path, rawtext::fileRefusal(result.file))
                                    : rawtext::hexFileRefused(path, result.load.text());
        Dialogs::MsgBox(message, Dialogs::vbOKOnly + Dialogs::vbExclamation, rawtext::messageTitle());
        return;
    }
    // After a good load the write button is enabled and the Flash grid is redrawn from 0 to
    // glngFlashLastAddr. Colouring and the flashEdited signal follow only when the grid is shown.
    lblFileName->setText(QStringLiteral("文件名: ") + path);
    modCommun::changeControls([](LinkControls& c) { c.writeFlashEnabled = true; });
    modGridFlash::SetGridFlash(0, glngFlashLastAddr);
    if (chkSoftShowGrid->isChecked()) {
        // The colour mode is 1 with the Flash colour box ticked and 0 otherwise. The range runs
        // from 0 to one past the last address.
        modCommun::SetGridColor(chkGridFlashColor->isChecked() ? 1 : 0, gridFlash, 0, glngFlashLastAddr + 1);
        emit LinkNotifier::instance().flashEdited();
    }
}

// --- RAM ranges ---

void FrmMain::cmdRdInRam_Click() {
    frmMainLink::cmdRdInRam_Click();
}

void FrmMain::cmdWrInRam_Click() {
    frmMainLink::cmdWrInRam_Click();
}

void FrmMain::cmdRdExtRam_Click() {
    frmMainLink::cmdRdExtRam_Click();
}

void FrmMain::cmdWrExtRam_Click() {
    frmMainLink::cmdWrExtRam_Click();
}

// Puts all eight range lists back to their full ranges. The internal-RAM first lists select the
// first address and their last lists select the last address. The external-RAM first lists select
// address 0, and their last lists select index 0xFF, which is address 0xFF because those lists
// start at 0. The new indices are then stored.
void FrmMain::chkInitInExtRamAddr_Click() {
    const int inFirst = memimg::kInRamFirAddr;
    const int inLast = memimg::kInRamLastAddr;
    for (QComboBox* list : {cboWrInRamFir, cboRdInRamFir})
        fillRangeList(list, inFirst, inLast, 0);
    for (QComboBox* list : {cboWrInRamLast, cboRdInRamLast})
        fillRangeList(list, inFirst, inLast, inLast - inFirst);
    const int extLast = memimg::kExtRamLastAddr;
    for (QComboBox* list : {cboWrExtRamFir, cboRdExtRamFir})
        fillRangeList(list, 0, extLast, 0);
    for (QComboBox* list : {cboWrExtRamLast, cboRdExtRamLast})
        fillRangeList(list, 0, extLast, 0xFF);
    StoreRanges();
}

// Keeps first no later than last, moving only the list the user picked from. Example: with last at
// index 10, picking first at 12 pulls first back to 10, and picking last at 3 while first is at 5
// pulls last up to 5. Setting an index by code emits no activated, so this does not run again.
void FrmMain::RangeChosen(QComboBox* first, QComboBox* last, bool choseFirst) {
    if (choseFirst && first->currentIndex() > last->currentIndex())
        first->setCurrentIndex(last->currentIndex());
    else if (!choseFirst && last->currentIndex() < first->currentIndex())
        last->setCurrentIndex(first->currentIndex());
    StoreRanges();
}

// Stores list indices, not addresses. For lists filled by fillRangeList, index 0 of an
// internal-RAM list is kInRamFirAddr, while in an external-RAM list the index equals the address.
void FrmMain::StoreRanges() {
    gLinkControls.rdInRam = {cboRdInRamFir->currentIndex(), cboRdInRamLast->currentIndex()};
    gLinkControls.wrInRam = {cboWrInRamFir->currentIndex(), cboWrInRamLast->currentIndex()};
    gLinkControls.rdExtRam = {cboRdExtRamFir->currentIndex(), cboRdExtRamLast->currentIndex()};
    gLinkControls.wrExtRam = {cboWrExtRamFir->currentIndex(), cboWrExtRamLast->currentIndex()};
}

void FrmMain::StoreOptions() {
    gLinkControls.softShowGrid = chkSoftShowGrid->isChecked();
    gLinkControls.gridFlashColor = chkGridFlashColor->isChecked();
    gLinkControls.gridInRamColor = chkGridInRamColor->isChecked();
    gLinkControls.gridExtRamColor = chkGridExtRamColor->isChecked();
}

// --- Other controls ---

void FrmMain::cmdPartFill_Click() {
    // The fill window opens without blocking this one; raise and activateWindow bring it to the
    // front when it is already open.
    FrmPartFill& fill = frmPartFill();
    fill.show();
    fill.raise();
    fill.activateWindow();
}

void FrmMain::cmdPort_Click() {
    // The port dialog never opens while the link is busy. It is shown modally and unloaded once
    // showModal returns.
    if (LinkBusy())
        return;
    Dialogs::showModal(frmToolCom());
    unload<FrmToolCom>();
}

void FrmMain::cboComBps_Click() {
    // The chosen baud rate is joined with the fixed line-format text to make the port's settings
    // string.
    modCommun::comCommun().setSettings(cboComBps->currentText() +
                                       modCommun::protocolText(protocol::kLineFormat));
}

void FrmMain::chkStopCom_Click() {
    const bool ticked = chkStopCom->isChecked();
    gLinkControls.rawStopTicked = ticked;
}

// The control tabs and the data tabs follow each other. A control tab with no data tab at the same
// index leaves the data tabs as they are. Each change sets the other widget, whose currentChanged
// sets this one back to the index it already has. QTabWidget emits nothing when the index does not
// change, so the exchange stops there.
void FrmMain::sstabCtl_Click(int tab) {
    if (tab >= 0 && tab < sstabData->count())
        sstabData->setCurrentIndex(tab);
}

void FrmMain::sstabData_Click(int tab) {
    sstabCtl->setCurrentIndex(tab);
}

// --- Grids ---

void FrmMain::vsfgGridFlash_AfterEdit(int, int) {
    modGridFlash::GridFlashToSave();
}

void FrmMain::vsfgGridInRam_AfterEdit(int, int) {
    // The order matters. The edits are checked against, and refused cells restored from, the
    // snapshot taken last time; only afterwards does a new snapshot record the grid as it now
    // stands.
    modGridInRam::GridInRamToSave();
    modGridInRam::GetGridInRamTxt();
}

void FrmMain::vsfgGridExtRam_AfterEdit(int, int) {
    modGridExtRam::GridExtRamToSave();
    modGridExtRam::GetGridExtRamTxt();
}

// Header row 0, header column 0 and positions outside the grid get no tip. The hovered cell
// becomes current unless a cell is being edited, so an edit in progress is never moved. An empty
// cell leaves the previous tip in place.
void FrmMain::CellTip(FlexGrid* g, int row, int col) {
    if (row < 1 || col < 1 || row >= g->rows() || col >= g->cols())
        return;
    if (!g->isEditing())
        g->setCurrentCell(row, col);
    const QString text = g->textMatrix(row, col);
    if (text.isEmpty())
        return;
    // The tip is built from the cell's address and text, and it shows both as the grid's tooltip
    // and in the address note box.
    const QString tip = rawgrid::CellTip(rawgrid::AddressOf(row, col), text);
    g->setToolTipText(tip);
    txtAddrNote->setPlainText(tip);
}

void FrmMain::GridFlashCellTipHint(int row, int col) {
    CellTip(vsfgGridFlash, row, col);
}

void FrmMain::GridInRamCellTipHint(int row, int col) {
    CellTip(vsfgGridInRam, row, col);
}

void FrmMain::GridExtRamCellTipHint(int row, int col) {
    CellTip(vsfgGridExtRam, row, col);
}

QString FrmMain::H_To_B(const QString& text) {
    return rawgrid::H_To_B(text);
}

int32_t FrmMain::B_To_D(const QString& text) {
    return rawgrid::B_To_D(text);
}

QString FrmMain::B_To_BitShow(const QString& text) {
    return rawgrid::B_To_BitShow(text);
}

// Splits the last four characters of text into one value per hex digit, lowest digit first, after
// clearing gbytSepChar, which must hold at least four entries. Example: "12AB" gives 0x0B, 0x0A,
// 0x02, 0x01. A digit that parseHex cannot read counts as 0, and a shorter text leaves the higher
// entries at 0.
void FrmMain::SeparateChar(const QString& text) {
    using modChMem::gbytSepChar;
    gbytSepChar.fill(0);
    const QString digits = text.right(4);
    for (int i = 0; i < digits.size(); ++i) {
        const auto value = vb::parseHex(digits.mid(digits.size() - 1 - i, 1));
        gbytSepChar[static_cast<size_t>(i)] = static_cast<uint8_t>(value.value_or(0));
    }
}
