/*
 * Lays out the channel editor's three list grids from their language tables and fills the FM grid
 * from the image. Each Set procedure calls its Init routine first. layOut then builds the rows and
 * column widths from the face table, the procedure adds lists or formats, and finish widens each
 * column to the widest text it may hold before fitting row heights and the grid's width.
 * ShowRadioCh writes into rows 1 to kRows, which layOut adds.
 */
#include "editor/ListGrids.h"

#include "chdata/ListGridLayouts.h"
#include "editor/ColumnFit.h"
#include "editor/FrmChMem.h"
#include "platform/FlexGrid.h"
#include "platform/vb.h"

#include <vector>

namespace {

constexpr double kListFontSize = 10;

// Rows numbered from 1 under the header, every column centred, widths from the language's block.
void layOut(FlexGrid& grid, const std::array<QString, 51>& face, int cols, int rows, int rowHeight) {
    // face[block] holds the format string and face[block + 1 + c] the width of column c, so a
    // language's block takes cols + 1 entries.
    const int block = listgrid::FaceBlock();
    // Shrinking to a single cell drops rows left from an earlier layout, so the addItem calls
    // below start again at row 1.
    grid.setCols(1);
    grid.setRows(1);
    grid.setFormatString(face[block]);
    grid.setCols(cols);
    grid.setRowHeightTwips(0, rowHeight);
    for (int n = 1; n <= rows; ++n) {
        // Each row is added with its own number as its text.
        grid.addItem(QString::number(n), n);
        grid.setRowHeightTwips(n, rowHeight);
    }
    for (int c = 0; c < cols; ++c)
        grid.setColAlignment(c, FlexGrid::AlignCenterCenter);
    for (int c = 0; c < cols; ++c)
        grid.setColWidthTwips(c, vb::CInt(face[block + 1 + c]));
}

// Column c of a list grid shows the texts of texts[c] at most; column 0 the row numbers.
void finish(FlexGrid& grid, const std::vector<QStringList>& texts) {
    grid.setCurrentCell(1, 1);
    grid.setFontSize(kListFontSize);
    // Column 0 is fitted to the numbers 1 to rows − 1, leaving out the header row.
    columnfit::WidenToFit(grid, 0, columnfit::NumberTexts(grid.rows() - 1));
    // A column with no entry in texts keeps its layOut width; texts[0] is never used.
    for (int c = 1; c < grid.cols() && c < static_cast<int>(texts.size()); ++c)
        columnfit::WidenToFit(grid, c, texts[static_cast<size_t>(c)]);
    columnfit::FitRowHeights(grid);
    columnfit::FitWidthToColumns(grid);
}

// Drop-down lists are '|'-separated, so their items are the texts the column can show.
QStringList items(const QString& list) {
    return list.split(QLatin1Char('|'));
}

} // namespace

namespace modTwoTone {

void SetTwoToneGrid() {
    InitTwoToneStr();
    FlexGrid& grid = *frmChMem().vsfgGridTwoTone[0];
    layOut(grid, gstrTwoToneFace, kCols, kRows, kRowHeight);
    const QString toneTimes = ToneTimeList();
    for (int c : {1, 3}) {
        grid.setColDataType(c, kFreFormatType);
        grid.setColFormat(c, kFreFormat);
    }
    grid.setColComboList(2, toneTimes);
    grid.setColComboList(4, toneTimes);
    grid.setColComboList(5, IntervalList());
    // Typed frequencies are measured against digit patterns of "0000.0", the widest value the
    // format gives.
    const QStringList frequencies = columnfit::DigitPatternTexts(QStringLiteral("0000.0"));
    finish(grid, {{}, frequencies, items(toneTimes), frequencies, items(toneTimes), items(IntervalList())});
}

} // namespace modTwoTone

namespace modRadioCh {

void SetRadioGrid() {
    InitRadioStr();
    FlexGrid& grid = *frmChMem().vsfgGridRadio;
    layOut(grid, gstrRadioChFace, kCols, kRows, kRowHeight);
    grid.setColComboList(1, FmList());
    finish(grid, {{}, items(FmList())});
}

void ShowRadioCh() {
    FlexGrid& grid = *frmChMem().vsfgGridRadio;
    for (int n = 1; n <= kRows; ++n)
        grid.setTextMatrix(n, 1, FmChannelText(n));
}

} // namespace modRadioCh

namespace modPhoneBook {

void SetPhoneBookGrid() {
    InitPhoneBookStr();
    FlexGrid& grid = *frmChMem().vsfgGridPhoneBook;
    layOut(grid, gstrPhoneBookFace, kCols, kRows, kRowHeight);
    finish(grid,
           {{}, columnfit::RepeatedTexts(QStringLiteral("0123456789ABCDEF*# "), 16), columnfit::NameTexts()});
}

} // namespace modPhoneBook
