// The command-script engine on a fake serial control and virtual time: reply budgets, the credit rule,
// captures, storage limits, the run with retries, and the link lock.

#include "LinkFixture.h"

#include "common/mdimoduMain.h"
#include "common/modShowErr.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"

#include <gtest/gtest.h>

namespace {

using namespace modCommun;
using test::bytesOf;
using test::FakeClock;

class Engine : public test::LinkTest {
protected:
    void SetUp() override {
        LinkTest::SetUp();
        useFakes();
        port->setPortOpen(true);
    }

    void run(const QString& script) {
        ConvComCode(script);
        ProtocolCom();
    }
    // Every frame sent is answered with the reply, split into parts that arrive at the given ticks of the
    // wait (tick 0: already there at the first look).
    void answerWith(QList<std::pair<QByteArray, int>> parts) {
        port->onOutput = [this, parts](const QByteArray&) {
            for (const auto& [bytes, tick] : parts)
                port->deliver(bytes, tick * FakeClock::kTickMs);
        };
    }
    uint32_t ticksSince(uint32_t start) const { return (clock->now - start) / FakeClock::kTickMs; }
};

TEST_F(Engine, TheReplyBudgetGrowsWithTheFailedAttempts) {
    const std::pair<int, uint32_t> table[] = {{0, 250},  {1, 260},  {2, 270},  {3, 330},  {9, 390},
                                              {10, 350}, {19, 440}, {20, 500}, {24, 540}, {25, 500}};
    for (const auto& [tries, budget] : table) {
        SCOPED_TRACE(tries);
        gintComTry = static_cast<int16_t>(tries);
        const uint32_t start = clock->now;
        run("TX01RX02EN");
        EXPECT_TRUE(gblnComErr);
        EXPECT_EQ(ticksSince(start), budget + 1); // fails at the tick that exceeds the budget
    }
    gintComTry = 20;
    gblnComProbe = true;
    const uint32_t start = clock->now;
    run("TX01RX02EN");
    EXPECT_EQ(ticksSince(start), 11u);
}

TEST_F(Engine, BytesThatArriveGiveTicksBackButShortenTheBudget) {
    struct Case {
        bool probe;
        int firstTick; // "03" arrives
        int restTick;  // "04" arrives; -1 never
        bool ok;
    };
    const Case cases[] = {
        {false, 200, 200, true}, // complete between two looks: accepted whatever the counter shows
        {false, 30, 80, true},   // 30 - 50 = 0, then 50 more ticks are allowed
        {false, 30, 81, false},
        {false, 100, -1, false}, // seen after 100 ticks: still 50 after the credit, the next tick fails
        {false, 100, 101, false},
        {false, 250, 250, true},
        {true, 8, 18, true}, // the probe's credit is 10 and its budget stays 10
        {true, 8, 19, false},
        {true, 10, 10, true},
        {true, 11, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "probe " << c.probe << " first " << c.firstTick << " rest " << c.restTick);
        gblnComProbe = c.probe;
        QList<std::pair<QByteArray, int>> parts = {{bytesOf("03"), c.firstTick}};
        if (c.restTick >= 0)
            parts.append({bytesOf("04"), c.restTick});
        answerWith(parts);
        run("TX01RX0304EN");
        EXPECT_EQ(gblnComErr, !c.ok);
    }
    // The failure comes at the very tick that exceeds the shortened budget.
    gblnComProbe = false;
    answerWith({{bytesOf("03"), 100}});
    const uint32_t start = clock->now;
    run("TX01RX0304EN");
    EXPECT_EQ(ticksSince(start), 101u);
}

TEST_F(Engine, TheBudgetCountsFromWhenTheRequestCanHaveLeftTheLine) {
    // The fake port, like a pseudo-terminal or a buffering adapter, reports its output gone at once; a page
    // write (1034 bytes) still needs its time on the line before the radio can answer.
    const QString pageWrite = "TX" + QStringLiteral("00").repeated(1034) + "RX02EN";
    struct Case {
        const char* settings;
        uint32_t lineMs; // 1034 characters at those settings
    };
    const Case cases[] = {
        {"9600,n,8,2", 1185}, // 11 bits a character
        {"4800,e,8,1", 2370}, // 11 bits
        {"19200,n,8,1", 539}, // 10 bits
    };
    const uint32_t budgetMs = 250 * FakeClock::kTickMs;
    for (const Case& c : cases) {
        for (const auto& [afterMs, ok] :
             {std::pair{c.lineMs + budgetMs - 5, true}, {c.lineMs + budgetMs + 5, false}}) {
            SCOPED_TRACE(testing::Message() << c.settings << ", reply after " << afterMs << " ms");
            port->setSettings(c.settings);
            port->onOutput = [this, after = afterMs](const QByteArray&) {
                port->deliver(bytesOf("02"), after);
            };
            run(pageWrite);
            EXPECT_EQ(gblnComErr, !ok);
            port->dropLateBytes();
        }
    }
    // A reply there before the line time is up is taken at the first look; a stop request or a lost device
    // ends the wait during the line time as at any other time.
    port->setSettings("9600,n,8,2");
    answerWith({{bytesOf("02"), 0}});
    uint32_t start = clock->now;
    run(pageWrite);
    EXPECT_FALSE(gblnComErr);
    EXPECT_EQ(clock->now, start);

    port->onOutput = nullptr;
    start = clock->now;
    clock->at(start + 300, [] { gblnStopCom = true; });
    run(pageWrite);
    EXPECT_TRUE(gblnComErr);
    EXPECT_LT(clock->now - start, 310u);
    gblnStopCom = false;

    start = clock->now;
    clock->at(start + 300, [this] { port->lost = true; });
    run(pageWrite);
    EXPECT_TRUE(gblnComErr);
    EXPECT_LT(clock->now - start, 310u);
}

TEST_F(Engine, ALongerReplySucceedsAndTheNextGroupStartsClean) {
    port->onOutput = [this](const QByteArray& out) {
        if (out == bytesOf("01"))
            port->deliver(bytesOf("02EEEE"));
        else
            port->deliver(bytesOf("04"), FakeClock::kTickMs);
    };
    run("TX01RX02TX03RX04EN");
    EXPECT_FALSE(gblnComErr);
    EXPECT_EQ(port->sent, (QList<QByteArray>{bytesOf("01"), bytesOf("03")}));
}

TEST_F(Engine, AScriptOfOnlyEnSendsNothingAndLeavesTheFlag) {
    for (bool before : {true, false}) {
        gblnComErr = before;
        run("EN");
        EXPECT_EQ(gblnComErr, before);
    }
    EXPECT_TRUE(port->sent.isEmpty());
    // RF and WF steps with their parameters are passed over.
    answerWith({{bytesOf("02"), 0}});
    run("RF010203TX01RX02WF000000EN");
    EXPECT_FALSE(gblnComErr);
    EXPECT_EQ(port->sent.size(), 1);
}

TEST_F(Engine, StopRequestsEndTheWait) {
    gblnStopCom = true;
    uint32_t start = clock->now;
    run("TX01RX02EN");
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(clock->now, start); // at the first look
    EXPECT_TRUE(gLinkControls.communStopVisible);
    gblnStopCom = false;

    // The raw window's box, ticked while the reply is awaited, fails the wait at the next tick.
    start = clock->now;
    // Ticked during the wait of the tenth tick.
    clock->at(start + 9 * FakeClock::kTickMs + 3, [] { gLinkControls.rawStopTicked = true; });
    run("TX01RX02EN");
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(ticksSince(start), 10u);
}

TEST_F(Engine, CapturesRestartAtOneAndFollowOnAcrossGroups) {
    port->onOutput = [this](const QByteArray& out) {
        port->deliver(out == bytesOf("01") ? bytesOf("AABB") : bytesOf("CC"));
    };
    run("TX01RXVAVATX02RXVAEN");
    EXPECT_FALSE(gblnComErr);
    EXPECT_EQ(gbytRxBuf[1], 0xAA);
    EXPECT_EQ(gbytRxBuf[2], 0xBB);
    EXPECT_EQ(gbytRxBuf[3], 0xCC);
    EXPECT_EQ(gintRxBufPos, 4);

    run("TX02RXVAEN");
    EXPECT_EQ(gbytRxBuf[1], 0xCC);
    EXPECT_EQ(gbytRxBuf[2], 0xBB); // never cleared

    // "VA" in a send part sends the byte at the capture position and moves on.
    port->onOutput = nullptr;
    run("TXVAVA05EN");
    EXPECT_EQ(port->sent.last(), bytesOf("CCBB05"));
}

TEST_F(Engine, AWrongReplyByteFailsTheGroupAndKeepsEarlierCaptures) {
    gbytRxBuf[2] = 0x77;
    answerWith({{bytesOf("AA04BB"), 0}});
    run("TX01RXVA03VATX09EN");
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(gbytRxBuf[1], 0xAA);
    EXPECT_EQ(gbytRxBuf[2], 0x77);
    EXPECT_EQ(port->sent.size(), 1); // the rest of the script is not run
    EXPECT_TRUE(gLinkControls.communStopVisible);
}

TEST_F(Engine, ScriptsBeyondTheEngineStorageFailWithoutSending) {
    struct Case {
        const char* name;
        QString script;
    };
    const Case cases[] = {
        {"2001 tokens", "TX" + QStringLiteral("00").repeated(1999) + "EN"},
        {"1502 bytes in a group", "TX" + QStringLiteral("00").repeated(1502) + "EN"},
        {"1502 expected tokens", "TX01RX" + QStringLiteral("VA").repeated(1502) + "EN"},
        {"a send token that is not a byte", "TX0GRX01EN"},
        {"an expected token that is not a byte", "TX01RXZZEN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gblnComErr = false;
        run(c.script);
        EXPECT_TRUE(gblnComErr);
        EXPECT_TRUE(port->sent.isEmpty());
    }
    run("TX" + QStringLiteral("00").repeated(1501) + "EN");
    EXPECT_FALSE(gblnComErr);
    ASSERT_EQ(port->sent.size(), 1);
    EXPECT_EQ(port->sent[0].size(), 1501);
}

TEST_F(Engine, AScriptWithoutEnEndsAtItsLastToken) {
    run("TX01TX02TX03EN");
    port->sent.clear();
    run("TX09"); // an earlier, longer script's tokens lie beyond it
    EXPECT_EQ(port->sent, QList<QByteArray>{bytesOf("09")});
}

TEST_F(Engine, RepliesAreBoundsCheckedAndDeadPortsEndTheWait) {
    port->shortInput = true; // counted bytes that do not all come out
    answerWith({{bytesOf("0203"), 0}});
    run("TX01RX0203EN");
    EXPECT_TRUE(gblnComErr);
    port->shortInput = false;

    // A device gone away: the wait ends at once instead of running out its budget.
    port->onOutput = [this](const QByteArray&) { port->lost = true; };
    const uint32_t start = clock->now;
    run("TX01RX02EN");
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(clock->now, start);
}

TEST_F(Engine, OutputThatNeverDrainsFailsTheGroup) {
    port->stuckOutput = true;
    const uint32_t start = clock->now;
    run("TX01RX02EN");
    EXPECT_TRUE(gblnComErr);
    EXPECT_GE(clock->now - start, 1000u);
    EXPECT_LT(clock->now - start, 1010u);
}

class ProcSeq : public Engine {
protected:
    void SetUp() override {
        Engine::SetUp();
        port->setPortOpen(false);
        port->opens = port->closes = 0;
    }
};

TEST_F(ProcSeq, MakesTwentyFiveAttemptsWithStatusTexts) {
    int busyDuring = 0;
    port->onOutput = [&](const QByteArray&) {
        busyDuring += gblnComBusy && !gLinkControls.writeFlashEnabled;
    };
    EXPECT_TRUE(ComProcSeq("TX01RX02EN"));
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(port->sent.size(), 25);
    EXPECT_EQ(busyDuring, 25);
    EXPECT_EQ(gintComTry, 25);
    QStringList expected;
    for (int n = 6; n <= 25; ++n)
        expected << QStringLiteral("Try Times %1").arg(n);
    expected << "Communication failed";
    EXPECT_EQ(shown.statuses, expected);
    EXPECT_EQ(port->opens, 1);
    EXPECT_EQ(port->closes, 1);
    EXPECT_FALSE(port->portOpen());
    EXPECT_FALSE(gblnComBusy);
    EXPECT_TRUE(gLinkControls.writeFlashEnabled);
    EXPECT_FALSE(gLinkControls.readFlashBold);
    EXPECT_FALSE(gLinkControls.rawStopVisible); // shown after the third failure, hidden at the end
    EXPECT_TRUE(gLinkControls.communStopVisible);
    EXPECT_EQ(shown.settings.size(), 25); // the settings label at every attempt
    EXPECT_EQ(shown.settings.first(), "9600,n,8,2");
}

TEST_F(ProcSeq, SucceedsOnALaterAttempt) {
    int frames = 0;
    port->onOutput = [&](const QByteArray&) {
        if (++frames > 3)
            port->deliver(bytesOf("02"));
    };
    EXPECT_TRUE(ComProcSeq("TX01RX02EN"));
    EXPECT_FALSE(gblnComErr);
    EXPECT_EQ(gintComTry, 3);
    EXPECT_EQ(shown.statuses, QStringList{"Communication success"});
    EXPECT_TRUE(gLinkControls.rawStopVisible == false && gLinkControls.communStopVisible);
}

TEST_F(ProcSeq, TheRawStopBoxEndsTheRunAfterTheThirdFailure) {
    // Ticked during the fourth attempt: that wait fails at its next tick and the run ends.
    int frames = 0;
    port->onOutput = [&](const QByteArray&) {
        if (++frames == 4)
            clock->at(clock->now + 20 * FakeClock::kTickMs, [] { gLinkControls.rawStopTicked = true; });
    };
    ComProcSeq("TX01RX02EN");
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(port->sent.size(), 4);
    EXPECT_FALSE(gLinkControls.rawStopTicked); // unticked at the end
}

TEST_F(ProcSeq, AStopRequestRunsTheAttemptsOutWithoutWaiting) {
    gblnStopCom = true;
    const uint32_t start = clock->now;
    ComProcSeq("TX01RX02EN");
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(port->sent.size(), 25);
    // Only the short pauses of the "Try Times" texts and the end pass; no reply budget is waited out.
    EXPECT_LT(clock->now - start, 25u * 13u);
}

TEST_F(ProcSeq, APortThatDoesNotOpenShowsThePortDialogAndFailsAtOnce) {
    port->openError = "Port 1 has no serial device.";
    EXPECT_TRUE(ComProcSeq("TX01RX02EN"));
    EXPECT_TRUE(gblnComErr);
    EXPECT_TRUE(gblnComOpenErr);
    EXPECT_TRUE(port->sent.isEmpty());
    EXPECT_EQ(shown.portDialogReasons, QStringList{"Port 1 has no serial device."});
    EXPECT_TRUE(shown.statuses.isEmpty());
    EXPECT_FALSE(gblnComBusy);
    EXPECT_EQ(modShowErr::recordedTags(), QStringList{"modCommun->OpenCom"});
    EXPECT_TRUE(portDialogCancelled());
}

TEST_F(ProcSeq, ALostDeviceEndsTheRunAfterOneAttempt) {
    port->onOutput = [this](const QByteArray&) { port->lost = true; };
    ComProcSeq("TX01RX02EN");
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(port->sent.size(), 1);
    EXPECT_EQ(shown.statuses, QStringList{"Communication failed"});
}

TEST_F(ProcSeq, ASecondRunCannotStartWhileOneIsUnderWay) {
    bool refused = false;
    bool errDuring = true;
    int frames = 0;
    port->onOutput = [&](const QByteArray& out) {
        if (out != bytesOf("01"))
            return;
        if (++frames == 1) {
            // A window event during the wait tries to run another script.
            clock->at(clock->now + 5 * FakeClock::kTickMs, [&] {
                refused = !ComProcSeq("TX09RX0AEN");
                errDuring = gblnComErr;
            });
            port->deliver(bytesOf("02"), 10 * FakeClock::kTickMs);
        }
    };
    EXPECT_TRUE(ComProcSeq("TX01RX02EN"));
    EXPECT_TRUE(refused);
    EXPECT_FALSE(errDuring);
    EXPECT_FALSE(gblnComErr);
    EXPECT_EQ(port->sent, QList<QByteArray>{bytesOf("01")});
    EXPECT_EQ(port->opens, 1);
    EXPECT_EQ(port->closes, 1);
    EXPECT_EQ(shown.statuses, QStringList{"Communication success"});

    // Once it has ended, the next run starts.
    port->onOutput = [this](const QByteArray&) { port->deliver(bytesOf("0A")); };
    EXPECT_TRUE(ComProcSeq("TX09RX0AEN"));
    EXPECT_FALSE(gblnComErr);
}

} // namespace
