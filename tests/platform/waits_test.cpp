/*
 * Checks the waiting helpers against Qt timers: DelayNms runs pending events and lasts at least
 * its time, Sleep runs no events, and timeGetTime counts in milliseconds.
 */
#include "platform/Waits.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(Waits, DelayLetsEventsRunForAtLeastItsTime) {
    bool fired = false;
    QTimer::singleShot(5, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    platform::DelayNms(30);
    EXPECT_TRUE(fired);
    EXPECT_GE(clock.elapsed(), 30);
}

TEST(Waits, SleepRunsNoEvents) {
    bool fired = false;
    // A zero-length timer fires on the first pass through the events, so fired staying false shows
    // that Sleep ran none.
    QTimer::singleShot(0, [&] { fired = true; });
    platform::Sleep(20);
    EXPECT_FALSE(fired);
    platform::DelayNms(0);
    EXPECT_TRUE(fired);
}

TEST(Waits, ClockAdvancesInMilliseconds) {
    const uint32_t start = platform::timeGetTime();
    platform::Sleep(15);
    const uint32_t elapsed = platform::timeGetTime() - start;
    EXPECT_GE(elapsed, 15u);
    EXPECT_LT(elapsed, 5000u);
}

} // namespace
