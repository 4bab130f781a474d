/*
 * Drives the main MDI window through its menu items, toolbar buttons, timers and close box. Each
 * test checks the state a command leaves behind: global flags, status panels, stored settings,
 * loaded windows and the flash image. Every test starts through startIn(3). Modal dialogs are
 * answered either by answers queued on dialogs() or by an onModal callback, so the answer has to
 * be in place before the command is triggered. Commands guarded by gblnComBusy get the flag raised
 * only around the trigger, so the checks that follow run with no transfer pending. The last test
 * compares the production window's file load with the main window's Open, Save As and commit paths
 * on the data area.
 */
#include "ShellWindowFixture.h"

#include "ChannelImageFixture.h"

#include "chdata/BcdFre.h"
#include "chdata/DatFile.h"
#include "chdata/DataAreaPayload.h"
#include "common/MemoryImages.h"
#include "common/SettingsKeys.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "factory/AdjModeSettings.h"
#include "factory/FrmAdjMode.h"
#include "factory/FrmVitualKey.h"
#include "link/FrmCommun.h"
#include "link/FrmMain.h"
#include "link/FrmToolCom.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "shell/FrmAboutSoft.h"
#include "shell/FrmSplash.h"
#include "shell/MdifrmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include <random>

namespace {

// Section of the settings file from which Language and ChannelLock are read back through
// setting().
const QString kSetting = QStringLiteral("Setting");

// Starts the shell with language 3; the tests below take that to mean English captions,
// mnuLangSel2 checked and "3" stored under Language.
class MainWindow : public test::ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        startIn(3);
    }
    MdifrmMain& w() { return mdifrmMain(); }
};

TEST_F(MainWindow, MenusToolbarAndStatusBar) {
    // The maximized editor adds its own caption, as a maximized child window does.
    EXPECT_EQ(w().windowTitle(), QStringLiteral("KR-P5 Radio Software - [Channel Info]"));
    // Captions of the shown menus and items, in their order.
    const struct {
        // Hidden items are still built and keep their keys, so visibility and shortcut are both
        // compared for every row.
        QAction* item;
        const char* caption;
        bool visible;
        QKeySequence shortcut;
    } items[] = {
        {w().mnuFile->menuAction(), "&File", true, {}},
        {w().mnuFileNew, "&New", true, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {w().mnuFileOpen, "&Open", true, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {w().mnuFileSave, "&Save", true, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {w().mnuFileSaveAs, "S&ave As", true, {}},
        {w().mnuPrintFile, "&Print", false, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {w().mnuExit, "&Exit", true, {}},
        {w().mnuProgram->menuAction(), "&Program", true, {}},
        {w().mnuReadFre, "&Read", true, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {w().mnuWriteFre, "&Write", true, QKeySequence(Qt::CTRL | Qt::Key_W)},
        {w().mnuReadWriteFre, "&Auto Read/Write Radio", false, QKeySequence(Qt::Key_F2)},
        {w().mnuOption->menuAction(), "&Option", false, {}},
        {w().mnuChLock, "&Lock Channel Interface", true, QKeySequence(Qt::CTRL | Qt::Key_L)},
        {w().mnuSet->menuAction(), "&Settings", true, {}},
        {w().mnuCommunicate, "&Communication Port", true, {}},
        {w().mnuLockFace, "Lock Face(&D)", true, {}},
        {w().mnuLangSetting->menuAction(), "&Language Settings", true, {}},
        {w().mnuLangSel0, "&Simplified Chinese", true, {}},
        {w().mnuLangSel1, "Traditional Chinese", true, {}},
        {w().mnuLangSel2, "&English", true, {}},
        {w().mnuHelp->menuAction(), "&Help", true, {}},
        {w().mnuHelpTopic, "Help &Topic", false, QKeySequence(Qt::Key_F1)},
        {w().mnuAboutSoft, "&About", true, {}},
        {w().mnuView->menuAction(), "视图(&V)", false, {}},
        {w().mnuWindow->menuAction(), "窗口(&W)", false, {}},
    };
    // Streaming the caption makes a mismatch name its item.
    for (const auto& i : items) {
        EXPECT_EQ(i.item->text(), QString::fromUtf8(i.caption));
        EXPECT_EQ(i.item->isVisible(), i.visible) << i.caption;
        EXPECT_EQ(i.item->shortcut(), i.shortcut) << i.caption;
    }
    // The language items stand in the order simplified Chinese, English, traditional Chinese.
    const auto languages = w().mnuLangSetting->actions();
    ASSERT_EQ(languages.size(), 3);
    // mnuLangSel0, 1 and 2 store languages 1, 2 and 3 (see the language tests below), yet the menu
    // lists mnuLangSel2 second.
    EXPECT_EQ(languages[0], w().mnuLangSel0);
    EXPECT_EQ(languages[1], w().mnuLangSel2);
    EXPECT_EQ(languages[2], w().mnuLangSel1);
    EXPECT_TRUE(w().mnuLangSel2->isChecked());

    // Indexed by toolbar position from 1, so entry 0 is an unused nullptr; an empty key marks a
    // separator, e.g. positions 1 and 3. Position 10 is "Com", which a later test reaches as
    // tlbButtons[10].
    const char* const keys[] = {nullptr, "",     "FileNew", "", "FileOpen", "FileSave",
                                "",      "Read", "Write",   "", "Com",      "",
                                "Print", "",     "Help",    "", "Exit",     ""};
    // Runs parallel to keys; a caption can differ from its key, as with "Com" shown as "Port" and
    // "FileNew" shown as "New".
    const char* const captions[] = {nullptr, "",     "New", "",      "Open", "Save", "", "Read", "Write",
                                    "",      "Port", "",    "Print", "",     "Help", "", "Exit", ""};
    ASSERT_EQ(w().tlbMdiFrmMain->actions().size(), MdifrmMain::kToolbarButtons);
    // tlbButtons counts from 1 while actions() counts from 0, hence position - 1.
    for (int position = 1; position <= MdifrmMain::kToolbarButtons; ++position) {
        const auto& button = w().tlbButtons[position];
        EXPECT_EQ(button.action, w().tlbMdiFrmMain->actions()[position - 1]);
        EXPECT_EQ(button.key, QString::fromLatin1(keys[position])) << position;
        // A button is a separator exactly when its key is empty, so no key lookup can land on a
        // separator.
        EXPECT_EQ(button.action->isSeparator(), button.key.isEmpty()) << position;
        if (!button.action->isSeparator()) {
            EXPECT_EQ(button.action->text(), QString::fromLatin1(captions[position])) << position;
            EXPECT_FALSE(button.action->icon().isNull()) << position;
        }
    }

    // Panel 1 holds the status, panel 2 the port and panel 3 the file name, which is gstrDefFile
    // at start.
    EXPECT_EQ(w().panelText(1), QStringLiteral("Ready"));
    EXPECT_EQ(w().panelText(2), QStringLiteral("COM1"));
    EXPECT_EQ(w().panelText(3), QStringLiteral("File Name:") + gstrDefFile);
    // The lock timer runs every 30 s from start; the 2 s blink timer runs only while locked.
    EXPECT_TRUE(w().tmrChLock.isActive());
    EXPECT_EQ(w().tmrChLock.interval(), 30000);
    EXPECT_FALSE(w().tmrChLockBlink.isActive());
    EXPECT_EQ(w().tmrChLockBlink.interval(), 2000);
    EXPECT_FALSE(w().tmrNoteStatus.isActive());
}

TEST_F(MainWindow, ReadAndWritePrepareTheCommunicationWindow) {
    for (const bool write : {false, true}) {
        SCOPED_TRACE(write ? "write" : "read");
        // Leaves the stop box, the progress bar and the stop flag dirty, so the checks inside the
        // callback show that opening the window resets each of them.
        frmCommun().chkStopCom->setChecked(true);
        frmCommun().prgCommunicate->setValue(70);
        gblnStopCom = true;
        int shown = 0;
        onModal([&](QDialog& dialog) {
            ++shown;
            auto& c = static_cast<FrmCommun&>(dialog);
            EXPECT_EQ(&dialog, &frmCommun());
            // Read shows only cmdRead; write shows cmdWrite and the auto-update box.
            EXPECT_EQ(c.cmdRead->isVisibleTo(&c), !write);
            EXPECT_EQ(c.cmdWrite->isVisibleTo(&c), write);
            EXPECT_EQ(c.chkAutoUpdate->isVisibleTo(&c), write);
            EXPECT_FALSE(c.chkStopCom->isChecked());
            EXPECT_EQ(c.prgCommunicate->value(), 0);
            EXPECT_FALSE(gblnStopCom);
            return 0;
        });
        w().tlbMdiFrmMain_ButtonClick(write ? QStringLiteral("Write") : QStringLiteral("Read"));
        // One modal per click, so the reset was seen on the shown instance.
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(MainWindow, CommandsThatReplaceTheImageOrEndTheProgramWaitForARunningTransfer) {
    // Snapshot taken to prove that no command touched the image.
    const FlashImage image = gbytFlashDat;
    QAction* const commands[] = {w().mnuReadFre,  w().mnuWriteFre,   w().mnuFileNew, w().mnuFileOpen,
                                 w().mnuFileSave, w().mnuFileSaveAs, w().mnuExit,    w().mnuLangSel0};
    for (QAction* command : commands) {
        SCOPED_TRACE(command->objectName().toStdString());
        dialogs().reset();
        // The busy message is an OK box, and this answer closes it.
        dialogs().queueAnswer(Dialogs::vbOK);
        // Busy only for the trigger, so the next command and the final checks run idle.
        gblnComBusy = true;
        command->trigger();
        gblnComBusy = false;
        EXPECT_EQ(dialogs().messageTexts(), QStringList{QStringLiteral("Communicating,wait a minute")});
    }
    EXPECT_TRUE(gbytFlashDat == image);
    // The unchanged language, exit flag and window show that mnuLangSel0 and mnuExit stopped at
    // the busy check, before storing or closing anything.
    EXPECT_EQ(gintLanguage, 3);
    EXPECT_TRUE(w().mnuLangSel2->isChecked());
    EXPECT_EQ(setting(kSetting, QStringLiteral("Language")), QStringLiteral("3"));
    EXPECT_EQ(gintSoftExit, 0);
    EXPECT_TRUE(isLoaded<MdifrmMain>());
}

TEST_F(MainWindow, PortCommandShowsTheDialogAndThenThePort) {
    onModal([](QDialog& dialog) {
        auto& ports = static_cast<FrmToolCom&>(dialog);
        // COM1 is an array counted from 0, so index 4 picks port 5, as gintComPort shows.
        ports.COM1[4]->setChecked(true);
        ports.cmdOk_Click();
        return 1;
    });
    w().tlbMdiFrmMain_ButtonClick(QStringLiteral("Com"));
    EXPECT_EQ(gintComPort, 5);
    EXPECT_EQ(w().panelText(2), QStringLiteral("COM5"));
    // The chosen port is stored under Config/COM.
    EXPECT_EQ(setting(QStringLiteral("Config"), QStringLiteral("COM")), QStringLiteral("5"));
    // OK unloads the dialog.
    EXPECT_FALSE(isLoaded<FrmToolCom>());

    // Cancelled: the panel is written all the same, with the port unchanged.
    w().setPanelText(2, QStringLiteral("stale"));
    onModal([](QDialog& dialog) {
        static_cast<FrmToolCom&>(dialog).cmdCancel_Click();
        return 0;
    });
    w().mnuCommunicate->trigger();
    EXPECT_EQ(w().panelText(2), QStringLiteral("COM5"));
}

TEST_F(MainWindow, PortCommandWaitsForARunningTransfer) {
    // A transfer opens the port in use at each of its steps: the port must not change under it.
    gintComPort = 3;
    w().setPanelText(2, QStringLiteral("COM3"));
    // Showing the dialog at all is a failure. The callback still picks port 5, so a leak would
    // also show in gintComPort.
    onModal([](QDialog& dialog) {
        ADD_FAILURE() << "the port dialog was shown";
        auto& ports = static_cast<FrmToolCom&>(dialog);
        ports.COM1[4]->setChecked(true);
        ports.cmdOk_Click();
        return 1;
    });
    // tlbButtons[10] is the Com button in the key table above, so the menu item and the toolbar
    // path both meet the busy check.
    for (QAction* command : {w().mnuCommunicate, w().tlbButtons[10].action}) {
        dialogs().reset();
        dialogs().queueAnswer(Dialogs::vbOK);
        gblnComBusy = true;
        command->trigger();
        gblnComBusy = false;
        EXPECT_EQ(dialogs().messageTexts(), QStringList{QStringLiteral("Communicating,wait a minute")});
    }
    EXPECT_EQ(gintComPort, 3);
    EXPECT_EQ(w().panelText(2), QStringLiteral("COM3"));
}

TEST_F(MainWindow, HelpOpensTheHelpFileOfTheLanguage) {
    // Trace: language 3 opens EngHelp, 1 opens ChsHelp and 9 opens EngHelp. gintLanguage ends at 3
    // although it was last set to 9, so Help replaces an unknown language with 3.
    w().tlbMdiFrmMain_ButtonClick(QStringLiteral("Help"));
    gintLanguage = 1;
    w().Help();
    gintLanguage = 9;
    w().Help();
    EXPECT_EQ(desktop.openedFiles,
              (QStringList{path(QStringLiteral("EngHelp.CHM")), path(QStringLiteral("ChsHelp.CHM")),
                           path(QStringLiteral("EngHelp.CHM"))}));
    EXPECT_EQ(gintLanguage, 3);
}

TEST_F(MainWindow, ButtonsAndItemsThatDoNothing) {
    const FlashImage image = gbytFlashDat;
    const QString file = gstrCurFile;
    // None of these keys has an action, "Print" included, although it is a real button key.
    for (const char* key : {"Print", "", "print", "Unknown"})
        w().tlbMdiFrmMain_ButtonClick(QString::fromLatin1(key));
    w().tlbButtons[1].action->trigger(); // a separator
    w().mnuPrintFile->trigger();
    EXPECT_TRUE(gbytFlashDat == image);
    EXPECT_EQ(gstrCurFile, file);
    // No dialog of any kind was shown.
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    EXPECT_TRUE(isLoaded<MdifrmMain>());
}

TEST_F(MainWindow, LockTogglesBothItemsTheEditorAndTheStoredState) {
    FrmChMem& editor = frmChMem();
    // While unlocked, the grid uses the selection colour.
    EXPECT_EQ(editor.vsfgGridCh->backColorSel(), glngGridSelColor);

    // Either item toggles the one lock state, and both show it checked.
    w().mnuLockFace->trigger();
    EXPECT_TRUE(w().mnuLockFace->isChecked());
    EXPECT_TRUE(w().mnuChLock->isChecked());
    EXPECT_EQ(gstrChLock, QStringLiteral("ShowLock"));
    EXPECT_EQ(w().panelText(1), QStringLiteral("Interface Locked"));
    EXPECT_TRUE(w().tmrChLockBlink.isActive());
    // Locking hides the selection by painting it in the back colour.
    EXPECT_EQ(editor.vsfgGridCh->backColorSel(), glngGridBackColor);
    for (QWidget* frame : editor.fraSysSet)
        EXPECT_FALSE(frame->isEnabled());
    // The lock is stored as ShowLock or ShowNo under Setting/ChannelLock.
    EXPECT_EQ(setting(kSetting, QStringLiteral("ChannelLock")), QStringLiteral("ShowLock"));

    // The grid may have changed its selection colour meanwhile; unlocking restores the one it was built with.
    editor.vsfgGridCh->setBackColorSel(0xFF00FF);
    w().mnuChLock->trigger();
    EXPECT_FALSE(w().mnuLockFace->isChecked());
    EXPECT_FALSE(w().mnuChLock->isChecked());
    EXPECT_EQ(gstrChLock, QStringLiteral("ShowNo"));
    EXPECT_EQ(w().panelText(1), QStringLiteral("Ready"));
    EXPECT_FALSE(w().tmrChLockBlink.isActive());
    EXPECT_EQ(editor.vsfgGridCh->backColorSel(), glngGridSelColor);
    for (QWidget* frame : editor.fraSysSet)
        EXPECT_TRUE(frame->isEnabled());
    EXPECT_EQ(setting(kSetting, QStringLiteral("ChannelLock")), QStringLiteral("ShowNo"));
}

TEST_F(MainWindow, LockTimersBlinkOnlyWhileLocked) {
    // While unlocked, neither timer slot writes panel 1.
    w().tmrChLock_Timer();
    w().tmrChLockBlink_Timer();
    EXPECT_EQ(w().panelText(1), QStringLiteral("Ready")) << "unlocked, neither timer changes the panel";

    // Locks, then undoes the blink timer and the panel text, so the check below shows that the 30
    // s tick alone restores both.
    w().mnuLockFace_Click();
    w().setPanelText(1, QStringLiteral("Ready"));
    w().tmrChLockBlink.stop();
    w().tmrChLock_Timer();
    EXPECT_EQ(w().panelText(1), QStringLiteral("Interface Locked"));
    EXPECT_TRUE(w().tmrChLockBlink.isActive());
    QStringList seen;
    // The blink alternates panel 1, so four ticks give two of each text with neighbours differing;
    // which text comes first is not pinned.
    for (int i = 0; i < 4; ++i) {
        w().tmrChLockBlink_Timer();
        seen << w().panelText(1);
    }
    EXPECT_EQ(seen.count(QStringLiteral("Ready")), 2);
    EXPECT_EQ(seen.count(QStringLiteral("Interface Locked")), 2);
    EXPECT_NE(seen[0], seen[1]);

    // Its slot stops the timer and resets panel 1 to Ready, so each start gives one tick.
    w().tmrNoteStatus.start();
    w().tmrNoteStatus_Timer();
    EXPECT_FALSE(w().tmrNoteStatus.isActive());
    EXPECT_EQ(w().panelText(1), QStringLiteral("Ready"));
}

TEST_F(MainWindow, ChoosingTheLanguageInUseDoesNothing) {
    // The language already checked asks nothing and restarts nothing.
    w().mnuLangSel2->trigger();
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    EXPECT_EQ(desktop.restarts, 0);
    EXPECT_TRUE(w().mnuLangSel2->isChecked());
    EXPECT_TRUE(w().isVisible());
}

TEST_F(MainWindow, ChoosingAnotherLanguageStoresItAndRestartsWithoutTheExitQuestion) {
    // Answers the restart message.
    dialogs().queueAnswer(Dialogs::vbOK);
    w().mnuLangSel0->trigger();
    // mnuLangSel0 stores 1, its index plus one.
    EXPECT_EQ(setting(kSetting, QStringLiteral("Language")), QStringLiteral("1"));
    EXPECT_EQ(dialogs().messageTexts(),
              QStringList{QStringLiteral("Language has changed, you need to restart the software.")});
    EXPECT_EQ(desktop.restarts, 1);
    // Only one answer was queued, so closing took no exit question; gintSoftExit 1 marks the exit.
    EXPECT_EQ(gintSoftExit, 1);
    EXPECT_FALSE(isLoaded<MdifrmMain>()) << "this instance closed";
    EXPECT_FALSE(isLoaded<FrmChMem>());
}

TEST_F(MainWindow, ALanguageSwitchThatCannotRestartLeavesTheProgramOpen) {
    // The desktop stub refuses the restart. The new language (2 for mnuLangSel1) is still stored,
    // but the program stays up and gblnExitNoAsk stays false.
    desktop.succeed = false;
    dialogs().queueAnswer(Dialogs::vbOK);
    w().mnuLangSel1->trigger();
    EXPECT_EQ(setting(kSetting, QStringLiteral("Language")), QStringLiteral("2"));
    EXPECT_TRUE(isLoaded<MdifrmMain>());
    EXPECT_TRUE(w().isVisible());
    EXPECT_FALSE(gblnExitNoAsk) << "the next exit still asks";
    EXPECT_EQ(gintSoftExit, 0);
}

TEST_F(MainWindow, ALanguageThatCannotBeStoredChangesNothing) {
    // A settings file in a missing folder cannot be written. No message appears, nothing restarts,
    // and the checked item and gintLanguage stay at 3, so they change only after storing succeeds.
    gstrSetFile = path(QStringLiteral("no-such-folder/torvash.def"));
    w().mnuLangSel0->trigger();
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    EXPECT_EQ(desktop.restarts, 0);
    EXPECT_EQ(gintLanguage, 3);
    EXPECT_TRUE(w().mnuLangSel2->isChecked());
    EXPECT_FALSE(w().mnuLangSel0->isChecked());
    EXPECT_TRUE(isLoaded<MdifrmMain>());
}

TEST_F(MainWindow, ExitAnsweredNoClosesNothing) {
    // Loads FrmAdjMode, so its survival shows that No leaves every window open.
    frmAdjMode();
    dialogs().queueAnswer(Dialogs::vbNo);
    w().tlbMdiFrmMain_ButtonClick(QStringLiteral("Exit"));
    EXPECT_EQ(dialogs().messageTexts(), QStringList{QStringLiteral("Are you sure want to exit?")});
    EXPECT_EQ(gintSoftExit, 0);
    // The answer is kept in gintExitAsk.
    EXPECT_EQ(gintExitAsk, Dialogs::vbNo);
    EXPECT_TRUE(isLoaded<MdifrmMain>());
    EXPECT_TRUE(isLoaded<FrmChMem>());
    EXPECT_TRUE(isLoaded<FrmAdjMode>());
    EXPECT_TRUE(isLoaded<FrmMain>());
}

TEST_F(MainWindow, ExitAnsweredYesClosesEveryLoadedWindowAndCreatesNone) {
    // FrmAdjMode is loaded, so it is among the windows Yes must close.
    frmAdjMode();
    dialogs().queueAnswer(Dialogs::vbYes);
    w().mnuExit->trigger();
    EXPECT_EQ(gintSoftExit, 1);
    for (bool loaded : {isLoaded<MdifrmMain>(), isLoaded<FrmChMem>(), isLoaded<FrmMain>(),
                        isLoaded<FrmAdjMode>(), isLoaded<FrmSplash>()})
        EXPECT_FALSE(loaded);
    // These were never loaded; exiting must not create them on the way out.
    for (bool created :
         {isLoaded<FrmVitualKey>(), isLoaded<FrmAboutSoft>(), isLoaded<FrmCommun>(), isLoaded<FrmToolCom>()})
        EXPECT_FALSE(created);
}

TEST_F(MainWindow, AConfirmedExitEndsTheEventLoopTheProgramRuns) {
    // The program quits when the main window is gone, as its main() connects it.
    QEventLoop loop;
    // Quits when the window is destroyed, so the loop ends early only if the exit deletes the
    // window.
    QObject::connect(&w(), &QObject::destroyed, &loop, &QEventLoop::quit);
    dialogs().queueAnswer(Dialogs::vbYes);
    // Triggered from inside the loop, so the exit runs under a live event loop.
    QTimer::singleShot(0, &w(), [this] { w().mnuExit->trigger(); });
    // Fails and quits after 5 s instead of hanging.
    QTimer::singleShot(5000, &loop, [&loop] {
        ADD_FAILURE() << "the program did not end";
        loop.quit();
    });
    loop.exec();
    EXPECT_FALSE(isLoaded<MdifrmMain>());
}

TEST_F(MainWindow, TheWindowsCloseBoxAsksTheSameQuestion) {
    dialogs().queueAnswer(Dialogs::vbNo);
    // With No, the close event is ignored and close() returns false.
    EXPECT_FALSE(w().close());
    EXPECT_TRUE(isLoaded<MdifrmMain>());
    dialogs().queueAnswer(Dialogs::vbYes);
    w().close();
    EXPECT_FALSE(isLoaded<MdifrmMain>());
}

TEST_F(MainWindow, ExitWhileATransferRunsIsRefusedBeforeAnythingCloses) {
    gblnComBusy = true;
    dialogs().queueAnswer(Dialogs::vbOK);
    // The busy check comes first, so no window has closed when the message shows.
    w().ExitSoft(true);
    gblnComBusy = false;
    EXPECT_EQ(dialogs().messageTexts(), QStringList{QStringLiteral("Communicating,wait a minute")});
    EXPECT_EQ(gintSoftExit, 0);
    EXPECT_TRUE(isLoaded<MdifrmMain>());
    EXPECT_TRUE(isLoaded<FrmChMem>());
    EXPECT_TRUE(isLoaded<FrmMain>());
}

TEST_F(MainWindow, SaveDatFileWritesTheCurrentFileAndShowsIt) {
    gstrCurFile = path(QStringLiteral("Data/direct.KDat"));
    w().setPanelText(3, QStringLiteral("stale"));
    w().SaveDatFile();
    EXPECT_TRUE(QFileInfo::exists(gstrCurFile));
    EXPECT_EQ(w().panelText(3), QStringLiteral("File Name:") + gstrCurFile);

    // A file that cannot be written is reported only; the panel keeps its text.
    gstrCurFile = path(QStringLiteral("no/such/folder/x.KDat"));
    w().SaveDatFile();
    EXPECT_EQ(w().panelText(3), QStringLiteral("File Name:") + path(QStringLiteral("Data/direct.KDat")));
    // The failure is recorded under the tag mdifrmMain->SaveDatFile and shows no prompt.
    EXPECT_EQ(modShowErr::recordedTags(), QStringList{QStringLiteral("mdifrmMain->SaveDatFile")});
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST_F(MainWindow, SaveAsThenOpenThroughTheEditorRestoresTheDataArea) {
    // Fills 256 bytes with the low byte of a * 7, e.g. 0xE000 gives 0x00 and 0xE001 gives 0x07.
    for (int a = 0xE000; a < 0xE100; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>(a * 7);
    // Shows the filled image in the editor, so the save encodes from what the editor holds.
    modChMem::SoftDisplay();

    // The save encodes the channel table into the image first; the file holds the image as it is then.
    dialogs().queueSaveFile(path(QStringLiteral("Data/radio")));
    // Save As adds .KDat to the chosen name.
    w().mnuFileSaveAs->trigger();
    const dataarea::Payload saved = dataarea::payloadFromImage(gbytFlashDat);
    EXPECT_EQ(gstrCurFile, path(QStringLiteral("Data/radio.KDat")));
    EXPECT_EQ(w().panelText(3), QStringLiteral("File Name:") + gstrCurFile);

    // New asks a question, answered Yes; it then resets the file to gstrDefFile and gives a
    // different data area.
    dialogs().queueAnswer(Dialogs::vbYes);
    w().mnuFileNew->trigger();
    EXPECT_EQ(gstrCurFile, gstrDefFile);
    EXPECT_FALSE(dataarea::payloadFromImage(gbytFlashDat) == saved);

    dialogs().queueOpenFile(path(QStringLiteral("Data/radio.KDat")));
    // Opens through the toolbar key, which takes the same path as the menu item.
    w().tlbMdiFrmMain_ButtonClick(QStringLiteral("FileOpen"));
    EXPECT_TRUE(dataarea::payloadFromImage(gbytFlashDat) == saved);
    EXPECT_EQ(w().panelText(3), QStringLiteral("File Name:") + path(QStringLiteral("Data/radio.KDat")));
    // The joined tags name any error that was recorded.
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(u',').toStdString();
}

// A production file whose settings the editor's display corrects: the channels of the fixture, random
// bytes in the settings and adjust data, band limits off the raster.
void buildProductionImage() {
    // Builds the fixture's channels first, then overwrites the ranges below.
    fixture::BuildChannelImage();
    // A fixed seed makes the image the same on every run.
    std::mt19937 random(26);
    // Random bytes from 0xE000 to 0xFBFF, except 0xF000 to 0xF7FF, which keeps what the fixture
    // built.
    for (int a = 0xE000; a <= 0xFBFF; ++a)
        if (a < 0xF000 || a >= 0xF800)
            gbytFlashDat[a] = static_cast<uint8_t>(random());
    // Four limits stored 4 bytes apart from 0xE700, each ending in 123; startFresh below writes
    // the same slots.
    const int32_t limits[] = {14000123, 17000123, 41000123, 46000123};
    for (int i = 0; i < 4; ++i)
        modChMem::WriteBcdFre(gbytFlashDat, 0xE700 + 4 * i, limits[i]);
}

// What the editor shows: the band boxes, the channel grid and the numbered settings.
QStringList editorShows() {
    FrmChMem& e = frmChMem();
    QStringList shown;
    for (QLineEdit* box : e.txtFreBand)
        shown << box->text();
    const FlexGrid& grid = *e.vsfgGridCh;
    // Starts at row and column 1, leaving row and column 0 out.
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 1; c < grid.cols(); ++c)
            shown << grid.textMatrix(r, c);
    // The setting arrays may hold null slots, which are skipped. Each box becomes text, so two
    // displays compare as plain lists.
    for (QComboBox* box : e.cboPc)
        if (box)
            shown << QString::number(box->currentIndex());
    for (QCheckBox* box : e.chkPc)
        if (box)
            shown << QString::number(box->isChecked());
    for (QLineEdit* box : e.txtPc)
        if (box)
            shown << box->text();
    return shown;
}

QStringList bandKeys() {
    QStringList keys;
    // A missing key reads as "(none)", so an absent key and a stored one always compare as
    // different.
    for (const SettingKey& key : settings::FreBandFre)
        keys << settings::readText(key.withDefault(QStringLiteral("(none)")));
    return keys;
}

// The production window's file load shows the file in the editor as the main window's Open does, but
// leaves the image as loaded: "S" saves it back unchanged and batch writes send it. The display's
// corrections reach the image and the settings file with the main window's next save or write, which then
// give what they give after an Open of the same file, with the user's edits made since.
TEST_F(MainWindow, AProductionFileStaysAsLoadedUntilTheMainWindowSavesOrWrites) {
    buildProductionImage();
    // An empty result is taken as success.
    ASSERT_TRUE(adjmode::CreateProductionFolders().isEmpty());
    const QString production = QDir(adjmode::ProductionFolders()[3]).filePath(QStringLiteral("line.Dat5i1"));
    // Writes the image into a production file in the fourth production folder.
    ASSERT_TRUE(modAdjMode::IicDatToDatFile(production).ok());
    // The data area as the file holds it, before any display correction.
    const dataarea::Payload inFile = dataarea::payloadFromImage(gbytFlashDat);
    // An unreadable or undecodable file yields an empty Payload, so the comparison fails instead
    // of the test crashing.
    const auto fileHolds = [](const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return modAdjMode::DecodeDatFile(f.readAll()).value_or(dataarea::Payload{});
    };
    const auto saveAs = [&](const char* name) {
        dialogs().queueSaveFile(path(QString::fromLatin1(name)));
        w().mnuFileSaveAs->trigger();
        return fileHolds(path(QString::fromLatin1(name) + QStringLiteral(".KDat")));
    };
    // A new file keeps the band limits of the image: those of the template's first.
    const auto startFresh = [&] {
        const int32_t limits[] = {13600000, 17400000, 40000000, 47000000};
        for (int i = 0; i < 4; ++i)
            modChMem::WriteBcdFre(gbytFlashDat, 0xE700 + 4 * i, limits[i]);
        dialogs().queueAnswer(Dialogs::vbYes);
        w().mnuFileNew->trigger();
    };
    // Clicks the production window's read button, with the file supplied through the queued open
    // dialog.
    const auto loadForProduction = [&] {
        dialogs().queueOpenFile(production);
        frmAdjMode().cmdReadDat->click();
    };
    // The user picks another item of a setting box.
    const auto edit = [] {
        QComboBox* box = frmChMem().cboPc[5];
        // Takes the next item, wrapping around: with 4 items, index 3 becomes 0.
        const int pick = (box->currentIndex() + 1) % box->count();
        box->setCurrentIndex(pick);
        // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so it
        // is emitted by hand to act as a user edit.
        emit box->activated(pick);
    };

    // The main window's Open, for comparison: its display stores the corrections at once.
    startFresh();
    const QStringList keysBefore = bandKeys();
    const QStringList freshShown = editorShows();
    dialogs().queueOpenFile(production);
    w().mnuFileOpen->trigger();
    const QStringList openShown = editorShows();
    // Guards that the file really needs corrections; without them every later comparison would
    // pass trivially.
    ASSERT_NE(openShown, freshShown);
    const QStringList openKeys = bandKeys();
    ASSERT_NE(openKeys, keysBefore);
    ASSERT_FALSE(dataarea::payloadFromImage(gbytFlashDat) == inFile) << "the display corrects nothing";
    // opened holds Save As after one edit; openedWritten holds the image after a second edit and
    // the commit the communication window sends before a write.
    edit();
    const dataarea::Payload opened = saveAs("Data/opened");
    edit();
    emit LinkNotifier::instance().commitEdits();
    const dataarea::Payload openedWritten = dataarea::payloadFromImage(gbytFlashDat);

    // The production window's load: the editor shows the same, the image and the settings file stay.
    startFresh();
    loadForProduction();
    EXPECT_EQ(editorShows(), openShown);
    // Unlike Open, the load leaves the image and the band keys as they were.
    EXPECT_TRUE(dataarea::payloadFromImage(gbytFlashDat) == inFile);
    EXPECT_EQ(bandKeys(), keysBefore);
    const QString savedBack = QDir(adjmode::ProductionFolders()[3]).filePath(QStringLiteral("back"));
    dialogs().queueSaveFile(savedBack);
    // The production save writes the image unchanged, under its own .Dat5i1 suffix.
    frmAdjMode().cmdSaveDat->click();
    EXPECT_TRUE(fileHolds(savedBack + QStringLiteral(".Dat5i1")) == inFile);

    // The main window's save runs the display first.
    edit();
    EXPECT_TRUE(saveAs("Data/loaded") == opened);
    EXPECT_EQ(bandKeys(), openKeys);
    // A second edit followed by a commit must reach the image that Open reached the same way.
    edit();
    emit LinkNotifier::instance().commitEdits();
    EXPECT_TRUE(dataarea::payloadFromImage(gbytFlashDat) == openedWritten);

    // So does the write from the communication window, which commits the editor before it sends.
    startFresh();
    loadForProduction();
    // Two edits and a commit with no save in between reach the same image.
    edit();
    edit();
    emit LinkNotifier::instance().commitEdits();
    EXPECT_TRUE(dataarea::payloadFromImage(gbytFlashDat) == openedWritten);
    EXPECT_EQ(bandKeys(), openKeys);

    // Every queued answer and file name was used, so no expected dialog was skipped.
    EXPECT_TRUE(dialogs().allAnswersUsed());
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(u',').toStdString();
}

} // namespace
