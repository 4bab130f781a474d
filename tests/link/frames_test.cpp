// Command tables, checksums and frame layouts, against vectors worked out by hand.

#include "common/MemoryImages.h"
#include "link/FlashScrambler.h"
#include "link/modCommun.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace modCommun;

// Each test starts from a fresh InitComTbl, so the header, acknowledgement, script and parameter
// tables it checks come from that build and not from an earlier test.
class Frames : public ::testing::Test {
protected:
    void SetUp() override { InitComTbl(); }
};

// Repeats the two letters n times, giving 2n characters; the expected frames below use such runs
// in their reply part, so va(12) is 24 characters.
QString va(int n) {
    return QStringLiteral("VA").repeated(n);
}

// Zero is padded to two digits and letters come out in upper case, as every frame text below
// needs.
TEST_F(Frames, ByteToHexGivesTwoUpperCaseDigits) {
    EXPECT_EQ(ByteToHex(0), "00");
    EXPECT_EQ(ByteToHex(10), "0A");
    EXPECT_EQ(ByteToHex(255), "FF");
}

// Worked example: from 0x5AA5 the bytes 0x01 and 0x02 give 0x5AA8, so the high byte is 0x5A and
// the low byte is 0xA8; the leading TX adds nothing.
TEST_F(Frames, ChecksumStartsAt5AA5AndSkipsOnlyTheTxTokens) {
    GetComChkSum("TX0102");
    EXPECT_EQ(gbytChkSumHi, 0x5A);
    EXPECT_EQ(gbytChkSumLo, 0xA8);
    // Header bytes count, and the total wraps at 65536.
    GetComChkSum("TX5A" + QStringLiteral("FF").repeated(300));
    // Here 0x5AA5 + 0x5A + 300 × 0xFF = 99795, which wraps to 0x85D3: high 0x85, low 0xD3.
    const uint32_t expected = (0x5AA5 + 0x5A + 300 * 0xFF) & 0xFFFF;
    EXPECT_EQ(gbytChkSumHi, expected >> 8);
    EXPECT_EQ(gbytChkSumLo, expected & 0xFF);
    // A pair that is not hexadecimal throws instead of being counted.
    EXPECT_THROW(GetComChkSum("TX01ZZ"), std::exception);
}

// Worked example for command 0: header TX5A31C65D2B94 has acknowledgement RX5A136CD5B249, each of
// the five bytes after 5A with its two digits exchanged.
TEST_F(Frames, EveryHeaderAndAcknowledgementFollowsTheRule) {
    static const QRegularExpression head(QStringLiteral("\\ATX5A([0-9A-F]{10})\\z"));
    static const QRegularExpression ackForm(QStringLiteral("\\ARX5A([0-9A-F]{10})\\z"));
    for (int n = 0; n < protocol::kCommandCount; ++n) {
        SCOPED_TRACE(n);
        const auto h = head.match(gstrTxHeadTbl[n]);
        const auto a = ackForm.match(gstrRxAckTbl[n]);
        ASSERT_TRUE(h.hasMatch()) << gstrTxHeadTbl[n].toStdString();
        ASSERT_TRUE(a.hasMatch()) << gstrRxAckTbl[n].toStdString();
        // The first of the five bytes numbers the command: 0x31 for command 0, 0x38 for command 7.
        EXPECT_EQ(h.captured(1).left(2), ByteToHex(static_cast<uint8_t>(0x31 + n)));
        QString swapped;
        // Builds the expected acknowledgement by exchanging the two digits of each byte.
        for (int i = 0; i < 10; i += 2)
            swapped += h.captured(1).mid(i + 1, 1) + h.captured(1).mid(i, 1);
        EXPECT_EQ(a.captured(1), swapped);
    }
    // No fixed header byte reads the same with its digits exchanged, so a missing exchange shows.
    for (const QString& entry : {gstrTxHeadTbl[0], gstrTxHeadTbl[7]})
        for (int i = 6; i < 14; i += 2)
            EXPECT_NE(entry[i], entry[i + 1]) << entry.toStdString();
    // The entry at kTableLast is built empty.
    EXPECT_EQ(gstrTxHeadTbl[protocol::kTableLast], "");
}

// Each read frame here has this layout: after header 0x36 come area 85, address 02F6 and length
// 000A, then the sum 0x5AA5 + 0x3FC (every byte from 5A on) = 0x5EA1. Each reply opens with the
// exchanged header and echoes the area, address and length.
TEST_F(Frames, TheIdentifyScriptWakesAndReadsStampAndTag) {
    const QString wake = "TX5A31C65D2B94RX5A136CD5B249TX5A327D15A3F85AC3E7RX5A23D7513A8F";
    EXPECT_EQ(gstrComScriptTbl[protocol::kScriptIdentify],
              wake + "TX5A36A1F3064B8502F6000A5EA1RX5A631A3F60B48502F6000A" + va(12) +
                  "TX5A36A1F3064B85038800065E30RX5A631A3F60B4850388" + "0006" + va(6) + "EN");
    EXPECT_EQ(gstrComScriptTbl[protocol::kScriptClosing], "TX5A3847E1B36D22F17BD19C2E7B46RX5A83741E3BD6");
    // Rebuilding gives the same texts.
    const ComTable before = gstrComScriptTbl;
    // A second build must give equal tables, so InitComTbl replaces the texts instead of adding to
    // them.
    InitComTbl();
    EXPECT_EQ(gstrComScriptTbl, before);
}

// Page 50 is address 50 × 1024 = 0xC800 and goes with header 0x3A; pages 0 and 63 (0xFC00) go with
// 0x34. Length 0400 follows the address, then the sum: for page 0, 0x5AA5 + 0x2B1 = 0x5D56.
TEST_F(Frames, TheReadPageFrameCarriesAddressLengthAndSum) {
    EXPECT_EQ(ReadFlashPageFrame(50), "TX5A3AB27C5E09C80004005D9ARX5AA32BC7E590C8000400" + va(1027));
    EXPECT_EQ(ReadFlashPageFrame(63).left(32), "TX5A349B7FD035FC0004005E52RX5A43");
    EXPECT_EQ(ReadFlashPageFrame(0).left(26), "TX5A349B7FD035000004005D56");
    // The pages run from 0 to 63; page 64 throws.
    EXPECT_THROW(ReadFlashPageFrame(64), std::exception);
}

// After sorting, each table must read 0 to 255, so every byte value appears exactly once.
TEST_F(Frames, TheScramblerTablesArePermutations) {
    for (const ScrTable* table : {&gbytScrKeyTbl, &gbytScrDatTbl, &gbytScrPosTbl}) {
        ScrTable sorted = *table;
        std::sort(sorted.begin(), sorted.end());
        for (int v = 0; v < 256; ++v)
            ASSERT_EQ(sorted[v], v);
    }
}

// Page 50 holds a × 3, so plain byte i is (i × 3) mod 256 and both sums below can be worked out
// from it.
TEST_F(Frames, TheWritePageFrameCarriesThePageScrambledWithItsKey) {
    for (int a = 0; a < kFlashPageSize; ++a)
        gbytFlashDat[50 * kFlashPageSize + a] = static_cast<uint8_t>(a * 3);
    const QString frame = WriteFlashPageFrame(50, 0x42);
    ASSERT_EQ(frame.size(), 2 + 2 * (6 + 1 + 1024 + 1 + 2) + 2 + 12 + 4); // "TX", bytes, "RX", ack, sum
    EXPECT_TRUE(frame.startsWith("TX5A394E9A71C032"));                    // header 8, page 50
    // Byte i: P[(i + 7) mod 256] + D[b] - K[key].
    for (int i : {0, 1, 249, 1023}) {
        // The arithmetic is done in int and cut to eight bits, so the result wraps mod 256.
        const auto expected = static_cast<uint8_t>(
            gbytScrPosTbl[(i + 7) % 256] + gbytScrDatTbl[static_cast<uint8_t>(i * 3)] - gbytScrKeyTbl[0x42]);
        EXPECT_EQ(frame.mid(16 + 2 * i, 2), ByteToHex(expected)) << i;
    }
    // The key follows the 1024 scrambled bytes, which take 2048 characters from offset 16.
    EXPECT_EQ(frame.mid(16 + 2048, 2), "42");
    // The frame's sum: 0x5AA5, the scrambled bytes and the key; the reply's: 0x5AA5 and the plain bytes.
    uint32_t sent = 0x5AA5 + 0x42;
    for (int i = 0; i < 1024; ++i)
        sent += frame.mid(16 + 2 * i, 2).toUInt(nullptr, 16);
    EXPECT_EQ(frame.mid(16 + 2050, 4).toUInt(nullptr, 16), sent & 0xFFFF);
    uint32_t plain = 0x5AA5;
    for (int a = 0; a < kFlashPageSize; ++a)
        plain += static_cast<uint8_t>(a * 3);
    // The reply is the header with its digits exchanged, RX5A93E4A9170C, followed by the
    // four-digit plain sum: 18 characters in all.
    EXPECT_EQ(frame.right(18), "RX5A93E4A9170C" + ByteToHex((plain >> 8) & 0xFF) + ByteToHex(plain & 0xFF));

    // Another key scrambles the same page otherwise; the radio's reply sum stays the same.
    const QString other = WriteFlashPageFrame(50, 0x43);
    // The key table is a permutation, so K[0x42] and K[0x43] differ and every scrambled byte
    // changes.
    EXPECT_NE(other.mid(16, 2048), frame.mid(16, 2048));
    EXPECT_EQ(other.right(4), frame.right(4));
    // Pages outside 50 to 62 go with command 2.
    EXPECT_TRUE(WriteFlashPageFrame(7, 0).startsWith("TX5A33E8264C9107"));
    EXPECT_TRUE(WriteFlashPageFrame(63, 0).startsWith("TX5A33E8264C913F"));
    EXPECT_THROW(WriteFlashPageFrame(64, 0), std::exception);
}

TEST_F(Frames, MemoryFramesSumWhatTheLayoutSays) {
    // The read sum covers the header: another header gives another sum.
    EXPECT_EQ(ReadMemFrame(0x85, 0x02F6, 0x000A, 0).left(28), "TX5A36A1F3064B8502F6000A5EA1");
    // The same read under header 0x37 sums to 0x5AA5 + 0x489 = 0x5F2E, whose low byte is not 0xA1.
    GetComChkSum("TX5A370DB9E4C78502F6000A");
    EXPECT_NE(gbytChkSumLo, 0xA1);
    // The write sum covers the data bytes only: the same data elsewhere carries the same sum.
    const uint8_t data[] = {1, 2, 3};
    // Layout: header, area, address, length 0003, the data, then 0x5AA5 + 1 + 2 + 3 = 0x5AAB, then
    // the acknowledgement.
    EXPECT_EQ(WriteMemFrame(0x37, 0x0030, data), QStringLiteral("TX5A370DB9E4C7") + "37" + "0030" + "0003" +
                                                     "010203" + "5AAB" + "RX5A73D09B4E7C");
    EXPECT_EQ(WriteMemFrame(0x85, 0x0100, data).right(18), "5AABRX5A73D09B4E7C");
    const uint8_t one[] = {0xFF};
    // One byte 0xFF gives 0x5AA5 + 0xFF = 0x5BA4.
    EXPECT_EQ(WriteMemFrame(0x85, 0x0000, one), "TX5A370DB9E4C78500000001FF5BA4RX5A73D09B4E7C");
}

TEST_F(Frames, SpecialFunctionFrames) {
    // The last two of the eight bytes after this header are a sum from 5A on. For
    // PowerAdjustFrame(true, 5): 0x5AA5 + 0x2DA (header) + 0x34B (22 F1 7B DC DC 05) = 0x60CA.
    const QString head7 = "TX5A3847E1B36D";
    const QString ack7 = "RX5A83741E3BD6";
    EXPECT_EQ(FinishFrame(true), head7 + "00C47B19D2E5A036" + ack7);
    // With false, the frame is preceded by the command 0 wake frame and its acknowledgement.
    EXPECT_EQ(FinishFrame(false), "TX5A31C65D2B94RX5A136CD5B249" + head7 + "1158E2A4096BD7C3" + ack7);
    EXPECT_EQ(PowerAdjustFrame(true, 5), head7 + "22F17BDCDC0560CA" + ack7);
    EXPECT_EQ(PowerAdjustFrame(false, 0x80), head7 + "22F17B2A2A805FE1" + ack7);
    EXPECT_EQ(FunctionKeyFrame(0x12), head7 + "22F17B5757125FCD" + ack7);
    EXPECT_EQ(KeypadKeyFrame(3), head7 + "55A3E12323235FC1" + ack7);
    // Key code 0xE0 is refused with an exception.
    EXPECT_THROW(KeypadKeyFrame(0xE0), std::exception);
    // The first three bytes after the header come from entry 2 in the power and function frames
    // and from entry 5 in the keypad frame.
    EXPECT_EQ(gstrSpecParaTbl[2], "22F17B");
    EXPECT_EQ(gstrSpecParaTbl[5], "55A3E1");
}

} // namespace
