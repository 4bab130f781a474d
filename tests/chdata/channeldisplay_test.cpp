/*
 * Checks how the channel grid shows a frequency, in MHz from 10 Hz units with trailing zeros
 * dropped, and how it picks a colour: band A's colour text inside A's channel window, band B's
 * otherwise, and 0 when the chosen text is no number.
 */
#include "chdata/ChannelDisplay.h"

#include "chdata/BandLimits.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using namespace modChMem;

TEST(ChannelDisplayTexts, FrequenciesShowAsPlainMHz) {
    const struct {
        int32_t units;
        const char* text;
    } cases[] = {{13601250, "136.0125"}, {14550000, "145.5"}, {13600000, "136"}, {44600625, "446.00625"},
                 {5000000, "50"},        {1, "0.00001"},      {0, "0"},          {99999999, "999.99999"}};
    for (const auto& c : cases)
        EXPECT_EQ(FreShowText(c.units), QString::fromLatin1(c.text)) << c.units;
}

TEST(ChannelDisplayTexts, ColoursByBandAndFallbackToBlack) {
    // 17399750 is the last point of A's window, so 17400000 and 5000000, both outside it, take B's
    // colour.
    glngChWinLowA = 13400000, glngChWinHighA = 17399750;
    gstrBandAColor = QString::number(vb::RGB(0, 0, 255));
    gstrBandBColor = QString::number(vb::RGB(192, 64, 0));
    EXPECT_EQ(FreColor(17399750), vb::RGB(0, 0, 255));
    EXPECT_EQ(FreColor(17400000), vb::RGB(192, 64, 0));
    EXPECT_EQ(FreColor(5000000), vb::RGB(192, 64, 0));
    gstrBandBColor = QStringLiteral("DefColor"); // a word left in an old settings file
    EXPECT_EQ(FreColor(17400000), 0);
    EXPECT_EQ(ColorNumber(QStringLiteral("")), 0);
    EXPECT_EQ(ColorNumber(QStringLiteral("16711935")), vb::RGB(255, 0, 255));
    gstrBandAColor = QStringLiteral("16711680");
    gstrBandBColor = QStringLiteral("16576");
}

} // namespace
