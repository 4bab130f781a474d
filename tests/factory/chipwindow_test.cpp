/*
 * Drives the chip adjust window against the shared flash image: each map row the window owns is
 * set through its control, the stored bytes are compared with the expected ones, and a refresh
 * reads the value back. The fixture supplies the window and the image. The gblnAdjDatShowing flag
 * is raised around every refresh so that control changes made during it write nothing back, and
 * each test that raises it lowers it again before it ends. Other tests cover the list contents at
 * load, real widget signals, the register 5A word that waits for all its counts, the default
 * buttons, the start layout and a reload after closing.
 */
#include "FactoryWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/modShowErr.h"
#include "factory/AdjDatMap.h"
#include "factory/ChipWindowSetup.h"
#include "factory/FrmAdjMore.h"
#include "factory/modAdjMode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <set>

namespace {

using adjdat::Field;

Field fieldOf(const char* control, int index = -1) {
    // Dereferences the lookup without a check, so every name in the case tables must be a field
    // the map knows. Controls that are not arrays use the default index -1, as in the cboRxResp42L
    // or chkSoftMute cases.
    return *adjdat::FieldOf(QString::fromLatin1(control), index);
}

// The first address at which the images differ, -1 when they are equal.
int firstDifference(const FlashImage& a, const FlashImage& b) {
    // Only the range of a is walked, and b is read in step with it. For example, two images that
    // first differ at 0xE801 give 59393.
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin());
    return mismatch.first == a.end() ? -1 : static_cast<int>(mismatch.first - a.begin());
}

class ChipWindow : public test::FactoryWindowTest {
protected:
    // Shows the image in every field control, as the adjust display refresh does.
    void showImage(FrmAdjMore& window) {
        // With the flag raised, ShowField can move each control to the image's value without the
        // control's handler storing that value back into the image.
        gblnAdjDatShowing = true;
        // Grid rows are skipped here and in every other loop over the window's fields, so they are
        // neither shown, covered nor set by these tests.
        for (const Field& field : adjdat::FieldsOf(adjdat::Owner::frmAdjMore))
            if (field.row->kind != adjdat::Kind::GridRow)
                window.ShowField(field);
        gblnAdjDatShowing = false;
    }
};

// Control → bytes → shown again, for every map row the chip window owns. Each case starts from an image of
// 0xA5 bytes shown in the window; setting the control stores the bytes at the field's address (other bits
// of those bytes kept), and a refresh then shows the value again.
TEST_F(ChipWindow, EveryFieldControlStoresItsBytesAndShowsThemAgain) {
    // One row per control value. For array controls, index picks the element. Each element stores
    // at its own address, so each element is tested separately.
    struct Case {
        const char* control;
        int index;
        int value;
        std::vector<uint8_t> bytes;       // at the field's address, after the change
        // Needed where the stored bytes do not depend on the 0xA5 fill. For example, checking
        // chkOffMindBaseCry overwrites both bytes with 0x00, so the unchecked case starts from
        // 0x0000 to show that the other word is written.
        std::vector<uint8_t> before = {}; // at the field's address, instead of 0xA5, before the change
    };
    // Traced examples: hscWideDev134174 index 1 keeps the top three bits of 0xA5 and puts 31 in
    // the low five, giving 0xA0 | 0x1F = 0xBF. chkEnableSqlCacl index k is bit k of one byte, so
    // index 0 cleared gives 0xA4 and index 7 cleared gives 0x25. For an odd cboSqlThreshold index,
    // 126 puts 126 >> 1 = 0x3F in the second byte and its low bit in bit 7 of the first byte,
    // giving 0x25.
    const Case cases[] = {
        {"hscWideDev134174", 0, 200, {0xC8}},
        {"hscWideDev134174", 1, 31, {0xBF}},
        {"hscNarrowDev134174", 0, 1, {0x01}},
        {"hscNarrowDev134174", 1, 0, {0xA0}},
        {"hscWideDev200260", 0, 255, {0xFF}},
        {"hscWideDev200260", 1, 17, {0xB1}},
        {"hscNarrowDev200260", 0, 128, {0x80}},
        {"hscNarrowDev200260", 1, 6, {0xA6}},
        {"hscWideDev400520", 0, 0, {0x00}},
        {"hscWideDev400520", 1, 1, {0xA1}},
        {"hscNarrowDev400520", 0, 77, {0x4D}},
        {"hscNarrowDev400520", 1, 30, {0xBE}},
        {"cboCdVoiSub", 0, 2, {0x45}},
        {"cboCdVoiSub", 5, 7, {0xE5}},
        {"cboRxResp42L", -1, 18, {0x12}},
        {"cboRxResp42H", -1, 255, {0xFF}},
        {"cboRxResp43L", -1, 0, {0x00}},
        {"cboRxResp43H", -1, 100, {0x64}},
        {"cboVoiceGainTx41H", -1, 3, {0x83}},
        {"cboPgaGain0AH", -1, 5, {0x25, 0x55}},
        {"cboPgaGain0AH", -1, 20, {0x95, 0x40}, {0x15, 0x00}},
        {"cboGainTx44H", -1, 15, {0xAF}},
        {"chkEnableSqlCacl", 0, 0, {0xA4}},
        {"chkEnableSqlCacl", 1, 1, {0xA7}},
        {"chkEnableSqlCacl", 2, 0, {0xA1}},
        {"chkEnableSqlCacl", 3, 1, {0xAD}},
        {"chkEnableSqlCacl", 4, 1, {0xB5}},
        {"chkEnableSqlCacl", 5, 0, {0x85}},
        {"chkEnableSqlCacl", 6, 1, {0xE5}},
        {"chkEnableSqlCacl", 7, 0, {0x25}},
        {"cboSqlThreshold", 0, 5, {0x85, 0xA5}},
        {"cboSqlThreshold", 1, 126, {0x25, 0x3F}},
        {"cboSqlThreshold", 2, 127, {0xFF, 0xA5}},
        {"cboSqlThreshold", 3, 0, {0x25, 0x00}},
        {"cboSqlThreshold", 4, 0, {0x80, 0xA5}},
        {"cboSqlThreshold", 5, 1, {0xA5, 0x00}},
        {"cboSqlThreshold", 6, 64, {0xC0, 0xA5}},
        {"cboSqlThreshold", 7, 2, {0x25, 0x01}},
        {"cboSqlThreshold", 8, 1, {0x81, 0xA5}},
        {"cboSqlThreshold", 9, 127, {0xA5, 0x3F}},
        {"cboSqlThreshold", 10, 100, {0xE4, 0xA5}},
        {"cboSqlThreshold", 11, 100, {0x25, 0x32}},
        {"cboSqlThreshold", 12, 7, {0x87, 0xA5}},
        {"cboSqlThreshold", 13, 9, {0xA5, 0x04}},
        {"cboSqlThreshold", 14, 33, {0xA1, 0xA5}},
        {"cboSqlThreshold", 15, 64, {0x25, 0x20}},
        {"cboSqlThreshold", 16, 0, {0x80, 0xA5}},
        {"cboSqlThreshold", 17, 3, {0xA5, 0x01}},
        // The 0xA5A5 word holds the counts 5, 4, 6, 2, 2 and bit 15; a change rebuilds it without bit 15.
        {"cboReg5A", 0, 0, {0xA0, 0x25}},
        {"cboReg5A", 1, 7, {0xBD, 0x25}},
        {"cboReg5A", 2, 1, {0x65, 0x24}},
        {"cboReg5A", 3, 7, {0xA5, 0x2F}},
        {"cboReg5A", 4, 3, {0xA5, 0x35}},
        {"cboMuteTime", -1, 3, {0x35}},
        {"chkSoftMute", -1, 1, {0xAD}},
        {"cboSoftMuteGain", -1, 0, {0xA0}},
        {"chkReg34_Interval_Dr", -1, 0, {0xA5, 0x25}},
        {"chkReg34_Tone_Step_Dr", -1, 1, {0xA5, 0xE5}},
        {"chkReg34_Limit_Sel", -1, 0, {0xA5, 0x85}},
        {"cboReg34_Over_Th_Sel", -1, 6, {0xA5, 0xB9}},
        {"cboReg34_Dig_Gain", -1, 31, {0xE5, 0xA7}},
        {"cboReg34_Agc_Thd", -1, 0, {0xA0, 0xA5}},
        {"chkOffMindBaseCry", -1, 1, {0x00, 0x00}},
        {"chkOffMindBaseCry", -1, 0, {0x28, 0x2A}, {0x00, 0x00}},
        {"chkOffAfcFunc", -1, 1, {0x20, 0x73}},
        {"chkOffAfcFunc", -1, 0, {0x20, 0x53}, {0x20, 0x73}},
        {"cboReg65H_Weak_Wide", -1, 7, {0xA5, 0xF5}},
        {"cboReg65H_Strong_Wide", -1, 0, {0xA5, 0xA1}},
        {"cboReg65H_Weak_Narr", -1, 0, {0xA5, 0x85}},
        {"cboReg65H_Strong_Narr", -1, 7, {0xA5, 0xAF}},
        {"cboVoiceGainRx41H", -1, 14, {0x8E}},
        {"cboVoiceGainRx41H", -1, 0, {0x80}},
        {"cboRda1846SPwrOutput", 0, 15, {0x0F}},
        {"cboRda1846SPwrOutput", 1, 0, {0x00}},
        {"cboRda1846SPwrOutput", 2, 8, {0x08}},
        {"cboBatVoltPara", 0, 42, {0x2A}},
        {"cboBatVoltPara", 1, 1, {0x01}},
        {"cboBatVoltPara", 2, 2, {0x02}},
        {"cboBatVoltPara", 3, 3, {0x03}},
        {"cboBatVoltPara", 4, 4, {0x04}},
        {"cboBatVoltPara", 5, 5, {0x05}},
        {"cboBatVoltPara", 6, 6, {0x06}},
        {"cboBatVoltPara", 7, 7, {0x07}},
        {"cboBatVoltPara", 8, 8, {0x08}},
        {"cboBatVoltPara", 9, 9, {0x09}},
        {"cboBatVoltPara", 10, 10, {0x0A}},
        {"cboBatVoltPara", 11, 11, {0x0B}},
        {"cboBatVoltPara", 12, 12, {0x0C}},
        {"cboBatVoltPara", 13, 13, {0x0D}},
        {"cboBatVoltPara", 14, 14, {0x0E}},
        {"cboBatVoltPara", 15, 15, {0x0F}},
        {"cboBatVoltPara", 16, 255, {0xFF}},
        {"cboTimeTone", 0, 1, {0x01}},
        {"cboTimeTone", 1, 2, {0x02}},
        {"cboTimeTone", 2, 3, {0x03}},
        {"cboTimeTone", 3, 200, {0xC8}},
        {"cboSqlWide", 0, 10, {0x0A}},
        {"cboSqlWide", 30, 255, {0xFF}},
        {"cboSqlNarrow", 0, 0, {0x00}},
        {"cboSqlNarrow", 30, 1, {0x01}},
    };

    FrmAdjMore& window = frmAdjMore();
    // Gathers each row reached by some case, so that the check after the loop can require every
    // non-grid row to be tested.
    std::set<const adjdat::Row*> covered;
    for (const Case& c : cases) {
        const Field field = fieldOf(c.control, c.index);
        SCOPED_TRACE(
            QStringLiteral("%1(%2) = %3").arg(field.control()).arg(c.index).arg(c.value).toStdString());
        covered.insert(field.row);
        // Each case starts from a fresh image, so bytes written by an earlier case cannot hide a
        // wrong write. The before bytes are then laid over the fill.
        gbytFlashDat.fill(0xA5);
        std::copy(c.before.begin(), c.before.end(), gbytFlashDat.begin() + field.address);
        // Shown first, so that every control, including the sibling counts of a shared word, holds
        // the image's value before the change is made.
        showImage(window);
        // Expected image is the shown one with only the case's bytes replaced. A write to any
        // other address is caught by the whole-image comparison below.
        FlashImage expected = gbytFlashDat;
        std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + field.address);

        // The flag is low here, so the control's handler runs and stores into the image.
        window.SetControlValue(field, c.value);
        // -1 means no byte anywhere differs from the expected image.
        EXPECT_EQ(firstDifference(gbytFlashDat, expected), -1);
        for (size_t i = 0; i < c.bytes.size(); ++i)
            EXPECT_EQ(gbytFlashDat[field.address + i], c.bytes[i]) << "byte " << i;

        // Shown again: the control is moved away silently, then the image is shown in it.
        gblnAdjDatShowing = true;
        // Moved to another value with the flag raised, so that ShowField must really set the
        // control. A control left at c.value would pass the read-back check even if ShowField did
        // nothing.
        window.SetControlValue(field, c.value == 0 ? 1 : 0);
        window.ShowField(field);
        gblnAdjDatShowing = false;
        // The refreshed control must show the value that was stored, decoded from the bytes.
        EXPECT_EQ(window.ControlValue(field), c.value);
        // Checks that neither the silent change nor the refresh touched the image.
        EXPECT_EQ(firstDifference(gbytFlashDat, expected), -1);
    }
    for (const Field& field : adjdat::FieldsOf(adjdat::Owner::frmAdjMore)) {
        if (field.row->kind != adjdat::Kind::GridRow) {
            // Fails for any non-grid row the table lacks, so a row added to the map needs a case
            // here.
            EXPECT_TRUE(covered.contains(field.row))
                << field.control().toStdString() << "(" << field.index << ")";
        }
    }
    // No error tags may be recorded by any case.
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
}

// With the flag raised for the whole pass, setting every non-grid control to 1 must leave the
// image as the fixture left it, equal to a value-initialised image.
TEST_F(ChipWindow, HandlersStaySilentWhileTheRefreshRuns) {
    FrmAdjMore& window = frmAdjMore();
    gblnAdjDatShowing = true;
    for (const Field& field : adjdat::FieldsOf(adjdat::Owner::frmAdjMore))
        if (field.row->kind != adjdat::Kind::GridRow)
            window.SetControlValue(field, 1);
    EXPECT_EQ(firstDifference(gbytFlashDat, FlashImage{}), -1);
    // The value box beside the slider also keeps its text, so the refresh flag silences the box
    // update as well as the store.
    EXPECT_EQ(window.txtWideDev134174[0]->text(), QStringLiteral("0"));
    gblnAdjDatShowing = false;
}

// Each list is filled at construction with maxValue + 1 items and starts with no selection, at
// index -1.
TEST_F(ChipWindow, ListsHoldTheirFullItemsFromTheStart) {
    FrmAdjMore& window = frmAdjMore();
    for (const Field& field : adjdat::FieldsOf(adjdat::Owner::frmAdjMore)) {
        if (field.row->kind != adjdat::Kind::List)
            continue;
        auto* list = static_cast<QComboBox*>(window.fieldControl(field));
        SCOPED_TRACE(list->objectName().toStdString());
        ASSERT_EQ(list->count(), field.row->maxValue + 1);
        EXPECT_EQ(list->currentIndex(), -1);
        // A row without its own item texts numbers its items, so the last item's text is maxValue
        // itself.
        if (field.row->items.empty()) {
            EXPECT_EQ(list->itemText(list->count() - 1), QString::number(field.row->maxValue));
        }
    }
    EXPECT_EQ(window.cboRda1846SPwrOutput[2]->itemText(15), QStringLiteral("7dBm"));
    // The first item of a threshold list is "0" and stores 0, the second "1" and stores 1.
    window.cboSqlThreshold[0]->setCurrentIndex(1);
    // setCurrentIndex emits no activated signal, so the test emits it the way a user's choice
    // would. Only activated stores.
    emit window.cboSqlThreshold[0]->activated(1);
    EXPECT_EQ(gbytFlashDat[0xE820], 1);

    // Refills every power list, all three of them, with 16 items, replacing the construction-time
    // contents checked above.
    modAdjMode::InitPwrOutputList();
    for (QComboBox* list : window.cboRda1846SPwrOutput) {
        ASSERT_EQ(list->count(), 16);
        EXPECT_EQ(list->itemText(0), QStringLiteral("-12.5dBm"));
    }
}

TEST_F(ChipWindow, UserActionsReachTheHandlers) {
    FrmAdjMore& window = frmAdjMore();
    // Preset high bits show which bits the slider keeps: 0x40 & 0xE0 = 0x40, and adding 31 in the
    // low five bits gives 0x5F.
    gbytFlashDat[0xE801] = 0x40;
    // setValue fires the slider's change signal, so the handler runs as for a drag and also
    // updates the value box.
    window.hscWideDev134174[1]->setValue(31);
    EXPECT_EQ(gbytFlashDat[0xE801], 0x5F);
    EXPECT_EQ(window.txtWideDev134174[1]->text(), QStringLiteral("31"));
    // A single step from 0 moves the slider to 1, and the handler stores that 1.
    window.hscNarrowDev400520[0]->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(gbytFlashDat[0xE80A], 1);
    EXPECT_EQ(window.txtNarrowDev400520[0]->text(), QStringLiteral("1"));
    // Typing into a value box changes nothing else.
    window.txtNarrowDev400520[0]->setText(QStringLiteral("99"));
    // Only the slider stores, so text typed into its value box leaves the byte at 1.
    EXPECT_EQ(gbytFlashDat[0xE80A], 1);

    window.chkSoftMute->click();
    // Clicking checks the box from a zero byte, and the handler sets only bit 3 (0x08), the same
    // bit the table case sets on 0xA5.
    EXPECT_EQ(gbytFlashDat[0xE840], 0x08);
    // Choosing the entry already chosen stores it again.
    window.cboTimeTone[2]->setCurrentIndex(9);
    emit window.cboTimeTone[2]->activated(9);
    // Cleared between two activations of the same item, to show that the second one stores 9 again
    // rather than being dropped as unchanged.
    gbytFlashDat[0xE92D] = 0;
    emit window.cboTimeTone[2]->activated(9);
    EXPECT_EQ(gbytFlashDat[0xE92D], 9);
}

TEST_F(ChipWindow, RegisterFiveAStoresNothingUntilEveryCountIsChosen) {
    FrmAdjMore& window = frmAdjMore();
    // Bit 15 of the word is preset, to show that it is dropped only once the word is rebuilt.
    gbytFlashDat[0xE833] = 0x80;
    // The lists of a fresh window start at -1, so with only count 4 chosen the word stays as it
    // was.
    window.SetControlValue(fieldOf("cboReg5A", 4), 3);
    EXPECT_EQ(gbytFlashDat[0xE832], 0x00);
    EXPECT_EQ(gbytFlashDat[0xE833], 0x80);
    // After counts 0 to 3 are chosen as 0, the word holds only count 4, so 3 in the top count
    // gives a high byte of 0x30 and a low byte of 0x00, with bit 15 cleared.
    for (int k = 0; k < 4; ++k)
        window.SetControlValue(fieldOf("cboReg5A", k), 0);
    EXPECT_EQ(gbytFlashDat[0xE832], 0x00);
    EXPECT_EQ(gbytFlashDat[0xE833], 0x30);
}

TEST_F(ChipWindow, DefaultButtonsWriteTheImageOnly) {
    FrmAdjMore& window = frmAdjMore();
    // These two values are stored first, so the writes of the default buttons can be seen.
    window.SetControlValue(fieldOf("cboReg34_Agc_Thd"), 1);
    window.SetControlValue(fieldOf("cboReg65H_Weak_Narr"), 5);
    window.cmdReg34H_Def->click();
    window.cmdReg65H_Def->click();
    // Both buttons overwrite their bytes with fixed values, replacing the values stored above.
    EXPECT_EQ(gbytFlashDat[0xE841], 0x86);
    EXPECT_EQ(gbytFlashDat[0xE842], 0x29);
    EXPECT_EQ((std::array<int, 4>{gbytFlashDat[0xE847], gbytFlashDat[0xE848], gbytFlashDat[0xE849],
                                  gbytFlashDat[0xE84A]}),
              (std::array<int, 4>{0x8A, 0x24, 0x94, 0x24}));
    // The lists keep their selections, so after a default the window shows values that differ from
    // the image until it is refreshed.
    EXPECT_EQ(window.cboReg34_Agc_Thd->currentIndex(), 1);
    EXPECT_EQ(window.cboReg65H_Weak_Narr->currentIndex(), 5);
}

TEST_F(ChipWindow, LayoutAndVisibilityAtTheStart) {
    FrmAdjMore& window = frmAdjMore();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("参数调节"));
    ASSERT_EQ(window.sstabAdjMore->count(), 3);
    EXPECT_EQ(window.sstabAdjMore->tabText(0), QStringLiteral("静噪,接收响应,频偏,SQL参数"));
    EXPECT_EQ(window.sstabAdjMore->tabText(1), QStringLiteral("其它参数"));
    EXPECT_EQ(window.sstabAdjMore->tabText(2), QStringLiteral("菜单"));
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{window.fraRxRespDev, window.fraSqlPara, window.fraReg34H,
                                         window.fraReg65H, window.control(QStringLiteral("fraRadioRange")),
                                         window.chkVirtualShow, window.cboRda1846SPwrOutput[1]})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // Only this one frame is visible among those checked. Hidden frames still hold their controls,
    // as the ancestor check below requires.
    EXPECT_FALSE(window.fraAdjMenu->isHidden());
    EXPECT_EQ(window.txtRadioRange[1]->text(), QStringLiteral("108"));
    EXPECT_EQ(window.txtOffsetFreRange->text(), QStringLiteral("99.99500"));
    // Every field control is placed in a frame of one of the tabs.
    for (const Field& field : adjdat::FieldsOf(adjdat::Owner::frmAdjMore)) {
        QWidget* control = window.fieldControl(field);
        ASSERT_NE(control, nullptr) << field.control().toStdString();
        EXPECT_TRUE(window.sstabAdjMore->isAncestorOf(control)) << control->objectName().toStdString();
    }
    EXPECT_EQ(window.chkEnableSqlCacl[7]->text(), QStringLiteral("宽带:启动PkDet计算40H_5"));
    EXPECT_EQ(window.cboCdVoiSub[3]->toolTip(), QStringLiteral("差值:默认2"));
}

TEST_F(ChipWindow, ClosingUnloadsAndAFreshWindowStartsFromItsDesign) {
    FrmAdjMore* first = &frmAdjMore();
    // The frame is shown and a list entry is chosen, so that a reload that reused the old window
    // would be caught.
    first->fraSqlPara->setVisible(true);
    first->cboTimeTone[0]->setCurrentIndex(4);
    first->show();
    first->close();
    // Closing unloads the window; the flush then lets frmAdjMore() build a new one from the
    // design.
    EXPECT_FALSE(isLoaded<FrmAdjMore>());
    flushUnloadedWindows();
    FrmAdjMore& again = frmAdjMore();
    EXPECT_TRUE(again.fraSqlPara->isHidden());
    EXPECT_EQ(again.cboTimeTone[0]->currentIndex(), -1);
}

} // namespace
