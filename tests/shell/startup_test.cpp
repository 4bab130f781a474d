/*
 * Checks how the program starts: the first-run flag, the language taken from the system or from
 * the settings, the splash and its timer, the main window with its title, status panels and menus,
 * and the channel editor shown inside it. Each test writes settings into the fixture's program
 * folder and starts the program. It then checks which forms are loaded, the globals the start-up
 * sets and the values it wrote back to the settings file. Failures the start-up catches are
 * checked through the tags the error reporter records.
 */
#include "ShellWindowFixture.h"

#include "chdata/BandLimits.h"
#include "chdata/DataAreaPayload.h"
#include "chdata/DataTemplates.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "editor/FrmChMem.h"
#include "link/FrmMain.h"
#include "link/modCommun.h"
#include "platform/Desktop.h"
#include "shell/FrmSplash.h"
#include "shell/MdifrmMain.h"
#include "support/LogCapture.h"
#include "support/SpecialFiles.h"

#include <algorithm>

#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

namespace {

using test::ShellWindowTest;
const QString kSetting = QStringLiteral("Setting");

class StartUp : public ShellWindowTest {};

// The stored Language 3 gives way to the system's Traditional Chinese on a first run: afterwards
// both the settings and gintLanguage hold 2, and FirRun and Update are written back as 0.
TEST_F(StartUp, FirstRealStartTakesTraditionalChineseFromTheSystem) {
    setSetting(kSetting, QStringLiteral("FirRun"), QStringLiteral("1"));
    setSetting(kSetting, QStringLiteral("Language"), QStringLiteral("3"));
    setSetting(QStringLiteral("Soft"), QStringLiteral("Update"), QStringLiteral("1"));
    // languageId is the value the fake desktop reports as the system language.
    desktop.languageId = Desktop::kLangTraditionalChinese;

    ASSERT_TRUE(startProgram());

    EXPECT_FALSE(isLoaded<FrmSplash>()) << "the splash is gone";
    ASSERT_TRUE(isLoaded<MdifrmMain>());
    MdifrmMain& w = mdifrmMain();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(setting(kSetting, QStringLiteral("FirRun")), QStringLiteral("0"));
    EXPECT_EQ(setting(kSetting, QStringLiteral("Language")), QStringLiteral("2"));
    EXPECT_EQ(setting(QStringLiteral("Soft"), QStringLiteral("Update")), QStringLiteral("0"));

    EXPECT_EQ(gintLanguage, 2);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("KR-P5對講機寫頻軟體 - [通道資訊]"));
    EXPECT_EQ(w.panelText(1), QStringLiteral("就緒"));
    EXPECT_EQ(w.panelText(2), QStringLiteral("COM1"));
    EXPECT_EQ(w.panelText(3), QStringLiteral("檔案名:") + gstrDefFile);
    EXPECT_EQ(w.mnuFile->title(), QStringLiteral("文件(&F)"));
    // With language 2 the checked entry is mnuLangSel1, the second of the three.
    EXPECT_TRUE(w.mnuLangSel1->isChecked());
    EXPECT_FALSE(w.mnuLangSel0->isChecked());
    EXPECT_FALSE(w.mnuLangSel2->isChecked());

    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Data"))).isDir());
    EXPECT_EQ(gstrDefFile, path(QStringLiteral("Data/Untitled.KDat")));
    EXPECT_EQ(gstrCurFile, gstrDefFile);
    // The default data file is only named at start-up, not written, though the Data folder beside
    // it is created.
    EXPECT_FALSE(QFileInfo::exists(gstrDefFile));
    // Any recorded tag would be a failure the start-up caught and reported; the message lists the
    // tags.
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(u',').toStdString();
}

TEST_F(StartUp, WithoutTheFirstRunFlagTheProgramEndsAtOnceAndShowsNothing) {
    writeFile(QStringLiteral("torvash.def"), "[Setting]\nLanguage=3\n");
    // Without FirRun in [Setting], startProgram reports false and no form stays loaded.
    EXPECT_FALSE(startProgram());
    EXPECT_FALSE(isLoaded<FrmSplash>());
    EXPECT_FALSE(isLoaded<MdifrmMain>());
    EXPECT_FALSE(isLoaded<FrmChMem>());
    EXPECT_TRUE(gblnExitNoAsk);
    EXPECT_EQ(setting(kSetting, QStringLiteral("FirRun")), QStringLiteral("1"));
    EXPECT_EQ(setting(kSetting, QStringLiteral("Language")), QStringLiteral("3"));
}

// The four limits go into FreBandFre0 to FreBandFre3, and the editor must show them back with the
// same five decimals.
TEST_F(StartUp, EditorSetUpAndShownWithTheDefaultTemplateAndTheStoredBandLimits) {
    const QString limits[] = {QStringLiteral("140.00000"), QStringLiteral("170.00000"),
                              QStringLiteral("410.00000"), QStringLiteral("460.00000")};
    for (int i = 0; i < 4; ++i)
        setSetting(kSetting, QStringLiteral("FreBandFre%1").arg(i), limits[i]);
    // The 0x5A fill makes any byte the start-up leaves untouched differ from the template, and the
    // 0x00 fill makes the later all-0xFF check prove that the start-up wrote gbytNewRdWrCode.
    gbytFlashDat.fill(0x5A);
    gbytNewRdWrCode.fill(0x00);
    startIn(3);
    EXPECT_TRUE(
        std::all_of(gbytNewRdWrCode.begin(), gbytNewRdWrCode.end(), [](uint8_t b) { return b == 0xFF; }));

    ASSERT_TRUE(isLoaded<FrmChMem>());
    FrmChMem& editor = frmChMem();
    EXPECT_TRUE(editor.isVisible());
    ASSERT_NE(editor.parentWidget(), nullptr);
    EXPECT_EQ(mdifrmMain().mdiArea->subWindowList().size(), 1) << "the editor is a child of the main window";
    EXPECT_TRUE(isLoaded<FrmMain>()) << "the raw memory window is loaded, hidden";
    EXPECT_FALSE(frmMain().isVisible());
    EXPECT_EQ(glngFlashLastAddr, 0xFFFF);

    const auto shown = modChMem::BandTextsFromImage();
    ASSERT_TRUE(shown.has_value());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ((*shown)[i], limits[i]);
    // Every other byte of the data area comes from the template; the model byte is the model box's choice,
    // which the editor's set-up stored and the new file kept.
    dataarea::Payload expected = datatemplate::BuiltInPayload();
    const dataarea::Payload image = dataarea::payloadFromImage(gbytFlashDat);
    // Taking 0xC800 off image address 0xE700 gives payload index 0x1F00, that is 7936; the 17
    // bytes 7936 to 7952 are the ones skipped.
    const int keptFirst = 0xE700 - 0xC800;
    for (int j = 0; j < static_cast<int>(image.size()); ++j) {
        if (j >= keptFirst && j < keptFirst + 17)
            continue;
        ASSERT_EQ(image[j], expected[j]) << "payload byte " << j;
    }
    // 0xE710 is the last skipped byte (0x1F00 + 16 = 0x1F10, plus 0xC800), checked on its own
    // rather than against the template.
    EXPECT_EQ(gbytFlashDat[0xE710], 0);
}

TEST_F(StartUp, StoredLockComesBackLocked) {
    setSetting(kSetting, QStringLiteral("ChannelLock"), QStringLiteral("ShowLock"));
    startIn(3);
    MdifrmMain& w = mdifrmMain();
    EXPECT_EQ(gstrChLock, QStringLiteral("ShowLock"));
    EXPECT_TRUE(w.mnuLockFace->isChecked());
    EXPECT_TRUE(w.mnuChLock->isChecked());
    EXPECT_EQ(w.panelText(1), QStringLiteral("Interface Locked"));
    EXPECT_TRUE(w.tmrChLockBlink.isActive());
    // Every frame in fraSysSet is checked, so a single frame left enabled fails the test.
    for (QWidget* frame : frmChMem().fraSysSet)
        EXPECT_FALSE(frame->isEnabled());
}

// 0 and -3 lie below and 17 above the ports 1 to 16, and Config's COM is 17 as well, so the start
// has no valid port and falls back to port 1.
TEST_F(StartUp, PortNumbersOutsideTheirRangeStillBringTheProgramUp) {
    for (const char* settingPort : {"0", "17", "-3"}) {
        SCOPED_TRACE(settingPort);
        setSetting(kSetting, QStringLiteral("COM"), QString::fromLatin1(settingPort));
        setSetting(QStringLiteral("Config"), QStringLiteral("COM"), QStringLiteral("17"));
        startIn(3);
        EXPECT_FALSE(isLoaded<FrmSplash>());
        EXPECT_TRUE(mdifrmMain().isVisible());
        EXPECT_EQ(gintComPort, 1);
        EXPECT_EQ(mdifrmMain().panelText(2), QStringLiteral("COM1"));
        EXPECT_TRUE(mdifrmMain().windowTitle().startsWith(QStringLiteral("KR-P5 Radio Software")));
        // Unloading every form lets the next value start the program afresh.
        unloadAllForms();
    }
}

TEST_F(StartUp, AFailureInsideTheInitialisationStillBringsUpTheMainWindow) {
    // With the raw memory window loaded beforehand its load does not choose the port again, so the "Setting"
    // port stays the port in use, and one without a probe state stops the initialisation at its second step.
    setSetting(kSetting, QStringLiteral("COM"), QStringLiteral("40"));
    frmMain();
    startIn(3);
    // Exactly one tag: the failure was recorded once, from SoftInit.
    EXPECT_EQ(modShowErr::recordedTags(), QStringList{QStringLiteral("mdifrmMain->SoftInit")});
    EXPECT_FALSE(isLoaded<FrmSplash>());
    EXPECT_TRUE(mdifrmMain().isVisible());
    EXPECT_FALSE(isLoaded<FrmChMem>()) << "the steps after the failure did not run";
    // The texts were never applied: the menus keep their design-time captions, in simplified Chinese.
    MdifrmMain& w = mdifrmMain();
    EXPECT_EQ(w.mnuFile->title(), QStringLiteral("文件(&F)"));
    EXPECT_EQ(w.mnuExit->text(), QStringLiteral("退出(&Q)"));
    EXPECT_EQ(w.mnuLockFace->text(), QStringLiteral("锁定界面(&D)"));
    EXPECT_EQ(w.mnuLangSel2->text(), QStringLiteral("English(&E)"));
    // Toolbar button 16 also keeps its design-time text.
    EXPECT_EQ(w.tlbButtons[16].action->text(), QStringLiteral("Exit"));
}

// When both values are in range, Config's COM wins over Setting's COM.
TEST_F(StartUp, ConfigPortIsThePortInUse) {
    setSetting(kSetting, QStringLiteral("COM"), QStringLiteral("2"));
    setSetting(QStringLiteral("Config"), QStringLiteral("COM"), QStringLiteral("12"));
    startIn(3);
    EXPECT_EQ(gintComPort, 12);
    EXPECT_EQ(mdifrmMain().panelText(2), QStringLiteral("COM12"));
}

// When shell::StartProgram returns, the 10 ms tmrSoftInit has not fired yet, so the splash is
// still up, showing the picture at its saved 48 by 32 size.
TEST_F(StartUp, SplashShowsThePictureOfTheLanguageWhenItIsThere) {
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The picture is written through Qt's JPEG writer; without one the file cannot be made and the
    // test is skipped.
    if (!picture.save(path(QStringLiteral("Vespo_ENG_3.jpg")), "JPG"))
        GTEST_SKIP() << "no JPEG writer here";
    setSetting(kSetting, QStringLiteral("FirRun"), QStringLiteral("0"));
    setSetting(kSetting, QStringLiteral("Language"), QStringLiteral("3"));

    ASSERT_TRUE(shell::StartProgram());
    FrmSplash& splash = frmSplash();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(splash.imgSplash->pixmap().size(), QSize(48, 32));
    EXPECT_TRUE(splash.tmrSoftInit.isActive());
    EXPECT_EQ(splash.tmrSoftInit.interval(), 10);
    EXPECT_FALSE(mdifrmMain().isVisible()) << "the main window is loaded but not shown yet";
}

// Language 1 with no picture in the folder leaves imgSplash without a pixmap, and it shows the
// program name as text instead.
TEST_F(StartUp, SplashWithoutItsPictureShowsTheProgramName) {
    setSetting(kSetting, QStringLiteral("FirRun"), QStringLiteral("0"));
    setSetting(kSetting, QStringLiteral("Language"), QStringLiteral("1"));
    ASSERT_TRUE(shell::StartProgram());
    EXPECT_TRUE(frmSplash().imgSplash->pixmap().isNull());
    EXPECT_EQ(frmSplash().imgSplash->text(), QStringLiteral("KR-P5对讲机写频软件"));
    // Calling the timer's slot by hand does what its firing would: the splash unloads and the main
    // window shows.
    frmSplash().tmrSoftInit_Timer();
    EXPECT_FALSE(isLoaded<FrmSplash>());
    EXPECT_TRUE(mdifrmMain().isVisible());
}

// A FIFO where the settings file or the splash picture should be would keep a reader waiting for a writer,
// with no window shown. The program starts on the defaults instead, and the debug log says why.
TEST_F(StartUp, AFifoInThePlaceOfTheSettingsFileOrTheSplashPictureStartsOnTheDefaults) {
    const QString settings = path(QStringLiteral("torvash.def"));
    const QString picture = path(QStringLiteral("Vespo_CHT_3.jpg")); // the default language's
    // The settings file is removed first because mkfifo fails on a path that already exists.
    QFile::remove(settings);
    for (const QString& fifo : {settings, picture})
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    // The watch reports through opened() whether the program opened either path.
    const test::FifoWatch watch({settings, picture});
    // The capture turns on kr.showerr debug messages, which carry the reason for the failure.
    const test::LogCapture log("kr.showerr");

    ASSERT_TRUE(startProgram());

    EXPECT_TRUE(mdifrmMain().isVisible());
    EXPECT_EQ(gintLanguage, 2);
    EXPECT_FALSE(watch.opened()) << "opened a FIFO";
    // The reason is logged under the Form_Load tag and names the settings path.
    EXPECT_TRUE(modShowErr::recordedTags().contains(QStringLiteral("frmSplash->Form_Load")));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("failure in frmSplash->Form_Load - ") + settings +
                                        QStringLiteral(": a FIFO, not a plain file")))
        << log.messages().join(u'\n').toStdString();
    // Both paths are still FIFOs: the program neither replaced nor removed them.
    for (const QString& fifo : {settings, picture})
        EXPECT_EQ(platform::nodeAt(fifo), platform::NodeKind::Fifo);
}

} // namespace
