/*
 * Checks the band-limit rules. ModifyTxRxFre snaps a frequency text in 10 Hz units to the nearer
 * of the 2.5 kHz and 6.25 kHz rasters. SolveBandTexts turns four edited box texts into four valid
 * limits. StoreBandLimits sets the band, window and edge variables, the sixteen image bytes from
 * 0xE700 and the four settings keys, and BandTextsFromImage reads the image bytes back as texts.
 * Each test starts from an image of all 0xFF.
 */
#include "chdata/BandLimits.h"

#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"
#include "common/SettingsKeys.h"
#include "common/modMain.h"
#include "common/modShowErr.h"
#include "platform/IniFile.h"
#include "support/ProgramFolderFixture.h"

#include <QFile>

#include <vector>

namespace {

using namespace modChMem;
using Bytes = std::vector<uint8_t>;

class BandLimits : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        test::ProgramFolderTest::SetUp();
        // An all-0xFF image is a blank radio, so BandTextsFromImage finds no limits until a test
        // stores some.
        gbytFlashDat.fill(0xFF);
    }
    // The four limits are low A, high A, low B and high B, four BCD bytes each with the least
    // significant pair first, so 13400000 is 00 00 40 13.
    static Bytes limitBytes() { return Bytes(gbytFlashDat.begin() + 0xE700, gbytFlashDat.begin() + 0xE710); }
};

TEST_F(BandLimits, SnappingToTheNearerRaster) {
    const struct {
        QString text;
        int32_t expected;
    } cases[] = {
        {"13600300", 13600250}, // 2.5 kHz point 0.5 kHz away, 6.25 kHz point 3 kHz away
        {"13600125", 13600000}, // both 1.25 kHz away: the tie goes to 6.25 kHz
        {"13600500", 13600500}, // on the 2.5 kHz raster
        {"13600600", 13600625}, // 6.25 kHz point 0.25 kHz away
        {"13600375", 13600500}, // 2.5 kHz quotient .5 rounds to even; 1.25 kHz against 2.5 kHz
        {"14550400", 14550500}, {"14550600", 14550625}, {"14550010", 14550000}, {"0", 0},
    };
    // Frequencies are in 10 Hz units: 13600300 is 136.00300 MHz, 250 units make the 2.5 kHz step
    // and 625 units the 6.25 kHz step.
    for (const auto& c : cases)
        EXPECT_EQ(ModifyTxRxFre(c.text), c.expected) << c.text.toStdString();
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());

    // Text that is no number, is empty, uses an exponent or is too large gives 0 and records one
    // error tag; clearing before each call leaves that tag alone in the list.
    for (const char* bad : {"abc", "", "1E6", "999999999999"}) {
        modShowErr::clearRecorded();
        EXPECT_EQ(ModifyTxRxFre(QString::fromLatin1(bad)), 0) << bad;
        EXPECT_EQ(modShowErr::recordedTags(), QStringList{"modChMem->ModifyTxRxFre:"}) << bad;
    }
}

// SolveBandTexts parses each box, giving a box that is no number its default, then snaps it and
// writes it with five decimals. If any box fails the range check, which goes by the value rounded
// to whole MHz, or if the bands overlap, all four boxes take the defaults. Within the edited box's
// band, a low above the high is settled by moving the edited box onto the other box's value. The
// other band is left as typed.
TEST_F(BandLimits, BoxRules) {
    const BandTexts defaults = kBandDefaultTexts;
    const struct {
        const char* what;
        BandTexts boxes;
        int index;
        BandTexts expected;
    } cases[] = {
        {"defaults stay", defaults, 0, defaults},
        {"whole numbers are written with five decimals",
         {"136", "174", "400", "470"},
         0,
         {"136.00000", "174.00000", "400.00000", "470.00000"}},
        {"limits are snapped",
         {"136.003", "173.9999", "400.006", "470"},
         3,
         {"136.00250", "174.00000", "400.00625", "470.00000"}},
        {"520.5 rounds to 520 and passes; then the low limit comes down to the high one",
         {"520.5", "174", "400", "520"},
         0,
         {"174.00000", "174.00000", "400.00000", "520.00000"}},
        {"520.6 is out of range", {"520.6", "174", "400", "520"}, 0, defaults},
        {"133.5 rounds to 134 and passes",
         {"133.5", "174", "400", "520"},
         0,
         {"133.50000", "174.00000", "400.00000", "520.00000"}},
        {"a low limit above its high one, edited in the low box",
         {"180", "174", "400", "520"},
         0,
         {"174.00000", "174.00000", "400.00000", "520.00000"}},
        {"the same, edited in the high box",
         {"180", "174", "400", "520"},
         1,
         {"180.00000", "180.00000", "400.00000", "520.00000"}},
        {"band B ordered from its low box",
         {"134", "174", "480", "450"},
         2,
         {"134.00000", "174.00000", "450.00000", "450.00000"}},
        {"band B ordered from its high box",
         {"134", "174", "480", "450"},
         3,
         {"134.00000", "174.00000", "480.00000", "480.00000"}},
        {"the other band is not ordered",
         {"134", "174", "480", "450"},
         0,
         {"134.00000", "174.00000", "480.00000", "450.00000"}},
        {"overlapping bands give the defaults", {"134", "410", "400", "520"}, 1, defaults},
        {"touching bands are accepted",
         {"134", "400", "400", "520"},
         1,
         {"134.00000", "400.00000", "400.00000", "520.00000"}},
        {"every box is range-checked, not only the edited one", {"134", "174", "600", "100"}, 0, defaults},
        {"a box that is no number takes its default",
         {"abc", "", "4OO", "470"},
         3,
         {"134.00000", "174.00000", "400.00000", "470.00000"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SolveBandTexts(c.boxes, c.index), c.expected) << c.what;
}

TEST_F(BandLimits, StoringSetsVariablesWindowsImageAndSettings) {
    ASSERT_TRUE(StoreBandLimits(kBandDefaultTexts));
    EXPECT_EQ(limitBytes(), (Bytes{0x00, 0x00, 0x40, 0x13, 0x00, 0x00, 0x40, 0x17, 0x00, 0x00, 0x00, 0x40,
                                   0x00, 0x00, 0x00, 0x52}));
    EXPECT_EQ((std::array{glngFreBandLowA, glngFreBandHighA, glngFreBandLowB, glngFreBandHighB}),
              (std::array<int32_t, 4>{13400000, 17400000, 40000000, 52000000}));
    // Each channel window ends one 2.5 kHz step (250 units) below its band's high limit, so
    // 17400000 gives 17399750; the edge variables keep the limits themselves.
    EXPECT_EQ((std::array{glngChWinLowA, glngChWinHighA, glngChWinLowB, glngChWinHighB}),
              (std::array<int32_t, 4>{13400000, 17399750, 40000000, 51999750}));
    EXPECT_EQ((std::array{glngChEdgeLowA, glngChEdgeHighA, glngChEdgeLowB, glngChEdgeHighB}),
              (std::array<int32_t, 4>{13400000, 17400000, 40000000, 52000000}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(settings::readText(settings::FreBandFre[i]), kBandDefaultTexts[i]);
    EXPECT_EQ(BandTextsFromImage(), kBandDefaultTexts);

    // Touching bands: the shared limit belongs to band B's window only.
    ASSERT_TRUE(StoreBandLimits({"134.00000", "400.00000", "400.00000", "520.00000"}));
    // 40000000 is A's high limit but lies past A's window end of 39999750, so only B's window
    // holds it.
    EXPECT_FALSE(InChWinA(40000000));
    EXPECT_TRUE(InChWinB(40000000));
    EXPECT_TRUE(InChWinA(39999750));
}

// The four keys go into the settings file in one rewrite, which leaves the bytes that four writes of one key
// each leave.
TEST_F(BandLimits, StoringLeavesTheSettingsFileAsWritingEachKeyDoes) {
    const BandTexts limits{"136.00000", "174.00000", "400.00000", "520.00000"};
    // An empty text copies the shipped file, nullptr removes the file, and any other text becomes
    // the file's bytes: CRLF and LF lines, lower-case names, spaces around '=', a quoted value and
    // bytes above 0x7F.
    const struct {
        const char* what;
        const char* before; // nullptr: no settings file
    } cases[] = {
        {"the shipped file", ""},
        {"no settings file", nullptr},
        {"no band keys", "[Setting]\r\nLanguage=3\r\n\r\n[ChInfo]\r\n5000=16\r\n"},
        {"some keys, in another case, one value already there",
         "[setting]\nfrebandfre3 = 520.00000\nFreBandFre1=\"150\"\n[Soft]\nU=1"},
        {"a GBK file", "[Setting]\r\nChsFont=\xCB\xCE\xCC\xE5\r\nFreBandFre0=134.00000\r\n"},
    };
    for (const auto& c : cases) {
        // Returns the settings file to the case's starting state, so both ways of writing start
        // from the same bytes.
        const auto start = [&] {
            QFile::remove(gstrSetFile);
            if (c.before && *c.before)
                writeFile(QStringLiteral("torvash.def"), c.before);
            else if (c.before)
                copyShipped(QStringLiteral("torvash.def"));
        };
        start();
        // The reference bytes come from one settings::write call per key.
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(settings::write(settings::FreBandFre[i], limits[i])) << c.what;
        const QByteArray keyByKey = readFile(QStringLiteral("torvash.def"));
        start();
        // The single rewrite of the same four values must match the reference file byte for byte.
        ASSERT_TRUE(StoreBandLimits(limits)) << c.what;
        EXPECT_EQ(readFile(QStringLiteral("torvash.def")).toStdString(), keyByKey.toStdString()) << c.what;
    }
}

TEST_F(BandLimits, ImageLimitsThatAreNoFrequencyGiveNoTexts) {
    EXPECT_EQ(BandTextsFromImage(), std::nullopt); // blank radio
    StoreBandLimits(kBandDefaultTexts);
    // 0x5A lies in high B's field (0xE70C to 0xE70F). Its nibble 0xA is no decimal digit, so that
    // field is no frequency and no texts come back at all.
    gbytFlashDat[0xE70D] = 0x5A;
    EXPECT_EQ(BandTextsFromImage(), std::nullopt);
}

TEST_F(BandLimits, AFailedSettingsWriteIsToldButTheLimitsAreStored) {
    // A settings path inside a folder that does not exist makes the settings write fail.
    gstrSetFile = path(QStringLiteral("no such folder/torvash.def"));
    EXPECT_FALSE(StoreBandLimits({"136.00000", "174.00000", "400.00000", "470.00000"}));
    // The false return still leaves the new limits in the variables and in the image.
    EXPECT_EQ(glngFreBandHighB, 47000000);
    EXPECT_EQ(BandTextsFromImage(), (BandTexts{"136.00000", "174.00000", "400.00000", "470.00000"}));
}

} // namespace
