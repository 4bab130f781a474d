#include "chdata/ChRecordCodec.h"

#include "ChannelImageFixture.h"
#include "ImageChanges.h"
#include "chdata/BandLimits.h"
#include "chdata/ChInfoDefinition.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/modCtdcs.h"
#include "common/MemoryImages.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "platform/vb.h"
#include "support/ProgramFolderFixture.h"

#include <algorithm>
#include <vector>

namespace {

using namespace modChMem;
using Bytes = std::vector<uint8_t>;

using fixture::Change;
using fixture::diff;
using fixture::expectRun;

class ChRecordCodec : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        test::ProgramFolderTest::SetUp();
        copyShipped(QStringLiteral("torvash.def"));
        gintLanguage = 3;
        modCtdcs::GenCtdcsListItems();
        ReadChInfo();
        gbytFlashDat.fill(0x5C);
        fixture::BuildChannelImage();
        // What an earlier load left in the table: no value of it may reach the image again.
        for (auto& row : glngChInfo)
            row.fill(7777);
        for (auto& tones : gstrChCtdcs)
            tones = {QString(), QString()};
        ClearChNames();
        modShowErr::clearRecorded();
    }
    void TearDown() override {
        gstrCtdcsNone.clear();
        test::ProgramFolderTest::TearDown();
    }
    static int record(int n) { return dataarea::channelRecord(n); }
    static int name(int n) { return dataarea::channelName(n); }
};

TEST_F(ChRecordCodec, DecodeThenEncodeChangesExactlyTheDocumentedBytes) {
    ASSERT_EQ(gintChCount, 256);
    // What an earlier image left in absent row 130 must not reach this image.
    gstrChCtdcs[129] = {QStringLiteral("88.5"), QStringLiteral("D023N")};
    const auto oldName = fixture::NameSlotOf("OLD");
    std::copy_n(oldName.begin(), 7, gbytChName[129].begin());

    const FlashImage before = gbytFlashDat;
    IicDatToChInfo();
    ChInfoToIicDat();
    const std::vector<Change> changes = diff(before, gbytFlashDat);

    const Bytes ff4{0xFF, 0xFF, 0xFF, 0xFF};
    // Present channels alone change; absent ones (4, 7, 8, 10, 11, 130 and every blank record) keep every
    // record and name byte, the bits no column holds and their frequencies outside both windows among them.
    std::vector<Change> expected;
    // 1: byte 12 loses bit 3 and the value 11 of bits 1-0.
    expected.push_back({record(1) + 12, 0x0B, 0x00});
    // 2: a transmit field that reads as none, and a tone word that reads as no tone.
    expectRun(expected, record(2) + 4, {0x00, 0x00, 0x00, 0x00}, ff4);
    expectRun(expected, record(2) + 8, {0x34, 0x12}, {0xFF, 0xFF});
    // 9: a transmit field that is not BCD reads as none.
    expectRun(expected, record(9) + 4, {0x00, 0x0A, 0x60, 0x14}, ff4);
    // 12: bit 3 of byte 12.
    expected.push_back({record(12) + 12, 0x09, 0x01});

    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changes, expected);
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

// A radio whose channels were in use, then one whose channels are empty: what is saved or written after
// the second holds nothing of the first.
TEST_F(ChRecordCodec, AnAbsentChannelCarriesNothingOfAnEarlierImage) {
    IicDatToChInfo();
    ASSERT_EQ(gstrChCtdcs[128][0], QStringLiteral("88.5"));
    ASSERT_EQ(gbytChName[128][0], 11);
    std::fill(gbytFlashDat.begin() + 0xC800, gbytFlashDat.begin() + 0xE000, uint8_t{0xFF});
    IicDatToChInfo();
    ChInfoToIicDat();
    for (int n : {1, 13, 129, 256}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Bytes(gbytFlashDat.begin() + record(n), gbytFlashDat.begin() + record(n) + 16),
                  Bytes(16, 0xFF));
        EXPECT_EQ(Bytes(gbytFlashDat.begin() + name(n), gbytFlashDat.begin() + name(n) + 8), Bytes(8, 0xFF));
    }
}

// Open then Save: an absent channel's record and name slot go back as the image holds them, a blank record's
// option byte 0xFF included, until its row is edited; then the row is what is written.
TEST_F(ChRecordCodec, AnAbsentRowIsWrittenBackAsReadUntilItIsEdited) {
    const auto slot = [](int n) {
        Bytes bytes(gbytFlashDat.begin() + record(n), gbytFlashDat.begin() + record(n) + 16);
        bytes.insert(bytes.end(), gbytFlashDat.begin() + name(n), gbytFlashDat.begin() + name(n) + 8);
        return bytes;
    };
    IicDatToChInfo();
    const FlashImage read = gbytFlashDat;
    ChInfoToIicDat();
    for (int n : {4, 7, 10, 11, 20, 130}) {
        SCOPED_TRACE(n);
        ASSERT_FALSE(ChannelExists(n));
        EXPECT_EQ(glngChInfo[n - 1][kColEditMark], 0);
        EXPECT_TRUE(std::equal(read.begin() + record(n), read.begin() + record(n) + 16,
                               gbytFlashDat.begin() + record(n)));
        EXPECT_TRUE(
            std::equal(read.begin() + name(n), read.begin() + name(n) + 8, gbytFlashDat.begin() + name(n)));
    }
    EXPECT_EQ(gbytFlashDat[record(20) + 12], 0xFF);

    // Row 4 as the grid leaves a cleared row: encoded from the table, keeping the bits and the name the
    // table does not hold.
    auto& row = glngChInfo[3];
    row[kColEditMark] = 1;
    std::fill(row.begin() + 1, row.begin() + 19, -1);
    gstrChCtdcs[3] = {QString(), QString()};
    ChInfoToIicDat();
    EXPECT_EQ(slot(4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                              0x00, 0x55, 0x3C, 0xC3, 12,   17,   4,    62,   62,   62,   62,   0x77}));
    // Row 20 given a channel.
    auto& fresh = glngChInfo[19];
    fresh[kColEditMark] = 1;
    fresh[kColRxFre] = fresh[kColTxFre] = 14550000;
    std::fill(fresh.begin() + kColFirstOption, fresh.begin() + 19, 0);
    gstrChCtdcs[19] = {QStringLiteral("67.0"), QStringLiteral("67.0")};
    ChInfoToIicDat();
    EXPECT_EQ(slot(20), (Bytes{0x00, 0x00, 0x55, 0x14, 0x00, 0x00, 0x55, 0x14, 0x9E, 0x02, 0x9E, 0x02,
                               0x00, 0x10, 0x20, 0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    // Read again, the cleared record is absent and as read once more.
    IicDatToChInfo();
    const FlashImage again = gbytFlashDat;
    ChInfoToIicDat();
    EXPECT_EQ(glngChInfo[3][kColEditMark], 0);
    EXPECT_TRUE(gbytFlashDat == again);
}

TEST_F(ChRecordCodec, DecodedTable) {
    IicDatToChInfo();
    using Row = std::array<int32_t, kChTableCols>;
    // An absent channel's options are what its record holds, and it is not edited.
    const Row absent4{0, -1, -1, 0, 0, 0, 1, 0, 2, 0, 0, 7777, 0, 3, 5, 3, 28, 1, 1, 7777, 7777};
    const Row absent8{0, -1, -1, 0, 0, 1, 0, 0, 0, 0, 0, 7777, 0, 0, 0, 0, 0, 0, 0, 7777, 7777};
    const struct {
        int n;
        Row row;
        QString rxTone, txTone;
    } cases[] = {
        // columns: 0 mark, 1 rx, 2 tx, 3-4 tones, 5-10 options, 11 name, 12-18 options, 19-20 unused
        {1,
         {7777, 13600000, 13600000, 7777, 7777, 0, 0, 0, 0, 0, 1, 7777, 0, 3, 15, 7, 5, 3, 0, 7777, 7777},
         "67.0",
         "D023N"},
        {2,
         {7777, 14550000, -1, 7777, 7777, 1, 0, 1, 1, 1, 0, 7777, 0, 0, 0, 0, 0, 0, 0, 7777, 7777},
         "None",
         "None"},
        {3,
         {7777, 17399750, 17399750, 7777, 7777, 0, 0, 0, 0, 0, 0, 7777, 0, 0, 0, 0, 0, 0, 0, 7777, 7777},
         "None",
         "None"},
        {4, absent4, "67.0", "67.0"},
        {5,
         {7777, 40000000, -1, 7777, 7777, 0, 0, 0, 0, 0, 0, 7777, 0, 0, 0, 0, 0, 0, 0, 7777, 7777},
         "D754I",
         "None"},
        {8, absent8, "None", "None"},
        {9,
         {7777, 14600000, -1, 7777, 7777, 0, 0, 0, 0, 0, 0, 7777, 0, 0, 0, 0, 0, 0, 0, 7777, 7777},
         "None",
         "None"},
        {12,
         {7777, 15000000, -1, 7777, 7777, 0, 0, 0, 1, 0, 0, 7777, 0, 0, 0, 0, 0, 0, 0, 7777, 7777},
         "None",
         "None"},
        {13,
         {7777, 16000000, 16000000, 7777, 7777, 1, 1, 1, 0, 1, 1, 7777, 3, 3, 15, 31, 31, 3, 1, 7777, 7777},
         "None",
         "None"},
        {129,
         {7777, 44600625, 44600625, 7777, 7777, 1, 0, 0, 0, 0, 0, 7777, 0, 0, 0, 0, 0, 0, 0, 7777, 7777},
         "88.5",
         "88.5"},
        {256,
         {7777, 47000000, 5000000, 7777, 7777, 0, 0, 0, 0, 0, 0, 7777, 0, 0, 0, 0, 0, 0, 0, 7777, 7777},
         "None",
         "None"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(glngChInfo[c.n - 1], c.row) << c.n;
        EXPECT_EQ(gstrChCtdcs[c.n - 1][0], c.rxTone) << c.n;
        EXPECT_EQ(gstrChCtdcs[c.n - 1][1], c.txTone) << c.n;
    }
    EXPECT_EQ(ChNameText(1), QStringLiteral("AB     "));
    EXPECT_EQ(ChNameText(13), QStringLiteral("\u2192{AZ}\u2190 "));
    EXPECT_EQ(ChNameText(3), QString());                 // a blank name field
    EXPECT_EQ(ChNameText(4), QStringLiteral("CH4    ")); // an absent channel's name as the image holds it
}

TEST_F(ChRecordCodec, TheChannelCountBoundsDecodeAndEncode) {
    gintChCount = 16;
    // Channel 2's record, whose transmit field the encoding rewrites, as channel 16.
    std::copy_n(gbytFlashDat.begin() + record(2), 16, gbytFlashDat.begin() + record(16));
    const FlashImage before = gbytFlashDat;
    IicDatToChInfo();
    ChInfoToIicDat();
    EXPECT_EQ(glngChInfo[16][1], 7777);
    EXPECT_TRUE(
        std::equal(before.begin() + record(17), before.begin() + 0xD800, gbytFlashDat.begin() + record(17)));
    EXPECT_TRUE(
        std::equal(before.begin() + name(17), before.begin() + 0xE000, gbytFlashDat.begin() + name(17)));
    EXPECT_NE(gbytFlashDat[record(16) + 4], before[record(16) + 4]); // row 16 was encoded

    gintChCount = 300; // not from the settings file, which is clamped: the codec still stops at 256
    IicDatToChInfo();
    ChInfoToIicDat();
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
}

TEST_F(ChRecordCodec, OptionEncoding) {
    const int n = 20;
    auto& row = glngChInfo[n - 1];
    const auto encode = [&](std::array<uint8_t, 4> image) {
        std::copy(image.begin(), image.end(), gbytFlashDat.begin() + record(n) + 12);
        CiChParaSol(n);
        return std::array{gbytFlashDat[record(n) + 12], gbytFlashDat[record(n) + 13],
                          gbytFlashDat[record(n) + 14], gbytFlashDat[record(n) + 15]};
    };
    row.fill(0);
    EXPECT_EQ(encode({0xFF, 0xFF, 0xFF, 0xFF}), (std::array<uint8_t, 4>{0x00, 0x10, 0x20, 0x20}));
    EXPECT_EQ(encode({0x00, 0xEF, 0xDF, 0xDF}), (std::array<uint8_t, 4>{0x00, 0x00, 0x00, 0x00}));
    // Byte 13 = 0xFF decodes to 3, 1, 15 and encodes back to 0xFF.
    row[17] = 3, row[10] = 1, row[14] = 15;
    EXPECT_EQ(encode({0x00, 0xFF, 0x00, 0x00})[1], 0xFF);
    // Values above a field's range are written as its top and the column follows.
    row[14] = 20, row[15] = 40, row[16] = 32;
    EXPECT_EQ(encode({0, 0, 0, 0}), (std::array<uint8_t, 4>{0x00, 0xEF, 0x1F, 0x1F}));
    EXPECT_EQ((std::array{row[14], row[15], row[16]}), (std::array{15, 31, 31}));
    // Values a field does not hold give 0: 2 in a one-bit field, 3 in the three-value field, 4 in two bits.
    row.fill(0);
    row[5] = 2, row[8] = 3, row[12] = 4, row[7] = 1, row[18] = 1;
    EXPECT_EQ(encode({0, 0, 0, 0}), (std::array<uint8_t, 4>{0x84, 0x00, 0x00, 0x00}));
    row[8] = 2;
    EXPECT_EQ(encode({0, 0, 0, 0})[0], 0x86);
    // A cleared row (-1 in the wide fields) writes byte 12 and leaves bytes 13 to 15 and the name.
    row.fill(-1);
    gbytChName[n - 1].fill(0x01);
    EXPECT_EQ(encode({0xFF, 0x12, 0x34, 0x56}), (std::array<uint8_t, 4>{0x00, 0x12, 0x34, 0x56}));
    EXPECT_EQ(gbytFlashDat[name(n)], 0xFF);
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
}

TEST_F(ChRecordCodec, FrequencyAndToneFieldsOfTheTable) {
    const int n = 21;
    auto& row = glngChInfo[n - 1];
    const auto bytes = [&](int offset, int count) {
        return Bytes(gbytFlashDat.begin() + record(n) + offset,
                     gbytFlashDat.begin() + record(n) + offset + count);
    };
    const struct {
        int32_t value;
        Bytes stored;
    } frequencies[] = {
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},        {5000000, {0x00, 0x00, 0x00, 0x05}},
        {44600625, {0x25, 0x06, 0x60, 0x44}},  {99999999, {0x99, 0x99, 0x99, 0x99}},
        {100000000, {0xFF, 0xFF, 0xFF, 0xFF}}, // nine digits: no frequency rather than a wrong one
        {-5, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& f : frequencies) {
        row[1] = row[2] = f.value;
        CiRxFreSol(n);
        CiTxFreSol(n);
        EXPECT_EQ(bytes(0, 4), f.stored) << f.value;
        EXPECT_EQ(bytes(4, 4), f.stored) << f.value;
    }
    const struct {
        QString text;
        Bytes stored;
    } tones[] = {{"None", {0xFF, 0xFF}},
                 {"", {0xFF, 0xFF}},
                 {"67.0", {0x9E, 0x02}},
                 {"D023I", {0x13, 0xA8}},
                 {"garbage!", {0xFF, 0xFF}}};
    for (const auto& t : tones) {
        gstrChCtdcs[n - 1] = {t.text, t.text};
        CiCtdcsDecSol(n);
        CiCtdcsEncSol(n);
        EXPECT_EQ(bytes(8, 2), t.stored) << t.text.toStdString();
        EXPECT_EQ(bytes(10, 2), t.stored) << t.text.toStdString();
    }
}

TEST_F(ChRecordCodec, NameCoding) {
    const struct {
        QString text;
        std::array<int16_t, 7> codes;
    } cases[] = {
        {"AB", {10, 11, 62, 62, 62, 62, 62}},
        {"A~B", {10, 11, 62, 62, 62, 62, 255}},
        {"ABCDEFGHIJ", {10, 11, 12, 13, 14, 15, 16}},
        {"", {255, 255, 255, 255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        ChNameCharSol(c.text, 7);
        EXPECT_TRUE(std::equal(c.codes.begin(), c.codes.end(), gintChNameCode.begin()))
            << c.text.toStdString();
    }
    gbytChName[0] = {10, 11, 62, 62, 62, 62, 62, 0, 0};
    EXPECT_EQ(ChNameText(1), QStringLiteral("AB     "));
    gbytChName[0] = {91, 200, 255, 255, 255, 255, 255, 0, 0};
    EXPECT_EQ(ChNameText(1), QString());
    gbytChName[0] = {10, 255, 11, 255, 255, 255, 255, 0, 0};
    EXPECT_EQ(ChNameText(1), QStringLiteral("A B    "));

    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
    ChNameCharSol(QStringLiteral("AB"), 32);
    EXPECT_EQ(modShowErr::recordedTags(), QStringList{"modChMem->ChNameCharSol"});
}

TEST_F(ChRecordCodec, ClearingAChannel) {
    IicDatToChInfo();
    const FlashImage before = gbytFlashDat;
    ClearChannel(130);
    EXPECT_EQ(diff(before, gbytFlashDat).size(), 0u); // channel 130 is blank already
    ClearChannel(129);
    const auto changes = diff(before, gbytFlashDat);
    EXPECT_TRUE(std::all_of(changes.begin(), changes.end(), [](const Change& c) {
        return c.after == 0xFF &&
               ((c.address >= 0xD000 && c.address <= 0xD00F) || (c.address >= 0xDC00 && c.address <= 0xDC07));
    }));
    EXPECT_EQ(changes.size(), 16u + 7u); // every record byte, and the seven codes of "B1"
    EXPECT_EQ((std::array{glngChInfo[128][0], glngChInfo[128][1], glngChInfo[128][2]}),
              (std::array{0, -1, -1}));
    // The row now holds what the cleared record holds: no tone of the deleted channel and no name, and the
    // next encoding leaves the record and name slot blank.
    EXPECT_EQ(glngChInfo[128][5], 1);
    EXPECT_EQ(glngChInfo[128][14], 15);
    EXPECT_EQ(gstrChCtdcs[128], (std::array<QString, 2>{"None", "None"}));
    EXPECT_EQ(gbytChName[128][0], 0xFF);
    ChInfoToIicDat();
    EXPECT_EQ(Bytes(gbytFlashDat.begin() + record(129), gbytFlashDat.begin() + record(129) + 16),
              Bytes(16, 0xFF));
    EXPECT_EQ(Bytes(gbytFlashDat.begin() + name(129), gbytFlashDat.begin() + name(129) + 8), Bytes(8, 0xFF));
    EXPECT_THROW(ClearChannel(0), vb::VbError);
    EXPECT_THROW(ClearChannel(257), vb::VbError);
}

} // namespace
