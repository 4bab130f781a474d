// What the user types is what is stored: the channel editor driven only by mouse clicks and key presses
// into the focused widget, as a person uses it, with each outcome checked in the image's bytes.
#include "ChannelImageFixture.h"
#include "ChannelPageFixture.h"
#include "ImageChanges.h"
#include "charset/modGbkHanZi.h"
#include "chdata/ChRecordCodec.h"
#include "chdata/ChannelDisplay.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/modCtdcs.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "platform/FlexGrid.h"
#include "platform/vb.h"
#include "support/ProgramFolderFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

using namespace modChMem;
using Bytes = std::vector<uint8_t>;

// A tone word as the image holds it, low byte first.
Bytes toneWord(uint16_t word) {
    return {static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)};
}
// The words of the three kinds of tone, written out here rather than taken from the program's codec.
Bytes ctcss(int tenths) {
    return toneWord(static_cast<uint16_t>(tenths));
}
Bytes dcs(int octal, bool inverted = false) {
    return toneWord(static_cast<uint16_t>((inverted ? 0xA800 : 0x2800) + octal));
}
const Bytes kNoTone{0xFF, 0xFF};

class TypedEntry : public test::ChannelPageTest {
protected:
    void SetUp() override {
        test::ChannelPageTest::SetUp();
        if (gstrGbkHanZi[65].isEmpty())
            modGbkHanZi::InitGbkHanZi();
        FrmChMem& form = frmChMem();
        form.resize(1366, 768);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_EQ(QApplication::activeWindow(), &form);

        // Channel 1: 136 MHz both ways, decode 67.0, encode D023N; channel 5 receives only.
        fixture::BuildChannelImage();
        SoftDisplay();
        ChInfoToIicDat(); // what a save right after the display would write
        shown = gbytFlashDat;
        modShowErr::clearRecorded();
    }

    static FrmChMem& form() { return frmChMem(); }
    static QComboBox& toneBox() { return *frmChMem().cboGridChCtdcs; }
    static QWidget* focused() { return QApplication::focusWidget(); }

    // Back to the image as it was shown, with nothing recorded under the tone box.
    void reshow() {
        gbytFlashDat = shown;
        SoftDisplay();
    }
    // Types key by key, each key into the widget that has the focus when it is pressed. A character
    // beyond ASCII comes as the key event that carries it as its text (as an input method's full-width
    // digits do).
    static void typeKeys(const QString& text) {
        for (const QChar c : text) {
            ASSERT_NE(focused(), nullptr);
            if (c.unicode() < 0x80) {
                QTest::keyClick(focused(), static_cast<char>(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Press, focused(), Qt::Key_unknown, QString(c), {});
                QTest::sendKeyEvent(QTest::Release, focused(), Qt::Key_unknown, QString(c), {});
            }
        }
    }
    // Types into the focused widget over what it holds (Ctrl+A, then the keys; Delete for nothing).
    static void typeOver(const QString& text) {
        ASSERT_NE(focused(), nullptr);
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(focused(), Qt::Key_Delete);
        else
            typeKeys(text);
    }
    // A click on a cell of a grid (the channel grid unless named), where the user sees it.
    static void clickCell(int row, int col, FlexGrid& on = grid()) {
        on.showCell(row, col);
        const QPoint at = on.cellRect(row, col).center() - on.viewport()->mapTo(&on, QPoint(0, 0));
        QTest::mouseClick(on.viewport(), Qt::LeftButton, {}, at);
    }
    // Clicks a cell and types over its text, in the editor the click opened or in the one the first key
    // opens, then presses Enter.
    static void typeIntoCell(int row, int col, const QString& text, FlexGrid& on = grid()) {
        clickCell(row, col, on);
        if (on.cellEditor()) {
            ASSERT_EQ(focused(), on.cellEditor());
            typeOver(text);
        } else {
            ASSERT_EQ(focused(), &on);
            typeKeys(text);
            ASSERT_NE(on.cellEditor(), nullptr) << row << "," << col;
        }
        QTest::keyClick(focused(), Qt::Key_Return);
        QApplication::processEvents(); // the editor commits on its queued call
    }
    // Clicks the tab of an editor page.
    static void showPage(int index) {
        QTabBar* tabs = form().sstabSetMode->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_EQ(form().sstabSetMode->currentIndex(), index);
    }
    // Clicks into a widget, which takes the focus.
    static void clickInto(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        ASSERT_TRUE(widget->hasFocus());
    }
    // Clicks into the tone box that a click on a tone cell placed.
    static void enterToneBox() {
        ASSERT_TRUE(toneBox().isVisible());
        QLineEdit* edit = toneBox().lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        ASSERT_TRUE(toneBox().hasFocus());
    }
    // Clicks a tone cell, then into the box the click placed over it, and types there.
    static void typeTone(int row, int col, const QString& text) {
        clickCell(row, col);
        enterToneBox();
        typeOver(text);
    }
    // Leaves the tone box for a cell of an empty row, whose receive editor the click opens; Escape closes
    // it unchanged.
    static void leaveToneBox() {
        clickCell(kEmptyRow, kColRxFre);
        ASSERT_NE(grid().cellEditor(), nullptr);
        QTest::keyClick(focused(), Qt::Key_Escape);
    }
    // Opens the tone box's list from the keyboard, walks down it to the item and takes it with Enter.
    static void pickTone(const QString& item) {
        QComboBox& box = toneBox();
        const int target = box.findText(item);
        ASSERT_GE(target, 0) << item.toStdString();
        QTest::keyClick(focused(), Qt::Key_F4);
        QAbstractItemView* list = box.view();
        ASSERT_TRUE(list->isVisible());
        QTest::keyClick(list, Qt::Key_Home);
        while (list->currentIndex().row() < target)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_FALSE(list->isVisible());
    }
    Bytes before(int address, int count) const {
        return Bytes(shown.begin() + address, shown.begin() + address + count);
    }
    static Bytes decodeWord(int n) { return bytes(dataarea::channelRecord(n) + 8, 2); }
    static Bytes encodeWord(int n) { return bytes(dataarea::channelRecord(n) + 10, 2); }

    static constexpr int kEmptyRow = 20;
    FlashImage shown{};
};

// Every text of the tone box's rule, typed key by key into the decode tone of a channel whose tones are
// 67.0 and D023N: the stored word is that of the text as typed, never of a list item the typing began.
TEST_F(TypedEntry, TheToneBoxStoresTheToneOfTheTextAsTyped) {
    const struct {
        const char* typed;
        Bytes word;
        const char* cell;
    } cases[] = {
        // What Qt's completion turned into list items.
        {"23", kNoTone, "None"},
        {"7", kNoTone, "None"},
        {"88", ctcss(880), "88.0"},
        {"127", ctcss(1270), "127.0"},
        {"D02", kNoTone, "None"},
        {"D75", kNoTone, "None"},
        // Numbers in the CTCSS range are CTCSS tones with one decimal.
        {"67", ctcss(670), "67.0"},
        {"067.0", ctcss(670), "67.0"},
        {"67.04", ctcss(670), "67.0"},
        {"100", ctcss(1000), "100.0"},
        {"60", ctcss(600), "60.0"},
        {"265", ctcss(2650), "265.0"},
        {"0231", ctcss(2310), "231.0"},
        {"+88.5", ctcss(885), "88.5"},
        // Other numbers are DCS codes with normal polarity when their first three characters are octal.
        {"023", dcs(023), "D023N"},
        {"754", dcs(0754), "D754N"},
        {"300", dcs(0300), "D300N"},
        {"1000", dcs(0100), "D100N"},
        {"266", dcs(0266), "D266N"},
        {"0", kNoTone, "None"},
        {"-67", kNoTone, "None"},
        {"59.9", kNoTone, "None"},
        {"890", kNoTone, "None"},
        // The DCS form: an upper-case "D", three octal digits, a polarity letter of either case.
        {"D023", dcs(023), "D023N"},
        {"D023i", dcs(023, true), "D023I"},
        {"023i", dcs(023, true), "D023I"},
        {"023N", dcs(023), "D023N"},
        {"023n", dcs(023), "D023N"},
        {"D0234", dcs(023), "D023N"},
        {"D023Ixyz", dcs(023, true), "D023I"},
        {"d023n", kNoTone, "None"},
        {"D089N", kNoTone, "None"},
        {"D8", kNoTone, "None"},
        {"", kNoTone, "None"},
        {"None", kNoTone, "None"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        reshow();
        typeTone(1, kColRxTone, QString::fromLatin1(c.typed));
        EXPECT_EQ(toneBox().currentText(), QString::fromLatin1(c.typed)); // nothing completed it
        leaveToneBox();
        EXPECT_EQ(grid().textMatrix(1, kColRxTone), QString::fromLatin1(c.cell));
        EXPECT_EQ(decodeWord(1), c.word);
    }
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

// Each item of the list, typed whole, commits to its own text; the list never grows by what was typed.
TEST_F(TypedEntry, EveryItemOfTheToneListTypedCommitsToItself) {
    ASSERT_EQ(toneBox().count(), 261);
    for (int i = 1; i < toneBox().count(); ++i) {
        const QString item = toneBox().itemText(i);
        SCOPED_TRACE(item.toStdString());
        typeTone(1, kColTxTone, item);
        QTest::keyClick(focused(), Qt::Key_Return);
        leaveToneBox();
        EXPECT_EQ(grid().textMatrix(1, kColTxTone), item);
        EXPECT_EQ(gstrChCtdcs[0][1], item);
    }
    EXPECT_EQ(toneBox().count(), 261);
    EXPECT_EQ(encodeWord(1), dcs(0754, true)); // the last item
}

} // namespace

// Clicking a decode tone only to look at it changes nothing; a new decode tone, picked or typed, becomes
// the encode tone as well. Channel 1 decodes 67.0 and encodes D023N.
TEST_F(TypedEntry, OnlyANewDecodeToneSetsTheEncodeTone) {
    // Clicked, then another cell clicked.
    clickCell(1, kColRxTone);
    ASSERT_TRUE(toneBox().isVisible());
    clickCell(2, kColRxTone);
    leaveToneBox();
    // Clicked into the box, nothing typed, left.
    clickCell(1, kColRxTone);
    enterToneBox();
    leaveToneBox();
    // The same tone picked again, or typed in another form.
    clickCell(1, kColRxTone);
    enterToneBox();
    pickTone(QStringLiteral("67.0"));
    leaveToneBox();
    typeTone(1, kColRxTone, QStringLiteral("67"));
    leaveToneBox();
    EXPECT_EQ(grid().textMatrix(1, kColTxTone), QStringLiteral("D023N"));
    EXPECT_EQ(fixture::diff(shown, gbytFlashDat), std::vector<fixture::Change>{});

    // A new one, picked from the list.
    clickCell(1, kColRxTone);
    enterToneBox();
    pickTone(QStringLiteral("D754I"));
    leaveToneBox();
    EXPECT_EQ(grid().textMatrix(1, kColTxTone), QStringLiteral("D754I"));
    EXPECT_EQ(decodeWord(1), dcs(0754, true));
    EXPECT_EQ(encodeWord(1), dcs(0754, true));
    // A new one, typed; a click on the decode tone afterwards keeps an encode tone set apart.
    typeTone(1, kColRxTone, QStringLiteral("88.5"));
    leaveToneBox();
    typeTone(1, kColTxTone, QStringLiteral("100"));
    clickCell(1, kColRxTone);
    clickCell(3, kColRxTone);
    leaveToneBox();
    EXPECT_EQ(decodeWord(1), ctcss(885));
    EXPECT_EQ(encodeWord(1), ctcss(1000));
    EXPECT_EQ(grid().textMatrix(1, kColTxTone), QStringLiteral("100.0"));
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

// Tab and Shift+Tab out of the tone box commit its tone and hide it; the keyboard goes back to the grid, at
// the cell the grid moved to, so the keys typed next act where the user sees them and never reach the
// hidden box.
TEST_F(TypedEntry, KeysTypedAfterTabbingOutOfTheToneBoxStayOutOfIt) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int col; // the grid's current column afterwards
    } cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, kColTxTone},
        {Qt::Key_Backtab, Qt::ShiftModifier, kColTxFre},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        reshow();
        typeTone(1, kColRxTone, QStringLiteral("D023N"));
        QTest::keyClick(focused(), c.key, c.modifiers);
        EXPECT_FALSE(toneBox().isVisible());
        EXPECT_EQ(decodeWord(1), dcs(023));
        EXPECT_EQ(encodeWord(1), dcs(023));
        EXPECT_EQ(focused(), &grid());
        EXPECT_EQ(grid().row(), 1);
        EXPECT_EQ(grid().col(), c.col);
        const FlashImage committed = gbytFlashDat;

        typeKeys(QStringLiteral("67"));
        ASSERT_NE(focused(), nullptr);
        EXPECT_TRUE(focused()->isVisible());
        QTest::keyClick(focused(), Qt::Key_Escape);
        EXPECT_EQ(toneBox().currentText(), QStringLiteral("D023N"));
        EXPECT_EQ(fixture::diff(committed, gbytFlashDat), std::vector<fixture::Change>{});
    }
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

// A space typed at the end of a message line or a power-on message line stays in the box, so the next
// word can follow it; the bytes stored on each key are those of the line without its trailing spaces, and
// a display of the image shows it so.
TEST_F(TypedEntry, SpacesTypedIntoTheMessageAndPowerOnLinesStay) {
    showPage(2);
    QLineEdit* message = form().txtPc[2];
    QLineEdit* powerOn = form().txtPc[8];
    clickInto(message);
    typeOver(QString());
    typeKeys(QStringLiteral("Tel "));
    EXPECT_EQ(message->text(), QStringLiteral("Tel "));
    EXPECT_EQ(message->cursorPosition(), 4);
    EXPECT_EQ(bytes(0xE610, 8), (Bytes{0x54, 0, 0x65, 0, 0x6C, 0, 0, 0}));
    typeKeys(QStringLiteral("12345 "));
    EXPECT_EQ(message->text(), QStringLiteral("Tel 12345 "));

    clickInto(powerOn);
    typeOver(QStringLiteral("Hi "));
    EXPECT_EQ(powerOn->text(), QStringLiteral("Hi "));
    EXPECT_EQ(bytes(0xE6D0, 7), (Bytes{17, 44, 62, 62, 62, 62, 62}));
    typeKeys(QStringLiteral("Bob"));
    EXPECT_EQ(powerOn->text(), QStringLiteral("Hi Bob"));

    // Exactly these bytes changed: "Tel 12345" in codes of the radio's table, "Hi Bob" in name codes.
    Bytes tel{0x54, 0, 0x65, 0, 0x6C, 0, 0, 0, 0x31, 0, 0x32, 0, 0x33, 0, 0x34, 0, 0x35, 0};
    tel.resize(32, 0);
    std::vector<fixture::Change> expected;
    fixture::expectRun(expected, 0xE610, before(0xE610, 32), tel);
    fixture::expectRun(expected, 0xE6D0, before(0xE6D0, 7), {17, 44, 62, 11, 50, 37, 62});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(fixture::diff(shown, gbytFlashDat), expected);

    // A display of the image shows the lines without their trailing spaces.
    SoftDisplay();
    EXPECT_EQ(message->text(), QStringLiteral("Tel 12345"));
    EXPECT_EQ(powerOn->text(), QStringLiteral("Hi Bob"));
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

// Numbers typed with blanks around them are numbers wherever the editor reads one; blanks inside a number,
// and what is no number at all, are refused as before.
TEST_F(TypedEntry, NumbersTypedWithBlanksAroundThem) {
    enum class Field { TwoToneA, RxFre, DecodeTone, BandLow };
    const struct {
        Field field;
        const char* typed;
        int address;
        Bytes stored;
    } cases[] = {
        // Two-tone list, tone A of entry 1: 0.1 Hz, low byte first; what is no number becomes 1500.0 Hz.
        {Field::TwoToneA, " 440 ", 0xE400, {0x30, 0x11}},
        {Field::TwoToneA, "440 ", 0xE400, {0x30, 0x11}},
        {Field::TwoToneA, "  1000.5", 0xE400, {0x15, 0x27}},
        {Field::TwoToneA, "4 40", 0xE400, {0x98, 0x3A}},
        {Field::TwoToneA, "440Hz", 0xE400, {0x98, 0x3A}},
        {Field::TwoToneA, "   ", 0xE400, {0x98, 0x3A}},
        // The receive frequency of empty channel 3: a new channel on 145.5 MHz.
        {Field::RxFre, " 145.5 ", dataarea::channelRecord(3), {0x00, 0x00, 0x55, 0x14}},
        {Field::RxFre, "145.5  ", dataarea::channelRecord(3), {0x00, 0x00, 0x55, 0x14}},
        // The decode tone of channel 1. The code digits of a DCS code are the first three characters as
        // typed, so a blank before them leaves no code.
        {Field::DecodeTone, " 100 ", dataarea::channelRecord(1) + 8, ctcss(1000)},
        {Field::DecodeTone, "023 ", dataarea::channelRecord(1) + 8, dcs(023)},
        {Field::DecodeTone, " 023", dataarea::channelRecord(1) + 8, kNoTone},
        {Field::DecodeTone, "1 00", dataarea::channelRecord(1) + 8, kNoTone},
        // The low limit of band A, left with Tab: 140 MHz as BCD.
        {Field::BandLow, "140 ", 0xE700, {0x00, 0x00, 0x00, 0x14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        reshow();
        const QString typed = QString::fromLatin1(c.typed);
        switch (c.field) {
        case Field::TwoToneA:
            showPage(4);
            typeIntoCell(1, 1, typed, *form().vsfgGridTwoTone[0]);
            break;
        case Field::RxFre:
            showPage(0);
            typeIntoCell(3, kColRxFre, typed);
            break;
        case Field::DecodeTone:
            showPage(0);
            typeTone(1, kColRxTone, typed);
            leaveToneBox();
            break;
        case Field::BandLow:
            showPage(0);
            clickInto(form().txtFreBand[0]);
            typeOver(typed);
            QTest::keyClick(focused(), Qt::Key_Tab);
            break;
        }
        EXPECT_EQ(bytes(c.address, static_cast<int>(c.stored.size())), c.stored);
    }
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

// A text typed into a frequency cell that is no number changes nothing: the cell shows what it held. Only
// an emptied cell clears the channel, or its transmit side.
TEST_F(TypedEntry, ATypoInAFrequencyCellDeletesNothing) {
    const std::vector<QString> row1 = rowTexts(1);
    const int32_t color = grid().cellForeColor(1, kColRxFre);
    for (const QString& typed :
         {QStringLiteral("146,5"), QStringLiteral("146.5MHz"), QStringLiteral("abc"), QStringLiteral("1 46"),
          QStringLiteral("\uFF11\uFF14\uFF16\uFF0E\uFF15"), QStringLiteral(" ")}) {
        SCOPED_TRACE(typed.toStdString());
        for (int col : {kColRxFre, kColTxFre}) {
            typeIntoCell(1, col, typed);
            EXPECT_EQ(rowTexts(1), row1) << col;
            EXPECT_EQ(grid().cellForeColor(1, col), color) << col;
        }
        EXPECT_EQ(fixture::diff(shown, gbytFlashDat), std::vector<fixture::Change>{});
    }

    const int record = dataarea::channelRecord(1);
    typeIntoCell(1, kColTxFre, QString());
    EXPECT_EQ(bytes(record + 4, 8), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x9E, 0x02, 0xFF, 0xFF}));
    EXPECT_EQ(grid().textMatrix(1, kColTxTone), QString());
    typeIntoCell(1, kColRxFre, QString());
    EXPECT_EQ(bytes(record, 12), Bytes(12, 0xFF)); // no frequencies, no tones
    EXPECT_EQ(rowTexts(1), std::vector<QString>(row1.size()));
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

// Picking the model stores its byte every time, also when the box shows that model already and the image
// holds another byte (from a file or a radio).
TEST_F(TypedEntry, PickingTheModelStoresItsByte) {
    QComboBox* model = form().cboModel;
    ASSERT_EQ(model->currentText(), QStringLiteral("KR-P5"));
    for (int i = 0; i < 2; ++i) {
        gbytFlashDat[dataarea::kModelAddr] = 0x55;
        QTest::mouseClick(model, Qt::LeftButton, {}, model->rect().center());
        ASSERT_TRUE(model->view()->isVisible());
        QTest::keyClick(model->view(), Qt::Key_Return);
        EXPECT_FALSE(model->view()->isVisible());
        EXPECT_EQ(gbytFlashDat[dataarea::kModelAddr], 0) << i;
    }
}
