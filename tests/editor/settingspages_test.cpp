// The editor window with its settings pages wired: where the generated controls stand, the display of an
// image on every page and the list grids, and the handlers reaching the image through the window's own
// widgets.
#include "SettingsPicture.h"

#include "chdata/ChannelTable.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "editor/SettingsBlockMap.h"
#include "platform/FlexGrid.h"
#include "support/ProgramFolderFixture.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>
#include <vector>

namespace {

using namespace settingsblock;

class SettingsPages : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        copyShipped(QStringLiteral("torvash.def"));
        gintLanguage = 3;
        gintSoftExit = 0;
        modSoftFace::InitSoftFace();
        gblnOptFilling = false;
        gbytFlashDat.fill(0xFF);
        frmChMem().InitChMem();
    }
    void TearDown() override {
        gintSoftExit = 1; // lets the fixture unload the window
        ProgramFolderTest::TearDown();
        gintSoftExit = 0;
    }

    static QWidget* panel(int n) {
        FrmChMem& w = frmChMem();
        if (n == kHiddenPanel)
            return w.fraNoVisiable;
        if (n == kTwoTonePage)
            return w.fraSysSet[4];
        return w.fraPc[n];
    }
    // Row and column of a widget in the grid that holds it.
    static std::pair<int, int> cell(QWidget* w) {
        auto* grid = qobject_cast<QGridLayout*>(w->parentWidget()->layout());
        if (!grid)
            return {-1, -1};
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
        return {row, column};
    }
    static int indexIn(QWidget* container, QWidget* w) {
        return qobject_cast<QBoxLayout*>(container->layout())->indexOf(w);
    }
};

TEST_F(SettingsPages, ControlsStandInTheirFramesUnderTheirNames) {
    FrmChMem& w = frmChMem();
    for (const ComboSetting& s : kComboSettings) {
        ASSERT_NE(w.cboPc[s.n], nullptr) << s.n;
        EXPECT_TRUE(panel(s.panel)->isAncestorOf(w.cboPc[s.n])) << s.n;
        EXPECT_EQ(w.cboPc[s.n]->count(), s.items) << s.n; // the lists are built at load
        EXPECT_EQ(w.cboPc[s.n]->currentIndex(), -1) << s.n;
    }
    for (const CheckSetting& s : kCheckSettings) {
        ASSERT_NE(w.chkPc[s.n], nullptr) << s.n;
        EXPECT_TRUE(panel(s.panel)->isAncestorOf(w.chkPc[s.n])) << s.n;
    }
    for (int n = 0; n < kComboCount; ++n)
        EXPECT_NE(w.lblPc[n], nullptr) << n;
    EXPECT_EQ(w.cboStunType, w.cboPc[53]);

    // The hints beside the message lines they explain.
    for (int n : {2, 3}) {
        EXPECT_EQ(w.lblPc[n]->parentWidget(), w.txtPc[n]->parentWidget()) << n;
        EXPECT_EQ(cell(w.lblPc[n]).first, cell(w.txtPc[n]).first) << n;
        EXPECT_GT(cell(w.lblPc[n]).second, cell(w.txtPc[n]).second) << n;
        EXPECT_FALSE(w.lblPc[n]->text().isEmpty());
    }
    // "Vox Compare Voltage" right above the ten levels; "B Group Alarm Ch" beside its box.
    QWidget* levels = w.cboVoxCmpDat[1]->parentWidget();
    EXPECT_EQ(indexIn(w.fraPc[3], w.lblPc[56]) + 1, indexIn(w.fraPc[3], levels));
    EXPECT_EQ(w.lblPc[56]->text(), QStringLiteral("Vox Compare Voltage"));
    EXPECT_EQ(w.lblPc[58]->buddy(), w.cboPc[56]);
    EXPECT_EQ(cell(w.lblPc[58]).first, cell(w.cboPc[56]).first);
    // The stun frame closes the decode frame; the unframed two-tone settings stand above the list.
    QLayout* decode = w.fraPc[13]->layout();
    EXPECT_EQ(decode->itemAt(decode->count() - 1)->widget(), w.fraPc[14]);
    EXPECT_LT(indexIn(w.fraSysSet[4], w.cboPc[54]->parentWidget()), indexIn(w.fraSysSet[4], w.fraPc[17]));

    for (const FlexGrid* grid : {w.vsfgGridRadio, w.vsfgGridTwoTone[0], w.vsfgGridPhoneBook})
        EXPECT_EQ(grid->editMode(), flexgrid::EditKeyboardMouse);
    for (QListWidget* list : w.sideKeyLists())
        EXPECT_TRUE(w.fraPc[6]->isAncestorOf(list));
    EXPECT_TRUE(w.fraNoVisiable->isAncestorOf(w.txtRdWrCode));
    EXPECT_TRUE(w.fraPc[0]->isAncestorOf(w.cmdPc[4]));
}

TEST_F(SettingsPages, TheDisplayShowsEveryPageAndRewritesNothingInRange) {
    modChMem::SoftDisplay(); // the pages show another image first
    const fixture::SettingsShown shown = fixture::WriteSettings(gbytFlashDat);
    const FlashImage before = gbytFlashDat;
    modChMem::SoftDisplay();
    fixture::ExpectEditorShows(shown);
    // Neither the display nor the change events it raises store anything of their own: the side-key lists
    // store what they show (never what they showed before), the read/write code is not stored again.
    std::vector<int> changed;
    for (const auto& [first, last] : {std::pair{0xE000, 0xE6FF}, {0xE711, 0xE7FF}, {0xEC00, 0xEFFF}})
        for (int a = first; a <= last; ++a)
            if (gbytFlashDat[a] != before[a])
                changed.push_back(a);
    EXPECT_TRUE(changed.empty()) << "first changed byte " << std::hex << changed.front();
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

TEST_F(SettingsPages, EveryKindOfControlStoresThroughTheWindow) {
    frmChMem().show();
    fixture::SettingsShown shown = fixture::WriteSettings(gbytFlashDat);
    modChMem::SoftDisplay();
    auto expected = std::make_unique<FlashImage>(gbytFlashDat);
    fixture::EditOneOfEveryKind(shown, *expected);
    std::vector<int> wrong;
    for (int a = 0; a < kFlashSize; ++a)
        if (gbytFlashDat[a] != (*expected)[a])
            wrong.push_back(a);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " bytes differ, the first at " << std::hex << wrong.front();
    EXPECT_EQ(frmChMem().cboPc[47]->currentIndex(), shown.combos[47]);
    EXPECT_FALSE(frmChMem().cboPc[53]->isEnabledTo(frmChMem().fraPc[14]));

    // What the display then shows is what was edited.
    modChMem::SoftDisplay();
    fixture::ExpectEditorShows(shown);
}

} // namespace
