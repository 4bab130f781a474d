// The rules of the volume table dialog and of the custom frequency range dialog.
#include "editor/CustomRangeRules.h"
#include "editor/VolumeTableRules.h"

#include "RuleImageFixture.h"
#include "chdata/ChannelTable.h"
#include "chdata/VolumeTable.h"

namespace {

using test::Bytes;
using namespace volumetable;

// Each test starts from the fixture's image, with the volume lookup table filled before any rule
// runs.
class VolumeTableRules : public test::RuleImageTest {
protected:
    void SetUp() override {
        RuleImageTest::SetUp();
        // Fills gbytVolumeTbl first, because the round trip at the end of
        // ModesAndTheMicrophoneVolume compares VolumeDatToSeq against its entries.
        modChMem::InitVolumeTbl();
    }
    // Reads back the position shown for levels 1 to kLevelCount, in that order. Level 0's byte at
    // 0xE730 is never asked for, so the ten values pair with the last ten of the eleven bytes
    // checked in DefaultsOfBothModes.
    std::vector<int> shown(int mode) const {
        std::vector<int> positions;
        for (int i = 1; i <= kLevelCount; ++i)
            positions.push_back(ShownPosition(image, mode, i));
        return positions;
    }
};

TEST_F(VolumeTableRules, DefaultsOfBothModes) {
    StoreDefaults(image, kStepMode);
    // Step mode stores table values, not positions, so these bytes differ from the positions shown
    // below. In position mode, bytes one to ten equal what is shown.
    EXPECT_EQ(at(0xE730, 11), (Bytes{0, 69, 148, 120, 227, 79, 185, 156, 173, 175, 253}));
    EXPECT_EQ(shown(kStepMode), (std::vector<int>{63, 111, 143, 159, 175, 191, 207, 223, 239, 252}));
    StoreDefaults(image, kPositionMode);
    EXPECT_EQ(at(0xE730, 11), (Bytes{108, 68, 60, 54, 48, 40, 32, 24, 16, 8, 0}));
    EXPECT_EQ(shown(kPositionMode), (std::vector<int>{68, 60, 54, 48, 40, 32, 24, 16, 8, 0}));
    // After both stores, only the eleven bytes from 0xE730 may differ from the starting image.
    EXPECT_EQ(changedOutside({{0xE730, 11}}), -1);
}

TEST_F(VolumeTableRules, APickStoresByTheMode) {
    // In step mode, position 63 becomes the table value 69 at level 1's byte, 0xE731. Position
    // mode stores 63 itself at level 10's byte, 0xE73A. VolumeDatToSeq(69) giving 63 below is the
    // same pair read the other way.
    StoreLevel(image, kStepMode, 1, 63);
    EXPECT_EQ(image[0xE731], 69);
    StoreLevel(image, kPositionMode, 10, 63);
    EXPECT_EQ(image[0xE73A], 63);
    EXPECT_EQ(changedOutside({{0xE731, 1}, {0xE73A, 1}}), -1);
    // Every position of either mode shows back as itself.
    for (int mode : {kStepMode, kPositionMode})
        for (int p = 0; p < kPositionCount; ++p) {
            // Level 5 is rewritten each time, so each check sees only the position just stored.
            StoreLevel(image, mode, 5, p);
            ASSERT_EQ(ShownPosition(image, mode, 5), p);
        }
}

TEST_F(VolumeTableRules, TheFlagByte) {
    // The flag sits just past level 10, at 0xE73B: 0x5A for true and 0xFF for false.
    StoreUseTable(image, true);
    EXPECT_EQ(image[0xE73B], 0x5A);
    EXPECT_TRUE(UsesTable(image));
    StoreUseTable(image, false);
    EXPECT_EQ(image[0xE73B], 0xFF);
    // A byte that is neither written value, here 0x00, reads as not using the table.
    image[0xE73B] = 0x00;
    EXPECT_FALSE(UsesTable(image));
}

TEST_F(VolumeTableRules, ModesAndTheMicrophoneVolume) {
    // Only a stored 1 picks mode 1. Zero, two, negatives and both extremes of int16_t all fall
    // back to mode 0.
    const struct {
        int16_t stored;
        int16_t mode;
    } modes[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {-32768, 0}, {32767, 0}};
    for (const auto& m : modes)
        EXPECT_EQ(EffectiveMode(m.stored), m.mode) << m.stored;
    EXPECT_EQ(VolumeDatToSeq(69), 63);
    EXPECT_EQ(VolumeDatToSeq(0), 0);
    // A value found nowhere in the table, such as 300, maps to position 0, the same as a stored 0.
    EXPECT_EQ(VolumeDatToSeq(300), 0);
    // Each entry maps back to its own index, so no two of the first kPositionCount entries may be
    // equal.
    for (int p = 0; p < kPositionCount; ++p)
        ASSERT_EQ(VolumeDatToSeq(gbytVolumeTbl[p]), p);
}

TEST(CustomRange, AcceptedAndRefusedLimits) {
    // Each row is a minimum and a maximum as typed, with the limits expected in units of 10 Hz.
    // For example, 136.5 MHz becomes 13650000, and the fifth decimal of 120.00001 becomes the last
    // unit of 12000001.
    const struct {
        const char* min;
        const char* max;
        std::optional<customrange::Limits> limits;
    } cases[] = {
        {"120", "520", customrange::Limits{12000000, 52000000}},
        {"136.5", "174", customrange::Limits{13650000, 17400000}},
        {"400", "400", customrange::Limits{40000000, 40000000}},
        {" 136.5", "174 ", customrange::Limits{13650000, 17400000}},
        {"120.00001", "519.99999", customrange::Limits{12000001, 51999999}},
        {"520", "400", std::nullopt},
        {"100", "200", std::nullopt},
        {"400", "520.1", std::nullopt},
        {"abc", "520", std::nullopt},
        {"", "520", std::nullopt},
        {"120", "", std::nullopt},
        {"1E2", "520", std::nullopt},
        {"1 36", "520", std::nullopt},
        {" ", "520", std::nullopt},
        {"99999", "99999", std::nullopt},
    };
    // Spaces around a number are accepted. An inner space, an exponent, letters, a blank box, a
    // minimum above the maximum, or a limit below 120 or above 520 MHz are all refused.
    for (const auto& c : cases) {
        const auto limits =
            customrange::AcceptedLimits(QString::fromLatin1(c.min), QString::fromLatin1(c.max));
        ASSERT_EQ(limits.has_value(), c.limits.has_value()) << c.min << " " << c.max;
        if (limits) {
            EXPECT_EQ(limits->min, c.limits->min);
            EXPECT_EQ(limits->max, c.limits->max);
        }
    }
}

TEST(CustomRange, TheStoredValues) {
    // Whatever limits are stored, the outer low and high bounds stay 12000000 and 55000000.
    // Passing no limits resets the minimum and maximum to 120 and 520 MHz.
    customrange::StoreCustomRange(customrange::Limits{13650000, 17400000});
    EXPECT_EQ(glngCustomFreMin, 13650000);
    EXPECT_EQ(glngCustomFreMax, 17400000);
    EXPECT_EQ(glngCustomFreLow, 12000000);
    EXPECT_EQ(glngCustomFreHigh, 55000000);
    customrange::StoreCustomRange(std::nullopt);
    EXPECT_EQ(glngCustomFreMin, 12000000);
    EXPECT_EQ(glngCustomFreMax, 52000000);
    EXPECT_EQ(glngCustomFreLow, 12000000);
    EXPECT_EQ(glngCustomFreHigh, 55000000);
}

} // namespace
