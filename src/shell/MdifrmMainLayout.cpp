// The main window's controls: menus, toolbar, status bar, timers and the MDI area.

#include "common/modSoftFace.h"
#include "editor/FrmChMem.h"
#include "link/LinkNotifier.h"
#include "platform/ErrorTrap.h"
#include "platform/vb.h"
#include "shell/MdifrmMain.h"
#include "shell/SetSoftFace.h"
#include "shell/ToolbarIcons.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

// The main window's handlers have no trap of their own except where noted; nothing may cross the event
// loop. The signal's arguments are not used.
template <typename Fn> void OnTriggered(QAction* action, QObject* context, Fn fn) {
    // With the window as context, the connection ends when the window is destroyed.
    QObject::connect(action, &QAction::triggered, context, guardedSlot(fn));
}

// A check item changes its mark only through its handler: Qt's own toggle on a click is taken back first.
template <typename Fn> void OnCheckItem(QAction* action, QObject* context, Fn fn) {
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, context, guardedSlot([action, fn](bool checked) {
                         // By the time triggered fires, Qt has already flipped the mark, and
                         // checked is the new state. Setting !checked puts back the old mark so
                         // that fn decides the new state. Example: an unchecked item that is
                         // clicked arrives with checked true and is set back to false before fn
                         // runs.
                         action->setChecked(!checked);
                         fn();
                     }));
}

} // namespace

MdifrmMain::MdifrmMain() {
    setObjectName(QStringLiteral("mdifrmMain"));
    setWindowIcon(shell::ProgramIcon());
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QColor(0xAB, 0xAB, 0xAB));
    setCentralWidget(mdiArea);
    // buildMenus has to run first because the caption loop below uses the menus it creates. The
    // entry numbers in that loop are the same ones SetSoftFace later uses for the chosen language.
    buildMenus();
    // Until the texts of the language are applied the menus carry their design-time captions, which are
    // simplified Chinese.
    for (const auto& [item, entry] : mdimoduMain::MenuCaptionEntries(*this))
        item->setText(modSoftFace::TextIn(1, entry));
    buildToolbar();
    buildStatusBar();

    // Intervals are in milliseconds, so 30 s, 2 s, 6 s and 50 ms. Only tmrChLock is started here.
    tmrChLock.setInterval(30000);
    tmrChLockBlink.setInterval(2000);
    tmrNoteStatus.setInterval(6000);
    tmrTabDockErr.setInterval(50);
    connect(&tmrChLock, &QTimer::timeout, this, guardedSlot([this] { tmrChLock_Timer(); }));
    connect(&tmrChLockBlink, &QTimer::timeout, this, guardedSlot([this] { tmrChLockBlink_Timer(); }));
    connect(&tmrNoteStatus, &QTimer::timeout, this, guardedSlot([this] { tmrNoteStatus_Timer(); }));
    tmrChLock.start();
    // This is a first size only. ShowAtStartSize resizes the window from the twip constants before
    // it is shown.
    resize(881, 639);

    // LinkNotifier is one shared instance. isCurrent stops a window other than the registry's main
    // window from writing its own port panel on each notice.
    connect(&LinkNotifier::instance(), &LinkNotifier::portShown, this, guardedSlot([this](int port) {
        if (isCurrent())
            setPanelText(2, QStringLiteral("COM") + QString::number(port));
    }));
    connectEditorRequests();
}

// isLoaded is tested first, so mdifrmMain() is only reached when a main window is registered. The
// result is true only when that window is this object.
bool MdifrmMain::isCurrent() const {
    return isLoaded<MdifrmMain>() && &mdifrmMain() == this;
}

// Qt deletes a widget's children along with it. Detaching the editor first keeps the MDI area from
// deleting an object the registry holds.
MdifrmMain::~MdifrmMain() {
    // The window registry owns the editor; it only lives inside this window's MDI area.
    if (isLoaded<FrmChMem>())
        frmChMem().setParent(nullptr);
}

// The item starts with an empty caption, which comes later from the text table. An empty shortcut
// leaves the item with none.
QAction* MdifrmMain::addItem(QMenu* menu, const char* name, const QKeySequence& shortcut) {
    auto* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

void MdifrmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    const auto menu = [&](const char* name) {
        QMenu* m = bar->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    mnuFile = menu("mnuFile");
    mnuFileNew = addItem(mnuFile, "mnuFileNew", QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = addItem(mnuFile, "mnuFileOpen", QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileSave = addItem(mnuFile, "mnuFileSave", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = addItem(mnuFile, "mnuFileSaveAs");
    mnuPrintFile = addItem(mnuFile, "mnuPrintFile", QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFile->addSeparator();
    mnuExit = addItem(mnuFile, "mnuExit");

    mnuProgram = menu("mnuProgram");
    mnuReadFre = addItem(mnuProgram, "mnuReadFre", QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuWriteFre = addItem(mnuProgram, "mnuWriteFre", QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuReadWriteFre = addItem(mnuProgram, "mnuReadWriteFre", QKeySequence(Qt::Key_F2));
    mnuAddFre = addItem(mnuProgram, "mnuAddFre", QKeySequence(Qt::Key_F7));
    mnuTestMode = addItem(mnuProgram, "mnuTestMode", QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuTestFre = addItem(mnuProgram, "mnuTestFre");
    mnuBatchTestVal = addItem(mnuProgram, "mnuBatchTestVal", QKeySequence(Qt::CTRL | Qt::Key_B));

    mnuOption = menu("mnuOption");
    mnuModel = addItem(mnuOption, "mnuModel", QKeySequence(Qt::CTRL | Qt::Key_M));
    mnuFunc = addItem(mnuOption, "mnuFunc", QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuDtmf = addItem(mnuOption, "mnuDtmf");
    mnuKeySet = addItem(mnuOption, "mnuKeySet");
    mnuMcuVer = addItem(mnuOption, "mnuMcuVer");
    mnuChLock = addItem(mnuOption, "mnuChLock", QKeySequence(Qt::CTRL | Qt::Key_L));

    mnuSet = menu("mnuSet");
    mnuCommunicate = addItem(mnuSet, "mnuCommunicate");
    mnuSet->addSeparator();
    mnuLockFace = addItem(mnuSet, "mnuLockFace");
    mnuSet->addSeparator();
    // The items are added in the order 0, 2, 1, so the menu lists them in that order.
    mnuLangSetting = mnuSet->addMenu(QString());
    mnuLangSetting->setObjectName(QStringLiteral("mnuLangSetting"));
    mnuLangSel0 = addItem(mnuLangSetting, "mnuLangSel0");
    mnuLangSel2 = addItem(mnuLangSetting, "mnuLangSel2");
    mnuLangSel1 = addItem(mnuLangSetting, "mnuLangSel1");

    mnuHelp = menu("mnuHelp");
    mnuHelpTopic = addItem(mnuHelp, "mnuHelpTopic", QKeySequence(Qt::Key_F1));
    mnuAboutSoft = addItem(mnuHelp, "mnuAboutSoft");

    // Menus that nothing shows or opens; they keep their design-time captions.
    mnuView = menu("mnuView");
    mnuView->setTitle(QStringLiteral("视图(&V)"));
    mnuTreeView = addItem(mnuView, "mnuTreeView");
    mnuTreeView->setText(QStringLiteral("树视图(&R)"));
    mnuShowErr = addItem(mnuView, "mnuShowErr");
    mnuShowErr->setText(QStringLiteral("提示"));
    mnuWindow = menu("mnuWindow");
    mnuWindow->setTitle(QStringLiteral("窗口(&W)"));
    addItem(mnuWindow, "mnuWindowList");
    // This menu has the window as parent, so the window owns it, but it is never added to the menu
    // bar.
    mnuPopMenuOne = new QMenu(QStringLiteral("&PopMenuOne"), this);
    mnuPopMenuOne->setObjectName(QStringLiteral("mnuPopMenuOne"));
    mnuOpenCh = addItem(mnuPopMenuOne, "mnuOpenCh");
    mnuOpenCh->setText(QStringLiteral("&OpenCh"));
    mnuSaveDef = addItem(mnuPopMenuOne, "mnuSaveDef");
    mnuSaveDef->setText(QStringLiteral("&SaveDef"));
    mnuDelOne = addItem(mnuPopMenuOne, "mnuDelOne");
    mnuDelOne->setText(QStringLiteral("&DelOne"));
    mnuDelAll = addItem(mnuPopMenuOne, "mnuDelAll");
    mnuDelAll->setText(QStringLiteral("&DelAll"));
    mnuPopChLock = addItem(mnuPopMenuOne, "mnuPopChLock");
    mnuPopChLock->setText(QStringLiteral("锁定信道界面(&L)"));

    // Hidden items keep their shortcuts, and MenuItemKeys still collects them, so an MDI child's
    // window menu gives those keys up as well.
    for (QAction* hidden : {mnuPrintFile, mnuReadWriteFre, mnuAddFre, mnuTestMode, mnuTestFre,
                            mnuBatchTestVal, mnuModel, mnuFunc, mnuMcuVer, mnuHelpTopic})
        hidden->setVisible(false);
    // Hiding a menu hides only its title on the bar. mnuChLock inside mnuOption still exists, and
    // SoftInit still sets its check mark.
    for (QMenu* hidden : {mnuOption, mnuView, mnuWindow})
        hidden->menuAction()->setVisible(false);

    OnTriggered(mnuFileNew, this, [this] { NewFile(); });
    OnTriggered(mnuFileOpen, this, [this] { OpenFile(QString()); });
    OnTriggered(mnuFileSave, this, [this] { mnuFileSave_Click(); });
    OnTriggered(mnuFileSaveAs, this, [this] { mnuFileSaveAs_Click(); });
    OnTriggered(mnuExit, this, [this] { ExitSoft(true); });
    OnTriggered(mnuReadFre, this, [this] { mnuReadFre_Click(); });
    OnTriggered(mnuWriteFre, this, [this] { mnuWriteFre_Click(); });
    OnTriggered(mnuReadWriteFre, this, [this] { mnuReadWriteFre_Click(); });
    OnTriggered(mnuCommunicate, this, [this] { mnuCommunicate_Click(); });
    OnTriggered(mnuHelpTopic, this, [this] { Help(); });
    OnTriggered(mnuAboutSoft, this, [this] { mnuAboutSoft_Click(); });
    // The lock items take the check-item path, so a click changes their marks only through their
    // handlers, while SoftInit sets them directly at start.
    OnCheckItem(mnuLockFace, this, [this] { mnuLockFace_Click(); });
    OnCheckItem(mnuChLock, this, [this] { mnuChLock_Click(); });
    // Each handler passes the item's suffix plus one: mnuLangSel0 gives 1, mnuLangSel1 gives 2 and
    // mnuLangSel2 gives 3. In menu order the values are therefore 1, 3 and 2.
    OnCheckItem(mnuLangSel0, this, [this] { mnuLangSel_Click(1); });
    OnCheckItem(mnuLangSel1, this, [this] { mnuLangSel_Click(2); });
    OnCheckItem(mnuLangSel2, this, [this] { mnuLangSel_Click(3); });
}

void MdifrmMain::buildToolbar() {
    tlbMdiFrmMain = addToolBar(QString());
    tlbMdiFrmMain->setObjectName(QStringLiteral("tlbMdiFrmMain"));
    tlbMdiFrmMain->setMovable(false);
    tlbMdiFrmMain->setFloatable(false);
    tlbMdiFrmMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tlbMdiFrmMain->setIconSize(QSize(32, 32));
    // With the toolbar's toggle action hidden and the window's context menu off, the user cannot
    // hide the toolbar from a right-click menu.
    tlbMdiFrmMain->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    // Positions 2 to 16 with their keys and design-time (English) captions; every other one a separator.
    static const struct {
        int position;
        const char* key;
        const char* caption;
    } kButtons[] = {
        {2, "FileNew", "New"},  {4, "FileOpen", "Open"}, {5, "FileSave", "Save"},
        {7, "Read", "Read"},    {8, "Write", "Write"},   {10, "Com", "Port"},
        {12, "Print", "Print"}, {14, "Help", "Help"},    {16, "Exit", "Exit"},
    };
    // tlbButtons is filled from 1 to kToolbarButtons, and slot 0 is not touched here. Any position
    // missing from kButtons becomes a separator: for example, 1 and 3 are separators and 2 is
    // FileNew.
    for (int position = 1; position <= kToolbarButtons; ++position) {
        ToolbarButton& button = tlbButtons[position];
        const auto* found = std::find_if(std::begin(kButtons), std::end(kButtons),
                                         [&](const auto& b) { return b.position == position; });
        if (found == std::end(kButtons)) {
            // Separators are stored as well, so every position holds an action. SetSoftFace raises
            // an error if a position it captions holds a separator.
            button.action = tlbMdiFrmMain->addSeparator();
            continue;
        }
        button.key = QString::fromLatin1(found->key);
        button.action =
            tlbMdiFrmMain->addAction(shell::ToolbarIcon(button.key), QString::fromLatin1(found->caption));
        button.action->setObjectName(QStringLiteral("tlb") + button.key);
        // The key is copied into the lambda, so each button's slot keeps its own key without
        // referring back to the button entry.
        const QString key = button.key;
        connect(button.action, &QAction::triggered, this,
                guardedSlot([this, key] { tlbMdiFrmMain_ButtonClick(key); }));
    }
}

void MdifrmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbrStatus"));
    bar->setSizeGripEnabled(true);
    // Index 0 of both tables is unused, so panel numbers index them directly. Because each table
    // has four entries, kStatusPanels can be at most 3.
    static const char* const kKeys[] = {nullptr, "statusNotice", "statusCom", "statusAddress"};
    static const int kMinimumWidths[] = {0, 150, 80, 0};
    for (int panel = 1; panel <= kStatusPanels; ++panel) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString::fromLatin1(kKeys[panel]));
        label->setMinimumWidth(kMinimumWidths[panel]);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        // Only panel 3 gets stretch 1 and takes the bar's spare width. Panels 1 and 2 keep minimum
        // widths of 150 and 80 pixels.
        bar->addPermanentWidget(label, panel == 3 ? 1 : 0);
        sbrPanels_[panel] = label;
    }
}

// Numbers outside 1 to kStatusPanels raise errSubscript before sbrPanels_ is indexed. For example,
// setPanelText(0, text) raises.
QLabel& MdifrmMain::panel(int number) const {
    if (number < 1 || number > kStatusPanels)
        vb::raise(vb::errSubscript, QStringLiteral("status panel %1").arg(number));
    return *sbrPanels_[number];
}

QString MdifrmMain::panelText(int number) const {
    return panel(number).text();
}

void MdifrmMain::setPanelText(int number, const QString& text) {
    panel(number).setText(text);
}
