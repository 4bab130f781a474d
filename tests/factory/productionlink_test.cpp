// The production window against the simulated radio, through the real serial control: its read and write
// buttons, online power adjust, the raw memory window behind "F" reading the radio, batch writing of a
// loaded production file with its stop box, and the virtual keypad's frames.

#include "FactoryWindowFixture.h"
#include "TransferFixture.h"

#include "chdata/BcdFre.h"
#include "chdata/DatFile.h"
#include "chdata/DataAreaPayload.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "factory/AdjDatMap.h"
#include "factory/AdjModeSettings.h"
#include "factory/FactoryGates.h"
#include "factory/FrmAdjMode.h"
#include "factory/FrmInputCode.h"
#include "factory/FrmVitualKey.h"
#include "link/FrmMain.h"
#include "link/LinkNotifier.h"
#include "link/LinkStart.h"
#include "link/LinkTexts.h"
#include "link/modCommun.h"
#include "platform/IniFile.h"
#include "platform/WidgetDialogs.h"
#include "platform/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <random>

#include <gtest/gtest.h>

namespace {

using radiosim::Bytes;

// setCurrentIndex does not emit activated, so it is emitted by hand, and handlers connected to it
// run as they would for a user's pick.
void choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

class ProductionLink : public test::TransferTest {
protected:
    // Base setup runs first, then the factory state is reset and the port is written to the
    // profile before any window opens.
    void SetUp() override {
        TransferTest::SetUp();
        test::resetFactoryState();
        const QString file = path(QStringLiteral("torvash.def"));
        // The simulated radio is the port in use.
        ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Config"), QStringLiteral("COM"),
                                                        QString::number(kSimPort), file));
        // The default answer fails the test on any prompt. Tests that expect a prompt install
        // their own answer with the same counter.
        test::answerPrompts([](FrmInputCode&) { ADD_FAILURE() << "the access-code prompt was not expected"; },
                            &prompts);
    }
    void TearDown() override {
        // Clears the stop flag so it does not carry over into the next test.
        gblnStopCom = false;
        unloadAllForms();
        // Runs pending deferred deletions, so closed windows are really gone before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Restores the default handler: any modal dialog the test did not plan for fails the test
        // and is answered with 0.
        Dialogs::setModalHandler([](QDialog&) {
            ADD_FAILURE() << "a modal window was shown without a handler set by the test";
            return 0;
        });
        // The factory state is reset after the forms are unloaded and before the base TearDown,
        // the reverse of SetUp's order.
        test::resetFactoryState();
        TransferTest::TearDown();
    }
    // The power-adjust frames the radio received, as it understood them.
    QStringList powerFrames() const { return framesReceived().filter(QStringLiteral("power adjust")); }

    // Writing chosen and the batch on at a short interval; the test calls the ticks.
    static FrmAdjMode& batchOn() {
        FrmAdjMode& w = frmAdjMode();
        // optRwSort[3] chooses writing. TicksWriteOnlyWhileWritingIsChosen shows that a tick
        // writes only with this choice.
        w.optRwSort[3]->click();
        w.txtWrInterval->setText(QStringLiteral("10"));
        w.chkAutoWr->setChecked(true);
        // Ticking chkAutoWr starts tmrAutoWr at the interval typed, 10 ms here.
        EXPECT_TRUE(w.tmrAutoWr.isActive());
        EXPECT_EQ(w.tmrAutoWr.interval(), 10);
        return w;
    }
    // Fills the radio's data pages with a pattern no write of these tests sends.
    void clearRadioDataPages() {
        // Pages 50 to 62, 13 pages in all, take 0x5A. This covers every page a production write
        // sends, so a later match with the expected bytes proves the write reached each byte.
        // Clearing the log leaves only the next write to be counted.
        sim.writeFlash(50 * kFlashPageSize, Bytes(13 * kFlashPageSize, 0x5A));
        sim.clearLog();
    }
    // The pages a production read or write moves: 50 to 59 and 62.
    std::vector<int> productionPages() const { return test::pages(50, 59, {62}); }

    // Counts the prompts shown; SetUp and the tests pass it to answerPrompts.
    int prompts = 0;
};

TEST_F(ProductionLink, APowerEditRewritesTheSumAndOnlineAdjustSendsExactlyThatEntry) {
    FrmAdjMode& w = frmAdjMode();
    // Box 14 maps to byte 0xF800 + 14 = 0xF80E.
    choose(w.cboPwrAdj[14], 12);
    EXPECT_EQ(gbytFlashDat[0xF80E], 12);
    // The table sum is stored little-endian, with the low byte at 0xF833 and the high byte at
    // 0xF834.
    EXPECT_EQ(gbytFlashDat[0xF833] | gbytFlashDat[0xF834] << 8, adjdat::PowerTableSum(gbytFlashDat));
    EXPECT_EQ(sim.received(radiosim::AnyCommand), 0) << "nothing is sent without online adjust";

    w.chkOnlineAdj->setChecked(true);
    struct Case {
        int list;
        int level;
        const char* frame;
    };
    // Box 0 has a frame of its own. Every other box, including box 50 at 0xF832, shares one frame,
    // and level 255 tests the top of the byte.
    const Case cases[] = {
        {14, 13, "power adjust, other box, level 13"},
        {0, 5, "power adjust, first box, level 5"},
        {50, 255, "power adjust, other box, level 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        sim.clearLog();
        choose(w.cboPwrAdj[c.list], c.level);
        EXPECT_FALSE(gblnComErr) << sim.describeLog();
        EXPECT_EQ(gbytFlashDat[0xF800 + c.list], c.level);
        // Each choice sends exactly one power frame, carrying that box's new level.
        EXPECT_EQ(powerFrames(), QStringList{QString::fromLatin1(c.frame)});
        // The box is usable again once its exchange ends.
        EXPECT_TRUE(w.cboPwrAdj[c.list]->isEnabled());
        expectCleanProtocol();
    }

    // A refresh stores and sums, and sends nothing.
    sim.clearLog();
    // With gblnTm set, flashEdited refreshes the boxes from the image, so box 1 takes the 99
    // stored at 0xF801.
    gblnTm = true;
    gbytFlashDat[0xF801] = 99;
    emit LinkNotifier::instance().flashEdited();
    EXPECT_EQ(w.cboPwrAdj[1]->currentIndex(), 99);
    EXPECT_EQ(gbytFlashDat[0xF833] | gbytFlashDat[0xF834] << 8, adjdat::PowerTableSum(gbytFlashDat));
    // Even with online adjust on, a refresh sends no frame.
    EXPECT_EQ(sim.received(radiosim::AnyCommand), 0);
}

TEST_F(ProductionLink, TheWindowStaysWhileItsExchangeRuns) {
    FrmAdjMode& w = frmAdjMode();
    w.show();
    w.chkOnlineAdj->setChecked(true);
    QObject receiver;
    int attempts = 0;
    // Every status report during the exchange tries to close the window in the middle of it.
    QObject::connect(&LinkNotifier::instance(), &LinkNotifier::comStatus, &receiver,
                     [&](const QString&, int) {
                         ++attempts;
                         w.close();
                     });
    choose(w.cboPwrAdj[20], 30);
    // Flushed so that any deferred deletion caused by the close attempts would already have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_GT(attempts, 0);
    // The window survived every attempt, and its single frame was still sent.
    ASSERT_TRUE(isLoaded<FrmAdjMode>());
    EXPECT_TRUE(w.cboPwrAdj[20]->isEnabled());
    EXPECT_EQ(powerFrames().size(), 1);
    // Once the window is idle, a close unloads it.
    w.close();
    EXPECT_FALSE(isLoaded<FrmAdjMode>());
}

TEST_F(ProductionLink, ReadAndWriteButtonsMoveTheProductionPages) {
    fillDistinct();
    FrmAdjMode& w = frmAdjMode();
    // optRwSort[2] chooses reading.
    w.optRwSort[2]->click();
    w.cmdRead->click();
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(pagesRead(), test::pages(50, 59, {62}));
    // After the read, page 62 of the image matches the radio's page.
    EXPECT_EQ(imagePage(62), sim.flash(62 * kFlashPageSize, kFlashPageSize));

    // Flips every bit of one byte so the image differs from the radio before the write.
    gbytFlashDat[0xF810] ^= 0xFF;
    sim.clearLog();
    w.optRwSort[3]->click();
    w.cmdWrite->click();
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    // Writing sends the same pages, and afterwards the radio's page 62 matches the edited image.
    EXPECT_EQ(sim.pagesWritten(), test::pages(50, 59, {62}));
    EXPECT_EQ(sim.flash(62 * kFlashPageSize, kFlashPageSize), imagePage(62));
    expectCleanProtocol();
}

TEST_F(ProductionLink, TheRawMemoryWindowBehindItsCodeReadsTheRadio) {
    fillDistinct();
    FrmAdjMode& w = frmAdjMode();
    w.show();
    // The first answer is the production code, which the F button refuses.
    test::answerPrompts([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("58302946")); },
                        &prompts);
    w.cmdFlash->click();
    EXPECT_FALSE(isLoaded<FrmMain>() && frmMain().isVisible()) << "the production code does not open it";

    test::answerPrompts(
        [](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("89127163lwiqv")); }, &prompts);
    w.cmdFlash->click();
    ASSERT_TRUE(isLoaded<FrmMain>());
    FrmMain& raw = frmMain();
    EXPECT_TRUE(raw.isVisible());
    EXPECT_EQ(prompts, 2);

    sim.clearLog();
    // The all button toggles. If the first click ticked the boxes, a second click unticks them, so
    // every box ends unticked whichever state it started in.
    raw.cmdFlashPageAll->click();
    if (raw.chkFlashPage[0]->isChecked())
        raw.cmdFlashPageAll->click();
    for (int p = 0; p < kFlashPageCount; ++p)
        ASSERT_FALSE(raw.chkFlashPage[p]->isChecked()) << p;
    // Only page 58 is ticked, so the read fetches that page alone.
    raw.chkFlashPage[58]->click();
    raw.cmdReadFlash->click();
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(pagesRead(), std::vector<int>{58});
    EXPECT_EQ(imagePage(58), sim.flash(58 * kFlashPageSize, kFlashPageSize));
    expectCleanProtocol();
}

// --- Batch writing ---

// The channel editor shows the loaded file, but its display's corrections of out-of-range settings and band
// limits stay out of what the batch sends.
TEST_F(ProductionLink, TheBatchWritesTheLoadedProductionFileIntoRadioAfterRadio) {
    // The production file of a line: the data area of an image unlike anything the radio holds, with
    // settings bytes out of their ranges and band limits off the raster.
    fillDistinct();
    // A fixed seed gives the same bytes on every run.
    std::mt19937 random(26);
    for (int a = 0xE000; a <= 0xEFFF; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>(random());
    // Each limit ends in 123, off the band raster. They are written as BCD at 0xE700, 0xE704,
    // 0xE708 and 0xE70C, 16 bytes in all.
    const int32_t limits[] = {14000123, 17000123, 41000123, 46000123};
    for (int i = 0; i < 4; ++i)
        modChMem::WriteBcdFre(gbytFlashDat, 0xE700 + 4 * i, limits[i]);
    // The assertion requires CreateProductionFolders to return an empty result; the file goes into
    // the fourth folder.
    ASSERT_TRUE(adjmode::CreateProductionFolders().isEmpty());
    const QString file = QDir(adjmode::ProductionFolders()[3]).filePath(QStringLiteral("line.Dat5i1"));
    ASSERT_TRUE(modAdjMode::IicDatToDatFile(file).ok());
    // A snapshot of the data area as saved to the file, taken before the image is zeroed, so the
    // batch can only get its bytes from the file.
    const dataarea::Payload inFile = dataarea::payloadFromImage(gbytFlashDat);
    gbytFlashDat.fill(0);
    // What each write sends: the file, with the band limits copied to their second place.
    FlashImage expected{};
    dataarea::payloadToImage(inFile, expected);
    // The batch sends the 16 limit bytes at 0xE700 a second time, at 0xE960.
    std::copy_n(expected.begin() + 0xE700, 16, expected.begin() + 0xE960);

    frmChMem().InitChMem();
    test::answerPrompts([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("58302946")); },
                        &prompts);
    factorygates::RunWindowGate(accessgate::Gate::ChMemProduction, nullptr);
    ASSERT_TRUE(isLoaded<FrmAdjMode>());
    FrmAdjMode& w = frmAdjMode();
    ASSERT_TRUE(w.isVisible());
    // Queues the path the next open-file dialog returns, so cmdReadDat loads this file without a
    // user.
    dialogs().queueOpenFile(file);
    w.cmdReadDat->click();
    ASSERT_EQ(w.lblFileName->text(), file);
    // The editor shows the first limit, 14000123, corrected to 140.00000, which shows its display
    // did run on the loaded data.
    EXPECT_EQ(frmChMem().txtFreBand[0]->text(), QStringLiteral("140.00000"));
    batchOn();

    for (int radio = 1; radio <= 6; ++radio) {
        SCOPED_TRACE(radio);
        // Each round stands for a new radio on the cable, so its pages are overwritten with 0x5A
        // first.
        clearRadioDataPages();
        w.tmrAutoWr_Timer();
        EXPECT_FALSE(gblnComErr) << sim.describeLog();
        // Every round writes the same pages, and both the radio and the image then hold the file's
        // bytes unchanged.
        EXPECT_EQ(sim.pagesWritten(), productionPages());
        for (int page : productionPages()) {
            const Bytes sent(expected.begin() + page * kFlashPageSize,
                             expected.begin() + (page + 1) * kFlashPageSize);
            EXPECT_EQ(sim.flash(page * kFlashPageSize, kFlashPageSize), sent) << "page " << page;
            EXPECT_EQ(imagePage(page), sent) << "page " << page;
        }
        // The success counter reaches the round number, from 1 to 6.
        EXPECT_EQ(w.txtWrRightCnt->text(), QString::number(radio));
        expectCleanProtocol();
    }
    // Six writes leave the batch running.
    EXPECT_TRUE(w.tmrAutoWr.isActive());

    // A display that stores would have changed the pages.
    modChMem::SoftDisplay();
    for (int page : {56, 57, 59})
        EXPECT_NE(imagePage(page), Bytes(expected.begin() + page * kFlashPageSize,
                                         expected.begin() + (page + 1) * kFlashPageSize))
            << "page " << page;
}

TEST_F(ProductionLink, TicksWriteOnlyWhileWritingIsChosen) {
    fillDistinct();
    FrmAdjMode& w = frmAdjMode();
    w.txtWrInterval->setText(QStringLiteral("10"));
    w.chkAutoWr->setChecked(true);
    // The interval and box are set but no choice is made, so a tick sends nothing.
    w.tmrAutoWr_Timer();
    EXPECT_EQ(sim.received(radiosim::AnyCommand), 0) << "no choice made";
    w.optRwSort[2]->click();
    w.tmrAutoWr_Timer();
    EXPECT_EQ(sim.received(radiosim::AnyCommand), 0) << "reading chosen";
    EXPECT_EQ(pagesRead(), std::vector<int>{});

    // Only with writing chosen does a tick move the production pages and count a success.
    w.optRwSort[3]->click();
    w.tmrAutoWr_Timer();
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(sim.pagesWritten(), productionPages());
    EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("1"));
    expectCleanProtocol();
}

TEST_F(ProductionLink, TheStopBoxEndsABatchWriteAtOnceAndNothingElseStartsMeanwhile) {
    fillDistinct();
    FrmAdjMode& w = batchOn();
    w.show();
    FrmVitualKey& keys = frmVitualKey();
    clearRadioDataPages();

    // Halfway through the write the user tries every way to start another run, then ticks the stop box. A
    // user's action reaches the window while the link waits for a reply.
    bool tried = false;
    QElapsedTimer sinceStop;
    QObject receiver;
    QObject::connect(&LinkNotifier::instance(), &LinkNotifier::comStatus, &receiver,
                     [&](const QString&, int) {
                         // Acts once, at the first status report at or past 50 percent.
                         if (tried || gintComPercent < 50)
                             return;
                         tried = true;
                         // Deferred through a zero-length timer, so the actions arrive through the
                         // event loop the link runs while it waits, as a user's would.
                         QTimer::singleShot(0, &receiver, [&] {
                             EXPECT_FALSE(w.cmdWrite->isEnabled());
                             EXPECT_FALSE(w.cmdReadDat->isEnabled());
                             EXPECT_FALSE(keys.isEnabled());
                             // Calling the handlers directly bypasses the disabled widgets. The
                             // checks after the run show that none of them started anything.
                             w.tmrAutoWr_Timer();
                             w.cmdWrite_Click();
                             keys.cmdKeyMa_Click(3);
                             // Ticks the stop box; the timer measures how long the run takes to
                             // end after it.
                             w.chkExitTryCom->setChecked(true);
                             sinceStop.start();
                         });
                     });
    w.tmrAutoWr_Timer();
    // Fails if the stop was never reached during the write.
    ASSERT_TRUE(sinceStop.isValid());
    const qint64 stopped = sinceStop.elapsed();
    EXPECT_TRUE(gblnComErr);
    // Well within the shortest reply budget: 250 ticks of at least 5 ms.
    EXPECT_LT(stopped, 1250);
    EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("0"));
    // The write ended part-way, so not every production page was written.
    EXPECT_NE(sim.pagesWritten(), productionPages());
    // One connect only, and no key frame.
    EXPECT_EQ(framesReceived().filter(QStringLiteral("read external RAM 0x02F6")).size(), 1)
        << sim.describeLog();
    // No keypad frame reached the radio.
    EXPECT_TRUE(framesReceived().filter(QStringLiteral("keypad")).isEmpty());
    EXPECT_TRUE(w.cmdWrite->isEnabled());
    EXPECT_TRUE(keys.isEnabled());

    // The request stays until the box is unticked: the next tick fails at once, then the batch goes on.
    EXPECT_TRUE(sim.settle());
    clearRadioDataPages();
    // With the box still ticked, the tick fails before sending any command.
    w.tmrAutoWr_Timer();
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(sim.received(radiosim::AnyCommand), 0);
    w.chkExitTryCom->setChecked(false);
    EXPECT_TRUE(sim.settle());
    clearRadioDataPages();
    // Once the box is unticked, the next tick writes every production page and counts the first
    // success.
    w.tmrAutoWr_Timer();
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(sim.pagesWritten(), productionPages());
    EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("1"));
}

TEST_F(ProductionLink, AModelCodeOutsideTheCatalogueFailsOneBatchWriteAndTheBatchGoesOn) {
    fillDistinct();
    gblnAutoUpdate = true;
    FrmAdjMode& w = batchOn();
    // The model code is read from external RAM at kStampAddr + 9, and 99 is outside the catalogue.
    sim.writeExtRam(radiosim::kStampAddr + 9, {99});
    // Cleared so that the last status shown comes from this tick.
    shown.statuses.clear();
    w.tmrAutoWr_Timer();
    EXPECT_TRUE(gblnComErr);
    // The tick fails before writing any page.
    EXPECT_TRUE(sim.pagesWritten().empty());
    ASSERT_FALSE(shown.statuses.isEmpty());
    EXPECT_EQ(shown.statuses.last(), linktext::modelNotInCatalogue(99));
    EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("0"));
    // The failure does not stop the batch timer.
    EXPECT_TRUE(w.tmrAutoWr.isActive());

    // The next radio on the cable is one of the catalogue's models.
    sim.writeExtRam(radiosim::kStampAddr + 9, {102});
    clearRadioDataPages();
    w.tmrAutoWr_Timer();
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(sim.pagesWritten(), productionPages());
    EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("1"));
    expectCleanProtocol();
}

// --- Virtual keypad ---

TEST_F(ProductionLink, EveryKeyOfTheKeypadSendsItsFrame) {
    FrmVitualKey& w = frmVitualKey();
    w.show();
    QList<bool> enabledWhileSending;
    QObject receiver;
    // Records the keypad's enabled state at every settings report during a send.
    QObject::connect(&LinkNotifier::instance(), &LinkNotifier::settingsShown, &receiver,
                     [&](const QString&) { enabledWhileSending.append(w.isEnabled()); });
    // Each key is one session: a hello frame, the key frame and a closing frame.
    const auto session = [](const QString& key) {
        return QStringList{QStringLiteral("hello"), key, QStringLiteral("closing frame")};
    };

    // Codes for the three side keys, first with their box unticked, then ticked.
    const char* const sideCodes[3][2] = {{"01", "02"}, {"04", "08"}, {"10", "20"}};
    for (int i = 0; i < 3; ++i)
        for (int ticked = 0; ticked < 2; ++ticked) {
            SCOPED_TRACE(std::to_string(i) + (ticked ? " ticked" : ""));
            w.chkKeyPf[i]->setChecked(ticked != 0);
            sim.clearLog();
            w.cmdKeyPf[i]->click();
            EXPECT_FALSE(gblnComErr) << sim.describeLog();
            EXPECT_EQ(framesReceived(),
                      session(QStringLiteral("function key ") + QString::fromLatin1(sideCodes[i][ticked])));
            expectCleanProtocol();
        }
    // The 18 main keys; key i sends the frame "keypad key i".
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        sim.clearLog();
        w.cmdKeyMa[i]->click();
        EXPECT_FALSE(gblnComErr) << sim.describeLog();
        EXPECT_EQ(framesReceived(), session(QStringLiteral("keypad key %1").arg(i)));
        expectCleanProtocol();
    }
    ASSERT_FALSE(enabledWhileSending.isEmpty());
    // The keypad was disabled at every report and is enabled again once done.
    EXPECT_FALSE(enabledWhileSending.contains(true));
    EXPECT_TRUE(w.isEnabled());

    // A key the radio never acknowledges: the attempts run out, and the keypad is usable again.
    sim.addFault({radiosim::FaultKind::WrongAck, radiosim::Special, -1, 0, -1});
    sim.clearLog();
    w.cmdKeyMa[5]->click();
    EXPECT_TRUE(gblnComErr);
    EXPECT_TRUE(w.isEnabled());
    // With the fault in place, key 5 is retried, so more than one key 5 frame reaches the radio
    // before it gives up.
    EXPECT_GT(framesReceived().filter(QStringLiteral("keypad key 5")).size(), 1);
}

} // namespace
