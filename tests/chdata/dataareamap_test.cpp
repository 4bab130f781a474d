/*
 * Checks the dataarea address map: the named fields of pages 50 to 57 against their documented
 * ranges, their order and bounds, the per-entry address helpers and their refusal of out-of-range
 * entry numbers, the single bytes placed in pages 58 and 59, and the mapping between payload
 * indexes and image addresses. Pages are 0x400 bytes, so page 50 starts at 0xC800 and page 62 at
 * 0xF800.
 */
#include "chdata/DataAreaMap.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace dataarea;

TEST(DataAreaMap, UserFieldsLieWhereTheMapPutsThem) {
    // The documented range of every field of pages 50 to 57.
    const std::map<std::string, std::pair<int, int>> documented{
        {"channel records", {0xC800, 0xD7FF}},
        {"channel names", {0xD800, 0xDFFF}},
        {"auto-dial memories", {0xE000, 0xE0FF}},
        {"PTT ID begin of Tx", {0xE100, 0xE10F}},
        {"PTT ID end of Tx", {0xE110, 0xE11F}},
        {"ID code", {0xE120, 0xE129}},
        {"stun code", {0xE130, 0xE139}},
        {"stun group code", {0xE146, 0xE146}},
        {"stun type", {0xE149, 0xE149}},
        {"phone-book numbers", {0xE150, 0xE2DF}},
        {"phone-book names", {0xE2F0, 0xE3B7}},
        {"two-tone list", {0xE400, 0xE4FF}},
        {"two-tone, tail tone and DTMF volume", {0xE602, 0xE602}},
        {"message line 1", {0xE610, 0xE62F}},
        {"message line 2", {0xE630, 0xE64F}},
        {"FM channels", {0xE650, 0xE6B3}},
        {"power-on message", {0xE6D0, 0xE6DD}},
        {"power-on password", {0xE6E0, 0xE6E6}},
        {"band limits", {0xE700, 0xE70F}},
        {"model index", {0xE710, 0xE710}},
        {"Tx Ani", {0xE711, 0xE711}},
        {"alarm settings", {0xE712, 0xE715}},
        {"full-reset password", {0xE717, 0xE71D}},
        {"VOX compare levels", {0xE721, 0xE72A}},
        {"support all CTCSS/DCS", {0xE72B, 0xE72C}},
        {"volume levels", {0xE730, 0xE73A}},
        {"volume table flag", {0xE73B, 0xE73B}},
        {"read/write code", {0xE780, 0xE78B}},
    };
    // The size check catches a field added to only one side; each field is then matched by its
    // name.
    ASSERT_EQ(kUserFields.size(), documented.size());
    for (const Field& f : kUserFields) {
        const auto it = documented.find(std::string(f.name));
        ASSERT_NE(it, documented.end()) << f.name;
        EXPECT_EQ(f.first, it->second.first) << f.name;
        // Both ends are inclusive: last() is the field's final byte, not one past it.
        EXPECT_EQ(f.last(), it->second.second) << f.name;
    }
}

// Each field must start after the previous one's last byte, so the table is in ascending order and
// no two fields share a byte.
TEST(DataAreaMap, UserFieldsDoNotOverlapAndStayInPages50To57) {
    for (size_t i = 0; i < kUserFields.size(); ++i) {
        const Field& f = kUserFields[i];
        EXPECT_GE(f.first, kUserDataFirst) << f.name;
        EXPECT_LE(f.last(), kUserDataLast) << f.name;
        if (i > 0) {
            EXPECT_GT(f.first, kUserFields[i - 1].last()) << kUserFields[i - 1].name << " / " << f.name;
        }
    }
    // A blank read/write code is written over 14 bytes; the two beyond the field belong to nothing else.
    for (const Field& f : kUserFields) {
        // Every field other than the read/write code must end before it or start past its 14-byte
        // blank write; the 12-byte field 0xE780-0xE78B is blanked up to 0xE78D.
        if (f.first != kRdWrCodeAddr) {
            EXPECT_TRUE(f.last() < kRdWrCodeAddr || f.first >= kRdWrCodeAddr + kRdWrCodeBlankSize) << f.name;
        }
    }
}

// Channels use 16-byte records from 0xC800 and 8-byte names from 0xD800, so channel 128 is 0xC800
// + 127 * 16 = 0xCFF0 and name 129 is 0xD800 + 128 * 8 = 0xDC00. Auto-dial memories, power-on
// lines, band limits and volume levels count from 0; the other lists count from 1.
TEST(DataAreaMap, EntryAddresses) {
    const struct {
        const char* what;
        int address;
        int expected;
    } cases[] = {
        {"channel 1", channelRecord(1), 0xC800},
        {"channel 128", channelRecord(128), 0xCFF0},
        {"channel 129 (first of group B)", channelRecord(129), 0xD000},
        {"channel 256", channelRecord(256), 0xD7F0},
        {"name of channel 129", channelName(129), 0xDC00},
        {"name of channel 256", channelName(256), 0xDFF8},
        {"auto-dial memory 0", autoDialMemory(0), 0xE000},
        {"auto-dial memory 15", autoDialMemory(15), 0xE0F0},
        {"phone-book number 25", phoneBookNumber(25), 0xE2D0},
        {"phone-book name 25", phoneBookName(25), 0xE3B0},
        {"two-tone row 32", twoToneRecord(32), 0xE4F8},
        {"message line 2", messageLine(2), 0xE630},
        {"FM channel 25", fmChannel(25), 0xE6B0},
        {"power-on line B", powerOnMsgLine(1), 0xE6D7},
        {"band B high limit", bandLimit(3), 0xE70C},
        {"VOX level 1", voxLevel(1), 0xE721},
        {"VOX level 10", voxLevel(10), 0xE72A},
        {"volume level 0", volumeLevel(0), 0xE730},
        {"volume level 10", volumeLevel(10), 0xE73A},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.address, c.expected) << c.what;
}

// Each call uses the first number just outside its list, matching its base: 0 or the count for
// lists that start at 0, 0 or count + 1 for the others.
TEST(DataAreaMap, EntryNumbersOutsideTheirListsAreRefused) {
    EXPECT_THROW(channelRecord(0), vb::VbError);
    EXPECT_THROW(channelRecord(257), vb::VbError);
    EXPECT_THROW(channelName(257), vb::VbError);
    EXPECT_THROW(autoDialMemory(16), vb::VbError);
    EXPECT_THROW(phoneBookNumber(26), vb::VbError);
    EXPECT_THROW(phoneBookName(0), vb::VbError);
    EXPECT_THROW(twoToneRecord(33), vb::VbError);
    EXPECT_THROW(messageLine(0), vb::VbError);
    EXPECT_THROW(fmChannel(26), vb::VbError);
    EXPECT_THROW(powerOnMsgLine(2), vb::VbError);
    EXPECT_THROW(bandLimit(4), vb::VbError);
    EXPECT_THROW(voxLevel(0), vb::VbError);
    EXPECT_THROW(volumeLevel(11), vb::VbError);
}

// The named single bytes and both ends of the write marks and the 16-byte band-limit copy must lie
// in the adjust page range or the settings block.
TEST(DataAreaMap, SingledOutBytesOfPages58And59) {
    for (int a : {kAdjustRestoreGateAddr, kWriteMarksAddr, kWriteMarksAddr + kWriteMarksCount - 1,
                  kBandLimitCopyAddr, kBandLimitCopyAddr + 15}) {
        EXPECT_GE(a, kAdjustPageFirst);
        EXPECT_LE(a, kAdjustPageLast);
    }
    for (int a : {kMenuShowTimeAddr, kWriteFlagAddr, kCrystalAddr}) {
        EXPECT_GE(a, kSettingsBlockFirst);
        EXPECT_LE(a, kSettingsBlockLast);
    }
}

// Indexes 0 to 10239 map to 0xC800-0xEFFF and 10240 to 11263 to 0xF800-0xFBFF, so index 10240
// jumps over pages 60 and 61. Addresses outside both ranges give -1.
TEST(DataAreaMap, PayloadCarriesPages50To59And62Only) {
    EXPECT_EQ(kPayloadSize, 11264);
    EXPECT_EQ(payloadAddress(0), 0xC800);
    EXPECT_EQ(payloadAddress(10239), 0xEFFF);
    EXPECT_EQ(payloadAddress(10240), 0xF800);
    EXPECT_EQ(payloadAddress(11263), 0xFBFF);
    for (int outside : {0x0000, 0xC7FF, 0xF000, 0xF7FF, 0xFC00, 0xFFFF})
        EXPECT_EQ(payloadIndex(outside), -1) << std::hex << outside;
    // The round trip over every index shows that no two indexes share an address and that
    // payloadIndex inverts payloadAddress.
    for (int j = 0; j < kPayloadSize; ++j)
        ASSERT_EQ(payloadIndex(payloadAddress(j)), j);
}

} // namespace
