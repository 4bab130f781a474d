// The read and write sequences and the flash-page transfers under them, through the real serial control
// against the simulated radio: which pages move, what lands in the image and in the radio, the finish and
// closing frames, and the retries of a page that comes back damaged.

#include "TransferFixture.h"

#include "common/mdimoduMain.h"
#include "link/AdjModeSequences.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace modCommun;
using radiosim::Bytes;
using radiosim::Fault;
using radiosim::FaultKind;

// Fixture over the simulated radio; `sim`, `shown` and the frame and page helpers come from
// TransferTest.
class Sequences : public test::TransferTest {
protected:
    // Counts the Special commands the radio received; the tests use a count of 0 to show that no
    // closing frame was sent.
    long specialFrames() const {
        const auto commands = commandsReceived();
        return std::count(commands.begin(), commands.end(), radiosim::Special);
    }
};

// Each case runs a full read through the window entry point; the page set depends on
// gblnChDatMode: 50 to 57 and 59 in one case, 50 to 59 and 62 in the other.
TEST_F(Sequences, AReadMovesItsPageSetIntoTheImageAndLeavesEveryOtherPage) {
    struct Case {
        const char* name;
        bool chDatMode;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {"communication window", true, test::pages(50, 57, {59})},
        {"production window", false, test::pages(50, 59, {62})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearLog();
        shown = {};
        fillDistinct();
        // Taken after filling, so pages the read must not touch can be compared byte for byte
        // afterwards.
        const FlashImage before = gbytFlashDat;
        gblnChDatMode = c.chDatMode;

        EXPECT_TRUE(frmAdjModeLink::cmdRead_Click());
        EXPECT_FALSE(gblnComErr) << sim.describeLog();
        EXPECT_EQ(pagesRead(), c.pages);
        // A read page must equal the radio's flash, and any other page must keep its bytes from
        // before.
        for (int p = 0; p < kFlashPageCount; ++p) {
            const bool read = std::find(c.pages.begin(), c.pages.end(), p) != c.pages.end();
            const Bytes expected =
                read ? sim.flash(p * kFlashPageSize, kFlashPageSize)
                     : Bytes(before.begin() + p * kFlashPageSize, before.begin() + (p + 1) * kFlashPageSize);
            EXPECT_EQ(imagePage(p), expected) << "page " << p;
        }
        // Afterwards the selection is exactly the page set of the read, whatever was selected
        // before.
        for (int p = 0; p < kFlashPageCount; ++p)
            EXPECT_EQ(gblnFlashPageSel[p], std::find(c.pages.begin(), c.pages.end(), p) != c.pages.end());

        // Connect, the wake in flash-read mode and the pages, then the closing exchange.
        const QStringList frames = framesReceived();
        ASSERT_GE(frames.size(), 4);
        EXPECT_EQ(frames.mid(frames.size() - 2), (QStringList{"hello", "closing frame"}));
        EXPECT_EQ(frames[5], "hello");
        EXPECT_EQ(frames[6], "mode select: flash read");
        EXPECT_EQ(shown.statuses.last(), "Communication success");
        EXPECT_TRUE(shown.statuses.contains("Read Successful"));
        // The wake and every page count towards the progress.
        const int base = 1 + static_cast<int>(c.pages.size());
        EXPECT_TRUE(shown.statuses.contains(QStringLiteral("Reading...%1 %").arg(qRound(100.0 / base))));
        EXPECT_TRUE(shown.statuses.contains("Reading...100 %"));
        // The simulated radio is back at rest, so the closing exchange was completed.
        EXPECT_EQ(sim.state(), radiosim::State::Idle);
        expectCleanProtocol();
    }
}

TEST_F(Sequences, AWriteMakesTheRadiosPagesEqualToTheImage) {
    struct Case {
        const char* name;
        bool chDatMode;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {"communication window", true, test::pages(50, 57, {59})},
        {"production window", false, test::pages(50, 59, {62})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearLog();
        shown = {};
        fillDistinct();
        // The radio's own contents before the write, to check that unselected pages stay as they
        // were.
        const Bytes radioBefore = sim.flash(0, kFlashSize);
        gblnChDatMode = c.chDatMode;

        EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
        EXPECT_FALSE(gblnComErr) << sim.describeLog();
        // The band limits went to their second place before anything else.
        EXPECT_TRUE(std::equal(gbytFlashDat.begin() + 0xE700, gbytFlashDat.begin() + 0xE710,
                               gbytFlashDat.begin() + 0xE960));
        // The write must send exactly the page set of the case, in this order.
        EXPECT_EQ(sim.pagesWritten(), c.pages);
        for (int p = 0; p < kFlashPageCount; ++p) {
            const bool written = std::find(c.pages.begin(), c.pages.end(), p) != c.pages.end();
            const Bytes expected = written ? imagePage(p)
                                           : Bytes(radioBefore.begin() + p * kFlashPageSize,
                                                   radioBefore.begin() + (p + 1) * kFlashPageSize);
            EXPECT_EQ(sim.flash(p * kFlashPageSize, kFlashPageSize), expected) << "page " << p;
        }
        // Data pages only: a hello, then the finish of other pages.
        const QStringList frames = framesReceived();
        EXPECT_EQ(frames.mid(frames.size() - 2), (QStringList{"hello", "finish after other pages"}));
        EXPECT_EQ(shown.statuses.last(), "Write Successful");
        // The wake, the finish and each page count as steps: 9 pages give a base of 11 and a first
        // step of qRound(9.09) = 9 %; 11 pages give 13 and 8 %.
        const int base = 2 + static_cast<int>(c.pages.size());
        EXPECT_TRUE(shown.statuses.contains(QStringLiteral("Writing...%1 %").arg(qRound(100.0 / base))));
        EXPECT_TRUE(shown.statuses.contains("Writing...100 %"));
        expectCleanProtocol();
    }
}

// Two writes of the same image in communication window mode, 9 pages each.
TEST_F(Sequences, EveryPageTravelsWithAKeyOfItsOwn) {
    gblnChDatMode = true;
    fillDistinct();
    EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
    EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
    ASSERT_FALSE(gblnComErr);
    // 18 page frames: the keys are drawn afresh for each, so they cannot all be one.
    QStringList keys;
    std::vector<Bytes> page50;
    for (const auto& f : sim.log()) {
        const QString note = QString::fromStdString(f.note);
        if (f.direction != radiosim::LoggedFrame::FromProgram || !note.startsWith("write page"))
            continue;
        // The key is the text after the first "key " in the frame's note.
        keys.append(note.section("key ", 1));
        if (note.startsWith("write page 50,"))
            page50.push_back(f.bytes);
    }
    ASSERT_EQ(keys.size(), 18);
    keys.removeDuplicates();
    EXPECT_GT(keys.size(), 1);
    ASSERT_EQ(page50.size(), 2u);
    // The frames are compared only when they differ at byte 1031.
    if (page50[0][1031] != page50[1][1031]) { // another key, other scrambled bytes, the same plain page
        EXPECT_NE(page50[0], page50[1]);
    }
    expectCleanProtocol();
}

// The fault is added without a count, and the page set still reads through after one retry.
TEST_F(Sequences, APageDamagedOnTheFirstPassCostsOneAttemptFromTheWake) {
    fillDistinct();
    gblnChDatMode = true;
    // A single damaged reply to page 53 makes the link start the whole pass again from the wake,
    // not just page 53.
    sim.addFault({.kind = FaultKind::CorruptData, .command = radiosim::ReadDataPage, .page = 53});

    EXPECT_TRUE(frmAdjModeLink::cmdRead_Click());
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    for (int p : test::pages(50, 57, {59}))
        EXPECT_EQ(imagePage(p), sim.flash(p * kFlashPageSize, kFlashPageSize)) << "page " << p;

    // The damaged page 53, then the whole pass again from the wake.
    const QStringList frames = framesReceived();
    // The first match is the damaged read, since the repeat of page 53 comes later in the log.
    const qsizetype damaged = frames.indexOf(QRegularExpression("read page 53,.*"));
    ASSERT_GE(damaged, 0);
    EXPECT_EQ(frames.mid(damaged + 1, 2), (QStringList{"hello", "mode select: flash read"}));
    EXPECT_TRUE(frames[damaged + 3].startsWith("read page 50,"));
    EXPECT_EQ(pagesRead(), (std::vector<int>{50, 51, 52, 53, 50, 51, 52, 53, 54, 55, 56, 57, 59}));
    EXPECT_EQ(frames.mid(frames.size() - 2), (QStringList{"hello", "closing frame"}));
    expectCleanProtocol();
}

TEST_F(Sequences, AReadThatKeepsFailingLeavesTheImageAndSendsNoClosingFrame) {
    struct Case {
        const char* name;
        Fault fault;
    };
    // times = -1 keeps the fault on every attempt; the cases hit the first page (50), a middle
    // page (55) and the last page (59).
    const Case cases[] = {
        {"damaged data",
         {.kind = FaultKind::CorruptData, .command = radiosim::ReadDataPage, .page = 55, .times = -1}},
        {"wrong sum",
         {.kind = FaultKind::WrongSum, .command = radiosim::ReadDataPage, .page = 59, .times = -1}},
        {"wrong echo",
         {.kind = FaultKind::WrongEcho, .command = radiosim::ReadDataPage, .page = 50, .times = -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearLog();
        sim.clearFaults();
        sim.addFault(c.fault);
        shown = {};
        fillDistinct();
        const FlashImage before = gbytFlashDat;
        gblnChDatMode = true;

        EXPECT_TRUE(frmAdjModeLink::cmdRead_Click());
        EXPECT_TRUE(gblnComErr);
        // The read stops after 25 attempts, with one flash-read wake for each.
        EXPECT_EQ(gintComTry, 25);
        EXPECT_TRUE(gbytFlashDat == before); // not even the pages read before the bad one
        EXPECT_EQ(shown.statuses.last(), "Read Failed");
        EXPECT_TRUE(shown.statuses.contains("Try To Read..... 25"));
        EXPECT_FALSE(shown.statuses.contains("Try To Read..... 5"));
        EXPECT_EQ(specialFrames(), 0);
        EXPECT_EQ(framesReceived().count("mode select: flash read"), 25);
        // After the failure the controls are back at rest: the stop box is hidden, reading is
        // enabled again, the link is not busy and the port is closed.
        EXPECT_FALSE(gLinkControls.rawStopVisible);
        EXPECT_TRUE(gLinkControls.readFlashEnabled);
        EXPECT_FALSE(gblnComBusy);
        EXPECT_FALSE(comCommun().portOpen());
        expectCleanProtocol();
    }
}

TEST_F(Sequences, AReadWhoseClosingFrameIsNeverTakenFailsAndLeavesTheImage) {
    fillDistinct();
    const FlashImage before = gbytFlashDat;
    gblnChDatMode = true;
    // Every page reads correctly, but the Special command that carries the closing frame is never
    // acknowledged.
    sim.addFault({.kind = FaultKind::WrongAck, .command = radiosim::Special, .times = -1});

    EXPECT_TRUE(frmAdjModeLink::cmdRead_Click());
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(pagesRead(), test::pages(50, 57, {59})); // the pages came, all of them
    EXPECT_TRUE(gbytFlashDat == before);               // but a failed read shows nothing, so keeps nothing
    EXPECT_TRUE(shown.statuses.contains("Read Successful"));
    EXPECT_EQ(shown.statuses.last(), "Communication failed");
    // The closing frame is retried on each of the 25 attempts before "Communication failed" is
    // shown.
    EXPECT_EQ(framesReceived().count("closing frame"), 25);
    expectCleanProtocol();
}

TEST_F(Sequences, TheRawWindowsStopBoxEndsAFailingReadAfterTheNinthAttempt) {
    fillDistinct();
    const FlashImage before = gbytFlashDat;
    sim.addFault({.kind = FaultKind::CorruptData, .command = radiosim::ReadDataPage, .times = -1});
    // The connection lives only as long as `receiver`, so the simulated tick ends with this test.
    QObject receiver;
    QObject::connect(&LinkNotifier::instance(), &LinkNotifier::controlsChanged, &receiver, [] {
        if (gLinkControls.rawStopVisible)
            gLinkControls.rawStopTicked = true; // the user ticks it as soon as it shows
    });
    // Only page 50 is selected, and every read of a data page comes back damaged.
    gblnFlashPageSel.set(50);
    EXPECT_TRUE(ComReadFlash());
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(gintComTry, 9);
    EXPECT_TRUE(gbytFlashDat == before);
    // The tick has been cleared again by the time the read returns, after ending it at attempt 9.
    EXPECT_FALSE(gLinkControls.rawStopTicked);
    expectCleanProtocol();
}

// The radio answers each page before the link looks at the request; the request ends the transfer all the
// same, after the exchange under way, and no page that was read reaches the image.
TEST_F(Sequences, AStopRequestEndsATransferWhoseRepliesAreAlwaysThereInTime) {
    // The same stop request is tried for a read and for a write of the same ten pages.
    for (bool write : {false, true}) {
        SCOPED_TRACE(write ? "write" : "read");
        fillDistinct();
        const FlashImage before = gbytFlashDat;
        sim.clearLog();
        // Declared inside the loop, so each pass gets its own connection and drops it at the end
        // of the pass.
        QObject receiver;
        QObject::connect(&LinkNotifier::instance(), &LinkNotifier::comStatus, &receiver,
                         [](const QString&, int) {
                             // With 10 pages each step is about 9 %, so the stop is requested a
                             // few pages in, well before page 59.
                             if (gintComPercent >= 40)
                                 gblnStopCom = true;
                         });
        // Clears the selection left by the previous pass before pages 50 to 59 are chosen.
        gblnFlashPageSel.reset();
        for (int p = 50; p <= 59; ++p)
            gblnFlashPageSel.set(p);
        EXPECT_TRUE(write ? ComWriteFlash() : ComReadFlash());
        EXPECT_TRUE(gblnComErr);
        EXPECT_TRUE(gbytFlashDat == before);
        const QString last = write ? QStringLiteral("write page 59") : QStringLiteral("read page 59");
        EXPECT_TRUE(framesReceived().filter(last).isEmpty()) << sim.describeLog();
        // Reset here so the next pass, and later tests, start without a pending stop.
        gblnStopCom = false;
    }
}

// The test builds its own selection, starting from none.
TEST_F(Sequences, AWriteWithoutPagesSendsTheWakeAndTheFinishAndTheBootAreaIsNotCounted) {
    // Nothing selected: two steps of two.
    EXPECT_TRUE(ComWriteFlash());
    EXPECT_FALSE(gblnComErr);
    EXPECT_EQ(framesReceived(),
              (QStringList{"hello", "mode select: write", "hello", "finish after other pages"}));
    // Two steps out of two, so the first one shows 50 %.
    EXPECT_TRUE(shown.statuses.contains("Writing...50 %"));

    // Page 0 is written but not counted, so the progress passes 100; page 63 goes with the program-page
    // command.
    sim.clearLog();
    shown = {};
    fillDistinct();
    gblnFlashPageSel.set(0);
    gblnFlashPageSel.set(63);
    // Four steps (wake, page 0, page 63, finish) over a base of 3 give qRound(400 / 3) = 133 %.
    EXPECT_TRUE(ComWriteFlash());
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(sim.pagesWritten(), (std::vector<int>{0, 63}));
    // The first two frames are the wake, so entries 2 and 3 are the two page writes, and both use
    // the program-page command.
    EXPECT_EQ(commandsReceived()[2], radiosim::WriteProgPage);
    EXPECT_EQ(commandsReceived()[3], radiosim::WriteProgPage);
    EXPECT_TRUE(shown.statuses.contains("Writing...133 %"));
    EXPECT_EQ(sim.flash(63 * kFlashPageSize, kFlashPageSize), imagePage(63));
    expectCleanProtocol();
}

TEST_F(Sequences, AFailedConnectSendsNothingMoreAndAWriteStillCopiesTheBandLimits) {
    // The radio never acknowledges a memory read, so the connect fails on every attempt.
    sim.addFault({.kind = FaultKind::WrongAck, .command = radiosim::ReadMem, .times = -1});
    // The band limits get the marked values 0x40 to 0x4F, so their copy at 0xE960 to 0xE96F can be
    // recognised.
    for (int i = 0; i < 16; ++i)
        gbytFlashDat[0xE700 + i] = static_cast<uint8_t>(0x40 + i);
    const FlashImage before = gbytFlashDat;
    gblnChDatMode = true;
    EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(gbytFlashDat[0xE960], 0x40);
    EXPECT_EQ(gbytFlashDat[0xE96F], 0x4F);
    // Below 0xE960 the image is unchanged; only the copied band limits differ from before.
    EXPECT_TRUE(std::equal(gbytFlashDat.begin(), gbytFlashDat.begin() + 0xE960, before.begin()));
    EXPECT_TRUE(sim.pagesWritten().empty());
    EXPECT_EQ(specialFrames(), 0);
    expectCleanProtocol();
}

} // namespace
