// The raw memory window: its controls, its load, and how it mirrors what the link says.

#include "link/FrmMain.h"

#include "common/MemoryImages.h"
#include "link/FrmToolCom.h"
#include "link/GridModules.h"
#include "link/LinkHooks.h"
#include "link/LinkLock.h"
#include "link/LinkNotifier.h"
#include "link/LinkStart.h"
#include "link/RawGridText.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"

#include "common/mdimoduMain.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/ScreenFit.h"
#include "platform/VbColor.h"
#include "platform/WidgetDialogs.h"
#include "platform/vb.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Page boxes sit eight to a row: box p goes to row p / 8, column p % 8, so page 13 lands in row 1,
// column 5.
constexpr int kPageColumns = 8;
// Column widths in twips. Each byte column gets 420 and the row-label column 0 gets 750.
constexpr int kCellWidthTwips = 420;
constexpr int kLabelWidthTwips = 750;
// The automatic write's interval in milliseconds, shown as the starting text of txtWrInterval.
constexpr int kAutoWrDefaultMs = 1500;
// The size the window asks for. FitWhenFirstShown may shrink it to the screen's free area.
constexpr QSize kWindowSize(1120, 760);

// Page boxes a write locks: the boot area and the pages no sequence moves.
bool lockedWhileWriting(int page) {
    // Pages 0 to 5, 60, 61 and 63 give true; 6 to 59 and 62 give false. ShowLinkControls disables
    // a box only when this is true and gLinkControls.pageBoxesLocked is set.
    return page <= 5 || page == 60 || page == 61 || page == 63;
}

// Captions are UTF-8 literals, many of them Chinese, so they go through fromUtf8 rather than a
// Latin-1 conversion.
QPushButton* button(const char* caption, QWidget* parent) {
    return new QPushButton(QString::fromUtf8(caption), parent);
}

QGroupBox* frame(const char* caption, QWidget* parent) {
    return new QGroupBox(QString::fromUtf8(caption), parent);
}

} // namespace

// Every widget is built before connectHandlers, connectLink and ShowLinkControls run, because
// those three reach the widgets through the member pointers set here.
FrmMain::FrmMain() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("ZQ61烧写文件读写    2012.07.28  V1.0"));
    // With every cached colour plain, the first ShowLinkControls restyles only the boxes whose
    // link colour is something else.
    shownPageColor_.fill(kPageBoxPlain);

    sstabCtl = new QTabWidget(this);
    sstabCtl->addTab(buildFlashTab(), QStringLiteral("Flash"));
    sstabCtl->addTab(buildRamTab(true), QStringLiteral("In Ram"));
    sstabCtl->addTab(buildRamTab(false), QStringLiteral("Ext Ram"));
    sstabCtl->addTab(buildControlTab(), QStringLiteral("Control"));
    // The control tabs keep a fixed width, so extra window width goes to the grids on the right
    // (stretch 1).
    sstabCtl->setFixedWidth(400);

    sstabData = new QTabWidget(this);
    buildGrids();

    chkStopCom = new QCheckBox(QStringLiteral("Stop Com"), this);
    // The stop box stays hidden until gLinkControls.rawStopVisible shows it in ShowLinkControls.
    chkStopCom->hide();
    lblComStatus = new QLabel(this);
    lblComStatus->setStyleSheet(QStringLiteral("color: #ff0000;"));
    lblComStatus->setMinimumWidth(200);
    lblComReason = new QLabel(this);
    lblComReason->setStyleSheet(QStringLiteral("color: #ff0000;"));
    lblComReason->setWordWrap(true);
    // The reason line stays hidden until ShowComReason is given a non-empty text.
    lblComReason->hide();
    lblFileName = new QLabel(this);
    // The file name can be selected with the mouse, though not edited.
    lblFileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    txtAddrNote = new QPlainTextEdit(this);
    txtAddrNote->setReadOnly(true);
    txtAddrNote->setFixedHeight(64);

    auto* left = new QVBoxLayout;
    left->addWidget(sstabCtl, 1);
    left->addWidget(txtAddrNote);
    auto* status = new QHBoxLayout;
    status->addWidget(chkStopCom);
    status->addWidget(lblComStatus, 1);
    status->addWidget(lblFileName, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(sstabData, 1);
    right->addLayout(status);
    right->addWidget(lblComReason);
    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->addLayout(left);
    columns->addLayout(right, 1);
    // On a screen smaller than the window the contents scroll, so the status lines under the grids, the
    // only place where a failed write is told, can be brought into view.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screenfit::Scrolling(content));
    // It opens at its own size as far as the screen's free area allows.
    resize(kWindowSize);
    screenfit::FitWhenFirstShown(this, kWindowSize);

    connectHandlers();
    connectLink();
    // A run may already hold the link when the window is created, so the lock is read directly
    // here. Later changes arrive through the linkHeld signal connected in connectLink.
    linkHeld_ = modCommun::LinkLock::held();
    ShowLinkControls();
}

QWidget* FrmMain::buildFlashTab() {
    auto* tab = new QWidget;

    auto* fraSoft = frame("软件更新", tab);
    auto* pages = new QGridLayout;
    pages->setHorizontalSpacing(2);
    pages->setVerticalSpacing(0);
    for (int p = 0; p < kFlashPageCount; ++p) {
        chkFlashPage[p] = new QCheckBox(QString::number(p), fraSoft);
        // Each box gets an object name carrying its page number, e.g. chkFlashPage_7.
        chkFlashPage[p]->setObjectName(QStringLiteral("chkFlashPage_%1").arg(p));
        pages->addWidget(chkFlashPage[p], p / kPageColumns, p % kPageColumns);
    }
    cmdFlashPageAll = button("全选", fraSoft);
    cmdReadFlash = button("R", fraSoft);
    cmdWriteFlash = button("写入", fraSoft);
    // The count of correct writes starts at "0"; cmdZero sits beside it in the same row.
    txtWrRightCnt = new QLineEdit(QStringLiteral("0"), fraSoft);
    txtWrRightCnt->setMaximumWidth(70);
    cmdZero = button("清零", fraSoft);
    auto* flashButtons = new QHBoxLayout;
    flashButtons->addWidget(cmdFlashPageAll);
    flashButtons->addWidget(cmdReadFlash);
    flashButtons->addWidget(cmdWriteFlash);
    auto* counter = new QHBoxLayout;
    counter->addWidget(new QLabel(QStringLiteral("写入正确的次数"), fraSoft));
    counter->addWidget(txtWrRightCnt);
    counter->addWidget(cmdZero);
    counter->addStretch();
    auto* soft = new QVBoxLayout(fraSoft);
    soft->addLayout(pages);
    soft->addLayout(flashButtons);
    soft->addLayout(counter);

    auto* fraAutoWr = frame("自动写入设置", tab);
    chkAutoWr = new QCheckBox(QStringLiteral("自动写入"), fraAutoWr);
    txtWrInterval = new QLineEdit(QString::number(kAutoWrDefaultMs), fraAutoWr);
    txtWrInterval->setMaximumWidth(70);
    auto* autoWr = new QHBoxLayout(fraAutoWr);
    autoWr->addWidget(chkAutoWr);
    autoWr->addStretch();
    autoWr->addWidget(new QLabel(QStringLiteral("间隔[ms]"), fraAutoWr));
    autoWr->addWidget(txtWrInterval);

    auto* fraFile = frame("读取保存文件", tab);
    cmdReadDat = button("读取文件", fraFile);
    cmdSaveDat = button("保存文件", fraFile);
    auto* file = new QHBoxLayout(fraFile);
    file->addWidget(cmdReadDat);
    file->addWidget(cmdSaveDat);
    file->addStretch();

    auto* fraClear = frame("清除FLASH的页", tab);
    // Left empty here; Form_Load fills it with one item per page.
    cboFlashPage = new QComboBox(fraClear);
    cmdClrFlashPage = button("清除", fraClear);
    auto* clear = new QHBoxLayout(fraClear);
    clear->addWidget(new QLabel(QStringLiteral("Flash页码"), fraClear));
    clear->addWidget(cboFlashPage, 1);
    clear->addWidget(cmdClrFlashPage);

    auto* notes = new QFormLayout;
    const char* const noteLabels[] = {"Flash地址", "IN RAM地址", "EXT RAM地址"};
    // One address-note list per memory, in the order Flash, internal RAM, external RAM, matching
    // noteLabels.
    for (int i = 0; i < 3; ++i) {
        cboNoteAddr[i] = new QComboBox(tab);
        notes->addRow(QString::fromUtf8(noteLabels[i]), cboNoteAddr[i]);
    }

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(fraSoft);
    layout->addWidget(fraAutoWr);
    layout->addWidget(fraFile);
    layout->addWidget(fraClear);
    layout->addLayout(notes);
    layout->addStretch();
    return tab;
}

// Builds the same layout for both RAMs. lists[0] and lists[1] are the read range's first and last
// entries, lists[2] and lists[3] the write range's. inRam decides which member set they are stored
// in and which chkInitInExtRamAddr slot gets the box: 0 for internal, 1 for external.
QWidget* FrmMain::buildRamTab(bool inRam) {
    auto* tab = new QWidget;
    auto* read = button(inRam ? "IN读取" : "EXT读取", tab);
    auto* write = button(inRam ? "IN写入" : "EXT写入", tab);
    // Value-initialised to null; the loop below fills all four entries.
    std::array<QComboBox*, 4> lists{};
    for (auto& list : lists) {
        list = new QComboBox(tab);
        list->setMinimumWidth(110);
        list->setMaxVisibleItems(20);
    }
    auto* init = new QCheckBox(QStringLiteral("初始化内部/外部RAM的地址选择"), tab);
    if (inRam) {
        cmdRdInRam = read;
        cmdWrInRam = write;
        cboRdInRamFir = lists[0];
        cboRdInRamLast = lists[1];
        cboWrInRamFir = lists[2];
        cboWrInRamLast = lists[3];
        chkInitInExtRamAddr[0] = init;
    } else {
        cmdRdExtRam = read;
        cmdWrExtRam = write;
        cboRdExtRamFir = lists[0];
        cboRdExtRamLast = lists[1];
        cboWrExtRamFir = lists[2];
        cboWrExtRamLast = lists[3];
        chkInitInExtRamAddr[1] = init;
    }
    auto* grid = new QGridLayout;
    grid->addWidget(read, 0, 0);
    grid->addWidget(lists[0], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("~"), tab), 0, 2);
    grid->addWidget(lists[1], 0, 3);
    grid->addWidget(write, 1, 0);
    grid->addWidget(lists[2], 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("~"), tab), 1, 2);
    grid->addWidget(lists[3], 1, 3);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(grid);
    layout->addWidget(init);
    layout->addStretch();
    return tab;
}

QWidget* FrmMain::buildControlTab() {
    auto* tab = new QWidget;
    auto* fraShow = frame("表格显示", tab);
    chkSoftShowGrid = new QCheckBox(QStringLiteral("软件的内容在FLASH的表格中显示"), fraShow);
    (new QVBoxLayout(fraShow))->addWidget(chkSoftShowGrid);

    cmdPartFill = button("部分填充", tab);

    auto* fraColor = frame("显示表格颜色", tab);
    chkGridFlashColor = new QCheckBox(QStringLiteral("FLASH"), fraColor);
    chkGridInRamColor = new QCheckBox(QStringLiteral("In Ram"), fraColor);
    chkGridExtRamColor = new QCheckBox(QStringLiteral("Ext Ram"), fraColor);
    auto* colors = new QHBoxLayout(fraColor);
    colors->addWidget(chkGridFlashColor);
    colors->addWidget(chkGridInRamColor);
    colors->addWidget(chkGridExtRamColor);

    auto* fraPort = frame("端口", tab);
    cmdPort = button("端口", fraPort);
    cboComBps = new QComboBox(fraPort);
    // Rates are added in kBpsList order, so combo index i shows kBpsList[i]. The bpsSelected
    // handler in connectLink relies on that to select by index.
    for (int rate : protocol::kBpsList)
        cboComBps->addItem(QString::number(rate));
    lblBpsDat = new QLabel(fraPort);
    auto* port = new QGridLayout(fraPort);
    port->addWidget(cmdPort, 0, 0);
    port->addWidget(new QLabel(QStringLiteral("波特率"), fraPort), 0, 1);
    port->addWidget(cboComBps, 0, 2);
    port->addWidget(lblBpsDat, 1, 0, 1, 3);

    auto* partFill = new QHBoxLayout;
    partFill->addWidget(cmdPartFill);
    partFill->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(fraShow);
    layout->addLayout(partFill);
    layout->addWidget(fraColor);
    layout->addWidget(fraPort);
    layout->addStretch();
    return tab;
}

// Each grid has a header row 0 plus bytes / kBytesPerRow data rows, and a label column 0 plus
// kBytesPerRow byte columns. Integer division drops any remainder of a size not divisible by
// kBytesPerRow.
void FrmMain::buildGrids() {
    const auto make = [this](int bytes, int labelDigits, const char* name) {
        auto* grid = new FlexGrid(this);
        grid->setObjectName(QString::fromLatin1(name));
        const int rows = bytes / rawgrid::kBytesPerRow;
        grid->setRows(rows + 1);
        grid->setCols(rawgrid::kBytesPerRow + 1);
        grid->setColWidthTwips(0, kLabelWidthTwips);
        grid->setColAlignment(0, flexgrid::AlignCenterCenter);
        for (int c = 1; c <= rawgrid::kBytesPerRow; ++c) {
            // Byte column c is headed by c - 1 in hexadecimal, so the first byte column reads 0.
            grid->setTextMatrix(0, c, vb::Hex(static_cast<uint32_t>(c - 1)));
            grid->setColWidthTwips(c, kCellWidthTwips);
            grid->setColAlignment(c, flexgrid::AlignCenterCenter);
        }
        // Row labels fill column 0 from row 1 down, each with labelDigits digits.
        grid->setColumnTexts(0, 1, rawgrid::RowLabels(rows, labelDigits));
        grid->setEditMode(flexgrid::EditKeyboardMouse);
        return grid;
    };
    // Label widths are 4 digits for Flash, 2 for internal RAM and 3 for external RAM.
    vsfgGridFlash = make(kFlashSize, 4, "vsfgGridFlash");
    vsfgGridInRam = make(kInRamSize, 2, "vsfgGridInRam");
    vsfgGridExtRam = make(kExtRamSize, 3, "vsfgGridExtRam");
    sstabData->addTab(vsfgGridFlash, QStringLiteral("Flash"));
    sstabData->addTab(vsfgGridInRam, QStringLiteral("In RAM"));
    sstabData->addTab(vsfgGridExtRam, QStringLiteral("Ext Ram"));

    // The Flash grid is a view of the image: its cells read the bytes, and a typed text waits for the
    // after-edit step, which takes it into the image.
    vsfgGridFlash->setTextSource(
        [](int row, int col) {
            // An address outside 0 to kFlashSize - 1 shows as an empty cell instead of reading
            // past gbytFlashDat.
            const int a = rawgrid::AddressOf(row, col);
            return a >= 0 && a < kFlashSize ? rawgrid::ByteText(gbytFlashDat[a]) : QString();
        },
        [](int row, int col, const QString& text) {
            modGridFlash::TypedFlashCell(rawgrid::AddressOf(row, col), text);
        });
}

// Maps the link's grid numbers to this window's grids. Any other number gives nullptr, which
// ColorGrid checks before use.
FlexGrid* FrmMain::grid(int linkGrid) const {
    switch (linkGrid) {
    case gridFlash:
        return vsfgGridFlash;
    case gridInRam:
        return vsfgGridInRam;
    case gridExtRam:
        return vsfgGridExtRam;
    default:
        return nullptr;
    }
}

void FrmMain::connectLink() {
    auto& link = LinkNotifier::instance();
    // A reason belongs to the failure text just shown; the next status text takes it away.
    connect(&link, &LinkNotifier::comStatus, this, guardedSlot([this](const QString& text, int) {
        // The integer that comes with the status text is not used here.
        lblComStatus->setText(text);
        ShowComReason({});
    }));
    connect(&link, &LinkNotifier::comReason, this,
            guardedSlot([this](const QString& reason) { ShowComReason(reason); }));
    connect(&link, &LinkNotifier::settingsShown, this,
            guardedSlot([this](const QString& text) { lblBpsDat->setText(text); }));
    connect(&link, &LinkNotifier::bpsSelected, this, guardedSlot([this](int index) {
        // The blocker keeps cboComBps from emitting while the link sets its index, so handlers
        // connected to the list's signals do not run for a change the link itself made.
        const QSignalBlocker quiet(cboComBps);
        cboComBps->setCurrentIndex(index);
    }));
    connect(&link, &LinkNotifier::controlsChanged, this, guardedSlot([this] { ShowLinkControls(); }));
    connect(&link, &LinkNotifier::linkHeld, this, guardedSlot([this](bool held) {
        // The flag is stored before ShowLinkControls, which reads it to enable or disable every
        // transfer button, the port button and the rate list.
        linkHeld_ = held;
        ShowLinkControls();
    }));
    connect(&link, &LinkNotifier::gridColored, this,
            guardedSlot([this](int mode, int linkGrid, int first, int count) {
                ColorGrid(mode, linkGrid, first, count);
            }));
    connect(&link, &LinkNotifier::gridShown, this,
            guardedSlot([this](int linkGrid, int first, int last) { ShowGridRange(linkGrid, first, last); }));
    connect(&link, &LinkNotifier::gridSnapshot, this, guardedSlot([](int linkGrid) {
        // Only the two RAM grids take a snapshot; a Flash grid number does nothing here.
        if (linkGrid == gridInRam)
            modGridInRam::GetGridInRamTxt();
        else if (linkGrid == gridExtRam)
            modGridExtRam::GetGridExtRamTxt();
    }));
    connect(&link, &LinkNotifier::flashTransferEnded, this,
            guardedSlot([this](bool write, bool failed) { FlashTransferEnded(write, failed); }));

    // A probe of this window's serial control touches the port dialog: it loads the dialog (hidden) when
    // it is not loaded; a loaded dialog follows the probes itself.
    connect(&link, &LinkNotifier::portProbeFailed, this, guardedSlot([](int port) {
        if (!isLoaded<FrmToolCom>())
            frmToolCom().PortFailed(port);
    }));
    connect(&link, &LinkNotifier::portAutoChosen, this, guardedSlot([](int port) {
        if (!isLoaded<FrmToolCom>())
            frmToolCom().PortChosen(port);
        // portShown is emitted whether or not the dialog was already loaded, after the chosen port
        // has been passed on.
        emit modCommun::notifier().portShown(port);
    }));
}

void FrmMain::Form_Load() {
    // The link calls this with a reason when it cannot open the port. The port dialog shows the
    // reason modally and is unloaded afterwards, so each failure builds a fresh dialog. Only an
    // accepted dialog gives true.
    modCommun::setPortDialog([](const QString& reason) {
        FrmToolCom& ports = frmToolCom();
        ports.ShowOpenFailure(reason);
        const int answer = Dialogs::showModal(ports);
        unload<FrmToolCom>();
        return answer == QDialog::Accepted;
    });
    // The port dialog is installed first, so it is in place when PrepareLink runs.
    linkstart::PrepareLink();
    // The caption shows gintComPort as it stands after PrepareLink.
    ShowPortCaption();
    cboFlashPage->clear();
    for (int p = 0; p < kFlashPageCount; ++p)
        cboFlashPage->addItem(QString::number(p));
    // The clear-page list starts at the last page, 63 with 64 pages.
    cboFlashPage->setCurrentIndex(kFlashPageCount - 1);
    txtAddrNote->clear();
    // Loaded again after a close, the window starts with empty grids, unticked options and empty range
    // lists. The snapshots must match the empty grids, or the first edit would take every cell shown before
    // for one the user cleared and zero its byte; and the link must follow what the fresh controls show.
    modGridInRam::GetGridInRamTxt();
    modGridExtRam::GetGridExtRamTxt();
    StoreOptions();
    StoreRanges();
}

void FrmMain::ShowPortCaption() {
    cmdPort->setText(QStringLiteral("端口 ") + QString::number(gintComPort));
}

bool FrmMain::Form_QueryUnload() const {
    return LinkBusy();
}

bool FrmMain::LinkBusy() const {
    // The window counts as busy while gblnComBusy is set or while any holder keeps LinkLock, even
    // with gblnComBusy clear.
    return gblnComBusy || modCommun::LinkLock::held();
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // The Qt close is ignored and the close goes through unload<FrmMain> instead, so the forms
    // layer decides whether and how the window goes.
    event->ignore();
    unload<FrmMain>();
}

void FrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The Flash grid reads its bytes through the text source, so a refresh is enough to show the
    // image as it is now.
    vsfgGridFlash->refresh();
}

bool FrmMain::event(QEvent* event) {
    // Other windows change the flash image while this one waits behind them: show it as it is now.
    if (event->type() == QEvent::WindowActivate)
        vsfgGridFlash->refresh();
    return QWidget::event(event);
}

void FrmMain::ShowLinkControls() {
    const LinkControls& c = gLinkControls;
    for (int p = 0; p < kFlashPageCount; ++p) {
        QCheckBox* box = chkFlashPage[p];
        {
            // Blocking the signal keeps the tick copied from gblnFlashPageSel from running
            // chkFlashPage_Click, which would write the same selection back.
            const QSignalBlocker quiet(box);
            box->setChecked(gblnFlashPageSel[p]);
        }
        box->setEnabled(!(c.pageBoxesLocked && lockedWhileWriting(p)));
        // shownPageColor_ caches the colour each box last got, so a call restyles only boxes whose
        // colour changed. A plain colour clears the style sheet instead of setting a background.
        if (c.pageBoxColor[p] != shownPageColor_[p]) {
            shownPageColor_[p] = c.pageBoxColor[p];
            box->setStyleSheet(c.pageBoxColor[p] == kPageBoxPlain
                                   ? QString()
                                   : QStringLiteral("QCheckBox { background-color: %1; }")
                                         .arg(vb::vbColorToQColor(c.pageBoxColor[p]).name()));
        }
    }
    chkStopCom->setVisible(c.rawStopVisible);
    {
        const QSignalBlocker quiet(chkStopCom);
        chkStopCom->setChecked(c.rawStopTicked);
    }
    // The Read button is bold exactly while gLinkControls.readFlashBold is set.
    QFont bold = cmdReadFlash->font();
    bold.setBold(c.readFlashBold);
    cmdReadFlash->setFont(bold);
    // Each transfer button needs both its own flag from gLinkControls and a free link. A held link
    // disables all six whatever the flags say.
    const bool free = !linkHeld_;
    cmdReadFlash->setEnabled(c.readFlashEnabled && free);
    cmdWriteFlash->setEnabled(c.writeFlashEnabled && free);
    cmdRdInRam->setEnabled(c.rdInRamEnabled && free);
    cmdWrInRam->setEnabled(c.wrInRamEnabled && free);
    cmdRdExtRam->setEnabled(c.rdExtRamEnabled && free);
    cmdWrExtRam->setEnabled(c.wrExtRamEnabled && free);
    // Another port or rate in the middle of a run would cut it off.
    cmdPort->setEnabled(free);
    cboComBps->setEnabled(free);
}

void FrmMain::ColorGrid(int mode, int linkGrid, int first, int count) {
    FlexGrid* g = grid(linkGrid);
    if (!g)
        return;
    // Mode 2 resets every data cell (rows and columns from 1) to colour 0. Only mode 1 colours a
    // range; any other mode, or a count of zero or less, does nothing.
    if (mode == 2) {
        g->setCellForeColor(1, 1, g->rows() - 1, g->cols() - 1, 0);
        return;
    }
    if (mode != 1 || count <= 0)
        return;
    // The grid holds this many bytes, so the highest valid address is size - 1.
    const int size = (g->rows() - 1) * rawgrid::kBytesPerRow;
    const int from = std::max(first, 0);
    // The range is clamped to the grid. For example, first = -3 and count = 10 give from 0 and to
    // 6; first = size - 2 and count = 5 give to = size - 1.
    const int to = std::min(first + count - 1, size - 1);
    for (int a = from; a <= to; ++a) {
        const rawgrid::Cell cell = rawgrid::CellOf(a);
        // Each byte gets the colour of its group from rawgrid::GroupColor, one cell at a time.
        g->setCellForeColor(cell.row, cell.col, cell.row, cell.col, rawgrid::GroupColor(a));
    }
    // The grid scrolls to the row of the last coloured byte. A range lying wholly outside the grid
    // leaves from > to and no scroll.
    if (from <= to)
        g->showCell(rawgrid::CellOf(to).row, 1);
}

void FrmMain::ShowGridRange(int linkGrid, int first, int last) {
    switch (linkGrid) {
    case gridFlash:
        // The grid modules refill the cells from the images. Only the Flash grid then scrolls, and
        // only when last is a valid flash address.
        modGridFlash::SetGridFlash(first, last);
        if (last >= 0 && last < kFlashSize)
            vsfgGridFlash->showCell(rawgrid::CellOf(last).row, 1);
        break;
    case gridInRam:
        modGridInRam::SetGridInRam(first, last);
        break;
    case gridExtRam:
        modGridExtRam::SetGridExtRam(first, last);
        break;
    default:
        break;
    }
}

void FrmMain::ShowComReason(const QString& reason) {
    lblComReason->setText(reason);
    // An empty reason hides the line, so no blank row stays under the status line.
    lblComReason->setVisible(!reason.isEmpty());
}
