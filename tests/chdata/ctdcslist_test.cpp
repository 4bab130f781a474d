/*
 * Checks the tone list that modCtdcs::GenCtdcsListItems returns: item 0 is the no-tone label
 * chosen by gintLanguage, then 50 CTCSS tones and two DCS blocks of 105 codes each, in a fixed
 * order. The build writes the globals gintLanguage and gstrCtdcsNone, so each test sets the
 * language first.
 */
#include "chdata/modCtdcs.h"

#include "common/modSoftFace.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ToneList : public ::testing::Test {
protected:
    // Both globals outlive a test, so they are reset here to keep one test's language out of the
    // next.
    void TearDown() override {
        gintLanguage = 0;
        gstrCtdcsNone.clear();
    }
};

// Languages 1 to 3 keep their own label; any other value, such as 0 or 7, is changed to 3 by the
// build and gets the label "None".
TEST_F(ToneList, NoToneLabelFollowsTheLanguage) {
    const struct {
        int language;
        QString label;
        int languageAfter;
    } cases[] = {
        {1, QStringLiteral("无"), 1},   {2, QStringLiteral("無"), 2},   {3, QStringLiteral("None"), 3},
        {0, QStringLiteral("None"), 3}, {7, QStringLiteral("None"), 3},
    };
    for (const auto& c : cases) {
        gintLanguage = static_cast<int16_t>(c.language);
        const QStringList items = modCtdcs::GenCtdcsListItems();
        EXPECT_EQ(gstrCtdcsNone, c.label) << c.language;
        EXPECT_EQ(items.value(0), c.label) << c.language;
        EXPECT_EQ(gintLanguage, c.languageAfter) << c.language;
    }
}

TEST_F(ToneList, ItemsInTheirFixedOrder) {
    gintLanguage = 3;
    const QStringList items = modCtdcs::GenCtdcsListItems();
    ASSERT_EQ(items.size(), 261);
    // A second call giving 261 again shows the list is rebuilt on each call rather than appended
    // to.
    EXPECT_EQ(modCtdcs::GenCtdcsListItems().size(), 261); // built afresh, not appended
    const struct {
        int index;
        const char* text;
    } cases[] = {{1, "67.0"},    {13, "100.0"},  {50, "254.1"},  {51, "D023N"},  {67, "D114N"},
                 {144, "D645N"}, {155, "D754N"}, {156, "D023I"}, {249, "D645I"}, {260, "D754I"}};
    for (const auto& c : cases)
        EXPECT_EQ(items[c.index], QString::fromLatin1(c.text)) << c.index;

    // Each part ascends, and the two DCS parts hold the same codes.
    for (int i = 2; i <= 50; ++i)
        EXPECT_LT(items[i - 1].toDouble(), items[i].toDouble()) << i;
    // DCS codes are three fixed-width digits, so comparing the text after the letter sorts them as
    // numbers. Item i and item i + 105 differ only in the last letter, so 51 "D023N" pairs with
    // 156 "D023I".
    for (int i = 52; i <= 155; ++i) {
        EXPECT_LT(items[i - 1].mid(1, 3), items[i].mid(1, 3)) << i;
        EXPECT_EQ(items[i].chopped(1), items[i + 105].chopped(1)) << i;
    }
    // These are looked up in gvarCtcssTxt after the list was built.
    for (const char* tone :
         {"159.8", "165.5", "171.3", "177.3", "183.5", "189.9", "196.6", "199.5", "206.5", "229.1", "254.1"})
        EXPECT_TRUE(std::find(gvarCtcssTxt.begin(), gvarCtcssTxt.end(), QLatin1String(tone)) !=
                    gvarCtcssTxt.end())
            << tone;
}

} // namespace
