/*
 * Checks the adjust-data map between named form controls and bytes of a flash image. FieldOf finds
 * a control's field by name and index, Write stores a chosen value, Read gives what the control
 * shows, and Correct or CorrectForRefresh change bytes the display refresh would not show as
 * stored. Images start as zeros or come from a seeded generator, so every run sees the same bytes.
 * Menu-slot fields depend on the global gintMenuNameCnt, which a test may raise and the fixture's
 * TearDown sets back to 0.
 */
#include "factory/AdjDatMap.h"
#include "factory/MenuList.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

using adjdat::Field;

// Looks a field up and adds a test failure naming the control and index when the map has none.
Field fieldOf(const char* control, int index = -1) {
    const auto field = adjdat::FieldOf(QString::fromLatin1(control), index);
    EXPECT_TRUE(field.has_value()) << control << "(" << index << ")";
    return *field;
}

// Fills every byte from a Mersenne Twister with the given seed, keeping the low 8 bits of each
// draw, so the same seed gives the same image in every run.
FlashImage randomImage(uint32_t seed) {
    FlashImage image{};
    std::mt19937 random(seed);
    for (auto& byte : image)
        byte = static_cast<uint8_t>(random());
    return image;
}

// The bytes an adjust field may own: 0xE800 to 0xEBFF, the single byte 0xECA2, and 0xF800 to
// 0xFBFF.
bool inAdjustArea(int address) {
    return (address >= 0xE800 && address <= 0xEBFF) || address == 0xECA2 ||
           (address >= 0xF800 && address <= 0xFBFF);
}

class AdjDatMap : public ::testing::Test {
protected:
    // Puts the menu name count back to 0, so a count raised in one test does not change how menu
    // slots store and read in the next.
    void TearDown() override { gintMenuNameCnt = 0; }
};

TEST_F(AdjDatMap, FamiliesCoverTheirRangesWithoutGaps) {
    struct Family {
        const char* control;
        int first;
        int last;
        int firstAddress;
        int stride;
    };
    const Family families[] = {
        {"cboPwrAdj", 0, 50, 0xF800, 1},       {"cboSqlWide", 0, 30, 0xF840, 1},
        {"cboSqlNarrow", 0, 30, 0xF860, 1},    {"cboBatVoltPara", 0, 16, 0xE907, 1},
        {"cboTimeTone", 0, 3, 0xE92B, 1},      {"cboRda1846SPwrOutput", 0, 2, 0xE900, 1},
        {"cboCdVoiSub", 0, 5, 0xE801, 2},      {"vsfgGridMenu", 1, 99, 0xEA80, 1},
        {"cboFreBand", 0, 2, 0xE95D, 1},       {"chkEnableSqlCacl", 0, 7, 0xE81E, 0},
        {"cboSqlThreshold", 0, 17, 0xE820, 0}, {"cboReg5A", 0, 4, 0xE832, 0},
    };
    // The index before the first and the one after the last must not resolve, and every index
    // between must. A stride of 0 skips the address check for families whose members share or pack
    // into bytes; for example, threshold lists 4 and 5 both sit at 0xE820 + 2 × 2 = 0xE824.
    for (const Family& family : families) {
        SCOPED_TRACE(family.control);
        EXPECT_FALSE(adjdat::FieldOf(QString::fromLatin1(family.control), family.first - 1));
        EXPECT_FALSE(adjdat::FieldOf(QString::fromLatin1(family.control), family.last + 1));
        for (int i = family.first; i <= family.last; ++i) {
            const Field field = fieldOf(family.control, i);
            if (family.stride) {
                EXPECT_EQ(field.address, family.firstAddress + family.stride * (i - family.first)) << i;
            }
        }
    }
    // Threshold list k belongs to the word at 0xE820 + 2 × (k div 2).
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(fieldOf("cboSqlThreshold", k).address, 0xE820 + 2 * (k / 2)) << k;
}

// Every field, written with any value into any image, changes only its own bytes (the power table also its
// sum), stays inside the adjust data, and reads back what was written.
TEST_F(AdjDatMap, EveryFieldWritesOnlyItselfAndReadsBack) {
    // With 255 names listed, every value up to a menu slot's maximum names a listed entry and
    // reads back as written.
    gintMenuNameCnt = 255;
    const FlashImage images[] = {randomImage(1), randomImage(2), randomImage(3)};
    for (const Field& field : adjdat::Fields()) {
        SCOPED_TRACE(
            (field.control() + QStringLiteral("(%1) at %2").arg(field.index).arg(field.address, 0, 16))
                .toStdString());
        // This runs before the skip below, so the power sum's bytes must lie in the adjust area
        // too.
        for (int i = 0; i < field.row->bytes; ++i)
            EXPECT_TRUE(inAdjustArea(field.address + i));
        // PowerSum fields are only range-checked here; they are not written and read back.
        if (field.row->codec == adjdat::Codec::PowerSum)
            continue;
        for (const FlashImage& before : images) {
            // 0, 1, half the maximum (integer division) and the maximum cover both ends of each
            // field's range.
            for (int value : {0, 1, field.row->maxValue / 2, field.row->maxValue}) {
                FlashImage image = before;
                adjdat::Write(image, field, value);
                // Outside its own bytes (and the sum, for the power table) the image is as it was.
                FlashImage outside = before;
                // Copies the field's own bytes from the written image into the untouched copy, so
                // any difference that remains is a write outside the field.
                for (int i = 0; i < field.row->bytes; ++i)
                    outside[field.address + i] = image[field.address + i];
                // A power-table store also rewrites the two sum bytes at kPowerSumAddress, so
                // those are carried over as well.
                if (field.row->codec == adjdat::Codec::PowerTable) {
                    outside[adjdat::kPowerSumAddress] = image[adjdat::kPowerSumAddress];
                    outside[adjdat::kPowerSumAddress + 1] = image[adjdat::kPowerSumAddress + 1];
                }
                ASSERT_TRUE(image == outside) << "value " << value;
                // "无" stores 0xFF, which names nothing and shows an empty cell.
                const bool none = field.row->codec == adjdat::Codec::MenuSlot && value == 0;
                EXPECT_EQ(adjdat::Read(image, field), none ? -1 : value);
            }
        }
    }
}

TEST_F(AdjDatMap, BytesNoControlOwnsTravelUnchanged) {
    // Inclusive address ranges that no field owns. After random values go into every field, each
    // of these bytes must still equal the random image it started from.
    const std::pair<int, int> untouched[] = {
        {0xE80C, 0xE816}, {0xE81D, 0xE81D}, {0xE834, 0xE83F}, {0xE84C, 0xE88F}, {0xE891, 0xE8FF},
        {0xE903, 0xE906}, {0xE918, 0xE92A}, {0xE92F, 0xE95C}, {0xE960, 0xEA09}, {0xEA0B, 0xEA7F},
        {0xEAE3, 0xEBFF}, {0xF835, 0xF83F}, {0xF85F, 0xF85F}, {0xF87F, 0xFBFF},
    };
    const FlashImage before = randomImage(7);
    FlashImage image = before;
    std::mt19937 random(11);
    for (const Field& field : adjdat::Fields())
        adjdat::Write(image, field, static_cast<int>(random() % (field.row->maxValue + 1)));
    for (const auto& [first, last] : untouched)
        for (int a = first; a <= last; ++a)
            ASSERT_EQ(image[a], before[a]) << std::hex << a;
    // Byte 0xECA2 keeps its bits 5..2 and 0.
    EXPECT_EQ(image[0xECA2] & 0x3D, before[0xECA2] & 0x3D);
}

TEST_F(AdjDatMap, PowerTableSum) {
    FlashImage image{};
    // The stored sum is 0x5A5A plus the bytes 0xF800..0xF832, low byte first. An all-zero table
    // gives 0x5A, 0x5A; 51 bytes of 0xFF give 0x5A5A + 13005 = 0x8D27, stored as 0x27, 0x8D.
    adjdat::RewritePowerSum(image);
    EXPECT_EQ(image[0xF833], 0x5A);
    EXPECT_EQ(image[0xF834], 0x5A);
    for (int a = 0xF800; a <= 0xF832; ++a)
        image[a] = 0xFF;
    adjdat::RewritePowerSum(image);
    EXPECT_EQ(image[0xF833], 0x27);
    EXPECT_EQ(image[0xF834], 0x8D);

    // Every power-table store rewrites it; a wrong stored sum is corrected by the refresh.
    image = FlashImage{};
    // Index 14 is byte 0xF80E, and 0x5A5A + 12 = 0x5A66, so the low sum byte becomes 0x66.
    adjdat::Write(image, fieldOf("cboPwrAdj", 14), 12);
    EXPECT_EQ(image[0xF80E], 12);
    EXPECT_EQ(image[0xF833], 0x66);
    EXPECT_EQ(image[0xF834], 0x5A);
    // The low sum byte is spoiled so the refresh correction has something to restore; it returns
    // true because it changed the image.
    image[0xF833] = 0;
    EXPECT_TRUE(adjdat::Correct(image, *adjdat::FieldOf(u"", -1)));
    EXPECT_EQ(image[0xF833], 0x66);
}

TEST_F(AdjDatMap, ThresholdWordPacking) {
    FlashImage image{};
    image[0xE820] = 5;
    const Field low = fieldOf("cboSqlThreshold", 0);
    const Field high = fieldOf("cboSqlThreshold", 1);
    // The low and high thresholds share the word at 0xE820, with the high one starting at bit 7.
    // 127 << 7 = 0x3F80, and ORed with the low value 5 that gives 0x3F85.
    adjdat::Write(image, high, 127);
    EXPECT_EQ(image[0xE820], 0x85);
    EXPECT_EQ(image[0xE821], 0x3F);
    EXPECT_EQ(adjdat::Read(image, low), 5);
    adjdat::Write(image, high, 0);
    EXPECT_EQ(image[0xE820], 0x05);
    EXPECT_EQ(image[0xE821], 0x00);
    // The high byte's bits 7..6 become 0 after an edit; the low threshold keeps bit 7 of its byte.
    image[0xE821] = 0xC0;
    // 3 << 7 = 0x0180. The 0xC0 placed in 0xE821 disappears, and bit 7 of 0xE820 is set over the
    // low value 5, giving 0x85.
    adjdat::Write(image, high, 3);
    EXPECT_EQ(image[0xE821], 0x01);
    EXPECT_EQ(image[0xE820], 0x85);
    // The low threshold fills bits 6..0 only, so 0x7F together with the high threshold's bit 7
    // gives 0xFF.
    adjdat::Write(image, low, 0x7F);
    EXPECT_EQ(image[0xE820], 0xFF);
}

TEST_F(AdjDatMap, RegisterFields) {
    FlashImage image{};
    // The preset writes whole register bytes, which the individual bit fields then read as the
    // values listed below.
    adjdat::WritePresets(image, u"cmdReg34H_Def");
    EXPECT_EQ(image[0xE841], 0x86);
    EXPECT_EQ(image[0xE842], 0x29);
    const std::pair<const char*, int> reg34[] = {
        {"chkReg34_Interval_Dr", 0}, {"chkReg34_Tone_Step_Dr", 0}, {"chkReg34_Limit_Sel", 1},
        {"cboReg34_Over_Th_Sel", 2}, {"cboReg34_Dig_Gain", 12},    {"cboReg34_Agc_Thd", 6},
    };
    for (const auto& [control, value] : reg34)
        EXPECT_EQ(adjdat::Read(image, fieldOf(control)), value) << control;

    adjdat::WritePresets(image, u"cmdReg65H_Def");
    EXPECT_EQ((std::array<int, 4>{image[0xE847], image[0xE848], image[0xE849], image[0xE84A]}),
              (std::array<int, 4>{0x8A, 0x24, 0x94, 0x24}));
    for (const char* control :
         {"cboReg65H_Weak_Wide", "cboReg65H_Strong_Wide", "cboReg65H_Weak_Narr", "cboReg65H_Strong_Narr"})
        EXPECT_EQ(adjdat::Read(image, fieldOf(control)), 2) << control;

    // Register 5AH: the word of all five counts; bit 15 is 0 after an edit.
    image[0xE833] = 0x80;
    // With the fifth count at 3, the word's high byte becomes 0x30 and the 0x80 placed there
    // beforehand is cleared.
    adjdat::StoreReg5A(image, {0, 0, 0, 0, 3});
    EXPECT_EQ(image[0xE832], 0x00);
    EXPECT_EQ(image[0xE833], 0x30);
    adjdat::StoreReg5A(image, {7, 1, 2, 3, 4});
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(adjdat::Read(image, fieldOf("cboReg5A", k)), (std::array{7, 1, 2, 3, 4})[k]);

    // PGA gain: bit 7 of 0xE81B is its bit 4.
    image[0xE81B] = 0x15;
    image[0xE81C] = 0x0A;
    // 20 = 0b10100. Its bit 4 goes to bit 7 of 0xE81B (0x15 → 0x95), and its low four bits, 4, go
    // to the top nibble of 0xE81C (0x0A → 0x4A). Writing 15 clears bit 7 again and puts 0xF in the
    // top nibble.
    adjdat::Write(image, fieldOf("cboPgaGain0AH"), 20);
    EXPECT_EQ(image[0xE81B], 0x95);
    EXPECT_EQ(image[0xE81C], 0x4A);
    adjdat::Write(image, fieldOf("cboPgaGain0AH"), 15);
    EXPECT_EQ(image[0xE81B], 0x15);
    EXPECT_EQ(image[0xE81C], 0xFA);

    // Squelch calculation enables: one bit per box.
    adjdat::StoreSqlCaclEnables(image, {true, false, false, true, false, false, false, true});
    // Box k is bit k: boxes 0, 3 and 7 give 0x01 + 0x08 + 0x80 = 0x89.
    EXPECT_EQ(image[0xE81E], 0x89);
}

TEST_F(AdjDatMap, SwitchesAndSectionsShowOnlyTheirExactBytes) {
    struct Case {
        const char* control;
        int index;
        std::vector<uint8_t> bytes;
        int shown;
    };
    const Case cases[] = {
        {"chkOffMindBaseCry", -1, {0x00, 0x00}, 1},
        {"chkOffMindBaseCry", -1, {0x28, 0x00}, 0},
        {"chkOffMindBaseCry", -1, {0x28, 0x2A}, 0},
        {"chkOffAfcFunc", -1, {0x20, 0x73}, 1},
        {"chkOffAfcFunc", -1, {0x20, 0x53}, 0},
        {"chkOffAfcFunc", -1, {0x21, 0x73}, 0},
        {"cboFreBand", 0, {0x96}, 1},
        {"cboFreBand", 0, {0x00}, 0},
        {"cboFreBand", 0, {0xFF}, 0},
        {"cboFreBand", 1, {0x96}, 0},
        {"cboFreBand", 1, {0x00}, 1},
        {"cboFreBand", 2, {0xFF}, 1},
        {"chkBpsHlPara", -1, {0x00}, 1},
        {"chkBpsHlPara", -1, {150}, 0},
    };
    // Each case starts from a zero image with the bytes placed at the field's address; only the
    // exact byte patterns listed read as the value marked shown.
    for (const Case& c : cases) {
        FlashImage image{};
        const Field field = fieldOf(c.control, c.index);
        std::copy(c.bytes.begin(), c.bytes.end(), image.begin() + field.address);
        EXPECT_EQ(adjdat::Read(image, field), c.shown)
            << c.control << "(" << c.index << ") " << int(c.bytes[0]);
    }
    // What the choices store.
    FlashImage image{};
    // Choice 1 of section 0 stores 0x96, choice 1 of section 1 stores 0xFF, and choice 0 of
    // section 2 stores 0x96.
    adjdat::Write(image, fieldOf("cboFreBand", 0), 1);
    adjdat::Write(image, fieldOf("cboFreBand", 1), 1);
    adjdat::Write(image, fieldOf("cboFreBand", 2), 0);
    EXPECT_EQ(image[0xE95D], 0x96);
    EXPECT_EQ(image[0xE95E], 0xFF);
    EXPECT_EQ(image[0xE95F], 0x96);
    adjdat::Write(image, fieldOf("chkOffMindBaseCry"), 0);
    adjdat::Write(image, fieldOf("chkOffAfcFunc"), 1);
    EXPECT_EQ((std::array<int, 4>{image[0xE843], image[0xE844], image[0xE845], image[0xE846]}),
              (std::array<int, 4>{0x28, 0x2A, 0x20, 0x73}));
    image[0xECA2] = 0x3F;
    // cboCryFre owns bits 7..6 of 0xECA2, so 2 sets bit 7 (0x3F → 0xBF). chkRadioFre at 0 then
    // clears bit 1 (0xBF → 0xBD).
    adjdat::Write(image, fieldOf("cboCryFre"), 2);
    EXPECT_EQ(image[0xECA2], 0xBF);
    adjdat::Write(image, fieldOf("chkRadioFre"), 0);
    EXPECT_EQ(image[0xECA2], 0xBD);
}

// The corrections the display refresh makes before it shows a field, and what it then shows.
TEST_F(AdjDatMap, RefreshCorrections) {
    struct Case {
        const char* control;
        int index;
        uint8_t byte;
        uint8_t corrected;
        int shown;
    };
    const Case cases[] = {
        {"cboVoiceGainRx41H", -1, 0x05, 0x8E, 14},
        {"cboVoiceGainRx41H", -1, 0x85, 0x85, 5},
        {"cboRda1846SPwrOutput", 0, 0x20, 0x0F, 15},
        {"cboRda1846SPwrOutput", 2, 0x0F, 0x0F, 15},
        {"chkBpsHlPara", -1, 0x00, 150, 0},
        // A band-section byte becomes the value of the section it shows as.
        {"cboFreBand", 0, 0x00, 0xFF, 0},
        {"cboFreBand", 0, 0x96, 0x96, 1},
        {"cboFreBand", 1, 0x00, 0xFF, 1},
        {"cboFreBand", 2, 0x96, 0x96, 0},
        // A menu slot naming nothing listed, and a company index beyond the list, are only left unshown.
        {"vsfgGridMenu", 1, 0x00, 0x00, -1},
        {"cboCompanName", -1, 0xFF, 0xFF, -1},
    };
    // Correct must report a change exactly when the corrected byte differs from the one placed,
    // and Read then gives what the refresh displays.
    for (const Case& c : cases) {
        FlashImage image{};
        const Field field = fieldOf(c.control, c.index);
        image[field.address] = c.byte;
        EXPECT_EQ(adjdat::Correct(image, field), c.byte != c.corrected) << c.control;
        EXPECT_EQ(image[field.address], c.corrected) << c.control;
        EXPECT_EQ(adjdat::Read(image, field), c.shown) << c.control;
    }
    // Entry 15 of the level list is the label for the 15 that the output-level corrections store.
    EXPECT_EQ(QString::fromUtf8(adjdat::PowerOutputLevels()[15]), QStringLiteral("7dBm"));
}

TEST_F(AdjDatMap, MenuSlotsNameOnlyListedNames) {
    FlashImage image{};
    const Field first = fieldOf("vsfgGridMenu", 1);
    const Field fifth = fieldOf("vsfgGridMenu", 5);
    adjdat::Write(image, fifth, 0); // "无"
    EXPECT_EQ(image[0xEA84], 0xFF);
    adjdat::Write(image, fifth, -1); // nothing chosen
    EXPECT_EQ(image[0xEA84], 0xFF);

    // With four names, stored byte k names listed entry k + 1: choice 3 stores 2, while a stored 4
    // names nothing, reads as -1 and is not corrected.
    gintMenuNameCnt = 4;
    adjdat::Write(image, first, 3);
    EXPECT_EQ(image[0xEA80], 2);
    EXPECT_EQ(adjdat::Read(image, first), 3);
    image[0xEA80] = 4; // names only 0 to 3
    EXPECT_EQ(adjdat::Read(image, first), -1);
    EXPECT_FALSE(adjdat::Correct(image, first));
    EXPECT_EQ(image[0xEA80], 4);
}

// Every correction of the refresh at once: the documented bytes change, and nothing else of the image.
TEST_F(AdjDatMap, CorrectForRefreshTouchesOnlyTheDocumentedBytes) {
    // These bytes give each correction work to do: the voice gain, two of the three output levels,
    // two band sections and both sum bytes. 0xE901 already holds 15 and stays.
    FlashImage image = randomImage(7);
    image[0xE84B] = 0x05;
    image[0xE900] = 0x20;
    image[0xE901] = 0x0F;
    image[0xE902] = 0xFF;
    image[0xE95D] = 0x96;
    image[0xE95E] = 0x00;
    image[0xE95F] = 0x12;
    image[0xF833] = 0;
    image[0xF834] = 0;
    const FlashImage before = image;
    adjdat::CorrectForRefresh(image);

    EXPECT_EQ(image[0xE890], 150);
    EXPECT_EQ(image[0xE84B], 0x8E);
    EXPECT_EQ((std::array<int, 3>{image[0xE900], image[0xE901], image[0xE902]}),
              (std::array<int, 3>{15, 15, 15}));
    EXPECT_EQ((std::array<int, 3>{image[0xE95D], image[0xE95E], image[0xE95F]}),
              (std::array<int, 3>{0x96, 0xFF, 0xFF}));
    // The two sum bytes, low first, must equal the computed table sum.
    EXPECT_EQ(image[0xF833] | image[0xF834] << 8, adjdat::PowerTableSum(image));
    // 0xE890 is in the set because the refresh writes 150 there, whatever the random byte was.
    const std::set<int> corrected = {0xE84B, 0xE890, 0xE900, 0xE902, 0xE95E, 0xE95F, 0xF833, 0xF834};
    for (int a = 0; a < kFlashSize; ++a) {
        if (!corrected.contains(a)) {
            ASSERT_EQ(image[a], before[a]) << std::hex << a;
        }
    }

    // A second refresh finds nothing left to correct.
    const FlashImage once = image;
    // A second run must change nothing, so the corrections reach a fixed point.
    adjdat::CorrectForRefresh(image);
    EXPECT_EQ(image, once);
}

TEST_F(AdjDatMap, ListItems) {
    // Output levels number 16, starting at -12.5dBm; a threshold list holds 0 to 127; the company
    // list has 251 entries.
    EXPECT_EQ(adjdat::ListItems(fieldOf("cboRda1846SPwrOutput", 1)).size(), 16);
    EXPECT_EQ(adjdat::ListItems(fieldOf("cboRda1846SPwrOutput", 1)).first(), QStringLiteral("-12.5dBm"));
    EXPECT_EQ(adjdat::ListItems(fieldOf("cboFreBand", 2)),
              (QStringList{QStringLiteral("VHF段"), QStringLiteral("UHF段")}));
    const QStringList thresholds = adjdat::ListItems(fieldOf("cboSqlThreshold", 3));
    ASSERT_EQ(thresholds.size(), 128);
    EXPECT_EQ(thresholds.first(), QStringLiteral("0"));
    EXPECT_EQ(thresholds.last(), QStringLiteral("127"));
    EXPECT_EQ(adjdat::ListItems(fieldOf("cboCompanName")).size(), 251);
}

} // namespace
