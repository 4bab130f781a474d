// The RAM transfers against the simulated radio: ranges by list position, round trips at the limits of
// one frame, refusals before anything is sent, and what a failed read leaves.

#include "TransferFixture.h"

#include "link/LinkNotifier.h"
#include "link/RawWindowButtons.h"
#include "link/modCommun.h"

#include <gtest/gtest.h>

namespace {

using namespace modCommun;
using radiosim::Bytes;

// Records every gridSnapshot and gridShown signal, so a test can check which grid was refreshed
// and with which address range.
class MemoryTransfers : public test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        // receiver is the context object, so the lambdas stay connected only while it exists.
        QObject::connect(&LinkNotifier::instance(), &LinkNotifier::gridSnapshot, &receiver,
                         [this](int grid) { snapshots.push_back(grid); });
        QObject::connect(&LinkNotifier::instance(), &LinkNotifier::gridShown, &receiver,
                         [this](int grid, int first, int last) {
                             shownRanges.push_back({grid, first, last});
                         });
    }

    QObject receiver;
    std::vector<int> snapshots;
    std::vector<std::array<int, 3>> shownRanges;
};

// Byte i is (i × 37 + seed) mod 256, so seed 5 gives 5, 42, 79. Because 37 is odd, any 256
// consecutive bytes all differ, and two seeds differing mod 256 differ at every position.
Bytes pattern(int length, int seed) {
    Bytes bytes(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<uint8_t>((i * 37 + seed) & 0xFF);
    return bytes;
}

TEST_F(MemoryTransfers, RangesRoundTripUpToTheLongestFrame) {
    struct Case {
        const char* name;
        bool internal;
        int first; // list positions
        int last;
        int address; // of the first position
    };
    // Internal positions start at address 0x30, so positions 0 to 207 cover 0x30 to 0xFF. External
    // positions are the addresses themselves. 1488 bytes is the longest write.
    const Case cases[] = {
        {"internal RAM, the whole list", true, 0, 207, 0x30},
        {"internal RAM, one address", true, 5, 5, 0x35},
        {"external RAM, the longest write and read", false, 0x100, 0x100 + 1487, 0x100},
        {"external RAM, one address at the end", false, 0xAFF, 0xAFF, 0xAFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearLog();
        const int length = c.last - c.first + 1;
        uint8_t* image = c.internal ? gbytInRamDat.data() : gbytExtRamDat.data();
        const Bytes written = pattern(length, c.first);
        // The pattern goes into the image at the range's address, where the write takes it from.
        std::copy(written.begin(), written.end(), image + c.address);
        RamRange& wr = c.internal ? gLinkControls.wrInRam : gLinkControls.wrExtRam;
        RamRange& rd = c.internal ? gLinkControls.rdInRam : gLinkControls.rdExtRam;
        wr = {c.first, c.last};
        rd = {c.first, c.last};

        EXPECT_TRUE(c.internal ? frmMainLink::cmdWrInRam_Click() : frmMainLink::cmdWrExtRam_Click());
        EXPECT_FALSE(gblnComErr) << sim.describeLog();
        const Bytes inRadio = c.internal ? sim.inRam(static_cast<uint8_t>(c.address), length)
                                         : sim.extRam(static_cast<uint16_t>(c.address), length);
        EXPECT_EQ(inRadio, written);

        // The radio's memory changes; a read brings the change into the image and no byte beside it.
        const Bytes changed = pattern(length, c.first + 99);
        if (c.internal)
            sim.writeInRam(static_cast<uint8_t>(c.address), changed);
        else
            sim.writeExtRam(static_cast<uint16_t>(c.address), changed);
        // Only the byte just below the range is checked; at address 0 there is none.
        const uint8_t before = c.address > 0 ? image[c.address - 1] : 0;
        snapshots.clear();
        shownRanges.clear();
        EXPECT_TRUE(c.internal ? frmMainLink::cmdRdInRam_Click() : frmMainLink::cmdRdExtRam_Click());
        EXPECT_FALSE(gblnComErr) << sim.describeLog();
        EXPECT_EQ(Bytes(image + c.address, image + c.address + length), changed);
        if (c.address > 0) {
            EXPECT_EQ(image[c.address - 1], before);
        }
        const int grid = c.internal ? gridInRam : gridExtRam;
        // A successful read takes exactly one snapshot of its grid and shows exactly the range it
        // read.
        EXPECT_EQ(snapshots, std::vector<int>{grid});
        ASSERT_EQ(shownRanges.size(), 1u);
        EXPECT_EQ(shownRanges[0], (std::array<int, 3>{grid, c.address, c.address + length - 1}));
        EXPECT_EQ(shown.statuses.last(), "Read Successful");
        EXPECT_TRUE(shown.statuses.contains("Reading...50 %"));
        EXPECT_TRUE(shown.statuses.contains("Reading...100 %"));
        // Both checked buttons are enabled again after the transfer.
        EXPECT_TRUE(gLinkControls.rdInRamEnabled && gLinkControls.wrExtRamEnabled);
        expectCleanProtocol();
    }
}

// Each case sets one range and expects gblnComErr, a single status line, an unchanged external
// image and a closed port.
TEST_F(MemoryTransfers, RangesThatCannotGoAreRefusedBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        bool (*transfer)();
        RamRange LinkControls::*range;
        RamRange chosen;
        const char* status;
    };
    // Worked limits: internal 0 to 208 reaches 0x30 + 208 = 0x100, one past 0xFF; external 0xB00
    // lies past 0xAFF. A write of 0 to 1488 is 1489 bytes, one over 1488; a read of 0 to 1490 is
    // 1491, one over 1490.
    const Case cases[] = {
        {"nothing chosen",
         &frmMainLink::cmdRdInRam_Click,
         &LinkControls::rdInRam,
         {-1, -1},
         "Choose the first and the last address first"},
        {"only the first chosen",
         &frmMainLink::cmdWrExtRam_Click,
         &LinkControls::wrExtRam,
         {3, -1},
         "Choose the first and the last address first"},
        {"backwards",
         &frmMainLink::cmdWrInRam_Click,
         &LinkControls::wrInRam,
         {10, 9},
         "The first address lies after the last one"},
        {"past the internal RAM",
         &frmMainLink::cmdRdInRam_Click,
         &LinkControls::rdInRam,
         {0, 208},
         "Address range 0x30 to 0x100 lies outside the memory"},
        {"past the external RAM",
         &frmMainLink::cmdRdExtRam_Click,
         &LinkControls::rdExtRam,
         {0xA00, 0xB00},
         "Address range 0xA00 to 0xB00 lies outside the memory"},
        {"a write one byte too long",
         &frmMainLink::cmdWrExtRam_Click,
         &LinkControls::wrExtRam,
         {0, 1488},
         "1489 bytes are too many for one transfer (at most 1488)"},
        {"a read one byte too long",
         &frmMainLink::cmdRdExtRam_Click,
         &LinkControls::rdExtRam,
         {0, 1490},
         "1491 bytes are too many for one transfer (at most 1490)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears all four ranges so that only the chosen one is set.
        gLinkControls = {};
        gLinkControls.*c.range = c.chosen;
        gblnComErr = false;
        shown = {};
        const auto before = gbytExtRamDat;
        EXPECT_TRUE(c.transfer());
        EXPECT_TRUE(gblnComErr);
        EXPECT_EQ(shown.statuses, QStringList{c.status});
        EXPECT_TRUE(gbytExtRamDat == before);
        EXPECT_FALSE(comCommun().portOpen());
    }
    // Across all cases the simulator received no command of any kind, and no grid took a snapshot.
    EXPECT_TRUE(sim.settle());
    EXPECT_EQ(sim.received(radiosim::AnyCommand), 0);
    EXPECT_TRUE(snapshots.empty());
}

TEST_F(MemoryTransfers, TheLongestReadGoesInOneFrame) {
    // Positions 0 to 1489 are 1490 bytes, the most one read may take.
    gLinkControls.rdExtRam = {0, 1489};
    const Bytes radio = pattern(1490, 5);
    sim.writeExtRam(0, radio);
    EXPECT_TRUE(ComReadExtRam());
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(Bytes(gbytExtRamDat.begin(), gbytExtRamDat.begin() + 1490), radio);
    // A single ReadMem frame carries all 1490 bytes.
    EXPECT_EQ(sim.received(radiosim::ReadMem), 1);
    expectCleanProtocol();
}

TEST_F(MemoryTransfers, AReadThatFailsLeavesTheImage) {
    // The fault hits ReadMem with times -1, and both reads below fail.
    sim.addFault({.kind = radiosim::FaultKind::WrongAck, .command = radiosim::ReadMem, .times = -1});
    // Distinct fill values show that neither image is touched by a failed read.
    gbytInRamDat.fill(0x11);
    gbytExtRamDat.fill(0x22);
    gLinkControls.rdInRam = {0, 207};
    gLinkControls.rdExtRam = {0, 255};

    // After a failed read the internal RAM grid still takes its snapshot, the external one does not.
    EXPECT_TRUE(ComReadInRam());
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(shown.statuses.last(), "Read Failed");
    EXPECT_TRUE(shown.statuses.contains("Try To Read..... 11"));
    // The internal read shows attempt 11 in its status, and the simulator counts 25 ReadMem frames
    // before the read reports failure.
    EXPECT_EQ(sim.received(radiosim::ReadMem), 25);
    EXPECT_TRUE(ComReadExtRam());
    EXPECT_TRUE(gblnComErr);
    EXPECT_TRUE(std::all_of(gbytInRamDat.begin(), gbytInRamDat.end(), [](uint8_t b) { return b == 0x11; }));
    EXPECT_TRUE(std::all_of(gbytExtRamDat.begin(), gbytExtRamDat.end(), [](uint8_t b) { return b == 0x22; }));
    EXPECT_EQ(snapshots, std::vector<int>{gridInRam});
    EXPECT_TRUE(shownRanges.empty());
    EXPECT_TRUE(gLinkControls.rdInRamEnabled);
    EXPECT_TRUE(gLinkControls.rdExtRamEnabled);
    // gblnComBusy is cleared again after both failures.
    EXPECT_FALSE(gblnComBusy);
    expectCleanProtocol();
}

} // namespace
