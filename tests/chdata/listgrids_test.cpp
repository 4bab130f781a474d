/*
 * Tests the list-grid helpers: the pipe-separated drop-down lists for tone times, intervals and FM
 * frequencies, the per-language layout strings and the block each language selects, and
 * FmChannelText, which turns four BCD bytes of gbytFlashDat into a frequency text. The layout
 * tables are filled by the Init calls before being read, and the test resets gintLanguage to 0
 * afterwards.
 */
#include "chdata/ListGridLayouts.h"

#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"
#include "common/modSoftFace.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(ListGridLists, DropDownLists) {
    // Entries 0 to 94 step by 0.1 from 0.3, so entry 94 is 0.3 + 94 * 0.1 = 9.7; entry 95 is empty
    // and 10.0 comes last.
    const QStringList toneTime = modTwoTone::ToneTimeList().split(QLatin1Char('|'));
    ASSERT_EQ(toneTime.size(), 97);
    EXPECT_EQ(toneTime[0], QStringLiteral("0.3"));
    EXPECT_EQ(toneTime[1], QStringLiteral("0.4"));
    EXPECT_EQ(toneTime[94], QStringLiteral("9.7"));
    EXPECT_EQ(toneTime[95], QString());
    EXPECT_EQ(toneTime[96], QStringLiteral("10.0"));

    // 0.0 to 1.9 fill entries 0 to 19, then come an empty entry and 2.0.
    const QStringList interval = modTwoTone::IntervalList().split(QLatin1Char('|'));
    ASSERT_EQ(interval.size(), 22);
    EXPECT_EQ(interval[0], QStringLiteral("0.0"));
    EXPECT_EQ(interval[19], QStringLiteral("1.9"));
    EXPECT_EQ(interval[20], QString());
    EXPECT_EQ(interval[21], QStringLiteral("2.0"));

    // Entry 0 is a single space; entries 1 to 211 step by 0.1 from 87.0, so entry 131 is 87.0 +
    // 130 * 0.1 = 100.0.
    const QStringList fm = modRadioCh::FmList().split(QLatin1Char('|'));
    ASSERT_EQ(fm.size(), 212);
    EXPECT_EQ(fm[0], QStringLiteral(" "));
    EXPECT_EQ(fm[1], QStringLiteral("87.0"));
    EXPECT_EQ(fm[2], QStringLiteral("87.1"));
    EXPECT_EQ(fm[131], QStringLiteral("100.0"));
    EXPECT_EQ(fm[211], QStringLiteral("108.0"));
    EXPECT_EQ(QStringList(fm).removeDuplicates(), 0);
}

TEST(ListGridLists, LayoutTablesPerLanguage) {
    modTwoTone::InitTwoToneStr();
    modRadioCh::InitRadioStr();
    modPhoneBook::InitPhoneBookStr();
    EXPECT_EQ(gstrTwoToneFace[20], QStringLiteral("序號|A音頻率|A音時間|B音頻率|B音時間|間隔時間"));
    EXPECT_EQ(gstrTwoToneFace[46], QStringLiteral("1300"));
    EXPECT_EQ(gstrRadioChFace[40], QStringLiteral("No.|Freq.(MHz)"));
    EXPECT_EQ(gstrRadioChFace[2], QStringLiteral("1200"));
    EXPECT_EQ(gstrPhoneBookFace[3], QStringLiteral("1250"));
    EXPECT_EQ(gstrPhoneBookFace[23], QStringLiteral("1200"));
    EXPECT_EQ(gstrPhoneBookFace[50], QString());
    // Languages 1, 2 and 3 select blocks 0, 20 and 40; any other value, here 0 and 7, selects
    // block 0.
    const std::pair<int16_t, int> blocks[] = {{1, 0}, {2, 20}, {3, 40}, {0, 0}, {7, 0}};
    for (const auto& [language, block] : blocks) {
        gintLanguage = language;
        EXPECT_EQ(listgrid::FaceBlock(), block) << language;
    }
    gintLanguage = 0;
}

// The bytes read as BCD with the last byte most significant: 00 00 70 08 reads 08700000, that is
// 87.00000 MHz; out-of-range, non-BCD or zero values show a single space.
TEST(ListGridLists, FmChannelTexts) {
    const struct {
        std::array<uint8_t, 4> bytes;
        const char* text;
    } cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF}, " "},
        {{0x00, 0x00, 0x70, 0x08}, "87.0"},
        {{0x00, 0x00, 0x80, 0x10}, "108.0"},
        {{0x00, 0x50, 0x75, 0x08}, "87.5"}, // 87.55 MHz: digits below 100 kHz are not shown
        {{0x00, 0x00, 0x69, 0x08}, " "},    // 86.9 MHz
        {{0x00, 0x00, 0x10, 0x11}, " "},    // 111.0 MHz
        {{0x00, 0x00, 0x9A, 0x10}, " "},    // a byte above 0x99
        {{0x00, 0x0A, 0x00, 0x10}, " "},    // each byte at most 0x99, but a nibble above 9
        {{0x00, 0x00, 0x00, 0x00}, " "},
    };
    // Channels 1 and 25 check that fmChannel addresses more than the first channel.
    for (int n : {1, 25})
        for (const auto& c : cases) {
            std::copy(c.bytes.begin(), c.bytes.end(), gbytFlashDat.begin() + dataarea::fmChannel(n));
            EXPECT_EQ(modRadioCh::FmChannelText(n), QString::fromLatin1(c.text)) << n << " " << c.text;
        }
}

} // namespace
