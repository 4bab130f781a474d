/*
 * guarded and guardedSlot are tested here as a failure trap. A body runs until something is
 * thrown; the throw stops the body, and what ran before stays done. guarded then returns false,
 * records the tag through modShowErr and logs it with the failure's text under "kr.showerr". When
 * traps are nested, the innermost trap around the throw reports it, and the outer body carries on.
 * The list of recorded tags stays bounded however often it is filled.
 */
#include "common/modShowErr.h"
#include "platform/ErrorTrap.h"
#include "platform/vb.h"
#include "support/LogCapture.h"

#include <QObject>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// A guarded procedure as the program writes them: steps run until one fails; what ran stays done.
int stepsDone = 0;
// Each of steps 1 to 3 raises an overflow if it is failAtStep and otherwise counts itself in
// stepsDone; a failAtStep of 0 never fails. The counter is global, so the test can read it after
// the throw.
void guardedProcedure(int failAtStep) {
    guarded(QStringLiteral("modTest->Procedure:"), [&] {
        for (int step = 1; step <= 3; ++step) {
            if (step == failAtStep)
                vb::raise(vb::errOverflow, QStringLiteral("Overflow"));
            ++stepsDone;
        }
    });
}

// A procedure without a trap passes the failure on to the nearest trapped caller.
void untrappedHelper() {
    // Throws a standard exception rather than a VbError, so the trap is shown catching both kinds.
    throw std::out_of_range("index");
}

TEST(ErrorTrap, FailureStopsTheBodyKeepsEarlierEffectsAndRecordsTheTag) {
    const struct {
        int failAt;
        int done;
        bool reported;
    } cases[] = {{0, 3, false}, {1, 0, true}, {2, 1, true}, {3, 2, true}};
    for (const auto& c : cases) {
        modShowErr::clearRecorded();
        stepsDone = 0;
        guardedProcedure(c.failAt);
        EXPECT_EQ(stepsDone, c.done) << "fail at " << c.failAt;
        EXPECT_EQ(modShowErr::recordedTags(),
                  c.reported ? QStringList{QStringLiteral("modTest->Procedure:")} : QStringList{});
    }
}

TEST(ErrorTrap, NearestTrappedCallerReportsUnderItsOwnTag) {
    modShowErr::clearRecorded();
    bool afterHelper = false;
    const bool completed = guarded(QStringLiteral("outer"), [&] {
        guarded(QStringLiteral("inner"), [] {}); // a trapped callee that succeeds reports nothing
        // No trap lies between this throw and "outer", so outer reports it and the next line never
        // runs.
        untrappedHelper();
        afterHelper = true;
    });
    EXPECT_FALSE(completed);
    EXPECT_FALSE(afterHelper);
    EXPECT_EQ(modShowErr::recordedTags(), QStringList{QStringLiteral("outer")});

    modShowErr::clearRecorded();
    // Here "inner" catches the throw, so the outer body completes and outer returns true, while
    // only "inner" is recorded.
    EXPECT_TRUE(guarded(QStringLiteral("outer"), [] { guarded(QStringLiteral("inner"), untrappedHelper); }));
    EXPECT_EQ(modShowErr::recordedTags(), QStringList{QStringLiteral("inner")});
}

TEST(ErrorTrap, AnyThrownValueIsCaught) {
    modShowErr::clearRecorded();
    // A thrown int, which is not an exception type, is still caught and recorded once.
    EXPECT_FALSE(guarded(QStringLiteral("t"), [] { throw 42; }));
    EXPECT_EQ(modShowErr::recordedTags().size(), 1);
}

TEST(ErrorTrap, GuardedSlotForwardsArgumentsAndSwallowsFailures) {
    modShowErr::clearRecorded();
    int seen = 0;
    // guardedSlot wraps the body in a callable that takes the same arguments; (1, 2) gives 12, and
    // (9, 1) sets 91 and then throws inside the slot, without escaping the call.
    auto slot = guardedSlot(QStringLiteral("frmTest->cmd_Click"), [&](int row, int col) {
        seen = row * 10 + col;
        if (row == 9)
            throw vb::VbError(vb::errSubscript, QStringLiteral("Subscript out of range"));
    });
    slot(1, 2);
    EXPECT_EQ(seen, 12);
    slot(9, 1);
    EXPECT_EQ(modShowErr::recordedTags(), QStringList{QStringLiteral("frmTest->cmd_Click")});
}

TEST(ErrorTrap, TheDebugLogKeepsTheTagWithTheFailuresText) {
    const struct {
        const char* tag;
        std::function<void()> body;
        const char* text;
    } cases[] = {
        {"modTest->Overflow:", [] { vb::raise(vb::errOverflow, QStringLiteral("Overflow")); }, "Overflow"},
        {"modTest->Index:", untrappedHelper, "index"},
        {"modTest->Thrown:", [] { throw 42; }, "carries no text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // Collects the category's messages only while `log` exists, so each case sees just its own
        // single message.
        const test::LogCapture log("kr.showerr");
        guarded(QString::fromLatin1(c.tag), c.body);
        ASSERT_EQ(log.messages().size(), 1);
        EXPECT_TRUE(log.messages()[0].contains(QLatin1String(c.tag))) << log.messages()[0].toStdString();
        EXPECT_TRUE(log.messages()[0].contains(QLatin1String(c.text))) << log.messages()[0].toStdString();
    }
    // The error number of a VbError stays with its text.
    const test::LogCapture log("kr.showerr");
    guarded(QStringLiteral("t"), [] { vb::raise(vb::errOverflow, QStringLiteral("Overflow")); });
    // value(0) gives an empty string when nothing was logged, so a missing message fails the check
    // instead of indexing past the end.
    EXPECT_TRUE(log.messages().value(0).contains(QStringLiteral("error %1").arg(vb::errOverflow)));
}

TEST(ErrorTrap, AFailureInAConnectedSlotIsLoggedAndStaysInsideTheSlot) {
    modShowErr::clearRecorded();
    const test::LogCapture log("kr.showerr");
    QObject sender;
    QObject::connect(&sender, &QObject::objectNameChanged,
                     guardedSlot(QStringLiteral("frmTest->Name_Change"), [](const QString& name) {
                         throw vb::VbError(vb::errSubscript, QStringLiteral("no entry %1").arg(name));
                     }));
    // The sender and the slot share one thread, so the signal reaches the slot before the next
    // line checks the tags.
    sender.setObjectName(QStringLiteral("txtName"));
    EXPECT_EQ(modShowErr::recordedTags(), QStringList{QStringLiteral("frmTest->Name_Change")});
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages()[0].contains(QStringLiteral("frmTest->Name_Change")));
    EXPECT_TRUE(log.messages()[0].contains(QStringLiteral("no entry txtName")));
}

TEST(ErrorReporter, EmptyAndRepeatedTagsAreHarmless) {
    modShowErr::clearRecorded();
    // 5000 reports with an empty tag leave exactly 1000 recorded entries; clearing then empties
    // the list.
    for (int i = 0; i < 5000; ++i)
        modShowErr::ShowErr(QString());
    EXPECT_EQ(modShowErr::recordedTags().size(), 1000); // bounded
    modShowErr::clearRecorded();
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
}

} // namespace
