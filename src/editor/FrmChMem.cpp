#include "editor/FrmChMem.h"

#include "chdata/ChInfoDefinition.h"
#include "chdata/ChRecordCodec.h"
#include "common/mdimoduMain.h"
#include "common/modSoftFace.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/ChannelGridSetup.h"
#include "editor/ColumnFit.h"
#include "editor/DisplayAsLoaded.h"
#include "editor/ListGrids.h"
#include "link/LinkNotifier.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/TypedComboBox.h"
#include "platform/VbColor.h"
#include "platform/vb.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Design texts and colours of the band boxes; start-up replaces the texts from the settings file and takes
// the colours of boxes 0 and 2 as the grid's band colours.
const std::array<const char*, 4> kBandDesignTexts{"136.00000", "174.00000", "400.00000", "470.00000"};
constexpr int kBandBoxMaxLength = 9;
// Between a page's edge and its frames, and between a frame's edge and its controls, in pixels: the widest
// page fits a small laptop's screen.
constexpr int kPageMargin = 4;
constexpr int kFrameMargin = 6;

void setTextColor(QWidget* widget, QPalette::ColorRole role, int32_t colorNumber) {
    QPalette palette = widget->palette();
    palette.setColor(role, vb::vbColorToQColor(colorNumber));
    widget->setPalette(palette);
}

// A line edit wide enough for the widest text of its pattern in the font in use ('0' stands for any digit).
void fitToPattern(QLineEdit* box, const QString& pattern) {
    int widest = 0;
    for (const QString& text : columnfit::DigitPatternTexts(pattern))
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(text));
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QMargins margins = box->textMargins();
    constexpr int kInnerMargin = 2; // the line edit's own space on either side of its text, and the cursor
    const QSize content(widest + 2 * kInnerMargin + 1 + margins.left() + margins.right(),
                        box->sizeHint().height());
    box->setFixedWidth(box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, box).width());
}

QFrame* decorativeLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedWidth(vb::twipsToPixels(150));
    return line;
}

// Frame fraPc(n) inside a container: a titled box with a box layout, to which the setting controls
// generated for it are appended after what the window itself puts there (below it, unless the frame lays
// its contents out side by side).
QBoxLayout* newFrame(FrmChMem& form, int n, QWidget* parent,
                     QBoxLayout::Direction direction = QBoxLayout::TopToBottom) {
    auto* box = new QGroupBox(parent);
    form.fraPc[n] = box;
    auto* layout = new QBoxLayout(direction, box);
    layout->setContentsMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin);
    return layout;
}

} // namespace

FrmChMem::FrmChMem() {
    auto* layout = new QVBoxLayout(this);
    sstabSetMode = new QTabWidget(this);
    layout->addWidget(sstabSetMode);
    // A page that does not fit the window scrolls, so the window never grows beyond the screen.
    for (int i = 0; i < 5; ++i) {
        auto* page = new QScrollArea;
        page->setFrameShape(QFrame::NoFrame);
        page->setWidgetResizable(true);
        fraSysSet[i] = new QWidget;
        page->setWidget(fraSysSet[i]);
        sstabSetMode->addTab(page, QString());
    }
    buildModelFrame();
    buildChannelFrame();
    buildSettingsPages();
    buildHiddenPanel();
    buildSettingControls();

    // It lay below the tab control, outside the window's design area, and never did anything.
    cmdPrintChannel = new QPushButton(QStringLiteral("打印信道内容"), this);
    cmdPrintChannel->hide();
    connect(cmdPrintChannel, &QPushButton::clicked, this, guardedSlot([this] { cmdPrintChannel_Click(); }));

    connectChannelGrid();
    connectBandHeader();
    sstabSetMode->setCurrentIndex(0);
    resize(vb::twipsToPixels(13000), vb::twipsToPixels(8500));
}

void FrmChMem::buildModelFrame() {
    auto* page = new QVBoxLayout(fraSysSet[0]);
    page->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    QBoxLayout* frame = newFrame(*this, 0, fraSysSet[0]);
    page->addWidget(fraPc[0]);
    auto* modelRow = new QHBoxLayout;
    lblModel = new QLabel(fraPc[0]);
    cboModel = new QComboBox(fraPc[0]);
    cboModel->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    modelRow->addWidget(lblModel);
    modelRow->addWidget(cboModel);
    modelRow->addStretch();
    frame->addLayout(modelRow);
}

void FrmChMem::buildChannelFrame() {
    auto* page = static_cast<QVBoxLayout*>(fraSysSet[0]->layout());
    QBoxLayout* frame = newFrame(*this, 1, fraSysSet[0]);
    page->addWidget(fraPc[1], 1);

    auto* bandRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        optFreBand[i] = new QRadioButton(fraPc[1]);
        // Jump buttons: neither stays selected, so they must not hold each other's state.
        optFreBand[i]->setAutoExclusive(false);
        bandRow->addWidget(optFreBand[i]);
    }
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0) {
            bandRow->addSpacing(vb::twipsToPixels(300));
            lblBandFre[i / 2] = new QLabel(fraPc[1]);
            bandRow->addWidget(lblBandFre[i / 2]);
        } else {
            bandRow->addWidget(decorativeLine(fraPc[1]));
        }
        txtFreBand[i] = new QLineEdit(QString::fromLatin1(kBandDesignTexts[i]), fraPc[1]);
        txtFreBand[i]->setMaxLength(kBandBoxMaxLength);
        setTextColor(txtFreBand[i], QPalette::Text, i < 2 ? vb::RGB(0, 0, 255) : vb::RGB(192, 64, 0));
        fitToPattern(txtFreBand[i], QStringLiteral("000.00000"));
        bandRow->addWidget(txtFreBand[i]);
    }
    bandRow->addStretch();
    frame->addLayout(bandRow);

    vsfgGridCh = new FlexGrid(fraPc[1]);
    frame->addWidget(vsfgGridCh, 1);
    cboGridChCtdcs = new QComboBox(vsfgGridCh->viewport());
    MakeTypedComboBox(*cboGridChCtdcs);
    cboGridChCtdcs->setMaxVisibleItems(20);
    cboGridChCtdcs->hide();
}

void FrmChMem::buildSettingsPages() {
    const auto column = [this](QHBoxLayout* row, std::initializer_list<int> frames, QWidget* container) {
        auto* stack = new QVBoxLayout;
        for (int n : frames) {
            newFrame(*this, n, container);
            stack->addWidget(fraPc[n]);
        }
        stack->addStretch();
        row->addLayout(stack);
    };
    const auto listGridFrame = [this](int n, QWidget* container,
                                      QBoxLayout::Direction direction = QBoxLayout::TopToBottom) {
        QBoxLayout* frame = newFrame(*this, n, container, direction);
        auto* grid = new FlexGrid(fraPc[n]);
        grid->setEditMode(flexgrid::EditKeyboardMouse); // the user types and picks in their cells
        frame->addWidget(grid, 1);
        return grid;
    };

    const auto pageLayout = [this](auto* layout) {
        layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
        return layout;
    };

    // Page 1: optional features, VOX, scan, battery.
    auto* page1 = pageLayout(new QHBoxLayout(fraSysSet[1]));
    column(page1, {2}, fraSysSet[1]);
    column(page1, {3, 4}, fraSysSet[1]);
    column(page1, {5}, fraSysSet[1]);

    // Page 2: key assign and radio; messages, power-on, first/second channel; alarm and back light.
    auto* page2 = pageLayout(new QHBoxLayout(fraSysSet[2]));
    auto* radioColumn = new QVBoxLayout;
    newFrame(*this, 6, fraSysSet[2]);
    radioColumn->addWidget(fraPc[6]);
    // The FM channels beside the radio's settings, so that the grid shows several of them.
    vsfgGridRadio = listGridFrame(7, fraSysSet[2], QBoxLayout::LeftToRight);
    radioColumn->addWidget(fraPc[7], 1);
    page2->addLayout(radioColumn);
    column(page2, {8, 9, 19}, fraSysSet[2]);
    column(page2, {10, 11}, fraSysSet[2]);
    page2->addStretch();

    // Page 3: DTMF encode and decode (with stun inside), the auto-dial list, the phone book.
    auto* page3 = pageLayout(new QHBoxLayout(fraSysSet[3]));
    column(page3, {12, 13}, fraSysSet[3]);
    newFrame(*this, 14, fraPc[13]);
    fraPc[13]->layout()->addWidget(fraPc[14]);
    column(page3, {15}, fraSysSet[3]);
    vsfgGridPhoneBook = listGridFrame(16, fraSysSet[3]);
    page3->addWidget(fraPc[16]);
    page3->addStretch();

    // Page 4: the two-tone settings outside any frame go above the two-tone list.
    auto* page4 = pageLayout(new QVBoxLayout(fraSysSet[4]));
    vsfgGridTwoTone[0] = listGridFrame(17, fraSysSet[4]);
    page4->addWidget(fraPc[17], 1, Qt::AlignLeft);
}

void FrmChMem::buildHiddenPanel() {
    // Never shown, but its controls are filled and handled like the others.
    fraNoVisiable = new QWidget(this);
    auto* panel = new QVBoxLayout(fraNoVisiable);
    auto* range = new QHBoxLayout;
    lblFrequency = new QLabel(fraNoVisiable);
    cboFrequency = new QComboBox(fraNoVisiable);
    range->addWidget(lblFrequency);
    range->addWidget(cboFrequency);
    panel->addLayout(range);
    QBoxLayout* twoTone = newFrame(*this, 18, fraNoVisiable);
    vsfgGridTwoTone[1] = new FlexGrid(fraPc[18]);
    twoTone->addWidget(vsfgGridTwoTone[1]);
    panel->addWidget(fraPc[18]);
    fraNoVisiable->hide();
}

void FrmChMem::Form_Load() {
    modTwoTone::SetTwoToneGrid();
    modRadioCh::SetRadioGrid();
    modPhoneBook::SetPhoneBookGrid();
    InitFace();
    SetOptList();

    // The communication window's steps that are the editor's. A window unloaded and not yet deleted no
    // longer answers them.
    const auto current = [this] { return isLoaded<FrmChMem>() && &frmChMem() == this; };
    auto& link = LinkNotifier::instance();
    connect(&link, &LinkNotifier::commitEdits, this, guardedSlot([current] {
        if (current())
            modChMem::CommitForSaveOrWrite();
    }));
    connect(&link, &LinkNotifier::imageReplaced, this, guardedSlot([current] {
        if (current())
            modChMem::SoftDisplay();
    }));
    connect(&link, &LinkNotifier::productionFileLoaded, this, guardedSlot([current] {
        if (current())
            modChMem::ShowAsLoaded();
    }));
}

bool FrmChMem::Form_QueryUnload() {
    bool cancel = true;
    guarded(QStringLiteral("frmChMem->Form_QueryUnload:"), [&] { cancel = gintSoftExit != 1; });
    return cancel;
}

void FrmChMem::closeEvent(QCloseEvent* event) {
    if (Form_QueryUnload())
        event->ignore();
    else
        event->accept();
}

void FrmChMem::Form_Resize() {
    guarded(QStringLiteral("frmChMem->Form_Resize:"), [this] {
        QWidget* window = watchedWindow_ ? watchedWindow_ : this;
        if (resizing_ || !window->isVisible() || (window->isMaximized() && !window->isMinimized()))
            return;
        resizing_ = true;
        window->showMaximized();
        resizing_ = false;
    });
}

// Inside the main window the editor lives in a sub-window, whose state is the one the user changes.
bool FrmChMem::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange)
        watchStateOf(qobject_cast<QMdiSubWindow*>(parentWidget()));
    return QWidget::event(event);
}

void FrmChMem::watchStateOf(QWidget* window) {
    if (watchedWindow_ == window)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window;
    if (watchedWindow_)
        watchedWindow_->installEventFilter(this);
}

void FrmChMem::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isWindow())
        Form_Resize();
}

bool FrmChMem::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::WindowStateChange) {
        Form_Resize();
        return false;
    }
    if (watched == cboGridChCtdcs) {
        toneBoxFocusEvent(event);
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A context menu or another application taking the focus is no leaving of the box.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            for (int16_t i = 0; i < 4; ++i)
                if (watched == txtFreBand[i])
                    txtFreBand_LostFocus(i);
    }
    return QWidget::eventFilter(watched, event);
}

void FrmChMem::InitChMem() {
    modChMem::ChInfoInitFace();
    modCtdcs::GenCtdcsList();
    modChMem::ReadChInfo();
    modChMem::SetChGrid();
    modChMem::InitChTable(true, true);
    glngGridBackColor = vsfgGridCh->backColor();
    glngGridSelColor = vsfgGridCh->backColorSel();
    ChInfoModel();
}

void FrmChMem::InitFace() {
    for (int i = 0; i < 5; ++i)
        sstabSetMode->setTabText(i, gstrSoftFace[410 + i]);
    for (int i = 0; i < 2; ++i) {
        optFreBand[i]->setText(gstrSoftFace[420 + i]);
        lblBandFre[i]->setText(gstrSoftFace[422 + i]);
    }
    lblModel->setText(gstrSoftFace[371]);
    lblFrequency->setText(gstrSoftFace[372]);
    for (size_t n = 0; n < fraPc.size(); ++n)
        fraPc[n]->setTitle(gstrSoftFace[680 + n]);
    settingsblock::SetSettingCaptions(*this, settingsblock::CurrentSoftFace());
    SetSettingsTextCaptions(*this);
}

void FrmChMem::cmdPrintChannel_Click() {
    guarded(QStringLiteral("frmChMem->cmdPrintChannel_Click"), [] {});
}
