// The communication window against the simulated radio: a read shows the radio's channels and settings in
// the editor and the link's texts in both windows, a write stores the preset bytes and leaves the radio's
// pages equal to the image, edits made in the editor reach the radio and come back, the stop box ends a
// read of a silent radio at once, and a failure stays in view.

#include "ChannelImageFixture.h"
#include "LinkWindowFixture.h"
#include "SettingsPicture.h"
#include "TransferFixture.h"

#include "chdata/ChannelTable.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "link/FrmCommun.h"
#include "link/FrmMain.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "platform/WidgetDialogs.h"
#include "support/LogCapture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

namespace {

using radiosim::Bytes;

class CommWindow : public test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        test::resetLinkState();
        memimg::setLimits();
        // The shipped settings with the simulated radio as the port in use.
        QFile::remove(path(QStringLiteral("torvash.def")));
        copyShipped(QStringLiteral("torvash.def"));
        const QString file = path(QStringLiteral("torvash.def"));
        ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("PortMap"), QString::number(kSimPort),
                                                        QString::fromStdString(sim.path()), file));
        ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Config"), QStringLiteral("COM"),
                                                        QString::number(kSimPort), file));
        gintSoftExit = 0;
        frmChMem().InitChMem();
        frmMain();
        ASSERT_EQ(gintComPort, kSimPort);
        FrmCommun& c = frmCommun();
        c.show();
        // Connected after both windows: each text is already in both status lines when it arrives here.
        QObject::connect(
            &LinkNotifier::instance(), &LinkNotifier::comStatus, &receiver, [this](const QString& text, int) {
                if (frmMain().lblComStatus->text() != text || frmCommun().lblComStatus->text() != text)
                    missed.append(text);
                texts.append(text);
            });
    }
    void TearDown() override {
        unloadAllForms();
        test::flushUnloadedWindows();
        test::resetLinkState();
        gintSoftExit = 0;
        TransferTest::TearDown();
    }
    static FrmCommun& c() { return frmCommun(); }

    QObject receiver;
    QStringList texts;
    QStringList missed;
};

TEST_F(CommWindow, AReadShowsTheRadiosChannelsAndTheTextsInBothWindows) {
    fixture::BuildChannelImage();
    sim.writeFlash(0xC800, Bytes(gbytFlashDat.begin() + 0xC800, gbytFlashDat.begin() + 0xF000));
    const FlashImage radioImage = gbytFlashDat;
    std::fill(gbytFlashDat.begin() + 0xC800, gbytFlashDat.begin() + 0xF000, 0xFF);
    modChMem::SoftDisplay();
    FlexGrid& grid = *frmChMem().vsfgGridCh;
    ASSERT_EQ(grid.textMatrix(1, 1), QString()) << "the editor starts without the radio's channels";

    c().cmdRead->click();
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    // The names came as the radio holds them (the display tidies option bytes and band limits).
    EXPECT_TRUE(std::equal(gbytFlashDat.begin() + 0xD800, gbytFlashDat.begin() + 0xE000,
                           radioImage.begin() + 0xD800));
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("136"));
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("145.5"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Read Successful")));
    EXPECT_EQ(texts.last(), QStringLiteral("Communication success"));
    EXPECT_TRUE(missed.isEmpty()) << missed.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(frmMain().lblComStatus->text(), QStringLiteral("Communication success"));
    // A read that went well closes the window; its status line is cleared for the next time.
    EXPECT_FALSE(c().isVisible());
    EXPECT_EQ(c().lblComStatus->text(), QString());
    EXPECT_EQ(c().prgCommunicate->value(), 100);
    EXPECT_TRUE(c().cmdRead->isEnabled());
    EXPECT_FALSE(c().imgGreen->isVisibleTo(&c()));
    EXPECT_FALSE(c().tmrLigGrint.isActive());
    EXPECT_FALSE(gblnChDatMode);
    EXPECT_FALSE(gblnCommunBusy);
    expectCleanProtocol();
}

// The radio's settings pages (0xE000 to 0xE7FF and 0xEC00 to 0xEFFF) hold the settings; the editor shows
// another image before the read.
fixture::SettingsShown putSettingsIntoRadio(radiosim::RadioSim& sim) {
    auto radio = std::make_unique<FlashImage>(gbytFlashDat);
    const fixture::SettingsShown shown = fixture::WriteSettings(*radio);
    sim.writeFlash(0xE000, Bytes(radio->begin() + 0xE000, radio->begin() + 0xE800));
    sim.writeFlash(0xEC00, Bytes(radio->begin() + 0xEC00, radio->begin() + 0xF000));
    return shown;
}

TEST_F(CommWindow, AReadShowsTheRadiosSettingsOnEveryPage) {
    const fixture::SettingsShown shown = putSettingsIntoRadio(sim);
    modChMem::SoftDisplay();
    ASSERT_NE(frmChMem().txtPc[2]->text(), shown.texts[2])
        << "the editor starts without the radio's settings";

    c().cmdRead->click();
    ASSERT_FALSE(gblnComErr) << sim.describeLog();
    fixture::ExpectEditorShows(shown);
    expectCleanProtocol();
}

TEST_F(CommWindow, EditsMadeInTheEditorReachTheRadioAndComeBack) {
    fixture::SettingsShown shown = putSettingsIntoRadio(sim);
    c().cmdRead->click();
    ASSERT_FALSE(gblnComErr) << sim.describeLog();
    frmChMem().show();
    const FlashImage read = gbytFlashDat;
    auto edited = std::make_unique<FlashImage>(read);
    fixture::EditOneOfEveryKind(shown, *edited);

    c().show();
    c().cmdWrite->click();
    ASSERT_FALSE(gblnComErr) << sim.describeLog();
    int edits = 0;
    for (int a = 0; a < kFlashSize; ++a) {
        if ((*edited)[a] == read[a])
            continue;
        ++edits;
        EXPECT_EQ(sim.flash(a, 1), Bytes{(*edited)[a]}) << "the radio misses the edit at " << std::hex << a;
    }
    EXPECT_GT(edits, 40);

    // Read back into an editor that shows something else. The write itself presets the hidden box 10.
    std::fill(gbytFlashDat.begin() + 0xE000, gbytFlashDat.begin() + 0xF000, 0);
    modChMem::SoftDisplay();
    c().show();
    c().cmdRead->click();
    ASSERT_FALSE(gblnComErr) << sim.describeLog();
    shown.combos[10] = gbytFlashDat[0xEC58];
    EXPECT_EQ(shown.combos[10], 10);
    fixture::ExpectEditorShows(shown);
    expectCleanProtocol();
}

TEST_F(CommWindow, AWriteStoresThePresetBytesAndTheRadiosPagesEqualTheImage) {
    fillDistinct();
    c().cmdWrite->click();
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(gbytFlashDat[0xEC58], 10);
    EXPECT_EQ(gbytFlashDat[0xEC99], 255);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(gbytFlashDat[0xE951 + i], 143 + i);
    EXPECT_EQ(sim.pagesWritten(), test::pages(50, 57, {59}));
    for (int p : test::pages(50, 57, {59}))
        EXPECT_EQ(sim.flash(p * kFlashPageSize, kFlashPageSize), imagePage(p)) << "page " << p;
    EXPECT_EQ(sim.flash(0xEC58, 1), Bytes{10});
    EXPECT_TRUE(missed.isEmpty());
    EXPECT_EQ(texts.last(), QStringLiteral("Write Successful"));
    EXPECT_FALSE(c().isVisible());
    expectCleanProtocol();
}

TEST_F(CommWindow, TheStopBoxEndsAReadOfASilentRadioAtOnceAndAFailureStaysInView) {
    sim.addFault({radiosim::FaultKind::Silence, radiosim::AnyCommand, -1, 0, -1});
    fillDistinct();
    const FlashImage before = gbytFlashDat;
    QElapsedTimer sinceStop;
    QTimer::singleShot(300, &receiver, [&] {
        c().chkStopCom->setChecked(true);
        sinceStop.start();
    });
    c().cmdRead->click();
    ASSERT_TRUE(sinceStop.isValid()) << "the read ended before the stop box was ticked";
    EXPECT_LT(sinceStop.elapsed(), 1000);
    EXPECT_TRUE(gblnComErr);
    EXPECT_TRUE(gbytFlashDat == before);
    EXPECT_TRUE(c().isVisible()) << "a failure keeps the window";
    EXPECT_EQ(c().lblComStatus->text(), QStringLiteral("Communication failed"));
    EXPECT_TRUE(c().cmdRead->isEnabled());
    EXPECT_FALSE(c().chkStopCom->isChecked());
    EXPECT_FALSE(gblnStopCom);
    EXPECT_FALSE(gblnCommunBusy);

    // Closed by the user and shown again for the next try, the window starts with an empty status line.
    c().close();
    c().show();
    EXPECT_EQ(c().lblComStatus->text(), QString());
}

TEST_F(CommWindow, ARadioPulledOffInTheMiddleOfAReadIsSaidToBeDisconnectedInBothWindows) {
    fillDistinct();
    const FlashImage before = gbytFlashDat;
    const test::LogCapture log("kr.commport");
    // The cable comes out while the pages come in.
    std::thread pull([this] {
        sim.waitFor([this] { return sim.received(radiosim::ReadDataPage) >= 2; }, std::chrono::seconds(30));
        sim.stop();
    });
    QElapsedTimer took;
    took.start();
    c().cmdRead->click();
    pull.join();
    EXPECT_LT(took.elapsed(), 15000);
    EXPECT_TRUE(gblnComErr);
    EXPECT_TRUE(gbytFlashDat == before);
    const QString reason =
        QStringLiteral("The cable or adapter was disconnected (%1). Plug it in again and retry.")
            .arg(QString::fromStdString(sim.path()));
    for (QLabel* status : {c().lblComStatus, frmMain().lblComStatus})
        EXPECT_EQ(status->text(), QStringLiteral("Read Failed"));
    for (QLabel* line : {c().lblComReason, frmMain().lblComReason}) {
        EXPECT_EQ(line->text(), reason);
        EXPECT_TRUE(line->isVisibleTo(line->window()));
    }
    // The debug log names the hang-up, not the stale error number the serial library reports with it.
    ASSERT_FALSE(log.messages().isEmpty());
    EXPECT_TRUE(log.messages()[0].contains(QStringLiteral("hang-up (POLLHUP)")))
        << log.messages()[0].toStdString();

    // The reason lasts as long as its failure text: the raw window's next status text, and the
    // communication window shown again for the next try, take it away.
    modCommun::ShowComStatus(QStringLiteral("Try To Read....."));
    EXPECT_FALSE(frmMain().lblComReason->isVisibleTo(&frmMain()));
    EXPECT_EQ(c().lblComReason->text(), QString());
    c().close();
    c().show();
    EXPECT_FALSE(c().lblComReason->isVisibleTo(&c()));
}

TEST_F(CommWindow, APortPathThatIsNoSerialDeviceIsNamedUnderTheFailureText) {
    writeFile(QStringLiteral("radio.txt"), "");
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("PortMap"), QString::number(kSimPort),
                                                    path(QStringLiteral("radio.txt")),
                                                    path(QStringLiteral("torvash.def"))));
    int dialogs = 0;
    Dialogs::setModalHandler([&](QDialog&) {
        ++dialogs;
        return static_cast<int>(QDialog::Rejected);
    });
    c().cmdRead->click();
    Dialogs::setModalHandler([](QDialog&) { return 0; });
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(sim.received(radiosim::AnyCommand), 0);
    const QString reason =
        QStringLiteral("%1 is not a serial device. Correct port %2 in section [PortMap] of "
                       "torvash.def (for example %2=/dev/ttyUSB0).")
            .arg(path(QStringLiteral("radio.txt")))
            .arg(kSimPort);
    EXPECT_EQ(c().lblComStatus->text(), QStringLiteral("Communication failed"));
    EXPECT_EQ(c().lblComReason->text(), reason);
    EXPECT_EQ(frmMain().lblComReason->text(), reason);
}

TEST_F(CommWindow, ARefusedRadioIsAFailureNeverASuccess) {
    sim.setModelTag({1, 2, 3, 4, 5, 6});
    sim.setStampByte2(0x30);
    dialogs().queueAnswer(Dialogs::vbOK);
    c().cmdRead->click();
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(c().isVisible());
    EXPECT_EQ(c().lblComStatus->text(), gstrSoftFace[69]);
    EXPECT_EQ(sim.received(radiosim::ReadDataPage), 0);
}

TEST_F(CommWindow, TheAutomaticUpdateBoxFollowsItsSettingsKey) {
    EXPECT_FALSE(c().chkAutoUpdate->isChecked()) << "the settings file says \"0\"";
    c().chkAutoUpdate->click();
    EXPECT_TRUE(gblnAutoUpdate);
    EXPECT_EQ(settings::readText(settings::Update), QStringLiteral("1"));
    c().chkAutoUpdate->click();
    EXPECT_FALSE(gblnAutoUpdate);
    EXPECT_EQ(settings::readText(settings::Update), QStringLiteral("0"));

    c().chkAutoUpdate->hide();
    c().fraOne_DblClick();
    EXPECT_TRUE(c().chkAutoUpdate->isVisibleTo(&c()));
}

TEST_F(CommWindow, ItDoesNotCloseWhileItsTransferRuns) {
    gblnCommunBusy = true;
    c().close();
    c().reject();
    EXPECT_TRUE(c().isVisible());
    EXPECT_FALSE(unload<FrmCommun>());
    gblnCommunBusy = false;
    c().close();
    EXPECT_FALSE(c().isVisible());
}

} // namespace
