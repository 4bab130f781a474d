/*
 * Checks the four-byte BCD frequency codec in 10 Hz units. ReadBcdFre rejects any nibble above 9.
 * MakeBcdFre and WriteBcdFre store a value with the least significant pair first. SeparateFreChar
 * splits an eight-digit text into pairs with the most significant first and also leaves them in
 * gbytSepChar.
 */
#include "chdata/BcdFre.h"

#include "common/modShowErr.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace modChMem;

// Byte 0 holds the lowest two digits, so 25 06 60 44 reads as 44600625; all-0xFF bytes and a
// nibble such as the E in 0x1E give no value.
TEST(BcdFre, ReadingIsStrictAboutEveryNibble) {
    const struct {
        BcdFreBytes bytes;
        std::optional<int32_t> value;
    } cases[] = {
        {{0x00, 0x00, 0x60, 0x13}, 13600000}, // 136.00000 MHz
        {{0x25, 0x06, 0x60, 0x44}, 44600625}, // 446.00625 MHz
        {{0x00, 0x00, 0x00, 0x05}, 5000000},  // 50 MHz
        {{0x99, 0x99, 0x99, 0x99}, 99999999},     {{0x00, 0x00, 0x00, 0x00}, 0},
        {{0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt}, // no frequency
        {{0x00, 0x00, 0x00, 0x1E}, std::nullopt}, // not the number 1
        {{0x0A, 0x00, 0x00, 0x13}, std::nullopt}, {{0x00, 0xA0, 0x00, 0x13}, std::nullopt},
        {{0x00, 0x00, 0x60, 0xF1}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadBcdFre(c.bytes), c.value) << std::hex << int(c.bytes[3]) << int(c.bytes[0]);
    // Three 0xFF bytes followed by 0x00 are not the no-frequency mark.
    EXPECT_TRUE(IsNoFrequency(kNoFrequencyBytes));
    EXPECT_FALSE(IsNoFrequency(BcdFreBytes{0xFF, 0xFF, 0xFF, 0x00}));
}

TEST(BcdFre, WritingAndReadingBack) {
    EXPECT_EQ(MakeBcdFre(13600000), (BcdFreBytes{0x00, 0x00, 0x60, 0x13}));
    EXPECT_EQ(MakeBcdFre(9850000), (BcdFreBytes{0x00, 0x00, 0x85, 0x09})); // 98.5 MHz
    EXPECT_EQ(MakeBcdFre(kNoFrequency), kNoFrequencyBytes);
    // A nine-digit value and a negative value cannot be stored, and both throw.
    EXPECT_THROW(MakeBcdFre(100000000), vb::VbError);
    EXPECT_THROW(MakeBcdFre(-2), vb::VbError);

    // Seed 7 makes the 2000 round-trip values the same on every run.
    std::mt19937 gen(7);
    std::uniform_int_distribution<int32_t> any(0, kBcdFreMax);
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = any(gen);
        ASSERT_EQ(ReadBcdFre(MakeBcdFre(v)), v);
    }

    FlashImage image{};
    // 10800000 is stored as 00 00 80 10, starting at 0xE6B0.
    WriteBcdFre(image, 0xE6B0, 10800000);
    EXPECT_EQ(image[0xE6B0], 0x00);
    EXPECT_EQ(image[0xE6B3], 0x10);
    EXPECT_EQ(ReadBcdFre(image, 0xE6B0), 10800000);
    // A four-byte read starting at 0xFFFD throws instead of returning a value.
    EXPECT_THROW(ReadBcdFre(image, 0xFFFD), vb::VbError);
}

TEST(BcdFre, SeparateFreCharGivesPairsMostSignificantFirst) {
    const struct {
        const char* digits;
        BcdFreBytes pairs;
    } cases[] = {
        {"13600000", {0x13, 0x60, 0x00, 0x00}},
        {"44600625", {0x44, 0x60, 0x06, 0x25}},
        {"05000000", {0x05, 0x00, 0x00, 0x00}},
        {"99999999", {0x99, 0x99, 0x99, 0x99}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SeparateFreChar(QString::fromLatin1(c.digits)), c.pairs) << c.digits;
        EXPECT_EQ(gbytSepChar, c.pairs) << c.digits;
    }
}

TEST(BcdFre, SeparateFreCharRefusesAnythingButEightDigitsAndLeavesNoStaleBytes) {
    for (const char* bad : {"", "1360000", "136000000", "1360000A", "13 60000", "-1360000", "1.360000"}) {
        modShowErr::clearRecorded();
        // A valid value is left in gbytSepChar first, to show that a refused text resets it to the
        // no-frequency bytes.
        gbytSepChar = {0x13, 0x60, 0x00, 0x00};
        EXPECT_FALSE(SeparateFreChar(QString::fromLatin1(bad))) << bad;
        EXPECT_EQ(gbytSepChar, kNoFrequencyBytes) << bad;
        EXPECT_EQ(modShowErr::recordedTags(), QStringList{QStringLiteral("modChMem->SeparateFreChar")})
            << bad;
    }
    // Leaves no recorded tag for later tests.
    modShowErr::clearRecorded();
}

} // namespace
