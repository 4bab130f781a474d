/*
 * Tests gbytVolumeTbl, which InitVolumeTbl builds once for the whole suite, and GetVolumeSeq,
 * which gives the step (index) at which a byte value sits in the table. The table must hold each
 * value 0 to 255 exactly once. Steps must rise along both nibbles of the value, except where 0xD0
 * follows 0xD1. The volume dialog's default bytes must sit at the listed steps.
 */
#include "chdata/VolumeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using namespace modChMem;

class VolumeTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitVolumeTbl(); }
};

TEST_F(VolumeTable, IsAPermutationWithItsDocumentedEnds) {
    // Sorting a copy and finding 0 to 255 in order proves that each value occurs exactly once.
    std::array<uint8_t, 256> sorted = gbytVolumeTbl;
    std::sort(sorted.begin(), sorted.end());
    for (int v = 0; v < 256; ++v)
        ASSERT_EQ(sorted[v], v);
    EXPECT_TRUE(std::equal(gbytVolumeTbl.begin(), gbytVolumeTbl.begin() + 14,
                           std::array<uint8_t, 14>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 10, 17, 11}.begin()));
    EXPECT_TRUE(std::equal(gbytVolumeTbl.end() - 5, gbytVolumeTbl.end(),
                           std::array<uint8_t, 5>{238, 253, 239, 254, 255}.begin()));
}

TEST_F(VolumeTable, StepRisesWithEitherHalfOfTheValueSave208And209) {
    std::array<int, 256> stepOf{};
    // Inverts the table, so stepOf[v] is the step of value v; every entry gets filled because the
    // first test proves the table is a permutation.
    for (int s = 0; s < 256; ++s)
        stepOf[gbytVolumeTbl[s]] = s;
    for (int v = 0; v < 256; ++v) {
        const int high = v >> 4, low = v & 15;
        // Within one high nibble, v must come before v+1, and across nibbles v must come before
        // v+16. The one exception is 0xD0, which sits after 0xD1: step 117 against 115.
        if (low < 15 && v != 0xD0) {
            EXPECT_LT(stepOf[v], stepOf[v + 1]) << v;
        }
        if (high < 15) {
            EXPECT_LT(stepOf[v], stepOf[v + 16]) << v;
        }
    }
    EXPECT_EQ(stepOf[0xD1], 115);
    EXPECT_EQ(stepOf[0xD0], 117);
}

TEST_F(VolumeTable, GetVolumeSeq) {
    const struct {
        int16_t value;
        int16_t step;
    } cases[] = {{0, 0},   {16, 10}, {10, 11}, {255, 255}, {208, 117}, {209, 115},
                 {69, 63}, {256, 0}, {-1, 0},  {300, 0},   {-32768, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GetVolumeSeq(c.value), c.step) << c.value;
    // Each table value must map back to the step it sits at.
    for (int s = 0; s < 256; ++s)
        ASSERT_EQ(GetVolumeSeq(gbytVolumeTbl[s]), s);
}

TEST_F(VolumeTable, TheVolumeDialogsDefaultLevelsAreTableValues) {
    const int steps[] = {0, 63, 111, 143, 159, 175, 191, 207, 223, 239, 252};
    const int bytes[] = {0, 69, 148, 120, 227, 79, 185, 156, 173, 175, 253};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(gbytVolumeTbl[steps[i]], bytes[i]) << i;
}

} // namespace
