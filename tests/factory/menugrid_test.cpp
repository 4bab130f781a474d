/*
 * Tests the menu grid vsfgGridMenu of FrmAdjMore through modAdjMore::InitGridMenu and
 * ShowGridMenu. Each of the 99 data rows maps to one flash byte: slot n sits at 0xEA80 + n - 1, so
 * slot 5 is 0xEA84 and slot 99 is 0xEAE2. The byte holds the chosen name's index less one, or 0xFF
 * for "无". The name column's drop-down lists "无" followed by gstrMenuName[1..gintMenuNameCnt].
 */
#include "FactoryWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "factory/ChipWindowSetup.h"
#include "factory/FrmAdjMore.h"
#include "factory/MenuList.h"
#include "platform/FlexGrid.h"
#include "platform/vb.h"

#include <QComboBox>

namespace {

class MenuGrid : public test::FactoryWindowTest {
protected:
    // Chooses an item of the name column's drop-down list in the row, as the user does.
    static void choose(FlexGrid& grid, int row, int item) {
        // Goes through the cell editor, so the grid's own edit handling stores the byte as it
        // would for a user's choice.
        grid.setCurrentCell(row, 1);
        grid.editCell();
        auto* list = qobject_cast<QComboBox*>(grid.cellEditor());
        // An ASSERT inside a void helper only returns from the helper; the calling test carries
        // on.
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(item);
        grid.finishEditing();
    }
};

TEST_F(MenuGrid, SetUpFollowsTheLanguage) {
    struct Case {
        int language;
        const char* slot;
        const char* names;
        int nameWidth;
    };
    const Case cases[] = {
        {1, "序号", "菜单列表", 10400}, {2, "序號", "菜單列表", 11000}, {3, "No.", "Menu List", 11000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before InitGridMenu, which picks its header block from this language.
        gintLanguage = static_cast<int16_t>(c.language);
        FlexGrid& grid = *frmAdjMore().vsfgGridMenu;
        modAdjMore::InitGridMenu();
        ASSERT_EQ(grid.cols(), 2);
        ASSERT_EQ(grid.rows(), 100);
        EXPECT_EQ(grid.textMatrix(0, 0), QString::fromUtf8(c.slot));
        EXPECT_EQ(grid.textMatrix(0, 1), QString::fromUtf8(c.names));
        // Widths round-trip through whole pixels, so the expected value is the case's twips width
        // rounded to the screen's pixel size.
        EXPECT_EQ(grid.colWidthTwips(1), vb::pixelsToTwips(vb::twipsToPixels(c.nameWidth)));
        EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("1"));
        EXPECT_EQ(grid.textMatrix(99, 0), QStringLiteral("99"));
        // With no names loaded, the drop-down offers only the none item.
        EXPECT_EQ(grid.colComboList(1), QStringLiteral("无"));
        // Setup leaves the cursor on the first data row, in the name column.
        EXPECT_EQ(grid.row(), 1);
        EXPECT_EQ(grid.col(), 1);
        // Unloaded so that the next language case gets a fresh window.
        unloadAllForms();
    }
}

TEST_F(MenuGrid, WindowComesWithItsGridSetUp) {
    FlexGrid& grid = *frmAdjMore().vsfgGridMenu;
    EXPECT_EQ(grid.rows(), 100);
    EXPECT_EQ(grid.colComboList(1), QStringLiteral("无"));
}

TEST_F(MenuGrid, ChoosingANameStoresItsNumberAndTheRefreshShowsIt) {
    FlexGrid& grid = *frmAdjMore().vsfgGridMenu;
    // Slot 5 is byte 0xEA84. Choosing item 0 replaces its 3 with 0xFF.
    gbytFlashDat[0xEA84] = 3;
    choose(grid, 5, 0); // "无"
    EXPECT_EQ(gbytFlashDat[0xEA84], 0xFF);

    for (int n = 1; n <= 4; ++n)
        gstrMenuName[n] = QStringLiteral("Name %1").arg(n);
    gintMenuNameCnt = 4;
    // Re-initialised so the drop-down picks up the four new names.
    modAdjMore::InitGridMenu();
    choose(grid, 1, 3);
    // Item 3 is "Name 3", stored as 2.
    EXPECT_EQ(gbytFlashDat[0xEA80], 2);
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("Name 3"));

    gbytFlashDat[0xEA80] = 2;
    gbytFlashDat[0xEA81] = 4; // beyond the names
    gbytFlashDat[0xEAE2] = 0;
    // With four names, slot 2's value 4 would point to a fifth name, so the row shows the raw
    // number instead. Slot 99 holds 0 and shows "Name 1".
    modAdjMore::ShowGridMenu();
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("Name 3"));
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("4"));
    EXPECT_EQ(grid.textMatrix(99, 1), QStringLiteral("Name 1"));
    // The refresh only reads the bytes, including the one that points past the names.
    EXPECT_EQ(gbytFlashDat[0xEA80], 2);
    EXPECT_EQ(gbytFlashDat[0xEA81], 4);
}

// Without names every slot shows what it holds, and the refresh leaves the slot bytes as they are, so a
// file or a radio keeps its menu.
TEST_F(MenuGrid, WithoutNamesTheRefreshKeepsEverySlot) {
    FlexGrid& grid = *frmAdjMore().vsfgGridMenu;
    // Each slot byte holds the low byte of its own address: 0xEA80 holds 0x80, and 0xEAE2 holds
    // 0xE2, which is 226.
    for (int a = 0xEA80; a <= 0xEAE2; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>(a);
    // Marks slot 6 as none.
    gbytFlashDat[0xEA85] = 0xFF;
    const FlashImage before = gbytFlashDat;
    modAdjMore::ShowGridMenu();
    EXPECT_EQ(gbytFlashDat, before);
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("128")); // 0xEA80 holds 0x80
    EXPECT_EQ(grid.textMatrix(6, 1), QString());             // "无"
    EXPECT_EQ(grid.textMatrix(99, 1), QStringLiteral("226"));
}

} // namespace
