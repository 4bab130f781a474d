// The raw memory window's grid rules without the window: cell texts, the base-2 conversions, the tip,
// the range colours, the interval, the range list items and reading RAM edits back.

#include "link/RawGridText.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using namespace rawgrid;

// Row 0 and column 0 are headers with 16 bytes to a row. So address a is at row a / 16 + 1 and
// column a % 16 + 1. 0x1234 gives row 0x123 + 1 = 0x124, column 4 + 1 = 5.
TEST(RawGrid, CellsAndAddressesMapBothWays) {
    EXPECT_EQ(CellOf(0).row, 1);
    EXPECT_EQ(CellOf(0).col, 1);
    EXPECT_EQ(CellOf(0x1234).row, 0x124);
    EXPECT_EQ(CellOf(0x1234).col, 5);
    EXPECT_EQ(CellOf(0xFFFF).row, 4096);
    EXPECT_EQ(CellOf(0xFFFF).col, 16);
    for (int a : {0, 0x30, 0xAFF, 0x1234, 0xFFFF})
        EXPECT_EQ(AddressOf(CellOf(a).row, CellOf(a).col), a);
    // Always two upper-case hexadecimal digits.
    EXPECT_EQ(ByteText(0x0A), QStringLiteral("0A"));
    EXPECT_EQ(ByteText(0xFF), QStringLiteral("FF"));
}

// RowLabels(rows, digits) gives row × 16 in hexadecimal, padded to digits. 4096 rows of four cover
// flash, 16 of two cover internal RAM, and 176 of three cover external RAM (176 × 16 = 0xB00).
TEST(RawGrid, RowLabelsAreTheAddressOfEachRowsFirstByte) {
    const QStringList flash = RowLabels(4096, 4);
    ASSERT_EQ(flash.size(), 4096);
    EXPECT_EQ(flash.first(), QStringLiteral("0000"));
    EXPECT_EQ(flash[0x123], QStringLiteral("1230"));
    EXPECT_EQ(flash.last(), QStringLiteral("FFF0"));
    EXPECT_EQ(RowLabels(16, 2), (QStringList{"00", "10", "20", "30", "40", "50", "60", "70", "80", "90", "A0",
                                             "B0", "C0", "D0", "E0", "F0"}));
    EXPECT_EQ(RowLabels(176, 3).last(), QStringLiteral("AF0"));
    EXPECT_TRUE(RowLabels(0, 4).isEmpty());
}

// Spaces are dropped and reading stops at the first non-hexadecimal character, so "1FG" gives 0x1F
// and "7-1" gives 7. Empty text or text with no leading digit reads 0. Only a value above 0xFF is
// refused.
TEST(RawGrid, ACellTextReadsAsAByteOrIsRefused) {
    const struct {
        const char* text;
        std::optional<uint8_t> byte;
    } cases[] = {
        {"a", 0x0A},
        {"0A", 0x0A},
        {"ff", 0xFF},
        {" F F ", 0xFF},
        {"", 0},
        {"xyz", 0},
        {"1FG", 0x1F},
        {"7-1", 0x07},
        {"100", std::nullopt},
        {"1FF", std::nullopt},
        {"FFFFFFFFFFFF", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CellByte(QString::fromLatin1(c.text)), c.byte);
    }
    // Blank means whitespace only; a 0 makes the cell hold a byte.
    EXPECT_TRUE(CellIsBlank(QStringLiteral("  ")));
    EXPECT_FALSE(CellIsBlank(QStringLiteral(" 0")));
}

TEST(RawGrid, BaseTwoConversions) {
    // Each digit gives four bits. In 0x1F the x is skipped while the 0 still counts, so twelve
    // bits come out. Text with no digit gives an empty string.
    EXPECT_EQ(H_To_B(QStringLiteral("a5")), QStringLiteral("10100101"));
    EXPECT_EQ(H_To_B(QStringLiteral("0x1F")), QStringLiteral("000000011111"));
    EXPECT_EQ(H_To_B(QStringLiteral("xyz")), QString());
    EXPECT_EQ(B_To_D(QStringLiteral("10100101")), 165);
    // Characters other than 0 and 1 are skipped: "1x1" reads as 101, which is 5.
    EXPECT_EQ(B_To_D(QStringLiteral("1x1")), 5);
    EXPECT_EQ(B_To_D(QString()), 0);
    EXPECT_EQ(B_To_D(QString(40, QLatin1Char('1'))), INT32_MAX) << "a value past 32 bits stays at the top";
    // Bits are labelled from B7 on the left, with extra spaces between the two nibbles. A four-bit
    // text is padded at the front to line up with the low nibble.
    EXPECT_EQ(B_To_BitShow(QStringLiteral("10100101")),
              QStringLiteral("B7:1 B6:0 B5:1 B4:0   B3:0 B2:1 B1:0 B0:1 "));
    EXPECT_EQ(B_To_BitShow(QStringLiteral("0101")), QStringLiteral("  B3:0 B2:1 B1:0 B0:1 "));
    EXPECT_EQ(B_To_BitShow(QString()), QString());
}

// The tip holds the address, the binary and bit texts and the decimal value 0xA5 = 165. An
// optional third text follows on new lines, with ▓ turned into a line break and ■ into two spaces.
TEST(RawGrid, TheTipDescribesTheByteOfTheCell) {
    EXPECT_EQ(CellTip(0x1234, QStringLiteral("A5")),
              QStringLiteral(
                  "0x1234 二进制:10100101  B7:1 B6:0 B5:1 B4:0   B3:0 B2:1 B1:0 B0:1   十进制165  \r\n"));
    EXPECT_TRUE(CellTip(0x30, QStringLiteral("0A"), QStringLiteral("a▓b■c"))
                    .endsWith(QStringLiteral("\r\na\r\nb  c")));
}

// Columns 0–3, 4–7, 8–11 and 12–15 each get one colour: 0x13 is column 3, 0x24 column 4, 0x3B
// column 11 and 0xFFFF column 15.
TEST(RawGrid, ARangeIsColouredInGroupsOfFourColumns) {
    EXPECT_EQ(GroupColor(0x00), vb::RGB(255, 0, 0));
    EXPECT_EQ(GroupColor(0x13), vb::RGB(255, 0, 0));
    EXPECT_EQ(GroupColor(0x24), vb::RGB(245, 50, 210));
    EXPECT_EQ(GroupColor(0x3B), vb::RGB(0, 0, 255));
    EXPECT_EQ(GroupColor(0xFFFF), vb::RGB(245, 115, 10));
}

// Surrounding spaces are allowed. Zero, negatives, fractions, exponents and anything past 32767
// give nullopt.
TEST(RawGrid, TheIntervalIsAWholeNumberFrom1To32767) {
    const struct {
        const char* text;
        std::optional<int> ms;
    } cases[] = {{"1500", 1500},          {" 1 ", 1},
                 {"32767", 32767},        {"0", std::nullopt},
                 {"32768", std::nullopt}, {"-5", std::nullopt},
                 {"1.5", std::nullopt},   {"", std::nullopt},
                 {"1e3", std::nullopt},   {"99999999999", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WriteInterval(QString::fromLatin1(c.text)), c.ms);
    }
}

// The decimal value comes first, then hexadecimal with 0x and no padding.
TEST(RawGrid, RangeListItemsShowDecimalAndHexadecimal) {
    EXPECT_EQ(RangeItemText(0x30), QStringLiteral("48 0x30"));
    EXPECT_EQ(RangeItemText(0), QStringLiteral("0 0x0"));
    EXPECT_EQ(RangeItemText(0xAFF), QStringLiteral("2815 0xAFF"));
}

TEST(RawGrid, OnlyEditedRamCellsReachTheImageAndOversizedValuesAreRefused) {
    // Every image byte starts at 0x11, and the snapshot and the cells hold the same texts for 0x30
    // to 0xFF.
    std::array<uint8_t, 256> image{};
    image.fill(0x11);
    std::array<QString, 256> snapshot;
    std::array<QString, 256> cells;
    for (int a = 0x30; a <= 0xFF; ++a)
        snapshot[a] = cells[a] = ByteText(0x11);
    cells[0x31] = QStringLiteral("a");
    cells[0x40] = QString();
    cells[0x50] = QStringLiteral("1FF");
    cells[0x20] = QStringLiteral("77"); // below the first address: never read back
    // Only cells in first..last whose text differs from the snapshot are read. An empty cell
    // stores 0 and a value over 0xFF is listed as refused, leaving its byte.
    const RamEdits edits = TakeRamEdits(cells, snapshot, image, 0x30, 0xFF);
    EXPECT_EQ(edits.stored, (std::vector<int>{0x31, 0x40}));
    EXPECT_EQ(edits.refused, std::vector<int>{0x50});
    EXPECT_EQ(image[0x31], 0x0A);
    EXPECT_EQ(image[0x40], 0x00);
    EXPECT_EQ(image[0x50], 0x11);
    EXPECT_EQ(image[0x20], 0x11);
    // Only 0x31 and 0x40 changed.
    EXPECT_EQ(std::count(image.begin(), image.end(), 0x11), 254);
}

// TakeFlashChanges lists the addresses where the image differs from the shadow and then brings the
// shadow up to date. A second call therefore finds nothing, and a byte set back is reported again.
TEST(RawGrid, TheChangeDisplayFindsEveryChangedByteOnce) {
    FlashImage image{};
    FlashImage shadow{};
    image[0x10] = 1;
    image[0xFFFF] = 2;
    EXPECT_EQ(TakeFlashChanges(image, shadow), (std::vector<int>{0x10, 0xFFFF}));
    EXPECT_TRUE(TakeFlashChanges(image, shadow).empty());
    image[0x10] = 0;
    EXPECT_EQ(TakeFlashChanges(image, shadow), std::vector<int>{0x10});
}

} // namespace
