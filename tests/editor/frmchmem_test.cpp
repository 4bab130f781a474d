// The channel editor window: its load (the three list grids in each language), its captions, the channel page
// set-up, the model box, and its refusal to close or to leave the maximised state.
#include "editor/FrmChMem.h"

#include "chdata/ChInfoDefinition.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/modCtdcs.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "platform/FlexGrid.h"
#include "platform/vb.h"
#include "support/ProgramFolderFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>

#include <vector>

namespace {

// Collects row 0 of every column, the header texts the cases compare against.
std::vector<QString> headers(const FlexGrid& grid) {
    std::vector<QString> texts;
    for (int c = 0; c < grid.cols(); ++c)
        texts.push_back(grid.textMatrix(0, c));
    return texts;
}

// What a size in twips reads back as: the grid holds whole pixels.
int shown(int twips) {
    return vb::pixelsToTwips(vb::twipsToPixels(twips));
}

// Each column at least as wide as the layout gives it.
void expectWidthsAtLeast(const FlexGrid& grid, const std::vector<int>& twips) {
    // A column count other than the layout's stops the test before the widths are indexed.
    ASSERT_EQ(grid.cols(), static_cast<int>(twips.size()));
    for (int c = 0; c < grid.cols(); ++c)
        EXPECT_GE(grid.colWidthTwips(c), shown(twips[static_cast<size_t>(c)])) << c;
}

// A text shows whole in a cell of the column: its width in the grid's font and the cell's margins.
bool fits(const FlexGrid& grid, int col, const QString& text) {
    // Strict: the text plus six pixels of margin must be narrower than the column, whereas
    // headerFits also accepts equality.
    return grid.fontMetrics().horizontalAdvance(text) + 6 < vb::twipsToPixels(grid.colWidthTwips(col));
}

bool headerFits(const FlexGrid& grid, int col) {
    // A header fits when its text plus the same six-pixel margin is no wider than the column, and
    // the header font's line is no taller than row 0.
    const QFontMetrics metrics = grid.horizontalHeader()->fontMetrics();
    return metrics.horizontalAdvance(grid.textMatrix(0, col)) + 6 <=
               vb::twipsToPixels(grid.colWidthTwips(col)) &&
           metrics.height() <= vb::twipsToPixels(grid.rowHeightTwips(0));
}

class FrmChMemTest : public test::ProgramFolderTest {
protected:
    // Starts each test in language 3, whose captions are the English ones. The exit is left
    // unconfirmed, so the window refuses to close.
    void SetUp() override {
        test::ProgramFolderTest::SetUp();
        gintLanguage = 3;
        gintSoftExit = 0;
    }
    void TearDown() override {
        gintSoftExit = 1; // lets the fixture unload the window
        test::ProgramFolderTest::TearDown();
        // Resets the flag for the next test and clears gstrCtdcsNone, so that no value of it
        // carries into a later test.
        gintSoftExit = 0;
        gstrCtdcsNone.clear();
    }
};

TEST_F(FrmChMemTest, LoadLaysOutTheListGridsInEachLanguage) {
    const struct {
        int16_t language;
        std::vector<QString> twoTone, radio, phoneBook;
        std::vector<int> phoneBookWidths;
    } cases[] = {
        {1,
         {"序号", "A音频率", "A音时间", "B音频率", "B音时间", "间隔时间"},
         {"序号", "频率(MHz)"},
         {"序号", "CALL ID", "名称"},
         {600, 2300, 1250}},
        {2,
         {"序號", "A音頻率", "A音時間", "B音頻率", "B音時間", "間隔時間"},
         {"序號", "頻率(MHz)"},
         {"序號", "CALL ID", "名稱"},
         {600, 2300, 1200}},
        {3,
         {"No.", "A Fre", "A Time", "B Fre", "B Time", "Interval"},
         {"No.", "Freq.(MHz)"},
         {"No.", "CALL ID", "Name"},
         {600, 2300, 1200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        gintLanguage = c.language;
        // The window is rebuilt for each language. Unloading needs the exit flag set, and clearing
        // the flag again makes the new window refuse to close, as in the other tests.
        gintSoftExit = 1;
        unloadAllForms();
        gintSoftExit = 0;
        FrmChMem& form = frmChMem();

        const FlexGrid& twoTone = *form.vsfgGridTwoTone[0];
        // 33 rows: the header and 32 entries, numbered 1 to 32 in column 0.
        EXPECT_EQ(twoTone.rows(), 33);
        EXPECT_EQ(headers(twoTone), c.twoTone);
        expectWidthsAtLeast(twoTone, {600, 1400, 1250, 1400, 1250, 1300});
        // Frequency columns 1 and 3 take typed numbers with one decimal and no list. Time columns
        // 2 and 4 share one 97-item list, and column 5 has a 22-item list.
        for (int col : {1, 3}) {
            EXPECT_EQ(twoTone.colDataType(col), 14);
            EXPECT_EQ(twoTone.colFormat(col), QStringLiteral("###.#"));
            EXPECT_EQ(twoTone.colComboList(col), QString());
        }
        EXPECT_EQ(twoTone.colComboList(2).split(QLatin1Char('|')).size(), 97);
        EXPECT_EQ(twoTone.colComboList(4), twoTone.colComboList(2));
        EXPECT_EQ(twoTone.colComboList(5).split(QLatin1Char('|')).size(), 22);

        const FlexGrid& radio = *form.vsfgGridRadio;
        // 25 channels under the header, each picked from a 212-item frequency list.
        EXPECT_EQ(radio.rows(), 26);
        EXPECT_EQ(headers(radio), c.radio);
        expectWidthsAtLeast(radio, {600, 1200});
        EXPECT_EQ(radio.colComboList(1).split(QLatin1Char('|')).size(), 212);

        const FlexGrid& phoneBook = *form.vsfgGridPhoneBook;
        EXPECT_EQ(phoneBook.rows(), 26);
        EXPECT_EQ(headers(phoneBook), c.phoneBook);
        // Simplified Chinese gets a wider name column: 1250 twips against 1200.
        expectWidthsAtLeast(phoneBook, c.phoneBookWidths);
        // The widest number of sixteen characters and the widest name of seven show whole.
        EXPECT_TRUE(fits(phoneBook, 1, QString(16, QLatin1Char('#'))));
        EXPECT_TRUE(fits(phoneBook, 2, QStringLiteral("WWWWWWW")));
        // The longest radio frequency in the list, 108.0, must show whole as well.
        EXPECT_TRUE(fits(radio, 1, QStringLiteral("108.0")));
        EXPECT_EQ(phoneBook.colComboList(1), QString());
        EXPECT_EQ(phoneBook.colComboList(2), QString());

        // Layout shared by all three grids: column 0 counts rows from 1, rows are at least 260
        // twips high (280 in the phone book), every header fits, and the cursor starts on the
        // first data cell.
        for (const FlexGrid* grid : {&twoTone, &radio, &phoneBook}) {
            const int rows = grid->rows();
            EXPECT_EQ(grid->textMatrix(1, 0), QStringLiteral("1"));
            EXPECT_EQ(grid->textMatrix(rows - 1, 0), QString::number(rows - 1));
            const int height = shown(grid == &phoneBook ? 280 : 260);
            EXPECT_GE(grid->rowHeightTwips(0), height);
            EXPECT_GE(grid->rowHeightTwips(rows - 1), height);
            for (int col = 0; col < grid->cols(); ++col)
                EXPECT_TRUE(headerFits(*grid, col)) << col;
            for (int col = 0; col < grid->cols(); ++col)
                EXPECT_EQ(grid->colAlignment(col), 4);
            EXPECT_EQ(grid->row(), 1);
            EXPECT_EQ(grid->col(), 1);
            EXPECT_EQ(grid->fontSize(), 10);
        }
        // The hidden panel's two-tone grid keeps the window's own layout.
        EXPECT_EQ(form.vsfgGridTwoTone[1]->rows(), 2);
        EXPECT_EQ(form.vsfgGridTwoTone[1]->cols(), 2);
    }
}

TEST_F(FrmChMemTest, ChannelPageSetUp) {
    // With the shipped definition file the grid has 257 rows (a header and 256 channels) and 19
    // columns.
    copyShipped(QStringLiteral("torvash.def"));
    modSoftFace::InitSoftFace();
    // Filling the image with 0x33 and planting 12345 in the last channel's info makes the clearing
    // done by InitChMem visible below.
    gbytFlashDat.fill(0x33);
    glngChInfo[255][1] = 12345;
    FrmChMem& form = frmChMem();
    form.InitChMem();

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Channel Info"));
    const FlexGrid& grid = *form.vsfgGridCh;
    EXPECT_EQ(grid.backColorBkg(), vb::RGB(247, 247, 247));
    ASSERT_EQ(grid.rows(), 257);
    ASSERT_EQ(grid.cols(), 19);
    // Rows 1 to 128 are group A in blue. Rows 129 to 256 restart at 1 as group B in magenta, so
    // row 256 is 256 − 128 = "128 B".
    const struct {
        int row;
        const char* label;
        int32_t color;
    } labels[] = {{1, "1 A", vb::RGB(0, 0, 255)},
                  {128, "128 A", vb::RGB(0, 0, 255)},
                  {129, "1 B", vb::RGB(255, 0, 255)},
                  {256, "128 B", vb::RGB(255, 0, 255)}};
    for (const auto& l : labels) {
        EXPECT_EQ(grid.textMatrix(l.row, 0), QString::fromLatin1(l.label));
        EXPECT_EQ(grid.cellForeColor(l.row, 0), l.color) << l.label;
    }
    // The group option buttons carry the same two colours as the row labels.
    EXPECT_EQ(form.optFreBand[0]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(form.optFreBand[1]->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("Rx Freq"));
    EXPECT_EQ(grid.textMatrix(0, 11), QStringLiteral("CH Name"));
    EXPECT_GE(grid.rowHeightTwips(0), shown(260));
    EXPECT_GE(grid.rowHeightTwips(256), shown(260));
    EXPECT_GE(grid.colWidthTwips(0), shown(800));
    EXPECT_GE(grid.colWidthTwips(1), shown(1150));
    EXPECT_EQ(grid.colAlignment(18), 4);
    // Receive frequency shows five decimals, while columns 3 and 5 and the name column take no
    // format.
    EXPECT_EQ(grid.colFormat(1), QStringLiteral("###.#####"));
    EXPECT_EQ(grid.colDataType(2), 14);
    EXPECT_EQ(grid.colFormat(11), QString()); // names show as they stand
    EXPECT_EQ(grid.colFormat(3), QString());
    EXPECT_EQ(grid.colFormat(5), QString());
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.fontSize(), 10);

    // The code box holds "None" followed by 260 codes ending with D754I, and stays hidden until a
    // cell uses it.
    ASSERT_EQ(form.cboGridChCtdcs->count(), 261);
    EXPECT_EQ(form.cboGridChCtdcs->itemText(0), QStringLiteral("None"));
    EXPECT_EQ(form.cboGridChCtdcs->itemText(260), QStringLiteral("D754I"));
    EXPECT_FALSE(form.cboGridChCtdcs->isVisible());

    // The empty channel table: every record and name of the image cleared, every row without a channel.
    EXPECT_TRUE(std::all_of(gbytFlashDat.begin() + 0xC800, gbytFlashDat.begin() + 0xE000,
                            [](uint8_t b) { return b == 0xFF; }));
    // Clearing covers 0xC800 up to but not including 0xE000. The byte at 0xE000 keeps the fill, so
    // the clear stops exactly at that boundary.
    EXPECT_EQ(gbytFlashDat[0xE000], 0x33);
    // The last channel's entry is reset to -1, and its row shows nothing in the last column.
    EXPECT_EQ(glngChInfo[255][1], -1);
    EXPECT_EQ(grid.textMatrix(256, 18), QString());

    // The globals must match the grid's own background and selection colours.
    EXPECT_EQ(glngGridBackColor, grid.backColor());
    EXPECT_EQ(glngGridSelColor, grid.backColorSel());
    // No error message may be raised during set-up; otherwise the recorded tags are printed.
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

TEST_F(FrmChMemTest, GridsOfFewerRowsAreLabelledByGroup) {
    // 200 rows and 4 data columns give 201 rows with the header and 5 columns with the label
    // column. Group A still takes 128 rows, so row 200 reads 200 − 128 = "72 B", in group B's
    // colour.
    writeFile(QStringLiteral("torvash.def"), "[ChInfo]\n5000=200\n5002=4\n");
    frmChMem().InitChMem();
    const FlexGrid& grid = *frmChMem().vsfgGridCh;
    ASSERT_EQ(grid.rows(), 201);
    EXPECT_EQ(grid.textMatrix(128, 0), QStringLiteral("128 A"));
    EXPECT_EQ(grid.textMatrix(200, 0), QStringLiteral("72 B"));
    EXPECT_EQ(grid.cellForeColor(200, 0), vb::RGB(255, 0, 255));
    EXPECT_EQ(grid.cols(), 5);
    // With no width entries in the file, the test expects the last column at exactly 1000 twips.
    EXPECT_EQ(grid.colWidthTwips(4), shown(1000));
}

// Widths too small for the font in use are widened to what the column can show; wide ones are kept.
TEST_F(FrmChMemTest, ChannelColumnsFitWhatTheyShow) {
    // 150 rows and five data columns. Widths of 100 twips are too narrow for the label and four
    // columns, while column 2 asks for 3000.
    writeFile(QStringLiteral("torvash.def"),
              "[ChInfo]\n5000=150\n5001=100\n5002=5\n"
              "5003=No.|Rx Freq|Tx Freq|CTC/DCS Dec|CH Name|Signalling\n"
              "5100=100\n5101=100\n5102=3000\n5103=100\n5104=100\n5105=100\n"
              "5200=RxFre\n5201=0\n5202=0\n5203=*EndOfThisItem*\n"
              "5250=TxFre\n5251=0\n5252=0\n5253=*EndOfThisItem*\n"
              "5300=CtcssDcsDec\n5301=0\n5302=0\n5303=*EndOfThisItem*\n"
              "5350=CHNAME\n5351=0\n5352=0\n5353=*EndOfThisItem*\n"
              "5400=Off|DTMF+2-Tone\n5401=2\n5402=0\n5403=Off\n5404=DTMF+2-Tone\n"
              "5405=*EndOfThisItem*\n");
    modSoftFace::InitSoftFace();
    frmChMem().InitChMem();
    const FlexGrid& grid = *frmChMem().vsfgGridCh;
    ASSERT_EQ(grid.cols(), 6);
    // Each narrow column must widen to its widest text: a nine-digit frequency, the longest code,
    // a seven-character name and the longest signalling item.
    EXPECT_TRUE(fits(grid, 1, QStringLiteral("888.88888")));
    // A width larger than needed is kept exactly, not recomputed.
    EXPECT_EQ(grid.colWidthTwips(2), shown(3000));
    EXPECT_TRUE(fits(grid, 3, QStringLiteral("D754I")));
    EXPECT_TRUE(fits(grid, 4, QStringLiteral("WWWWWWW")));
    EXPECT_TRUE(fits(grid, 5, QStringLiteral("DTMF+2-Tone")));
    for (int col = 1; col < grid.cols(); ++col)
        EXPECT_TRUE(headerFits(grid, col)) << col;
    // The last row's label is "22 B" (150 − 128) and must fit the label column. Data rows must be
    // at least one font line high.
    const QFontMetrics labels = grid.verticalHeader()->fontMetrics();
    EXPECT_LT(labels.horizontalAdvance(QStringLiteral("22 B")), vb::twipsToPixels(grid.colWidthTwips(0)));
    EXPECT_GE(vb::twipsToPixels(grid.rowHeightTwips(1)), grid.fontMetrics().height());
}

TEST_F(FrmChMemTest, CaptionsInEachLanguage) {
    copyShipped(QStringLiteral("torvash.def"));
    const struct {
        int16_t language;
        const char* firstTab;
        const char* lastTab;
        const char* groupB;
        const char* uhf;
        const char* channelFrame;
        const char* custom;
    } cases[] = {
        {1, "机型信息", "2-TONE", "B组", "UHF范围", "信道信息", "自定义"},
        {2, "機型資訊", "2-TONE", "B組", "UHF範圍", "通道資訊", "自定義"},
        {3, "Model Info", "2-TONE", "B Group", "UHF Range", "Channel Inofrmation", "Custom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        gintLanguage = c.language;
        modSoftFace::InitSoftFace();
        gintSoftExit = 1;
        unloadAllForms();
        gintSoftExit = 0;
        // A model byte of 0x55 is planted before loading. After set-up it reads 0 and the model
        // box holds a single entry.
        gbytFlashDat[0xE710] = 0x55;
        FrmChMem& form = frmChMem();
        form.InitChMem();

        // Five tabs, with the first selected. The last keeps the caption 2-TONE in every language.
        ASSERT_EQ(form.sstabSetMode->count(), 5);
        EXPECT_EQ(form.sstabSetMode->tabText(0), QString::fromUtf8(c.firstTab));
        EXPECT_EQ(form.sstabSetMode->tabText(4), QString::fromUtf8(c.lastTab));
        EXPECT_EQ(form.sstabSetMode->currentIndex(), 0);
        EXPECT_EQ(form.optFreBand[1]->text(), QString::fromUtf8(c.groupB));
        EXPECT_EQ(form.lblBandFre[1]->text(), QString::fromUtf8(c.uhf));
        EXPECT_EQ(form.fraPc[1]->title(), QString::fromUtf8(c.channelFrame));
        // Every frame title comes from gstrSoftFace starting at index 680, so frame n shows entry
        // 680 + n.
        for (int n = 0; n < 20; ++n)
            EXPECT_EQ(form.fraPc[n]->title(), gstrSoftFace[680 + n]) << n;
        EXPECT_EQ(form.fraPc[14]->parentWidget(), form.fraPc[13]); // stun lies inside DTMF decode
        // Frame 18 lies in the hidden panel.
        EXPECT_EQ(form.fraPc[18]->parentWidget(), form.fraNoVisiable);

        // The model box and the hidden range box.
        ASSERT_EQ(form.cboModel->count(), 1);
        EXPECT_EQ(form.cboModel->currentText(), QStringLiteral("KR-P5"));
        EXPECT_EQ(gbytFlashDat[0xE710], 0);
        // 15 ranges, with 400 - 470 MHz selected. The last item is the custom choice in the UI
        // language, and the panel of hidden boxes stays hidden within the window.
        ASSERT_EQ(form.cboFrequency->count(), 15);
        EXPECT_EQ(form.cboFrequency->currentText(), QStringLiteral("400 - 470 MHz"));
        EXPECT_EQ(form.cboFrequency->itemText(14), QString::fromUtf8(c.custom));
        EXPECT_FALSE(form.fraNoVisiable->isVisibleTo(&form));
    }
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

TEST_F(FrmChMemTest, StaysMaximisedInTheMainWindow) {
    QMdiArea area;
    area.resize(900, 700);
    FrmChMem& form = frmChMem();
    QMdiSubWindow* child = area.addSubWindow(&form);
    area.show();
    child->showMaximized();
    // Minimising and restoring are both undone: the sub-window is maximised again after each.
    child->showMinimized();
    EXPECT_TRUE(child->isMaximized());
    EXPECT_FALSE(child->isMinimized());
    child->showNormal();
    EXPECT_TRUE(child->isMaximized());
    // Closing is refused while gintSoftExit is 0, and the window stays visible.
    EXPECT_FALSE(child->close());
    EXPECT_TRUE(child->isVisible());
    // The area is a local destroyed with its sub-windows at the end of the test. The window is
    // therefore detached first, and the flag is set so the teardown can unload it.
    gintSoftExit = 1;
    form.setParent(nullptr); // the registry owns the window
}

TEST_F(FrmChMemTest, ClosesOnlyAfterTheExitWasConfirmed) {
    FrmChMem& form = frmChMem();
    form.show();
    // Both a close request and an unload are refused until gintSoftExit is 1. Then unload succeeds
    // and the window is no longer loaded.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(unload<FrmChMem>());
    EXPECT_TRUE(isLoaded<FrmChMem>());
    gintSoftExit = 1;
    EXPECT_TRUE(unload<FrmChMem>());
    EXPECT_FALSE(isLoaded<FrmChMem>());
}

TEST_F(FrmChMemTest, BandBoxesStartWithTheirDesignTextsAndColours) {
    const FrmChMem& form = frmChMem();
    const char* texts[] = {"136.00000", "174.00000", "400.00000", "470.00000"};
    for (int i = 0; i < 4; ++i) {
        // The boxes start at 136 to 174 and 400 to 470 MHz with five decimals. Nine characters,
        // the length of "136.00000", is the most a box takes.
        EXPECT_EQ(form.txtFreBand[i]->text(), QString::fromLatin1(texts[i]));
        EXPECT_EQ(form.txtFreBand[i]->maxLength(), 9);
        // The first two boxes are blue, like group A's labels; the last two are a dark orange.
        EXPECT_EQ(form.txtFreBand[i]->palette().color(QPalette::Text),
                  i < 2 ? QColor(0, 0, 255) : QColor(192, 64, 0));
    }
}

} // namespace
