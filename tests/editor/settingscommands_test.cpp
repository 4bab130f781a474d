// The VOX level boxes with their default restore and tooltips, and the settings buttons' own rules.
#include "editor/SettingsCommands.h"
#include "editor/VoxLevelRules.h"

#include "RuleImageFixture.h"
#include "chdata/ChannelTable.h"
#include "platform/ProgramFolder.h"

#include <QDir>

namespace {

using test::Bytes;
using namespace voxlevels;

// The ten default VOX levels, box 1 first; the restore cases compare both the ten stored bytes
// from 0xE721 and the ten box items against this list.
const Bytes kDefaultBytes{170, 160, 150, 140, 130, 120, 110, 100, 90, 80};

class VoxLevels : public test::RuleImageTest {
protected:
    // Each test starts with every box showing what the image holds. The box arrays are used from
    // index 1 to kLevelCount, so slot 0 stays unused.
    void SetUp() override {
        RuleImageTest::SetUp();
        for (int i = 1; i <= kLevelCount; ++i)
            boxes.item[i] = VoxShown(image, i);
    }
    // Sets the box's item and then runs the click handler the way the combo box would, so the
    // handler reads the pick from the boxes.
    void pick(int index, int item) {
        boxes.item[index] = item;
        cboVoxCmpDat_Click(image, boxes, index);
    }
    // Copies items 1 to the end and drops the unused slot 0, so the result lines up with
    // kDefaultBytes.
    Bytes items() const { return Bytes(boxes.item.begin() + 1, boxes.item.end()); }
    VoxBoxes boxes;
};

TEST_F(VoxLevels, APickIsStoredAndShownAsAVoltage) {
    pick(3, 170);
    EXPECT_EQ(at(0xE723, 1), Bytes{170});
    EXPECT_EQ(boxes.toolTip[3], QStringLiteral("2200mv"));
    pick(3, 160);
    EXPECT_EQ(boxes.toolTip[3], QStringLiteral("2071mv"));
    // The picked level's byte is the only one the pick may change.
    EXPECT_EQ(changedOutside({{0xE723, 1}}), -1);
    EXPECT_EQ(boxes.toolTip[4], QString()); // only the picked box gets one
}

TEST_F(VoxLevels, AnEndLevelAtItsLimitBringsBackTheDefaults) {
    // Box 1 set to 0 or box 10 set to 255 brings back the defaults. The opposite extreme on each
    // box, or a value one step inside it, is simply stored.
    const struct {
        int index;
        int item;
        bool restores;
    } cases[] = {{1, 0, true},   {10, 255, true}, {1, 255, false},
                 {10, 0, false}, {1, 1, false},   {10, 254, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + ":" + std::to_string(c.item));
        // SetUp runs again so each case starts from a fresh image and freshly filled boxes.
        SetUp();
        pick(c.index, c.item);
        if (c.restores) {
            EXPECT_EQ(at(0xE721, 10), kDefaultBytes);
            EXPECT_EQ(items(), kDefaultBytes);
            for (int i = 1; i <= kLevelCount; ++i)
                EXPECT_EQ(boxes.toolTip[i], VoxToolTip(kDefaultBytes[i - 1]));
        } else {
            // Level n lives at 0xE720 + n, so box 10 writes 0xE72A.
            EXPECT_EQ(at(0xE720 + c.index, 1), Bytes{uint8_t(c.item)}); // levels are not compared
        }
        EXPECT_EQ(changedOutside({{0xE721, 10}}), -1);
    }
}

TEST_F(VoxLevels, TheDefaultButtonStoresEveryLevelWhateverTheBoxesShowed) {
    // All ten bytes are 170, so only box 1 matches its default, yet the button must still write
    // every level.
    put(0xE721, Bytes(10, 170)); // the first box already shows its default
    for (int i = 1; i <= kLevelCount; ++i)
        boxes.item[i] = VoxShown(image, i);
    RestoreVoxDefaults(image, boxes);
    EXPECT_EQ(at(0xE721, 10), kDefaultBytes);
    EXPECT_EQ(items(), kDefaultBytes);
    EXPECT_EQ(boxes.toolTip[1], QStringLiteral("2200mv"));
    EXPECT_EQ(boxes.toolTip[10], QStringLiteral("1035mv"));
}

TEST_F(VoxLevels, NothingIsStoredWhileTheDisplayFillsTheBoxes) {
    // With the filling flag set, neither a pick that would restore nor the default button writes a
    // byte or sets a tooltip.
    gblnOptFilling = true;
    pick(1, 0);
    RestoreVoxDefaults(image, boxes);
    EXPECT_EQ(changedOutside({}), -1);
    EXPECT_EQ(boxes.toolTip[1], QString());
}

TEST_F(VoxLevels, Voltages) {
    const struct {
        int level;
        const char* text;
    } cases[] = {{0, "0mv"}, {1, "13mv"}, {80, "1035mv"}, {128, "1656mv"}, {255, "3300mv"}};
    for (const auto& c : cases)
        EXPECT_EQ(VoxToolTip(c.level), QString::fromLatin1(c.text));
}

TEST(SettingsCommands, TheFactoryDefaultsLieInTheProgramFolder) {
    // The program folder is emptied again afterwards so later tests don't see this path.
    platform::setProgramFolder(QStringLiteral("/tmp/kr-folder"));
    EXPECT_EQ(settingscmd::FactoryDefaultsPath(),
              QDir(QStringLiteral("/tmp/kr-folder")).filePath("DefRadioSet.def"));
    platform::setProgramFolder(QString());
}

} // namespace
