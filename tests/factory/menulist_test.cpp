/*
 * Tests the plain helpers behind the menu grid. They cover the per-language header blocks in
 * gstrGridMenuFmt, the drop-down text built from gstrMenuName, and the text one slot shows for a
 * given image. TearDown clears the shared name globals, so no test sees another test's names.
 */
#include "factory/AdjDatMap.h"
#include "factory/MenuList.h"

#include <gtest/gtest.h>

namespace {

class MenuList : public ::testing::Test {
protected:
    void TearDown() override {
        gintMenuNameCnt = 0;
        gstrMenuName.fill(QString());
    }
};

TEST_F(MenuList, HeaderBlockFollowsTheLanguage) {
    // Fills gstrGridMenuFmt before GridMenuBlock indexes into it.
    modAdjMore::SetGridMenuFmt();
    struct Case {
        int language;
        const char* header;
        int nameWidth;
    };
    // Languages 0 and 7 fall back to language 1's block.
    const Case cases[] = {
        {1, "序号|菜单列表", 10400}, {2, "序號|菜單列表", 11000}, {3, "No.|Menu List", 11000},
        {0, "序号|菜单列表", 10400}, {7, "序号|菜单列表", 10400},
    };
    for (const Case& c : cases) {
        // Each block is three entries: the header, the number column's width and the name column's
        // width.
        const int block = modAdjMore::GridMenuBlock(c.language);
        EXPECT_EQ(gstrGridMenuFmt[block], QString::fromUtf8(c.header)) << c.language;
        EXPECT_EQ(gstrGridMenuFmt[block + 1], QStringLiteral("600")) << c.language;
        EXPECT_EQ(gstrGridMenuFmt[block + 2].toInt(), c.nameWidth) << c.language;
    }
}

TEST_F(MenuList, NamesOfferedAndShown) {
    EXPECT_EQ(modAdjMore::MenuComboList(), QStringLiteral("无"));
    gstrMenuName[1] = QStringLiteral("Alpha");
    gstrMenuName[2] = QStringLiteral("Beta");
    gstrMenuName[3] = QStringLiteral("Gamma");
    gintMenuNameCnt = 3;
    // Items are joined with '|', with the none item first.
    EXPECT_EQ(modAdjMore::MenuComboList(), QStringLiteral("无|Alpha|Beta|Gamma"));

    // A zeroed image; only the three bytes set below matter.
    FlashImage image{};
    image[0xEA80] = 2;    // slot 1: name 3
    image[0xEA81] = 3;    // slot 2: beyond the names, shown as the radio holds it
    image[0xEAE2] = 0xFF; // slot 99: none
    EXPECT_EQ(modAdjMore::MenuSlotText(image, 1), QStringLiteral("Gamma"));
    EXPECT_EQ(modAdjMore::MenuSlotText(image, 2), QStringLiteral("3"));
    EXPECT_EQ(modAdjMore::MenuSlotText(image, 99), QString());
}

} // namespace
