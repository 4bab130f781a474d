// The grid control's cells, shape and layout: format strings, texts and colours, sizes in twips, and the
// text source that lets a grid show the flash image without holding its cells.
#include "platform/FlexGrid.h"
#include "platform/FlexGridFormat.h"
#include "platform/VbColor.h"
#include "platform/vb.h"

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using flexgrid::kDefaultColor;

// Each case gives a format string, the header texts it yields, the alignment of each column
// (nullopt where there is no mark), whether a ";" starts a row part, and the row headers. The
// cases show ^ giving 4, < giving 1 and > giving 7; after ";" the row headers begin with an empty
// one for the corner cell.
TEST(FlexGridFormat, ParsesHeadersAlignmentMarksAndRowPart) {
    const struct {
        const char* format;
        std::vector<QString> texts;
        std::vector<std::optional<int>> alignments;
        bool hasRowPart;
        std::vector<QString> rowHeaders;
    } cases[] = {
        {"No.|Freq.(MHz)", {"No.", "Freq.(MHz)"}, {std::nullopt, std::nullopt}, false, {}},
        {"^No.|<Name|>Value", {"No.", "Name", "Value"}, {4, 1, 7}, false, {}},
        {"|a", {"", "a"}, {std::nullopt, std::nullopt}, false, {}},
        {"^", {""}, {4}, false, {}},
        {"<^x", {"^x"}, {1}, false, {}}, // only the first character is a mark
        {"0|0|0", {"0", "0", "0"}, {std::nullopt, std::nullopt, std::nullopt}, false, {}},
        {"A|B;|r1|r2", {"A", "B"}, {std::nullopt, std::nullopt}, true, {"", "r1", "r2"}},
        {";|r1", {}, {}, true, {"", "r1"}},
        {"", {}, {}, false, {}},
    };
    for (const auto& c : cases) {
        // An empty format gives no columns, no row part and no row headers, as the last case
        // checks.
        const FlexGridFormat parsed = parseFlexGridFormat(QString::fromUtf8(c.format));
        ASSERT_EQ(parsed.columns.size(), c.texts.size()) << c.format;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(parsed.columns[i].text, c.texts[i]) << c.format << " column " << i;
            EXPECT_EQ(parsed.columns[i].alignment, c.alignments[i]) << c.format << " column " << i;
        }
        EXPECT_EQ(parsed.hasRowPart, c.hasRowPart) << c.format;
        EXPECT_EQ(parsed.rowHeaders, c.rowHeaders) << c.format;
    }
}

// Each test gets a shown 600 by 400 grid and sets its own rows and columns.
class FlexGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.resize(600, 400);
        grid.show();
    }
    FlexGrid grid;
};

TEST_F(FlexGridTest, FormatStringSetsHeadersThenColumnCountCanChange) {
    // The set-up order of the list grids: one row and column, the format string, then the column count.
    grid.setCols(1);
    grid.setRows(1);
    // The format string widens the grid to its two columns and writes the header texts into row 0.
    grid.setFormatString(QStringLiteral("序號|^菜單列表"));
    EXPECT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("序號"));
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("菜單列表"));
    // The ^ mark on the second column sets column 1 to AlignCenterCenter; formatString returns the
    // string as it was given.
    EXPECT_EQ(grid.colAlignment(1), FlexGrid::AlignCenterCenter);
    EXPECT_EQ(grid.formatString(), QStringLiteral("序號|^菜單列表"));
    // Section 0 of the view's horizontal header is grid column 1, because column 0 is the fixed
    // label column drawn by the vertical header.
    EXPECT_EQ(grid.gridModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("菜單列表"));

    grid.setFormatString(QStringLiteral("0|0|0|0|0|0|0|0|0|0"));
    EXPECT_EQ(grid.cols(), 10);
    // Ten columns from the format, trimmed to four, keep the header text "0" of column 3.
    grid.setCols(4);
    EXPECT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.textMatrix(0, 3), QStringLiteral("0"));

    // The part after ";" sets the rows: the header row plus r1 and r2 makes 3 rows, with r2 in the
    // label column of row 2.
    grid.setFormatString(QStringLiteral("A|B;|r1|r2"));
    EXPECT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("A"));
    EXPECT_EQ(grid.textMatrix(2, 0), QStringLiteral("r2"));
}

TEST_F(FlexGridTest, AddItemInsertsRowsThatCarryTheirCellsAlong) {
    grid.setCols(3);
    grid.setRows(1);
    // addItem(text, n) inserts the row at index n; with n equal to the current row count it
    // appends, giving rows "1", "2", "3".
    for (int n = 1; n <= 3; ++n)
        grid.addItem(QString::number(n), n);
    // Row 2 is coloured blue before a new row is inserted at index 2.
    grid.setCellForeColor(2, 0, 2, 0, vb::RGB(0, 0, 255));
    // Tabs split the text into columns, and the fourth piece, beyond the three columns, is
    // dropped. The old row 2 moves to row 3 together with its blue colour, and the new row 2 has
    // the default colour.
    grid.addItem(QStringLiteral("new\tx\ty\tignored"), 2);
    // The header row plus three appended rows plus the inserted row gives 5 rows.
    ASSERT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(grid.textMatrix(2, 0), QStringLiteral("new"));
    EXPECT_EQ(grid.textMatrix(2, 2), QStringLiteral("y"));
    EXPECT_EQ(grid.cellForeColor(2, 0), kDefaultColor);
    EXPECT_EQ(grid.textMatrix(3, 0), QStringLiteral("2"));
    EXPECT_EQ(grid.cellForeColor(3, 0), vb::RGB(0, 0, 255));
    // Without an index the row is appended, here as row 5.
    grid.addItem(QStringLiteral("last"));
    EXPECT_EQ(grid.textMatrix(5, 0), QStringLiteral("last"));
    // Index 0 would go above the header row. With 6 rows, index 8 lies beyond the end, so it
    // throws too.
    EXPECT_THROW(grid.addItem(QString(), 0), vb::VbError); // not above the header row
    EXPECT_THROW(grid.addItem(QString(), 8), vb::VbError);
}

TEST_F(FlexGridTest, ShrinkingDropsCellsAndGrowingGivesEmptyOnes) {
    grid.setRows(4);
    grid.setCols(4);
    grid.setTextMatrix(3, 3, QStringLiteral("x"));
    grid.setTextMatrix(1, 1, QStringLiteral("kept"));
    grid.setCellBackColor(3, 3, 3, 3, vb::RGB(1, 2, 3));
    // Shrinking to 3 by 3 drops the text and colour of (3,3); growing back gives it empty
    // defaults, while (1,1) survives.
    grid.setRows(3);
    grid.setCols(3);
    grid.setRows(4);
    grid.setCols(4);
    EXPECT_EQ(grid.textMatrix(3, 3), QString());
    EXPECT_EQ(grid.cellBackColor(3, 3), kDefaultColor);
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("kept"));
    // 0 rows would leave no room for the fixed header row.
    EXPECT_THROW(grid.setRows(0), vb::VbError); // below the fixed row
    EXPECT_THROW(grid.setFixedCols(2), vb::VbError);
}

TEST_F(FlexGridTest, TextsAndColoursRoundTripForFixedAndDataCells) {
    grid.setRows(5);
    grid.setCols(4);
    grid.setTextMatrix(0, 2, QStringLiteral("Head"));
    grid.setTextMatrix(3, 0, QStringLiteral("3 A"));
    grid.setTextMatrix(3, 2, QStringLiteral("145.5"));
    EXPECT_EQ(grid.textMatrix(0, 2), QStringLiteral("Head"));
    EXPECT_EQ(grid.textMatrix(3, 0), QStringLiteral("3 A"));
    EXPECT_EQ(grid.textMatrix(3, 2), QStringLiteral("145.5"));
    EXPECT_EQ(grid.textMatrix(4, 3), QString());

    // A whole row painted, then all rows reset with 0, the grid's own colour.
    const int32_t rowColor = vb::RGB(109, 213, 251);
    // One call colours the whole row 3, from column 0 to column 3.
    grid.setCellBackColor(3, 0, 3, 3, rowColor);
    EXPECT_EQ(grid.cellBackColor(3, 0), rowColor);
    EXPECT_EQ(grid.cellBackColor(3, 3), rowColor);
    EXPECT_EQ(grid.cellBackColor(2, 3), kDefaultColor);
    auto* model = grid.gridModel();
    EXPECT_EQ(model->data(model->indexOf(3, 2), Qt::BackgroundRole).value<QColor>(), QColor(109, 213, 251));
    // The fixed cell (3,0) appears as vertical header section 2, which is grid row 3, and it shows
    // the same background.
    EXPECT_EQ(model->headerData(2, Qt::Vertical, Qt::BackgroundRole).value<QColor>(), QColor(109, 213, 251));
    // Colour 0 over rows 1 to 4 and columns 0 to 3 resets every cell to kDefaultColor, and the
    // display falls back to the grid's backColor.
    grid.setCellBackColor(1, 0, 4, 3, 0);
    EXPECT_EQ(grid.cellBackColor(3, 2), kDefaultColor);
    EXPECT_EQ(model->data(model->indexOf(3, 2), Qt::BackgroundRole).value<QColor>(),
              vb::vbColorToQColor(grid.backColor()));

    // Text colour of the current cell; black (0) is a colour of its own, not the default.
    grid.setCurrentCell(3, 2);
    // The one-argument form sets the current cell (3,2).
    grid.setCellForeColor(vb::RGB(192, 64, 0));
    EXPECT_EQ(grid.cellForeColor(), vb::RGB(192, 64, 0));
    EXPECT_EQ(model->data(model->indexOf(3, 2), Qt::ForegroundRole).value<QColor>(), QColor(192, 64, 0));
    // Fore colour 0 stays 0 and is not turned into kDefaultColor.
    grid.setCellForeColor(1, 1, 4, 3, 0);
    EXPECT_EQ(grid.cellForeColor(3, 2), 0);
    // setText writes the current cell, which textMatrix(3,2) then reads.
    grid.setText(QStringLiteral("via current"));
    EXPECT_EQ(grid.text(), QStringLiteral("via current"));
    EXPECT_EQ(grid.textMatrix(3, 2), QStringLiteral("via current"));
}

TEST_F(FlexGridTest, CellsOutsideTheGridRaiseSubscriptFailures) {
    grid.setRows(3);
    grid.setCols(3);
    // Each position lies one step outside an edge of the 3 by 3 grid.
    const std::array<std::pair<int, int>, 4> outside = {{{-1, 0}, {0, -1}, {3, 0}, {0, 3}}};
    for (const auto& [r, c] : outside) {
        try {
            grid.setTextMatrix(r, c, QStringLiteral("x"));
            ADD_FAILURE() << "no failure for " << r << "," << c;
        } catch (const vb::VbError& error) {
            EXPECT_EQ(error.number(), vb::errSubscript);
        }
        EXPECT_THROW(grid.textMatrix(r, c), vb::VbError);
        // The range from (1,1) to a position outside the grid throws, whatever the colour.
        EXPECT_THROW(grid.setCellBackColor(1, 1, r, c, 5), vb::VbError);
        EXPECT_THROW(grid.setCurrentCell(r, c), vb::VbError);
    }
    // Edit mode 3 lies past the modes 0 to 2 used above, and alignment 12 is rejected as well.
    EXPECT_THROW(grid.setEditMode(3), vb::VbError);
    EXPECT_THROW(grid.setColAlignment(1, 12), vb::VbError);
}

TEST_F(FlexGridTest, DisplayFormatShowsNumbersFormattedAndKeepsTheStoredText) {
    grid.setRows(3);
    grid.setCols(3);
    grid.setColDataType(1, FlexGrid::DataTypeDecimal);
    // "###.#" shows 1500.25 as 1500.3, and "#0.00000" shows 145.5 as 145.50000. Texts that are not
    // numbers, and the empty text, are shown as stored; textMatrix always returns the stored text.
    grid.setColFormat(1, QStringLiteral("###.#"));
    grid.setColFormat(2, QStringLiteral("#0.00000"));
    auto* model = grid.gridModel();
    const struct {
        int col;
        const char* text;
        const char* shown;
    } cases[] = {
        {1, "1500.25", "1500.3"},  {1, "abc", "abc"},   {1, "", ""},
        {2, "145.5", "145.50000"}, {2, "CH-1", "CH-1"},
    };
    for (const auto& c : cases) {
        grid.setTextMatrix(1, c.col, QString::fromUtf8(c.text));
        EXPECT_EQ(model->data(model->indexOf(1, c.col)).toString(), QString::fromUtf8(c.shown)) << c.text;
        EXPECT_EQ(grid.textMatrix(1, c.col), QString::fromUtf8(c.text));
    }
    // DataTypeDecimal reads back as 14.
    EXPECT_EQ(grid.colDataType(1), 14);
    grid.setTextMatrix(0, 1, QStringLiteral("123")); // headers are never formatted
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("123"));
}

TEST_F(FlexGridTest, WidthsAndHeightsAreTwipsAtFifteenAPixel) {
    grid.setRows(3);
    grid.setCols(3);
    // At 15 twips a pixel, rounded to the nearest: 600 twips gives a label column 40 px wide, and
    // 10400 twips is 693.33, so view column 0 is 693 px and reads back as 693*15 = 10395. 1200
    // twips is exactly 80 px.
    grid.setColWidthTwips(0, 600);
    grid.setColWidthTwips(1, 10400);
    grid.setColWidthTwips(2, 1200);
    // Row 0 is the header: 260 twips is 17.33, so 17 px, reading back 255. Row 1, view row 0, at
    // 280 twips is 18.67, so 19 px, reading back 285.
    grid.setRowHeightTwips(0, 260);
    grid.setRowHeightTwips(1, 280);
    EXPECT_EQ(grid.verticalHeader()->width(), 40);
    EXPECT_EQ(grid.columnWidth(0), 693);
    EXPECT_EQ(grid.columnWidth(1), 80);
    EXPECT_EQ(grid.horizontalHeader()->height(), 17);
    EXPECT_EQ(grid.rowHeight(0), 19);
    EXPECT_EQ(grid.colWidthTwips(0), 600);
    EXPECT_EQ(grid.colWidthTwips(1), 10395);
    EXPECT_EQ(grid.colWidthTwips(2), 1200);
    EXPECT_EQ(grid.rowHeightTwips(0), 255);
    EXPECT_EQ(grid.rowHeightTwips(1), 285);
    // -1 gives the column back its default width, 960 twips or 64 px.
    grid.setColWidthTwips(2, -1);
    EXPECT_EQ(grid.colWidthTwips(2), 960);
}

TEST_F(FlexGridTest, CellPlacesLineUpWithHeadersAndNeighbours) {
    grid.setRows(4);
    grid.setCols(4);
    grid.setColWidthTwips(0, 600);
    grid.setColWidthTwips(1, 1500);
    grid.setRowHeightTwips(0, 300);
    // The corner's 600 by 300 twips is 40 by 20 px. Header, label and data cells meet with no gap,
    // and column 1's 1500 twips is 100 px.
    const QRect corner = grid.cellRect(0, 0);
    const QRect header = grid.cellRect(0, 1);
    const QRect label = grid.cellRect(1, 0);
    const QRect first = grid.cellRect(1, 1);
    const QRect next = grid.cellRect(1, 2);
    const QRect below = grid.cellRect(2, 1);
    EXPECT_EQ(corner.size(), QSize(40, 20));
    EXPECT_EQ(header.left(), first.left());
    EXPECT_EQ(header.bottom() + 1, first.top());
    EXPECT_EQ(label.top(), first.top());
    EXPECT_EQ(label.right() + 1, first.left());
    EXPECT_EQ(first.right() + 1, next.left());
    EXPECT_EQ(first.bottom() + 1, below.top());
    EXPECT_EQ(first.width(), 100);

    grid.setCurrentCell(2, 1);
    // The current cell's place and size are reported in twips from the same rectangles; the width
    // 1500 comes back exactly.
    EXPECT_EQ(grid.cellLeft(), vb::pixelsToTwips(below.left()));
    EXPECT_EQ(grid.cellTop(), vb::pixelsToTwips(below.top()));
    EXPECT_EQ(grid.cellWidth(), 1500);
    EXPECT_EQ(grid.cellHeight(), vb::pixelsToTwips(below.height()));
}

TEST_F(FlexGridTest, FixedColumnCanBecomeADataColumnKeepingItsTexts) {
    grid.setRows(3);
    grid.setCols(3);
    grid.setTextMatrix(1, 0, QStringLiteral("label"));
    // With no fixed column the vertical header is hidden and column 0 becomes a model column that
    // keeps its text.
    grid.setFixedCols(0);
    EXPECT_EQ(grid.fixedCols(), 0);
    EXPECT_FALSE(grid.verticalHeader()->isVisible());
    EXPECT_EQ(grid.gridModel()->columnCount(), 3);
    EXPECT_EQ(grid.gridModel()->data(grid.gridModel()->indexOf(1, 0)).toString(), QStringLiteral("label"));
    grid.setCurrentCell(1, 0);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 0);
    // Making column 0 fixed again turns (1,0) into a fixed cell, and its text shows in the
    // vertical header.
    grid.setFixedCols(1);
    EXPECT_TRUE(grid.gridModel()->isFixed(1, 0));
    EXPECT_EQ(grid.gridModel()->headerData(0, Qt::Vertical).toString(), QStringLiteral("label"));
}

// What the grid shows on the screen, and colours there.
QImage paintedCells(FlexGrid& grid) {
    // grab renders the viewport as it would appear on screen, without the headers.
    return grid.viewport()->grab().toImage();
}

QColor colorAt(const QImage& image, const QPoint& point) {
    return image.pixelColor(point);
}

// The cell's rectangle in the viewport's coordinates.
QRect viewportRect(FlexGrid& grid, int row, int col) {
    // visualRect gives the cell in viewport coordinates, which are the same coordinates as the
    // grabbed image.
    return grid.visualRect(grid.gridModel()->indexOf(row, col));
}

// How many pixels of the cell show exactly the colour: text drawn in it leaves some.
int pixelsOf(const QImage& image, const QRect& rect, const QColor& color) {
    // Only exact colour matches count. Smoothed edges of text do not match, so for text only a
    // count above zero means anything.
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

TEST_F(FlexGridTest, SelectionColourPaintsTheCurrentCell) {
    grid.setRows(4);
    grid.setCols(4);
    grid.setBackColorSel(vb::RGB(255, 0, 255));
    EXPECT_EQ(grid.backColorSel(), vb::RGB(255, 0, 255));
    grid.setCurrentCell(2, 2);
    const QRect current = viewportRect(grid, 2, 2);
    // 2 px inside the cell avoids the grid lines at its border.
    const QPoint inside = current.topLeft() + QPoint(2, 2);
    EXPECT_EQ(colorAt(paintedCells(grid), inside), QColor(255, 0, 255));
    // The lock paints the selection in the grid's back colour so that the current cell looks like the others.
    grid.setBackColor(vb::RGB(247, 247, 247));
    // With the selection colour equal to the back colour, the current cell (2,2) and another cell
    // (1,1) both show 247.
    grid.setBackColorSel(grid.backColor());
    EXPECT_EQ(colorAt(paintedCells(grid), inside), QColor(247, 247, 247));
    EXPECT_EQ(colorAt(paintedCells(grid), viewportRect(grid, 1, 1).topLeft() + QPoint(2, 2)),
              QColor(247, 247, 247));
}

TEST_F(FlexGridTest, CellsShowTheirTextColourBackgroundAndAlignment) {
    grid.setRows(4);
    grid.setCols(4);
    for (int c = 1; c <= 3; ++c)
        grid.setColWidthTwips(c, 1500);
    grid.setColAlignment(1, flexgrid::AlignLeftCenter);
    grid.setColAlignment(2, flexgrid::AlignRightCenter);
    grid.setTextMatrix(1, 1, QStringLiteral("WW"));
    grid.setTextMatrix(1, 2, QStringLiteral("WW"));
    const QColor red(255, 0, 0);
    grid.setCellForeColor(1, 1, 1, 2, vb::RGB(255, 0, 0));
    grid.setCellBackColor(2, 3, 2, 3, vb::RGB(0, 128, 0));
    grid.setTextMatrix(3, 3, QStringLiteral("a text far too long for the width of its cell"));
    // The current cell (3,1) is away from the checked cells, so the selection colour covers none
    // of them.
    grid.setCurrentCell(3, 1);

    const QImage image = paintedCells(grid);
    const QRect left = viewportRect(grid, 1, 1);
    const QRect right = viewportRect(grid, 1, 2);
    const auto leftHalf = [](const QRect& r) { return QRect(r.left(), r.top(), r.width() / 2, r.height()); };
    const auto rightHalf = [](const QRect& r) {
        return QRect(r.left() + r.width() / 2, r.top(), r.width() - r.width() / 2, r.height());
    };
    EXPECT_GT(pixelsOf(image, leftHalf(left), red), 0) << "left-aligned text in its colour";
    EXPECT_EQ(pixelsOf(image, rightHalf(left), red), 0);
    EXPECT_GT(pixelsOf(image, rightHalf(right), red), 0) << "right-aligned text in its colour";
    EXPECT_EQ(pixelsOf(image, leftHalf(right), red), 0);
    const QRect green = viewportRect(grid, 2, 3);
    // (2,3) has no text, so every pixel inside its 1 px border is green.
    EXPECT_EQ(pixelsOf(image, green.adjusted(1, 1, -1, -1), QColor(0, 128, 0)),
              (green.width() - 2) * (green.height() - 2));
    // A text wider than its cell stays inside it, shortened.
    const QRect longCell = viewportRect(grid, 3, 3);
    EXPECT_GT(pixelsOf(image, longCell, vb::vbColorToQColor(grid.foreColor())), 0);
    // A 20 px strip starting 2 px right of the long cell, cut to the image, must hold no text
    // pixels.
    const QRect beyond(longCell.right() + 2, longCell.top(), 20, longCell.height());
    EXPECT_EQ(pixelsOf(image, beyond.intersected(image.rect()), vb::vbColorToQColor(grid.foreColor())), 0);
}

TEST_F(FlexGridTest, GridsOfTheSameColoursShareTheStylesPaletteForHeadersAndScrollBars) {
    // The style keeps what it painted under the palette it painted with: grids made afresh must not bring
    // palettes it has not seen, or a window opened again and again fills its store.
    FlexGrid other;
    for (FlexGrid* g : {&grid, &other}) {
        g->setBackColorSel(vb::RGB(255, 0, 255));
        g->setBackColorBkg(vb::RGB(200, 200, 200));
        g->setForeColorSel(vb::RGB(0, 0, 255));
    }
    // The two headers and the vertical scroll bar of both grids must have the same palette
    // cacheKey.
    for (QWidget* (*part)(FlexGrid&) : {+[](FlexGrid& g) -> QWidget* { return g.horizontalHeader(); },
                                        +[](FlexGrid& g) -> QWidget* { return g.verticalHeader(); },
                                        +[](FlexGrid& g) -> QWidget* { return g.verticalScrollBar(); }})
        EXPECT_EQ(part(grid)->palette().cacheKey(), part(other)->palette().cacheKey());
    // The selection back colour appears as the cells' inactive highlight, and BackColorBkg as the
    // viewport's base colour.
    EXPECT_EQ(grid.cellPalette().color(QPalette::Inactive, QPalette::Highlight), QColor(255, 0, 255));
    EXPECT_EQ(grid.viewport()->palette().color(QPalette::Base), QColor(200, 200, 200));
}

TEST_F(FlexGridTest, ColumnTextsLabelManyRowsInOneChange) {
    grid.setRows(4097);
    grid.setCols(17);
    QSignalSpy labels(grid.gridModel(), &QAbstractItemModel::headerDataChanged);
    QStringList texts;
    // Row r is labelled Hex((r-1)*16): row 1 is "0", and row 4096 is Hex(65520), which is "FFF0".
    for (int r = 1; r <= 4096; ++r)
        texts.append(vb::Hex((r - 1) * 16));
    grid.setColumnTexts(0, 1, texts);
    // All 4096 labels arrive in a single headerDataChanged.
    EXPECT_EQ(labels.count(), 1);
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("0"));
    EXPECT_EQ(grid.textMatrix(4096, 0), QStringLiteral("FFF0"));
    // Vertical header section 4095 is grid row 4096.
    EXPECT_EQ(grid.gridModel()->headerData(4095, Qt::Vertical).toString(), QStringLiteral("FFF0"));

    // Texts of a data column, from a row down.
    grid.setColumnTexts(5, 4095, {QStringLiteral("x"), QStringLiteral("y")});
    EXPECT_EQ(grid.textMatrix(4095, 5), QStringLiteral("x"));
    EXPECT_EQ(grid.textMatrix(4096, 5), QStringLiteral("y"));
    EXPECT_EQ(grid.textMatrix(4094, 5), QString());

    // More texts than rows below, or a place outside the grid, change nothing.
    EXPECT_THROW(grid.setColumnTexts(5, 4096, {QStringLiteral("p"), QStringLiteral("q")}), vb::VbError);
    EXPECT_THROW(grid.setColumnTexts(17, 1, {QStringLiteral("p")}), vb::VbError);
    EXPECT_THROW(grid.setColumnTexts(0, 4097, {QStringLiteral("p")}), vb::VbError);
    // The failed calls left the earlier text "y" in place.
    EXPECT_EQ(grid.textMatrix(4096, 5), QStringLiteral("y"));
}

// The flash image's grid: 4096 rows of 16 bytes read through the source, never copied into the grid.
class FlexGridSourceTest : public FlexGridTest {
protected:
    // The image starts as all 0xFF. 4097 rows are the header row plus 4096 data rows, and 17
    // columns are the label column plus 16 bytes.
    void SetUp() override {
        FlexGridTest::SetUp();
        image.fill(0xFF);
        grid.setRows(4097);
        grid.setCols(17);
        // The row labels are stored in the fixed column; they do not come from the source.
        for (int r = 1; r < grid.rows(); ++r)
            grid.setTextMatrix(r, 0, vb::Hex((r - 1) * 16));
        grid.setTextSource(
            [this](int row, int col) {
                ++reads;
                // Row r and column c give (r-1)*16 + c-1. For example, (0x124, 5) gives 0x123*16 +
                // 4 = 0x1234.
                const int address = (row - 1) * 16 + col - 1;
                // failingAddress starts at -1, which no address matches, until a test sets it.
                if (address == failingAddress)
                    vb::raise(vb::errSubscript, QStringLiteral("no such byte"));
                return vb::Hex2(image[static_cast<size_t>(address)]);
            },
            [this](int row, int col, const QString& text) {
                // Text that parseHex rejects is written as 0.
                image[static_cast<size_t>((row - 1) * 16 + col - 1)] =
                    static_cast<uint8_t>(vb::parseHex(text).value_or(0));
            });
    }
    std::array<uint8_t, 65536> image{};
    // Counts every call of the reader, so a test can tell how many cells were read.
    int reads = 0;
    int failingAddress = -1;
};

TEST_F(FlexGridSourceTest, CellsReadAndWriteTheSourceAndPaintingReadsOnlyVisibleCells) {
    image[0x1234] = 0xA5;
    EXPECT_EQ(grid.textMatrix(0x123 + 1, 4 + 1), QStringLiteral("A5"));
    // (4096,16) gives 4095*16 + 15 = 0xFFFF. The lowercase "3c" is stored as 0x3C and reads back
    // from the source as "3C".
    grid.setTextMatrix(4096, 16, QStringLiteral("3c"));
    EXPECT_EQ(image[0xFFFF], 0x3C);
    EXPECT_EQ(grid.textMatrix(4096, 16), QStringLiteral("3C"));
    // Row 0x10's label is Hex(15*16), read from the stored fixed cells rather than the source.
    EXPECT_EQ(grid.textMatrix(0x10, 0), QStringLiteral("F0")); // fixed cells stay stored

    reads = 0;
    grid.viewport()->grab();
    EXPECT_GT(reads, 0);
    // Painting reads only the cells on screen, fewer than 2000 of the 65536.
    EXPECT_LT(reads, 2000);

    // A change of the image shows after a refresh, which leaves the row and column labels alone: the
    // headers would measure their labels again; colours are kept per cell as in any grid.
    image[0] = 0x01;
    QSignalSpy labels(grid.gridModel(), &QAbstractItemModel::headerDataChanged);
    QSignalSpy cells(grid.gridModel(), &QAbstractItemModel::dataChanged);
    grid.refresh();
    EXPECT_EQ(labels.count(), 0);
    // refresh raises one dataChanged covering all data cells, from (1,1) to (4096,16).
    ASSERT_EQ(cells.count(), 1);
    EXPECT_EQ(cells[0][0].toModelIndex(), grid.gridModel()->indexOf(1, 1));
    EXPECT_EQ(cells[0][1].toModelIndex(), grid.gridModel()->indexOf(4096, 16));
    EXPECT_EQ(grid.gridModel()->data(grid.gridModel()->indexOf(1, 1)).toString(), QStringLiteral("01"));
    // Colours are kept per cell even when the texts come from the source: 255 on (4096,16) leaves
    // (4095,16) at 0.
    grid.setCellForeColor(1, 1, 4096, 16, 0);
    grid.setCellForeColor(4096, 16, 4096, 16, 255);
    EXPECT_EQ(grid.cellForeColor(4096, 16), 255);
    EXPECT_EQ(grid.cellForeColor(4095, 16), 0);

    // showCell scrolls so that row 4000 is in view, with the top row at most 100 rows above it.
    grid.showCell(4000, 3);
    EXPECT_LE(grid.topRow(), 4000);
    EXPECT_GT(grid.topRow(), 3900);
}

TEST_F(FlexGridSourceTest, AFailingSourceShowsEmptyCellsButFailsTheProgramsRead) {
    failingAddress = 0;
    // The failing read of byte 0 while painting raises no exception and shows (1,1) as empty.
    EXPECT_NO_THROW(grid.viewport()->grab());
    EXPECT_EQ(grid.gridModel()->data(grid.gridModel()->indexOf(1, 1)).toString(), QString());
    // A read by the program of the same cell passes the failure on as a VbError.
    EXPECT_THROW(grid.textMatrix(1, 1), vb::VbError);
}

} // namespace
