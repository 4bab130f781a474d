// Connect, identify and model check: through the real serial control against the simulated radio, and the
// probe's limits on the fake port.

#include "LinkFixture.h"

#include "common/mdimoduMain.h"
#include "common/modSoftFace.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"
#include "platform/Dialogs.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace modCommun;
using radiosim::Bytes;
using radiosim::Fault;
using radiosim::FaultKind;

// Returns count bytes of the receive buffer starting at index first, with no bounds check. After
// an identify, index 1 to 10 hold the stamp, 11 and 12 its sum and 13 to 18 the model tag.
Bytes captured(int first, int count) {
    return Bytes(gbytRxBuf.begin() + first, gbytRxBuf.begin() + first + count);
}

// Keeps only the frames the program sent, in the order the simulator logged them, so the radio's
// replies never appear in the list.
std::vector<int> commandsReceived(const radiosim::RadioSim& sim) {
    std::vector<int> commands;
    for (const auto& f : sim.log())
        if (f.direction == radiosim::LoggedFrame::FromProgram)
            commands.push_back(f.command);
    return commands;
}

// Differs from the tag the model check accepts (see ours below) only in its last byte, 0x15
// instead of 0x14.
const Bytes kForeignTag = {0x5B, 0x32, 0x14, 0x14, 0x14, 0x15};

class Connect : public test::SimLinkTest {};

TEST_F(Connect, ConnectsAndCapturesTheRadiosIdentity) {
    gblnChDatMode = true;
    EXPECT_TRUE(ComConnect());
    EXPECT_FALSE(gblnComErr);

    const Bytes stamp = sim.extRam(radiosim::kStampAddr, 10);
    EXPECT_EQ(captured(1, 10), stamp);
    // The sum starts at 0x5AA5 and adds each stamp byte; the next two bytes are its high then low
    // byte. Stamp bytes adding up to 0x10 give 0x5AB5, so 0x5A then 0xB5.
    uint32_t sum = 0x5AA5;
    for (uint8_t b : stamp)
        sum += b;
    EXPECT_EQ(captured(11, 2),
              (Bytes{static_cast<uint8_t>((sum >> 8) & 0xFF), static_cast<uint8_t>(sum & 0xFF)}));
    EXPECT_EQ(captured(13, 6), sim.extRam(radiosim::kTagAddr, 6));
    // Index 10 is the last of the ten stamp bytes, so this also pins the simulator's stamp
    // content.
    EXPECT_EQ(gbytRxBuf[10], 102);

    // One hello of the probe, then the identify script at once.
    EXPECT_EQ(commandsReceived(sim), (std::vector<int>{radiosim::Hello, radiosim::Hello, radiosim::ModeSelect,
                                                       radiosim::ReadMem, radiosim::ReadMem}));
    // Every frame the program sent went out at 9600 baud, 8 data bits, no parity and 2 stop bits.
    for (const auto& f : sim.log())
        if (f.direction == radiosim::LoggedFrame::FromProgram) {
            EXPECT_EQ(f.line, "9600 8N2");
        }
    EXPECT_EQ(shown.bpsSelections, QList<int>{6});
    EXPECT_EQ(shown.statuses, (QStringList{"Communication success", "Communication success"}));
    EXPECT_TRUE(shown.portDialogReasons.isEmpty());
    // After the connect the port is closed again and the link is no longer marked busy.
    EXPECT_FALSE(comCommun().portOpen());
    EXPECT_FALSE(gblnComBusy);
    expectCleanProtocol();
}

// Each case sets the radio's tag, stamp byte 2 and model flag, then checks whether the connect
// accepts it, whether it read the flag and what fallback it chose.
TEST_F(Connect, TheModelCheckAcceptsOrRefusesTheRadio) {
    struct Case {
        const char* name;
        bool chDatMode;
        Bytes tag;
        uint8_t stampByte2;
        uint8_t flag;
        bool flagReadFails;
        bool accepted;
        bool flagRead;
        bool fallback;
    };
    const Bytes ours = {0x5B, 0x32, 0x14, 0x14, 0x14, 0x14};
    const Case cases[] = {
        {"tag matches", true, ours, 0x36, 0x00, false, true, false, false},
        {"foreign tag", true, kForeignTag, 0x36, 0x00, false, false, true, false},
        {"foreign tag, byte 2 at most 0x2B", true, kForeignTag, 0x2B, 0x00, false, true, false, false},
        {"foreign tag, flag 0xFF", true, kForeignTag, 0x2C, 0xFF, false, true, true, true},
        {"foreign tag, flag read fails", true, kForeignTag, 0x36, 0xFF, true, false, true, false},
        {"production mode never checks", false, kForeignTag, 0x36, 0x00, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own simulator and a fresh torvash.def that maps port 3 to it, so no
        // state carries over between cases.
        radiosim::RadioSim radio;
        ASSERT_TRUE(radio.start());
        writeFile("torvash.def",
                  QStringLiteral("[PortMap]\r\n3=%1\r\n").arg(QString::fromStdString(radio.path())).toUtf8());
        radio.setModelTag(c.tag);
        radio.setStampByte2(c.stampByte2);
        radio.setModelFlag(c.flag);
        if (c.flagReadFails) // the identify's two reads pass, every later one is answered wrongly
            radio.addFault(
                {.kind = FaultKind::WrongAck, .command = radiosim::ReadMem, .skip = 2, .times = -1});
        dialogs().reset();
        // A refused radio raises exactly one notice, and the queued OK answers it.
        if (!c.accepted)
            dialogs().queueAnswer(Dialogs::vbOK);
        // Clears what the previous case showed before this case counts statuses.
        shown = {};
        gblnChDatMode = c.chDatMode;
        gblnModelFallback = !c.fallback; // must be set by the connect

        EXPECT_TRUE(ComConnect());
        EXPECT_EQ(gblnComErr, !c.accepted);
        // The identify itself costs two ReadMem commands, so any count above two means the flag
        // was read.
        EXPECT_EQ(radio.received(radiosim::ReadMem) > 2, c.flagRead) << radio.describeLog();
        if (c.flagRead) {
            EXPECT_EQ(gblnModelFallback, c.fallback);
        }
        if (c.accepted) {
            EXPECT_TRUE(dialogs().prompts().isEmpty());
            EXPECT_TRUE(shown.communStatuses.isEmpty());
        } else {
            ASSERT_EQ(dialogs().prompts().size(), 1);
            EXPECT_EQ(dialogs().prompts()[0].text,
                      "This software Can't support this radio!Please use special "
                      "radio software or contact with dealers!");
            EXPECT_EQ(dialogs().prompts()[0].title, "Notice");
            EXPECT_EQ(dialogs().prompts()[0].style, Dialogs::vbExclamation);
            EXPECT_EQ(shown.communStatuses, QStringList{gstrSoftFace[69]});
        }
        // Waits for the radio to go idle before asking for protocol violations, then stops it
        // before the next case.
        EXPECT_TRUE(radio.settle());
        EXPECT_TRUE(radio.violations().empty()) << radio.describeLog();
        radio.stop();
    }
}

// Each run sends 25 hellos and ends with a failure text, so 11 runs give 275 hellos, 11
// "Communication failed" and 11 "Try Times 25".
TEST_F(Connect, SilenceOnHelloFailsAfterElevenRunsOfTwentyFiveAttempts) {
    test::EventClock clock; // no reply can come, so the budgets need not pass in real time
    setClock(&clock);
    sim.addFault({.kind = FaultKind::Silence, .command = radiosim::Hello, .times = -1});
    EXPECT_TRUE(ComConnect());
    EXPECT_TRUE(gblnComErr);
    EXPECT_FALSE(gblnComProbe);
    // Every hello is on its way when the connect returns; the radio takes them when it is next scheduled.
    EXPECT_TRUE(sim.waitFor([&] { return sim.received(radiosim::Hello) >= 275; }, std::chrono::seconds(30)));
    expectCleanProtocol();
    EXPECT_EQ(sim.received(radiosim::Hello), 11 * 25);
    EXPECT_EQ(sim.received(radiosim::AnyCommand), 11 * 25); // no identify
    EXPECT_EQ(shown.statuses.count("Communication failed"), 11);
    EXPECT_EQ(shown.statuses.count("Try Times 25"), 11);
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

// Each case clears the log and the faults first, then adds one fault. Without faults the connect
// sends two hellos and two reads. A fault that spoils a read costs one more hello and one more
// read (3 and 3); a silent hello costs only a hello. A wrong sum, extra bytes or a reply late
// within the budget are accepted without a retry (2 and 2).
TEST_F(Connect, ARadioThatAnswersBadlyOnceIsAskedAgain) {
    struct Case {
        const char* name;
        Fault fault;
        int hellos;
        int reads;
    };
    const Case cases[] = {
        {"wrong acknowledgement", {FaultKind::WrongAck, radiosim::ReadMem}, 3, 3},
        {"wrong echo", {FaultKind::WrongEcho, radiosim::ReadMem}, 3, 3},
        {"cut reply", {.kind = FaultKind::Truncated, .command = radiosim::ReadMem, .keepBytes = 8}, 3, 3},
        {"silent hello", {FaultKind::Silence, radiosim::Hello}, 3, 2},
        {"wrong sum after the data (not looked at)", {FaultKind::WrongSum, radiosim::ReadMem}, 2, 2},
        {"extra bytes", {.kind = FaultKind::ExtraBytes, .command = radiosim::ReadMem, .extraBytes = 5}, 2, 2},
        {"late within the budget",
         {.kind = FaultKind::Late, .command = radiosim::ReadMem, .delayMs = 150},
         2,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearLog();
        sim.clearFaults();
        sim.addFault(c.fault);
        gblnChDatMode = true;
        EXPECT_TRUE(ComConnect());
        EXPECT_FALSE(gblnComErr) << sim.describeLog();
        EXPECT_EQ(captured(1, 10), sim.extRam(radiosim::kStampAddr, 10));
        EXPECT_EQ(captured(13, 6), sim.extRam(radiosim::kTagAddr, 6));
        expectCleanProtocol();
        EXPECT_EQ(sim.received(radiosim::Hello), c.hellos) << sim.describeLog();
        EXPECT_EQ(sim.received(radiosim::ReadMem), c.reads) << sim.describeLog();
    }
}

TEST_F(Connect, ARadioThatHangsUpEndsTheConnectAndThePortDialogCanStopTheProbe) {
    // The simulator drops the link when the identify's read arrives, after the probe's hello
    // succeeded.
    sim.addFault({FaultKind::Disconnect, radiosim::ReadMem});
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(ComConnect());
    EXPECT_TRUE(gblnComErr);
    EXPECT_LT(timer.elapsed(), 2000); // no 25 attempts against a device that is gone
    EXPECT_TRUE(shown.portDialogReasons.isEmpty());

    // The next connect cannot open the port; cancelling the port dialog ends the probe.
    portDialogAnswer = false;
    // The only port dialog names the simulator's device path as the reason.
    EXPECT_TRUE(ComConnect());
    EXPECT_TRUE(gblnComErr);
    ASSERT_EQ(shown.portDialogReasons.size(), 1);
    EXPECT_TRUE(shown.portDialogReasons[0].contains(QString::fromStdString(sim.path())));
}

// Both timers fire while the connect processes events. Each nested run returns false, so refused
// reaches 2, and the radio receives just the five commands of one normal connect.
TEST_F(Connect, ARunStartedFromAWindowEventDuringConnectIsRefused) {
    int refused = 0;
    QTimer::singleShot(0, [&] { refused += !ComProcSeq(gstrComScriptTbl[protocol::kScriptClosing] + "EN"); });
    QTimer::singleShot(0, [&] { refused += !ComConnect(); });
    gblnChDatMode = true;
    EXPECT_TRUE(ComConnect());
    EXPECT_FALSE(gblnComErr);
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(sim.received(radiosim::AnyCommand), 5);
    expectCleanProtocol();
}

TEST_F(Connect, SpecialFunctionAndMemoryFramesPassTheRadiosChecks) {
    // Each call sends one kind of frame, and the simulator's checks must pass for all of them, as
    // expectCleanProtocol confirms at the end.
    EXPECT_TRUE(ComAdjPwr(true, 5));
    EXPECT_FALSE(gblnComErr);
    EXPECT_TRUE(ComProcSeq(gstrTxHeadTbl[0] + gstrRxAckTbl[0] + FunctionKeyFrame(0x12) +
                           gstrComScriptTbl[protocol::kScriptClosing] + "EN"));
    EXPECT_FALSE(gblnComErr);
    EXPECT_TRUE(ComProcSeq(gstrTxHeadTbl[0] + gstrRxAckTbl[0] + KeypadKeyFrame(3) +
                           gstrComScriptTbl[protocol::kScriptClosing] + "EN"));
    EXPECT_FALSE(gblnComErr);
    EXPECT_TRUE(ComProcSeq(WakeScript(protocol::kModeWrite) + WriteFlashPageFrame(7, 0x10) +
                           FinishFrame(true) + "EN"));
    EXPECT_TRUE(ComProcSeq(FinishFrame(false) + "EN"));
    EXPECT_FALSE(gblnComErr);

    const uint8_t data[] = {0xDE, 0xAD, 0xBE, 0xEF};
    EXPECT_TRUE(ComProcSeq(WakeScript(protocol::kModeWrite) + WriteMemFrame(0x85, 0x0100, data) + "EN"));
    EXPECT_FALSE(gblnComErr);
    // The memory write put the four bytes at 0x0100 of the radio's external RAM.
    EXPECT_EQ(sim.extRam(0x0100, 4), (Bytes{0xDE, 0xAD, 0xBE, 0xEF}));
    sim.writeInRam(0x30, {0x11, 0x22});
    // Two bytes read from 0x0030 land in the receive buffer from index 1, as captured(1, 2) shows.
    EXPECT_TRUE(ComReadMem("37", "0030", "0002", 2));
    EXPECT_FALSE(gblnComErr);
    EXPECT_EQ(captured(1, 2), (Bytes{0x11, 0x22}));
    // The radio is still in write mode after the read.
    EXPECT_EQ(sim.state(), radiosim::State::WriteMode);
    expectCleanProtocol();
}

// The probe's own limits, on the fake port.
class Probe : public test::LinkTest {
protected:
    // Swaps in the fake port, so no simulator is involved.
    void SetUp() override {
        LinkTest::SetUp();
        useFakes();
    }
};

TEST_F(Probe, EndsAtTheFirstAnswerOrAStopRequest) {
    // The fake port answers every output with the same fixed reply, so the probe sends once and
    // stops at the first answer.
    port->onOutput = [this](const QByteArray&) { port->deliver(test::bytesOf("5A136CD5B249")); };
    EXPECT_TRUE(ComProbe());
    EXPECT_FALSE(gblnComErr);
    EXPECT_EQ(port->sent.size(), 1);
    EXPECT_EQ(port->settings(), "9600,n,8,2");
    EXPECT_FALSE(gblnComProbe);

    // With a stop requested, the probe sends nothing more and ends with the error flag set.
    gblnStopCom = true;
    EXPECT_TRUE(ComProbe());
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(port->sent.size(), 1);
}

TEST_F(Probe, APortThatDoesNotOpenShowsTheDialogOnceWhenItIsCancelled) {
    // The fake port fails every open with this reason.
    port->openError = "Port 1 has no serial device.";
    portDialogAnswer = false;
    EXPECT_TRUE(ComProbe());
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(shown.portDialogReasons.size(), 1);

    // With OK the user may have chosen another port, so the probe goes on.
    shown = {};
    portDialogAnswer = true;
    EXPECT_TRUE(ComProbe());
    EXPECT_TRUE(gblnComErr);
    // With OK the probe keeps trying, and the dialog appears once per run, 11 times in all.
    EXPECT_EQ(shown.portDialogReasons.size(), 11);
}

} // namespace
