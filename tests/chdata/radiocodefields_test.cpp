/*
 * Tests fields held as 16-bit little-endian character codes, where codes below 128 are ASCII and
 * other codes go through the GBK HanZi table that InitGbkHanZi builds once per suite.
 * RadioCodeText displays a run of codes; EmbedMsgToSave and EmbedMsgText handle two sixteen-code
 * message lines; RdWrCodeToSave and RdWrCodeText handle a six-code field in gbytFlashDat;
 * NewRdWrCodeToSave and NewRdWrCodeText do the same on a separate sixteen-byte buffer.
 */
#include "chdata/RadioCodeFields.h"

#include "charset/modGbkHanZi.h"
#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace modChMem;
using Bytes = std::vector<uint8_t>;

Bytes imageAt(int address, int n) {
    return {gbytFlashDat.begin() + address, gbytFlashDat.begin() + address + n};
}
// Writes each code low byte first, matching the image layout.
Bytes codeBytes(const std::vector<uint16_t>& codes) {
    Bytes bytes;
    for (uint16_t c : codes) {
        bytes.push_back(c & 0xFF);
        bytes.push_back(c >> 8);
    }
    return bytes;
}

class RadioCodeFields : public ::testing::Test {
protected:
    // The table is built once for the suite, before any save or display looks a code up.
    static void SetUpTestSuite() { modGbkHanZi::InitGbkHanZi(); }
    void SetUp() override { gbytFlashDat.fill(0); }
};

TEST_F(RadioCodeFields, Display) {
    const struct {
        std::vector<uint16_t> codes;
        QString text;
    } cases[] = {
        {std::vector<uint16_t>(16, 0xFFFF), QString()},
        {{72, 105, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, QStringLiteral("Hi")},
        {{65, 21902, 66, 0, 21901}, QStringLiteral("AB \u9FA5")},
        {{32, 65, 500, 32}, QStringLiteral(" A")}, // 128 to 999 stand for nothing; trailing spaces go
        {{1045}, QStringLiteral("\u4E2D")},
    };
    for (const auto& c : cases) {
        const Bytes bytes = codeBytes(c.codes);
        // Sixteen 0xFFFF codes show nothing, and trailing spaces are dropped.
        EXPECT_EQ(RadioCodeText(bytes.data(), static_cast<int>(c.codes.size())), c.text);
    }
}

TEST_F(RadioCodeFields, MessageLines) {
    EmbedMsgToSave(1, QStringLiteral("AB"));
    Bytes expected{0x41, 0x00, 0x42, 0x00};
    expected.resize(32, 0x00);
    EXPECT_EQ(imageAt(0xE610, 32), expected);
    EXPECT_EQ(EmbedMsgText(1), QStringLiteral("AB"));

    EmbedMsgToSave(2, QStringLiteral("a\u4E2D\"b"));
    EXPECT_EQ(imageAt(0xE630, 8), codeBytes({97, 1045, modGbkHanZi::kNoCode, 98}));
    EXPECT_EQ(EmbedMsgText(2), QStringLiteral("a\u4E2Db")); // a character outside the table vanishes

    // Blank text clears the line to zeros and reads back empty.
    EmbedMsgToSave(1, QString(5, QLatin1Char(' ')));
    EXPECT_EQ(imageAt(0xE610, 32), Bytes(32, 0x00));
    EXPECT_EQ(EmbedMsgText(1), QString());

    // Only the first sixteen characters are stored.
    EmbedMsgToSave(1, QStringLiteral("0123456789ABCDEFGH"));
    EXPECT_EQ(EmbedMsgText(1), QStringLiteral("0123456789ABCDEF"));
    EXPECT_EQ(imageAt(0xE630, 2), codeBytes({97}));
}

TEST_F(RadioCodeFields, ReadWriteCode) {
    // The bytes at 0xE78C and 0xE78D lie after the six-code field and must survive a save.
    gbytFlashDat[0xE78C] = 0x12;
    gbytFlashDat[0xE78D] = 0x34;
    RdWrCodeToSave(QStringLiteral("AB"));
    EXPECT_EQ(imageAt(0xE780, 14), (Bytes{0x41, 0x00, 0x42, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x34}));
    EXPECT_EQ(RdWrCodeText(), QStringLiteral("AB"));

    RdWrCodeToSave(QStringLiteral("\u4E2D A"));
    EXPECT_EQ(imageAt(0xE780, 6), codeBytes({1045, 0, 65}));
    EXPECT_EQ(RdWrCodeText(), QStringLiteral("\u4E2D A"));

    // Blank text fills fourteen bytes from 0xE780 with 0xFF, reaching the two bytes a nonblank
    // save keeps, while 0xE78E stays 0.
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        RdWrCodeToSave(blank);
        EXPECT_EQ(imageAt(0xE780, 14), Bytes(14, 0xFF));
        EXPECT_EQ(gbytFlashDat[0xE78E], 0x00);
        EXPECT_EQ(RdWrCodeText(), QString());
    }
}

TEST_F(RadioCodeFields, NewReadWriteCodeKeepsToItsBuffer) {
    NewRdWrCodeBuffer buffer;
    buffer.fill(0xFF);
    // Six codes fill the first twelve bytes; the last four bytes keep their 0xFF.
    NewRdWrCodeToSave(buffer, QStringLiteral("AB"));
    EXPECT_EQ(Bytes(buffer.begin(), buffer.end()),
              (Bytes{0x41, 0x00, 0x42, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(NewRdWrCodeText(buffer), QStringLiteral("AB"));
    buffer[2] = 0xFF; // a code that stands for nothing
    buffer[3] = 0xFF;
    EXPECT_EQ(NewRdWrCodeText(buffer), QStringLiteral("A"));
    // A single space counts as blank and fills all sixteen bytes with 0xFF.
    NewRdWrCodeToSave(buffer, QStringLiteral(" "));
    EXPECT_EQ(Bytes(buffer.begin(), buffer.end()), Bytes(16, 0xFF));
    EXPECT_EQ(NewRdWrCodeText(buffer), QString());
    // The new read-write code works only on its buffer and never writes to the image.
    EXPECT_TRUE(std::all_of(gbytFlashDat.begin(), gbytFlashDat.end(), [](uint8_t b) { return b == 0; }));
}

} // namespace
