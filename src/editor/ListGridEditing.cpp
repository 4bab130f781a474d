/*
 * Connects the FlexGrid cells to the listgrids rules. Each handler copies the cells it needs into
 * a plain array or string, passes them with the image to the matching rule, and writes back only
 * the cells whose text the rule changed. The two-tone handler and ShowTwoToneGrid share one read
 * helper and one write helper, which skip column 0, the row number. The FM handler only reads
 * cells, and the phone-book handler passes the single edited cell.
 */
#include "editor/ListGridEditing.h"

#include "editor/ListGridRules.h"
#include "platform/FlexGrid.h"

namespace settingsui {

namespace {

constexpr int kFmCol = 1;
constexpr int kTwoToneCols = 6;

// Copies rows 1 to 32, columns 1 to 5, to index row − 1; column 0 of each copied row stays empty.
listgrids::TwoToneCells twoToneCells(const FlexGrid& grid) {
    listgrids::TwoToneCells cells;
    for (int r = 1; r <= listgrids::kTwoToneRows; ++r)
        for (int k = 1; k < kTwoToneCols; ++k)
            cells[r - 1][k] = grid.textMatrix(r, k);
    return cells;
}

// Writes a cell only when its text differs, so cells the rule left alone are not touched.
void showTwoToneCells(FlexGrid& grid, const listgrids::TwoToneCells& cells) {
    for (int r = 1; r <= listgrids::kTwoToneRows; ++r)
        for (int k = 1; k < kTwoToneCols; ++k)
            if (grid.textMatrix(r, k) != cells[r - 1][k])
                grid.setTextMatrix(r, k, cells[r - 1][k]);
}

} // namespace

// The edited row and column are ignored: every channel is read again from column 1.
void vsfgGridRadio_AfterEdit(FlexGrid& grid, FlashImage& image, int, int) {
    listgrids::FmCells cells;
    for (int r = 1; r <= listgrids::kFmRows; ++r)
        cells[r - 1] = grid.textMatrix(r, kFmCol);
    listgrids::vsfgGridRadio_AfterEdit(image, cells);
}

void vsfgGridTwoTone_AfterEdit(FlexGrid& grid, FlashImage& image, int, int, int) {
    listgrids::TwoToneCells cells = twoToneCells(grid);
    listgrids::vsfgGridTwoTone_AfterEdit(image, cells);
    showTwoToneCells(grid, cells);
}

void vsfgGridPhoneBook_AfterEdit(FlexGrid& grid, FlashImage& image, int row, int col) {
    const QString shown = listgrids::vsfgGridPhoneBook_AfterEdit(image, row, col, grid.textMatrix(row, col));
    // The grid is written only when the rule's text differs from what the cell already shows.
    if (shown != grid.textMatrix(row, col))
        grid.setTextMatrix(row, col, shown);
}

void ShowTwoToneGrid(FlexGrid& grid, FlashImage& image) {
    listgrids::TwoToneCells cells = twoToneCells(grid);
    listgrids::ShowTwoTone(image, cells);
    showTwoToneCells(grid, cells);
}

} // namespace settingsui
