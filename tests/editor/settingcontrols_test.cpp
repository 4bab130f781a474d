// The generated setting controls: where each one sits, their captions and lists in the three languages, the
// display through them, and the handler bodies with their couplings.
#include "chdata/ChannelTable.h"
#include "chdata/VolumeTable.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "editor/SettingControls.h"
#include "editor/SettingsBlockMap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace settingsblock;

// Binds a text lookup to one language, so controls can be built in any of the three without
// changing the program's current language.
SoftFaceText language(int16_t lang) {
    return [lang](int index) { return modSoftFace::TextIn(lang, index); };
}

// A stand-in for the editor window's frames, its two-tone page container and its hidden panel.
class SettingControlsTest : public ::testing::Test {
protected:
    // The volume table is built once for the whole suite.
    static void SetUpTestSuite() { modChMem::InitVolumeTbl(); }
    void SetUp() override {
        // Each test starts with the filling flag clear, no recorded errors and a new image.
        gblnOptFilling = false;
        modShowErr::clearRecorded();
        image = std::make_unique<FlashImage>();
    }

    // Panels are created on first request and cached in `panels`, all as children of `host`, so
    // they are deleted with the fixture; non-negative panel numbers get a group box with a layout,
    // and the others get a plain widget.
    SettingControls create(int16_t lang = 3) {
        return CreateSettingControls(
            [this](int panel) {
                QWidget*& w = panels[panel];
                if (!w) {
                    w = panel >= 0 ? new QGroupBox(&host) : new QWidget(&host);
                    if (panel >= 0)
                        new QVBoxLayout(w); // the window's frames come with a layout; the others get one
                }
                return w;
            },
            language(lang));
    }

    // Row and column of a control in its panel's grid.
    static std::pair<int, int> cell(QWidget* w) {
        // The control's parent is expected to lay it out in a grid; the spans are read but
        // ignored.
        auto* grid = qobject_cast<QGridLayout*>(w->parentWidget()->layout());
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
        return {row, column};
    }

    // count() is checked first because operator[] would insert a null entry for a panel that was
    // never created.
    bool inPanel(QWidget* w, int panel) { return panels.count(panel) && panels[panel]->isAncestorOf(w); }

    QWidget host;
    std::map<int, QWidget*> panels;
    std::unique_ptr<FlashImage> image;
};

// Combos must be non-editable and sit in their panel; when LabelOfCombo names a label, that label
// must be the combo's buddy and sit in the same grid row, one column to the left.
TEST_F(SettingControlsTest, EveryControlSitsInItsPanelWithItsLabelBesideIt) {
    const SettingControls c = create();
    for (const ComboSetting& s : kComboSettings) {
        SCOPED_TRACE(s.n);
        ASSERT_NE(c.cboPc[s.n], nullptr);
        ASSERT_NE(c.lblPc[s.n], nullptr);
        EXPECT_TRUE(inPanel(c.cboPc[s.n], s.panel));
        EXPECT_FALSE(c.cboPc[s.n]->isEditable());
        const int label = LabelOfCombo(s.n);
        if (label < 0)
            continue;
        EXPECT_EQ(c.lblPc[label]->buddy(), c.cboPc[s.n]);
        const auto [labelRow, labelColumn] = cell(c.lblPc[label]);
        const auto [boxRow, boxColumn] = cell(c.cboPc[s.n]);
        EXPECT_EQ(labelRow, boxRow);
        EXPECT_EQ(labelColumn + 1, boxColumn);
    }
    for (const CheckSetting& s : kCheckSettings) {
        ASSERT_NE(c.chkPc[s.n], nullptr);
        EXPECT_TRUE(inPanel(c.chkPc[s.n], s.panel)) << s.n;
    }
    EXPECT_TRUE(inPanel(c.lblPc[58], 10)); // beside "B Group Alarm Ch"
    EXPECT_TRUE(inPanel(c.lblPc[56], 3));  // the VOX level row
    EXPECT_TRUE(inPanel(c.lblPc[2], 8));   // hints beside the message lines
    EXPECT_TRUE(inPanel(c.lblPc[3], 8));
    EXPECT_TRUE(inPanel(c.cboPc[54], kTwoTonePage));
    EXPECT_TRUE(inPanel(c.chkPc[8], kHiddenPanel));
}

// Captions come from text 450 + n for combo labels and 550 + n for check boxes. After the lists
// are filled, each combo holds its mapped number of items with nothing selected, leaving the
// selection to the display.
TEST_F(SettingControlsTest, CaptionsAndListsInEachLanguage) {
    for (int16_t lang : {1, 2, 3}) {
        SCOPED_TRACE(lang);
        const SettingControls c = create(lang);
        for (int n = 0; n < kComboCount; ++n)
            ASSERT_EQ(c.lblPc[n]->text(), modSoftFace::TextIn(lang, 450 + n)) << n;
        for (int n = 0; n < kCheckCount; ++n)
            ASSERT_EQ(c.chkPc[n]->text(), modSoftFace::TextIn(lang, 550 + n)) << n;
        FillOptionLists(c, *image, language(lang));
        for (const ComboSetting& s : kComboSettings) {
            ASSERT_EQ(c.cboPc[s.n]->count(), s.items) << s.n;
            ASSERT_EQ(c.cboPc[s.n]->currentIndex(), -1) << s.n;
        }
        EXPECT_EQ(c.cboPc[51]->itemText(2), lang == 3   ? QStringLiteral("Glint20s")
                                            : lang == 2 ? QStringLiteral("閃爍20秒")
                                                        : QStringLiteral("闪烁20秒"));
        // Item 255 reads "255", so this list numbers its items from 0.
        EXPECT_EQ(c.cboPc[75]->itemText(255), QStringLiteral("255"));
    }
    EXPECT_EQ(create(3).lblPc[58]->text(), QStringLiteral("B Group Alarm Ch"));
}

// The bytes set here exercise each kind of correction: 0xFF at 0xEC0C is shown as "60s" and
// rewritten to 2; a byte with no matching item leaves a combo unselected; a zero at 0xE713
// disables combo 36 while it still shows the 9 s from 0xE714; and 0x99 at 0xE72C ticks check box
// 37.
TEST_F(SettingControlsTest, TheDisplayShowsTheImageInTheControls) {
    const SettingControls c = create();
    FillOptionLists(c, *image, language(3));
    FlashImage& m = *image;
    m[0xEC0C] = 0xFF;
    m[0xEC14] = 3;
    m[0xE713] = 0;
    m[0xE714] = 9;
    m[0xEC92] = 0x0F;
    m[0xEC1B] = 7;
    m[0xE72C] = 0x99;
    m[0xE146] = 0x2A;
    OtherDisplaySteps steps;
    // The stun code is not read from the image here; a fixed text is supplied through the other
    // display steps.
    steps.stunCodeText = [] { return QStringLiteral("123"); };
    DisplaySettings(m, DisplaySinkOf(c), steps);

    EXPECT_EQ(c.cboPc[4]->currentText(), QStringLiteral("60s"));
    EXPECT_EQ(m[0xEC0C], 2);
    EXPECT_EQ(c.cboPc[20]->currentIndex(), -1);
    EXPECT_EQ(c.cboPc[11]->currentText(), QStringLiteral("Frequency"));
    EXPECT_EQ(c.cboPc[12]->currentText(), QStringLiteral("Frequency"));
    EXPECT_EQ(c.cboPc[36]->currentText(), QStringLiteral("9s"));
    EXPECT_FALSE(c.cboPc[36]->isEnabled());
    EXPECT_EQ(c.cboPc[52]->currentText(), QStringLiteral("*"));
    EXPECT_TRUE(c.cboPc[53]->isEnabled());
    EXPECT_TRUE(c.chkPc[2]->isChecked());
    EXPECT_TRUE(c.chkPc[37]->isChecked());
    EXPECT_FALSE(c.chkPc[4]->isChecked());
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());

    // Lists not built yet: every box with an item to show fails alone, and the check boxes still show.
    const SettingControls bare = create();
    // Each failure is recorded and the display carries on, and the filling flag is cleared at the
    // end.
    DisplaySettings(m, DisplaySinkOf(bare), steps);
    EXPECT_FALSE(modShowErr::recordedTags().isEmpty());
    EXPECT_TRUE(bare.chkPc[37]->isChecked());
    EXPECT_FALSE(gblnOptFilling);
}

// Picking in combo 46 stores 0xEC2E and selects the same position in combo 47, whose handler then
// stores 0xEC2F, while a pick in 47 alone leaves 46's byte as it was. Combo 35 at zero disables 36
// and enables it otherwise, without touching 36's byte at 0xE714. Ticking 37 stores 0x99 together
// with the level 5.
TEST_F(SettingControlsTest, HandlersStoreThePickAndCarryTheCouplings) {
    const SettingControls c = create();
    FillOptionLists(c, *image, language(3));
    FlashImage& m = *image;

    c.cboPc[46]->setCurrentIndex(12);
    cboPc_Click(c, m, 46);
    EXPECT_EQ(m[0xEC2E], 12);
    EXPECT_EQ(m[0xEC2F], 12);
    EXPECT_EQ(c.cboPc[47]->currentIndex(), 12);
    c.cboPc[47]->setCurrentIndex(30);
    cboPc_Click(c, m, 47);
    EXPECT_EQ(m[0xEC2F], 30);
    EXPECT_EQ(m[0xEC2E], 12);

    m[0xE714] = 9;
    c.cboPc[35]->setCurrentIndex(0);
    cboPc_Click(c, m, 35);
    EXPECT_FALSE(c.cboPc[36]->isEnabled());
    c.cboPc[35]->setCurrentIndex(3);
    cboPc_Click(c, m, 35);
    EXPECT_TRUE(c.cboPc[36]->isEnabled());
    EXPECT_EQ(m[0xE713], 3);
    EXPECT_EQ(m[0xE714], 9);

    c.chkPc[37]->setChecked(true);
    chkPc_Click(c, m, 37);
    EXPECT_EQ(m[0xE72C], 0x99);
    EXPECT_EQ(m[0xE72B], 5);

    // Nothing is stored while the display fills, by the boxes that store nothing, or without a selection.
    const FlashImage before = m;
    gblnOptFilling = true;
    // During the fill, the box selection changes but the image must not.
    c.cboPc[4]->setCurrentIndex(5);
    cboPc_Click(c, m, 4);
    c.chkPc[2]->setChecked(true);
    chkPc_Click(c, m, 2);
    gblnOptFilling = false;
    c.chkPc[0]->setChecked(true);
    chkPc_Click(c, m, 0);
    cboPc_Click(c, m, 3);
    // With no selection (-1), the click stores nothing and reports no error.
    c.cboPc[8]->setCurrentIndex(-1);
    cboPc_Click(c, m, 8);
    EXPECT_TRUE(m == before);
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()); // the setting handlers end quietly
}

} // namespace
