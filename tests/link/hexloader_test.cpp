// The Intel HEX loader: what a good load stores, and that a text it refuses changes nothing.

#include "common/MemoryImages.h"
#include "factory/modFlashSoft.h"
#include "link/HexLoader.h"

#include "common/modSoftFace.h"

#include <gtest/gtest.h>

namespace {

using modGridFlash::HexLoadResult;

constexpr const char* kEnd = ":00000001FF";

// The image is the fixture's own, not the global one, and holds a & 0x7F. No byte can be 0xA5, so
// every 0xA5 afterwards comes from the loader's fill.
class HexLoader : public ::testing::Test {
protected:
    void SetUp() override {
        gintLanguage = 3;
        for (int a = 0; a < kFlashSize; ++a)
            image[a] = static_cast<uint8_t>(a & 0x7F);
    }
    // Wraps the list as a span; last is the highest address the fill reaches.
    HexLoadResult load(const QStringList& lines, int32_t last = 0xFFFF) {
        return modGridFlash::LoadHexLines(std::span<const QString>(lines.data(), lines.size()), last, image);
    }

    FlashImage image{};
};

TEST_F(HexLoader, StoresDataRecordsOverTheFill) {
    // Byte count 03, address 0030, data 02 33 7A; lower-case digits are records too.
    EXPECT_TRUE(load({":0300300002337A1E", ":02fffe00aabb9c", kEnd}).ok());
    EXPECT_EQ(image[0x2F], 0xA5);
    EXPECT_EQ(image[0x30], 0x02);
    EXPECT_EQ(image[0x31], 0x33);
    EXPECT_EQ(image[0x32], 0x7A);
    EXPECT_EQ(image[0x33], 0xA5);
    EXPECT_EQ(image[0xFFFE], 0xAA);
    EXPECT_EQ(image[0xFFFF], 0xBB);
    // Five bytes are stored; every other byte is fill.
    EXPECT_EQ(std::count(image.begin(), image.end(), 0xA5), kFlashSize - 5);
}

TEST_F(HexLoader, FillsOnlyUpToTheLastAddressButStoresRecordsBeyondIt) {
    // The fill stops at 0xC7FF, but the record at 0xC800 is still stored; bytes past both keep
    // their old values.
    EXPECT_TRUE(load({":02C80000DEADAB", kEnd}, 0xC7FF).ok());
    EXPECT_TRUE(std::all_of(image.begin(), image.begin() + 0xC800, [](uint8_t b) { return b == 0xA5; }));
    EXPECT_EQ(image[0xC800], 0xDE);
    EXPECT_EQ(image[0xC801], 0xAD);
    // Worked value: 0xC802 & 0x7F = 0x02.
    EXPECT_EQ(image[0xC802], 0x02); // untouched
    // Worked value: 0xFFFF & 0x7F = 0x7F.
    EXPECT_EQ(image[0xFFFF], 0x7F);
}

TEST_F(HexLoader, OnlyTheFirstEndRecordCountsAndAddressRecordsOfTheLowest64KbPass) {
    // Types 04 and 02 with upper address zero pass, as do the start-address types 03 and 05. The
    // line after the end record is never parsed.
    EXPECT_TRUE(load({":020000040000FA", ":020000020000FC", ":0400000300001234B3", ":0400000500001234B1",
                      ":01000000EE11", kEnd, "not read after the end"})
                    .ok());
    EXPECT_EQ(image[0x0000], 0xEE);
    // Only the one data byte is stored; 0x0001 keeps the fill.
    EXPECT_EQ(image[0x0001], 0xA5);
}

TEST_F(HexLoader, RefusesATextItCannotLoadAndChangesNothing) {
    struct Case {
        const char* name;
        QStringList lines;
        HexLoadResult::Problem problem;
        int line;
        const char* text;
    };
    // line is the zero-based index of the refused line, or -1 when no line is to blame, while
    // text() counts from 1.
    const Case cases[] = {
        {"wrong checksum",
         {":0300300002337A1F", kEnd},
         HexLoadResult::BadChecksum,
         0,
         "line 1: checksum wrong"},
        {"no colon",
         {"0300300002337A1E", kEnd},
         HexLoadResult::NotARecord,
         0,
         "line 1: not an Intel HEX record"},
        {"count larger than the data", {":0400300002337A1D", kEnd}, HexLoadResult::NotARecord, 0, nullptr},
        {"odd digits", {":0300300002337A1E0", kEnd}, HexLoadResult::NotARecord, 0, nullptr},
        {"not hexadecimal", {":03003000023G7A1E", kEnd}, HexLoadResult::NotARecord, 0, nullptr},
        {"empty line before the end", {":0300300002337A1E", "", kEnd}, HexLoadResult::NotARecord, 1, nullptr},
        {"upper linear address",
         {":020000040001F9", kEnd},
         HexLoadResult::UpperAddress,
         0,
         "line 1: address above 64 KB"},
        {"upper segment address", {":020000021000EC", kEnd}, HexLoadResult::UpperAddress, 0, nullptr},
        {"unknown record type", {":00000006FA", kEnd}, HexLoadResult::UnknownType, 0, nullptr},
        {"data past FFFF",
         {":02FFFF00AABB9B", kEnd},
         HexLoadResult::PastImage,
         0,
         "line 1: data past address FFFF"},
        {"no end record", {":0300300002337A1E"}, HexLoadResult::NoEndRecord, -1, "no end record"},
        {"an end record with a wrong checksum", {":00000001fe"}, HexLoadResult::BadChecksum, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FlashImage before = image;
        const HexLoadResult result = load(c.lines);
        EXPECT_EQ(result.problem, c.problem);
        EXPECT_EQ(result.line, c.line);
        if (c.text) {
            EXPECT_EQ(result.text(), c.text);
        }
        // A refusal leaves the image exactly as before, even when earlier records in the text were
        // good.
        EXPECT_TRUE(image == before);
    }
}

// 4000 data lines plus the end record make 4001 lines and pass; inserting one more line is
// refused.
TEST_F(HexLoader, TakesAtMost4001LinesUpToTheEndRecord) {
    QStringList lines;
    for (int i = 0; i < 4000; ++i)
        lines.append(":0100000000FF");
    lines.append(kEnd);
    EXPECT_TRUE(load(lines).ok());
    lines.insert(0, ":0100000000FF");
    EXPECT_EQ(load(lines).problem, HexLoadResult::TooManyLines);
}

TEST_F(HexLoader, SplitsATextAtLfOrCrLf) {
    EXPECT_EQ(modGridFlash::SplitHexText(":0100000000FF\r\n:00000001FF\r\n"),
              (QStringList{":0100000000FF", ":00000001FF"}));
    EXPECT_EQ(modGridFlash::SplitHexText(":0100000000FF\n:00000001FF"),
              (QStringList{":0100000000FF", ":00000001FF"}));
}

TEST_F(HexLoader, TheLineTableLoadsIntoTheFlashImage) {
    gbytFlashDat.fill(0);
    gstrHexLine.fill(QString());
    gstrHexLine[0] = ":0300300002337A1E";
    gstrHexLine[1] = kEnd;
    gstrHexLine[2] = "older text after the end";
    // Reads the global line table into the global flash image up to the end record. The fill ends
    // at 0xC7FF, so 0xC800 keeps the 0 set above.
    EXPECT_TRUE(modGridFlash::HexLineToFlashDat(0xC7FF).ok());
    EXPECT_EQ(gbytFlashDat[0x30], 0x02);
    EXPECT_EQ(gbytFlashDat[0xC7FF], 0xA5);
    EXPECT_EQ(gbytFlashDat[0xC800], 0x00);
}

} // namespace
