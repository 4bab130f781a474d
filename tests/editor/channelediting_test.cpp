// Editing channels through the editor window as a user does it: clicks, typing, the tone box, double-clicks,
// the group buttons and the band boxes, checked against the image bytes they must produce; the lock; and
// what the tone box and the channel table may never carry from one image into another.
#include "ChannelImageFixture.h"
#include "ChannelPageFixture.h"
#include "ImageChanges.h"
#include "chdata/BandLimits.h"
#include "chdata/ChInfoDefinition.h"
#include "chdata/ChRecordCodec.h"
#include "chdata/ChannelDisplay.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/modCtdcs.h"
#include "common/MemoryImages.h"
#include "common/SettingsKeys.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "platform/FlexGrid.h"
#include "platform/vb.h"
#include "shell/EditorCalls.h"
#include "support/ProgramFolderFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using namespace modChMem;
using Bytes = std::vector<uint8_t>;

using fixture::Change;
using fixture::diff;
using fixture::expectRun;

class ChannelEditing : public test::ChannelPageTest {
protected:
    void SetUp() override {
        test::ChannelPageTest::SetUp();
        FrmChMem& form = frmChMem();
        form.resize(1400, 900);
        form.show();
        QApplication::processEvents();

        fixture::BuildChannelImage();
        // Row 3 empty; row 7 a channel on 150 MHz both ways with 67.0 both ways.
        std::fill_n(gbytFlashDat.begin() + dataarea::channelRecord(3), 16, uint8_t{0xFF});
        const uint8_t seven[16] = {0x00, 0x00, 0x00, 0x15, 0x00, 0x00, 0x00, 0x15,
                                   0x9E, 0x02, 0x9E, 0x02, 0x00, 0x00, 0x00, 0x00};
        std::copy_n(seven, 16, gbytFlashDat.begin() + dataarea::channelRecord(7));
        SoftDisplay();
        // What a save right after the display would write: the start of every comparison.
        ChInfoToIicDat();
        shown = gbytFlashDat;
        modShowErr::clearRecorded();
    }

    static FrmChMem& form() { return frmChMem(); }
    static QComboBox& toneBox() { return *frmChMem().cboGridChCtdcs; }

    static void sendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, quint64 timestamp) {
        const bool down = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        QMouseEvent event(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(timestamp);
        QApplication::sendEvent(target, &event);
    }
    QPoint inViewport(int row, int col) {
        grid().showCell(row, col);
        return grid().cellRect(row, col).center() - grid().viewport()->mapTo(&grid(), QPoint(0, 0));
    }
    // A click on a cell as the window system delivers it.
    void click(int row, int col) {
        const QPoint at = inViewport(row, col);
        time_ += 10000;
        sendMouse(grid().viewport(), QEvent::MouseButtonPress, at, time_);
        sendMouse(grid().viewport(), QEvent::MouseButtonRelease, at, time_ + 1);
    }
    // A double-click: the second press lands on the editor the first click opened, or on the cell.
    void doubleClick(int row, int col) {
        click(row, col);
        const QPoint at = inViewport(row, col);
        if (QWidget* editor = grid().cellEditor()) {
            sendMouse(editor, QEvent::MouseButtonPress, editor->rect().center(), time_ + 50);
            sendMouse(editor, QEvent::MouseButtonRelease, editor->rect().center(), time_ + 51);
        } else {
            sendMouse(grid().viewport(), QEvent::MouseButtonDblClick, at, time_ + 50);
            sendMouse(grid().viewport(), QEvent::MouseButtonRelease, at, time_ + 51);
        }
    }
    // Clicks a cell, types into the editor the click opened, and presses Enter.
    void type(int row, int col, const QString& text) {
        click(row, col);
        auto* line = qobject_cast<QLineEdit*>(grid().cellEditor());
        ASSERT_NE(line, nullptr) << "no editor on " << row << "," << col;
        line->selectAll();
        if (text.isEmpty())
            QTest::keyClick(line, Qt::Key_Delete);
        else
            QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        QApplication::processEvents(); // the delegate commits on its queued call
    }
    static void focusOut(QWidget* widget, Qt::FocusReason reason) {
        QFocusEvent event(QEvent::FocusOut, reason);
        QApplication::sendEvent(widget, &event);
    }
    FlashImage shown{};
    quint64 time_ = 1000;
};

TEST_F(ChannelEditing, AnEditingSessionWritesExactlyTheseBytes) {
    // A frequency typed into empty row 3 makes a channel.
    type(3, 1, QStringLiteral("145.5"));
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(grid().col(), 2);
    // Its decode tone, typed into the tone box; leaving the box commits it, for the encode tone as well.
    click(3, 3);
    ASSERT_FALSE(toneBox().isHidden());
    EXPECT_EQ(toneBox().currentText(), QStringLiteral("None"));
    toneBox().setEditText(QStringLiteral("D023i"));
    focusOut(&toneBox(), Qt::MouseFocusReason);
    EXPECT_TRUE(toneBox().isHidden());
    // Scan Add steps from its default On to Off.
    doubleClick(3, 5);
    EXPECT_EQ(grid().textMatrix(3, 5), QStringLiteral("Off"));
    // A name with a character the radio does not have.
    type(1, 11, QStringLiteral("Tom~X"));
    // Row 5 cleared through its receive cell, row 7's transmit side through its transmit cell.
    type(5, 1, QString());
    type(7, 2, QString());
    // Group B, then a band box typed into and left.
    form().optFreBand[1]->click();
    EXPECT_EQ(grid().topRow(), 129);
    EXPECT_FALSE(form().optFreBand[1]->isChecked());
    form().txtFreBand[3]->setText(QStringLiteral("480"));
    focusOut(form().txtFreBand[3], Qt::TabFocusReason);

    const std::vector<QString> row3{"145.5", "145.5", "D023I", "D023I", "Off",     "Off",
                                    "Wide",  "High",  "Off",   "Off",   "ACH-003", "Off",
                                    "Off",   "1",     "1",     "Off",   "Off",     "Off"};
    EXPECT_EQ(rowTexts(3), row3);
    EXPECT_EQ(grid().cellForeColor(3, 1), kBlue);
    EXPECT_EQ(grid().cellForeColor(3, 2), kBlue);
    EXPECT_EQ(grid().textMatrix(1, 11), QStringLiteral("TomX   "));
    EXPECT_EQ(rowTexts(5), std::vector<QString>(18));
    EXPECT_EQ(grid().textMatrix(7, 1), QStringLiteral("150"));
    EXPECT_EQ(grid().textMatrix(7, 2), QString());
    EXPECT_EQ(grid().textMatrix(7, 3), QStringLiteral("67.0"));
    EXPECT_EQ(grid().textMatrix(7, 4), QString());
    EXPECT_EQ(form().txtFreBand[3]->text(), QStringLiteral("480.00000"));
    EXPECT_EQ(settings::readText(settings::FreBandFre[3]), QStringLiteral("480.00000"));

    std::vector<Change> expected;
    const int r3 = dataarea::channelRecord(3);
    expectRun(
        expected, r3, Bytes(16, 0xFF),
        {0x00, 0x00, 0x55, 0x14, 0x00, 0x00, 0x55, 0x14, 0x13, 0xA8, 0x13, 0xA8, 0x00, 0x10, 0x20, 0x20});
    expectRun(expected, dataarea::channelName(3), Bytes(7, 0xFF), {10, 12, 17, 73, 0, 0, 3}); // ACH-003
    expectRun(expected, dataarea::channelName(1), {10, 11, 62, 62, 62, 62, 62},
              {29, 50, 48, 33, 62, 62, 255});
    const int r5 = dataarea::channelRecord(5);
    expectRun(expected, r5, {0x00, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0xEC, 0xA9}, Bytes(10, 0xFF));
    const int r7 = dataarea::channelRecord(7);
    expectRun(expected, r7 + 4, {0x00, 0x00, 0x00, 0x15, 0x9E, 0x02, 0x9E, 0x02},
              {0xFF, 0xFF, 0xFF, 0xFF, 0x9E, 0x02, 0xFF, 0xFF});
    expected.push_back({0xE70F, 0x52, 0x48}); // band B's top: 480 MHz
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(diff(shown, gbytFlashDat), expected);
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

TEST_F(ChannelEditing, ClicksDecideWhatCanBeEdited) {
    // Any cell of an empty row opens the receive cell.
    click(20, 6);
    EXPECT_EQ(grid().row(), 20);
    EXPECT_EQ(grid().col(), 1);
    EXPECT_TRUE(grid().isEditing());
    QTest::keyClick(grid().cellEditor(), Qt::Key_Escape);
    // The encode tone of a channel that does not transmit goes to its transmit cell and opens nothing.
    click(5, 4);
    EXPECT_EQ(grid().col(), 2);
    EXPECT_FALSE(grid().isEditing());
    EXPECT_TRUE(toneBox().isHidden());
    EXPECT_EQ(glngCtdcsCol, 0);
    // The clicked row is highlighted in its group's colour, the others not.
    click(129, 6);
    EXPECT_EQ(grid().cellBackColor(129, 0), vb::RGB(253, 203, 245));
    EXPECT_EQ(grid().cellBackColor(129, 18), vb::RGB(253, 203, 245));
    QTest::keyClick(grid().cellEditor(), Qt::Key_Escape);
    click(1, 6);
    EXPECT_EQ(grid().cellBackColor(1, 6), vb::RGB(109, 213, 251));
    EXPECT_NE(grid().cellBackColor(129, 6), vb::RGB(253, 203, 245));
    EXPECT_EQ(grid().backColorSel(), vb::RGB(255, 0, 255));
    QTest::keyClick(grid().cellEditor(), Qt::Key_Escape);

    // Before an edit: the transmit cell of an empty row and the encode tone of a receive-only channel are
    // refused.
    const struct {
        int row, col;
        bool cancel;
    } edits[] = {{20, 2, true}, {20, 1, false}, {5, 4, true}, {1, 4, false}, {1, 5, false}};
    for (const auto& e : edits) {
        grid().setCurrentCell(e.row, e.col);
        bool cancel = false;
        form().vsfgGridCh_BeforeEdit(e.row, e.col, cancel);
        EXPECT_EQ(cancel, e.cancel) << e.row << "," << e.col;
    }
    grid().setCurrentCell(1, 5);
    bool cancel = false;
    form().vsfgGridCh_BeforeEdit(1, 5, cancel);
    EXPECT_EQ(grid().colComboList(5), QStringLiteral("Off|On"));
    EXPECT_EQ(grid().editMode(), 1);
}

TEST_F(ChannelEditing, FrequencyEdits) {
    // A new receive frequency of an existing channel leaves everything else.
    const std::vector<QString> before = rowTexts(1);
    type(1, 1, QStringLiteral("450.0125"));
    std::vector<QString> after = before;
    after[0] = QStringLiteral("450.0125");
    EXPECT_EQ(rowTexts(1), after);
    EXPECT_EQ(grid().cellForeColor(1, 1), kBrown);
    EXPECT_EQ(glngChInfo[0][1], 45'001'250);
    EXPECT_EQ(bytes(dataarea::channelRecord(1), 4), (Bytes{0x50, 0x12, 0x00, 0x45}));

    // A transmit frequency typed after the transmit side was cleared takes the decode tone as encode tone.
    type(1, 2, QString());
    EXPECT_EQ(grid().textMatrix(1, 4), QString());
    type(1, 2, QStringLiteral("450"));
    EXPECT_EQ(grid().textMatrix(1, 4), QStringLiteral("67.0"));
    EXPECT_EQ(gstrChCtdcs[0][1], QStringLiteral("67.0"));
    EXPECT_EQ(grid().col(), 3);
    EXPECT_EQ(bytes(dataarea::channelRecord(1) + 4, 8),
              (Bytes{0x00, 0x00, 0x00, 0x45, 0x9E, 0x02, 0x9E, 0x02}));
    // One that was read without a transmit tone transmits without one.
    type(5, 2, QStringLiteral("401"));
    EXPECT_EQ(grid().textMatrix(5, 4), QString());
    EXPECT_EQ(bytes(dataarea::channelRecord(5) + 4, 8),
              (Bytes{0x00, 0x00, 0x10, 0x40, 0xEC, 0xA9, 0xFF, 0xFF}));

    // Row 130 makes a group B channel with the group's name.
    type(130, 1, QStringLiteral("433.5"));
    EXPECT_EQ(grid().textMatrix(130, 11), QStringLiteral("BCH-002"));
    EXPECT_EQ(grid().textMatrix(130, 2), QStringLiteral("433.5"));
    EXPECT_EQ(grid().cellForeColor(130, 2), kBrown);
}

TEST_F(ChannelEditing, DoubleClicks) {
    // Transmit cell: a channel that transmits keeps its frequency; a receive-only one gets its receive
    // frequency and decode tone.
    doubleClick(1, 2);
    EXPECT_EQ(grid().textMatrix(1, 2), QStringLiteral("136"));
    doubleClick(5, 2);
    EXPECT_EQ(grid().textMatrix(5, 2), QStringLiteral("400"));
    EXPECT_EQ(grid().cellForeColor(5, 2), kBrown);
    EXPECT_EQ(grid().textMatrix(5, 4), QStringLiteral("D754I"));
    EXPECT_EQ(glngChInfo[4][2], 40'000'000);
    EXPECT_EQ(gstrChCtdcs[4][1], QStringLiteral("D754I"));
    // Not in the image until the next commit.
    EXPECT_EQ(bytes(dataarea::channelRecord(5) + 4, 4), Bytes(4, 0xFF));

    // An empty name cell gets "CH-" and the row; a name is kept.
    type(13, 11, QString());
    EXPECT_EQ(grid().textMatrix(13, 11), QString());
    doubleClick(13, 11);
    EXPECT_EQ(grid().textMatrix(13, 11), QStringLiteral("CH-013 "));
    EXPECT_EQ(bytes(dataarea::channelName(13), 7), (Bytes{12, 17, 73, 0, 1, 3, 62}));
    doubleClick(1, 11);
    EXPECT_EQ(grid().textMatrix(1, 11), QStringLiteral("AB     "));

    // Option values step and wrap; an empty row changes nothing.
    ASSERT_EQ(grid().textMatrix(1, 8), QStringLiteral("High")); // Power, three values
    for (const char* next : {"Middle", "Low", "High", "Middle"}) {
        doubleClick(1, 8);
        EXPECT_EQ(grid().textMatrix(1, 8), QString::fromLatin1(next));
    }
    const auto emptyRow = glngChInfo[19];
    doubleClick(20, 8);
    EXPECT_EQ(glngChInfo[19], emptyRow);
}

TEST_F(ChannelEditing, TheToneBox) {
    // Placed over the clicked tone cell with the channel's tone; the encode tone alone leaves the decode.
    click(1, 4);
    ASSERT_FALSE(toneBox().isHidden());
    EXPECT_EQ(toneBox().currentText(), QStringLiteral("D023N"));
    EXPECT_EQ(toneBox().geometry().topLeft(),
              grid().cellRect(1, 4).topLeft() - grid().viewport()->mapTo(&grid(), QPoint(0, 0)));
    EXPECT_EQ(std::tie(glngCtdcsRow, glngCtdcsCol), std::make_tuple(1, 4));
    // Its own drop-down list or another window taking the focus commits nothing.
    toneBox().setEditText(QStringLiteral("100"));
    focusOut(&toneBox(), Qt::PopupFocusReason);
    focusOut(&toneBox(), Qt::ActiveWindowFocusReason);
    EXPECT_FALSE(toneBox().isHidden());
    EXPECT_EQ(grid().textMatrix(1, 4), QStringLiteral("D023N"));
    // Clicking another cell does.
    click(2, 6);
    EXPECT_TRUE(toneBox().isHidden());
    EXPECT_EQ(grid().textMatrix(1, 4), QStringLiteral("100.0"));
    EXPECT_EQ(grid().textMatrix(1, 3), QStringLiteral("67.0"));
    EXPECT_EQ(bytes(dataarea::channelRecord(1) + 8, 4), (Bytes{0x9E, 0x02, 0xE8, 0x03}));
    QTest::keyClick(grid().cellEditor(), Qt::Key_Escape);

    // Text that is no tone stores no tone; the box keeps what was typed.
    click(1, 3);
    toneBox().setEditText(QStringLiteral("d023n"));
    form().cboGridChCtdcs_LostFocus();
    EXPECT_EQ(toneBox().currentText(), QStringLiteral("d023n"));
    EXPECT_EQ(grid().textMatrix(1, 3), QStringLiteral("None"));
    EXPECT_EQ(grid().textMatrix(1, 4), QStringLiteral("None"));
    EXPECT_EQ(bytes(dataarea::channelRecord(1) + 8, 4), Bytes(4, 0xFF));
    // A second commit finds no cell and changes nothing.
    const FlashImage once = gbytFlashDat;
    form().cboGridChCtdcs_LostFocus();
    EXPECT_EQ(gbytFlashDat, once);

    // Scrolling the cell away takes what the box holds into its cell before the box goes.
    click(1, 3);
    toneBox().setEditText(QStringLiteral("D754N"));
    grid().setTopRow(100);
    EXPECT_TRUE(toneBox().isHidden());
    EXPECT_EQ(grid().textMatrix(1, 3), QStringLiteral("D754N"));
    grid().setTopRow(1);

    // The decode tone of a receive-only channel sets no encode tone.
    click(5, 3);
    toneBox().setEditText(QStringLiteral("88.5"));
    editorcalls::CommitToneEdit(); // as Save and Write do first
    EXPECT_EQ(grid().textMatrix(5, 4), QString());
    EXPECT_EQ(gstrChCtdcs[4][1], QString());
    EXPECT_EQ(bytes(dataarea::channelRecord(5) + 8, 4), (Bytes{0x75, 0x03, 0xFF, 0xFF}));
}

// Whatever replaces or clears the channel table while the tone box holds a tone, the tone never reaches
// another channel through a later save or write.
TEST_F(ChannelEditing, TheToneBoxForgetsItsCellWhenTheTableIsReloaded) {
    const struct {
        const char* what;
        std::function<void()> reload;
    } reloads[] = {
        {"new file", [] { editorcalls::HideToneBox(); }},
        {"open or read", [] { SoftDisplay(); }},
        {"delete group", [] { InitChTable(true, false); }},
    };
    for (const auto& r : reloads) {
        SCOPED_TRACE(r.what);
        grid().setTopRow(1);
        click(1, 3);
        ASSERT_FALSE(toneBox().isHidden());
        toneBox().setEditText(QStringLiteral("D754N"));
        r.reload();
        EXPECT_TRUE(toneBox().isHidden());
        EXPECT_EQ(glngCtdcsCol, 0);
        fixture::BuildChannelImage(); // the next image
        SoftDisplay();
        editorcalls::CommitToneEdit();
        ChInfoToIicDat();
        EXPECT_EQ(bytes(dataarea::channelRecord(1) + 8, 4), (Bytes{0x9E, 0x02, 0x13, 0x28}));
    }
}

TEST_F(ChannelEditing, AReadOfEmptyChannelsKeepsNothingOfTheChannelsBefore) {
    ASSERT_EQ(grid().textMatrix(129, 11), QStringLiteral("B1     "));
    std::fill(gbytFlashDat.begin() + 0xC800, gbytFlashDat.begin() + 0xE000, uint8_t{0xFF});
    SoftDisplay();    // the radio read shows the new image
    ChInfoToIicDat(); // the save or write that follows
    for (int n : {1, 5, 129, 256}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(bytes(dataarea::channelRecord(n), 16), Bytes(16, 0xFF));
        EXPECT_EQ(bytes(dataarea::channelName(n), 8), Bytes(8, 0xFF));
    }
}

TEST_F(ChannelEditing, WhileLockedTheGridChangesNothing) {
    gstrChLock = QStringLiteral("ShowLock");
    editorcalls::ApplyLock(true);
    for (QWidget* container : form().fraSysSet)
        EXPECT_FALSE(container->isEnabled());
    EXPECT_TRUE(form().sstabSetMode->isEnabled());
    form().sstabSetMode->setCurrentIndex(3);
    EXPECT_EQ(form().sstabSetMode->currentIndex(), 3);
    form().sstabSetMode->setCurrentIndex(0);

    const FlashImage image = gbytFlashDat;
    const auto table = glngChInfo;
    const auto tones = gstrChCtdcs;
    const std::vector<QString> row1 = rowTexts(1);
    for (int col : {1, 2, 3, 5, 11}) {
        grid().setCurrentCell(1, col);
        form().vsfgGridCh_Click();
        form().vsfgGridCh_DblClick();
        bool cancel = false;
        form().vsfgGridCh_BeforeEdit(1, col, cancel);
        EXPECT_TRUE(cancel) << col;
        grid().setTextMatrix(1, col, QStringLiteral("150"));
        form().vsfgGridCh_AfterEdit(1, col);
    }
    EXPECT_EQ(gbytFlashDat, image);
    EXPECT_EQ(glngChInfo, table);
    EXPECT_EQ(gstrChCtdcs, tones);
    EXPECT_EQ(rowTexts(1), row1);
    EXPECT_TRUE(toneBox().isHidden());

    gstrChLock = QStringLiteral("ShowNo");
    editorcalls::ApplyLock(false);
    for (QWidget* container : form().fraSysSet)
        EXPECT_TRUE(container->isEnabled());
}

TEST_F(ChannelEditing, GroupButtonsJump) {
    form().optFreBand[1]->click();
    EXPECT_EQ(grid().topRow(), 129);
    form().optFreBand[0]->click();
    EXPECT_EQ(grid().topRow(), 1);
    EXPECT_FALSE(form().optFreBand[0]->isChecked());
    EXPECT_FALSE(form().optFreBand[1]->isChecked());

    // A grid without group B rows shows its last row; nothing fails.
    writeFile(QStringLiteral("torvash.def"), "[ChInfo]\n5000=100\n5002=4\n");
    form().InitChMem();
    form().optFreBand[1]->click();
    EXPECT_GT(grid().topRow(), 1);
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

TEST_F(ChannelEditing, BandBoxes) {
    // A box never holds text that is not a number: its default takes its place at once.
    const char* defaults[] = {"134.00000", "174.00000", "400.00000", "520.00000"};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* box = form().txtFreBand[i];
        box->setText(QString());
        EXPECT_EQ(box->text(), QString::fromLatin1(defaults[i])) << i;
        box->setText(QStringLiteral("x"));
        EXPECT_EQ(box->text(), QString::fromLatin1(defaults[i])) << i;
    }
    // A number stays as typed until the box is left; then the limits are stored and shown again.
    form().txtFreBand[0]->setText(QStringLiteral("140"));
    EXPECT_EQ(form().txtFreBand[0]->text(), QStringLiteral("140"));
    focusOut(form().txtFreBand[0], Qt::MouseFocusReason);
    EXPECT_EQ(form().txtFreBand[0]->text(), QStringLiteral("140.00000"));
    EXPECT_EQ(bytes(0xE700, 4), (Bytes{0x00, 0x00, 0x00, 0x14}));
    EXPECT_TRUE(grid().textMatrix(1, 1).isEmpty()); // 136 MHz is below band A now

    // Leaving a box without a change shows the image again all the same.
    grid().setTextMatrix(2, 1, QStringLiteral("stale"));
    focusOut(form().txtFreBand[1], Qt::TabFocusReason);
    EXPECT_EQ(grid().textMatrix(2, 1), QStringLiteral("145.5"));
    // A context menu is no leaving.
    grid().setTextMatrix(2, 1, QStringLiteral("stale"));
    focusOut(form().txtFreBand[1], Qt::PopupFocusReason);
    EXPECT_EQ(grid().textMatrix(2, 1), QStringLiteral("stale"));
}

} // namespace
