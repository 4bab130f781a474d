// Flash transfers over a line paced at the program's own settings, through a device that reports every byte
// sent at once (as a pseudo-terminal or a USB adapter with a buffer of its own does): the reply wait must
// not run out while the request is still on its way to the radio.

#include "TransferFixture.h"

#include "link/modCommun.h"

#include <gtest/gtest.h>

namespace {

using namespace modCommun;

class PacedLine : public test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        sim.setLinePacing(radiosim::RadioSim::kTerminalRate);
    }
};

TEST_F(PacedLine, APageReadAndAPageWriteSucceedAtTheirFirstAttempt) {
    fillDistinct();
    // 4800 baud: a page write is 2.37 s on the line, longer than the reply budget of any early attempt.
    SelectComBps(5);
    gblnFlashPageSel.set(50);
    EXPECT_TRUE(ComReadFlash());
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(gintComTry, 0);
    EXPECT_EQ(imagePage(50), sim.flash(50 * kFlashPageSize, kFlashPageSize));

    for (int a = 0; a < kFlashPageSize; ++a)
        gbytFlashDat[50 * kFlashPageSize + a] = static_cast<uint8_t>(a * 7 + 3);
    EXPECT_TRUE(ComWriteFlash());
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(gintComTry, 0);
    EXPECT_EQ(sim.flash(50 * kFlashPageSize, kFlashPageSize), imagePage(50));

    for (const auto& f : sim.log()) {
        if (f.direction == radiosim::LoggedFrame::FromProgram) {
            EXPECT_EQ(f.line, "4800 8N2") << f.note;
        }
    }
    expectCleanProtocol();
}

} // namespace
