// The channel grid's editing rules without a grid: typed frequencies, typed tones, default names and the
// stepping of option values.
#include "editor/ChannelEditRules.h"

#include "chdata/BandLimits.h"
#include "chdata/modCtdcs.h"
#include "common/modShowErr.h"
#include "support/ProgramFolderFixture.h"

#include <optional>

namespace {

using namespace modChMem;

class ChannelEditRules : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        test::ProgramFolderTest::SetUp();
        ASSERT_TRUE(StoreBandLimits(kBandDefaultTexts));
    }
};

TEST_F(ChannelEditRules, TypedFrequencies) {
    // Default limits: windows 134 to 173.9975 MHz and 400 to 519.9975 MHz.
    const struct {
        double mhz;
        int32_t stored;
    } cases[] = {
        {145.5, 14'550'000},     {145.504, 14'550'500},  // 2.5 kHz point 100 away, 6.25 kHz point 225
        {145.506, 14'550'625},   {145.5001, 14'550'000}, // 25 away against 100
        {145.50125, 14'550'000}, {446.00625, 44'600'625},
        {173.99, 17'399'000},    {100, 13'400'000}, // held at 100 MHz, then to the bottom of band A
        {134, 13'400'000},       {174, 17'399'750}, // band A's top limit is no channel: its window's top
        {174.1, 40'000'000},     {300, 40'000'000}, // between the bands: the bottom of band B
        {520, 51'999'750},       {1000, 51'999'750},
        {21474.9, 13'400'000}, // too large for 32 bits: 1200
        {-5, 13'400'000},        {0, 13'400'000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedFrequency(c.mhz), c.stored) << c.mhz;
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
}

TEST_F(ChannelEditRules, ABandWithEqualLimitsSendsEveryFrequencyToTheOther) {
    const struct {
        BandTexts limits;
        double mhz;
        std::optional<int32_t> stored;
    } cases[] = {
        {{"134.00000", "134.00000", "400.00000", "520.00000"}, 145.5, 40'000'000},
        {{"134.00000", "134.00000", "400.00000", "520.00000"}, 450, 45'000'000},
        {{"134.00000", "134.00000", "400.00000", "520.00000"}, 600, 51'999'750},
        {{"134.00000", "174.00000", "400.00000", "400.00000"}, 450, 17'399'750},
        {{"134.00000", "174.00000", "400.00000", "400.00000"}, 100, 13'400'000},
        {{"134.00000", "174.00000", "400.00000", "400.00000"}, 145.5, 14'550'000},
        {{"134.00000", "134.00000", "400.00000", "400.00000"}, 145.5, std::nullopt},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(StoreBandLimits(c.limits));
        EXPECT_EQ(TypedFrequency(c.mhz), c.stored) << c.limits[1].toStdString() << " " << c.mhz;
    }
}

TEST_F(ChannelEditRules, TypedTones) {
    const struct {
        const char* typed;
        std::optional<QString> tone;
    } cases[] = {
        // A number in the CTCSS range is a tone with one decimal.
        {"67", "67.0"},
        {"067.0", "67.0"},
        {"67.04", "67.0"},
        {"100", "100.0"},
        {"60", "60.0"},
        {"265", "265.0"},
        {"0231", "231.0"},
        {" 88.5 ", "88.5"},
        {"254.1", "254.1"},
        // Another number is a normal DCS code when its first three characters are octal digits.
        {"023", "D023N"},
        {"754", "D754N"},
        {"300", "D300N"},
        {"1000", "D100N"},
        {"266", "D266N"},
        {"23", std::nullopt},
        {"7", std::nullopt},
        {"0", std::nullopt},
        {"-67", std::nullopt},
        {"59.9", std::nullopt},
        {"890", std::nullopt},
        // The DCS form: an upper-case "D" or none, three octal digits, a polarity character.
        {"D023", "D023N"},
        {"D023i", "D023I"},
        {"023i", "D023I"},
        {"023N", "D023N"},
        {"023n", "D023N"},
        {"D0234", "D023N"},
        {"D023Ixyz", "D023I"},
        {"D754N", "D754N"},
        {"D754I", "D754I"},
        {"d023n", std::nullopt},
        {"D089N", std::nullopt},
        {"D8", std::nullopt},
        {"", std::nullopt},
        {"None", std::nullopt},
        {"无", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseToneText(QString::fromUtf8(c.typed)), c.tone) << c.typed;

    // Every item of the tone box commits to its own text, the no-tone label aside.
    const QStringList items = modCtdcs::GenCtdcsListItems();
    for (int i = 1; i < items.size(); ++i)
        EXPECT_EQ(ParseToneText(items[i]), items[i]);
    EXPECT_EQ(ParseToneText(items[0]), std::nullopt);
    gstrCtdcsNone.clear();
}

TEST_F(ChannelEditRules, NamesAndSteps) {
    EXPECT_EQ(NewChannelName(5), QStringLiteral("ACH-005"));
    EXPECT_EQ(NewChannelName(128), QStringLiteral("ACH-128"));
    EXPECT_EQ(NewChannelName(129), QStringLiteral("BCH-001"));
    EXPECT_EQ(NewChannelName(130), QStringLiteral("BCH-002"));
    EXPECT_EQ(DblClickChannelName(7), QStringLiteral("CH-007"));
    EXPECT_EQ(DblClickChannelName(130), QStringLiteral("CH-130"));

    const struct {
        int32_t value;
        int count;
        int32_t next;
    } steps[] = {{0, 2, 1}, {1, 2, 0}, {2, 4, 3}, {3, 4, 0}, {7, 4, 0}, {0, 1, 0}};
    for (const auto& s : steps)
        EXPECT_EQ(NextOptionValue(s.value, s.count), s.next) << s.value << " of " << s.count;

    const int modes[][3] = {
        // column, click, before edit
        {1, 2, 2}, {2, 2, 2}, {3, 0, 0}, {4, 0, 0}, {5, 1, 1}, {11, 2, 1}, {18, 1, 1},
    };
    for (const auto& m : modes) {
        EXPECT_EQ(ClickEditMode(m[0]), m[1]) << m[0];
        EXPECT_EQ(BeforeEditMode(m[0]), m[2]) << m[0];
    }
    EXPECT_EQ(DblClickEditMode(3), 1);
    EXPECT_EQ(DblClickEditMode(11), 2);
}

} // namespace
