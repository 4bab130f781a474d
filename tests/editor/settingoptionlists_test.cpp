// The lists of the numbered setting boxes: their lengths against the settings map, items in the three
// languages, and the load's build order with its four range checks.
#include "chdata/ChannelTable.h"
#include "common/modSoftFace.h"
#include "editor/SettingOptionLists.h"
#include "editor/SettingsBlockMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace settingsblock;

// Binds a text lookup to one language, so each list can be built in any of the three.
SoftFaceText language(int16_t lang) {
    return [lang](int index) { return modSoftFace::TextIn(lang, index); };
}

// Each list the load builds must have the length the settings map gives its combo, and together
// they hold 4966 items. Combos outside the load keep their design list, whose length must also
// match the map. A combo has items, from either source, exactly when its kind stores something.
TEST(SettingOptionLists, LengthsMatchTheMapAndTotalTheLoadsItemCount) {
    const SoftFaceText english = language(3);
    int total = 0;
    for (int n : kOptionListOrder) {
        const int size = static_cast<int>(OptionListItems(n, english).size());
        EXPECT_EQ(size, kComboSettings[n].items) << n;
        total += size;
    }
    EXPECT_EQ(total, 4966);
    for (const ComboSetting& c : kComboSettings) {
        SCOPED_TRACE(c.n);
        const bool computed =
            std::find(kOptionListOrder.begin(), kOptionListOrder.end(), c.n) != kOptionListOrder.end();
        const int design = static_cast<int>(DesignListItems(c.n).size());
        if (!computed) {
            EXPECT_EQ(design, c.items); // 57 and 75 keep their 256 numbers; the rest stay empty
        }
        EXPECT_EQ(computed || design > 0, c.kind != ComboKind::None);
    }
    // The design list of combo 75 numbers from 0, so item 117 is "117".
    EXPECT_EQ(DesignListItems(75).at(117), QStringLiteral("117"));
}

// The columns match the language numbers: 3 is English, 2 traditional Chinese and 1 simplified
// Chinese. value() gives an empty string past a list's end, so a short list fails the comparison
// instead of reading out of range.
TEST(SettingOptionLists, ItemsInEachLanguage) {
    const struct {
        int n;
        int position;
        const char* english;
        const char* traditional;
        const char* simplified;
    } cases[] = {
        {4, 0, "Off", "關", "关"},
        {4, 1, "30s", "30秒", "30秒"},
        {4, 20, "600s", "600秒", "600秒"},
        {7, 1, "Tone-1", "提示音-1", "提示音-1"},
        {9, 1, "Auto 5", "自動 5", "自动 5"},
        {9, 8, "Auto+Save 30", "自動+保存 30", "自动+保存 30"},
        {13, 0, "1--Off", "0--無", "0--无"},
        {14, 24, "24Hour", "24小時", "24小时"},
        {15, 0, "1", "1", "1"},
        {23, 10, "1 - 10", "1 - 10", "1 - 10"},
        {25, 0, "Off", "關", "关"},
        {25, 1, "1s", "1秒", "1秒"},
        {26, 1, "0.05s", "0.05秒", "0.05秒"},
        {27, 150, "7.50s", "7.50秒", "7.50秒"},
        {40, 1, "A Grp  1", "A組 1", "A组 1"},
        {69, 128, "B Grp  128", "B組 128", "B组 128"},
        {41, 7, "Auto 25", "自動 25", "自动 25"},
        {45, 0, "0", "0", "0"},
        {45, 250, "5000", "5000", "5000"},
        {47, 0, "80", "80", "80"},
        {46, 242, "2500", "2500", "2500"},
        {51, 1, "Continuous", "連續", "连续"},
        {51, 2, "Glint20s", "閃爍20秒", "闪烁20秒"},
        {51, 250, "Glint2500s", "閃爍2500秒", "闪烁2500秒"},
        {54, 0, "0s", "0秒", "0秒"},
        {55, 0, "Off", "關", "关"},
        {55, 1, "20", "20", "20"},
        {61, 0, "None", "無", "无"},
        {61, 1, "A  1", "A  1", "A  1"},
        {62, 128, "B  128", "B  128", "B  128"},
        {72, 10, "100.0K", "100.0K", "100.0K"},
        {76, 2, "Advanced", "高級", "高级"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.n << " position " << c.position);
        EXPECT_EQ(OptionListItems(c.n, language(3)).value(c.position), QString::fromUtf8(c.english));
        EXPECT_EQ(OptionListItems(c.n, language(2)).value(c.position), QString::fromUtf8(c.traditional));
        EXPECT_EQ(OptionListItems(c.n, language(1)).value(c.position), QString::fromUtf8(c.simplified));
    }
}

// The callback records the build order and, at each build, the four bytes the load checks. Each
// byte is checked right after its own list is built: at list 45 nothing is corrected yet, by list
// 46 byte 0xEC2D is 40, by list 50 both 0xEC2E and 0xEC2F are 242, and by list 51 0xEC38 is 0.
TEST(SettingOptionLists, LoadBuildsInOrderUnderTheFillingFlagAndChecksFourBytesRightAfterTheirLists) {
    auto image = std::make_unique<FlashImage>();
    FlashImage& m = *image;
    m[0xEC2D] = 251;  // 45: above 250 -> 40
    m[0xEC2E] = 243;  // 46: above 242 -> 242
    // 255 is also above 242, so this byte ends as 242 as well.
    m[0xEC2F] = 255;  // 47
    m[0xEC38] = 7;    // 50: above 6 -> 0
    m[0xEC0C] = 0xFF; // 4 waits for the display
    m[0xEC39] = 251;  // 51 as well
    const FlashImage before = m;

    std::vector<int> order;
    std::vector<std::array<uint8_t, 4>> bytesSeen;
    gblnOptFilling = false;
    BuildOptionLists(m, language(3), [&](int n, const QStringList& items) {
        // The flag stays set for the whole build, so handlers fired by filling the boxes store
        // nothing.
        EXPECT_TRUE(gblnOptFilling);
        EXPECT_EQ(items, OptionListItems(n, language(3)));
        order.push_back(n);
        bytesSeen.push_back({m[0xEC2D], m[0xEC2E], m[0xEC2F], m[0xEC38]});
    });
    EXPECT_FALSE(gblnOptFilling);
    EXPECT_EQ(order, std::vector<int>(kOptionListOrder.begin(), kOptionListOrder.end()));

    // Finds the bytes recorded when list n was built.
    const auto seenAt = [&](int n) {
        return bytesSeen[std::find(order.begin(), order.end(), n) - order.begin()];
    };
    EXPECT_EQ(seenAt(45), (std::array<uint8_t, 4>{251, 243, 255, 7}));
    EXPECT_EQ(seenAt(46), (std::array<uint8_t, 4>{40, 243, 255, 7}));
    EXPECT_EQ(seenAt(50), (std::array<uint8_t, 4>{40, 242, 242, 7}));
    EXPECT_EQ(seenAt(51), (std::array<uint8_t, 4>{40, 242, 242, 0}));

    // Only the four checked bytes may differ afterwards; the two bytes left for the display keep
    // their out-of-range values.
    FlashImage expected = before;
    expected[0xEC2D] = 40;
    expected[0xEC2E] = 242;
    expected[0xEC2F] = 242;
    expected[0xEC38] = 0;
    EXPECT_TRUE(m == expected);
}

// A throw from the callback passes out of the load, and the flag is still cleared, so a failed
// fill does not leave every handler blocked.
TEST(SettingOptionLists, AFailingFillStillClearsTheFillingFlag) {
    auto image = std::make_unique<FlashImage>();
    EXPECT_THROW(
        BuildOptionLists(*image, language(3), [](int, const QStringList&) { throw std::runtime_error("x"); }),
        std::runtime_error);
    EXPECT_FALSE(gblnOptFilling);
}

} // namespace
