#pragma once
// The after-edit handlers of the editor's FM-channel, two-tone and phone-book grids, and the part of the
// settings display that fills the two-tone grid. The rules are in ListGridRules.h; these read and write
// the grids' cells. Writing a cell raises no after-edit event, so the handlers never re-enter.

#include "common/MemoryImages.h"

class FlexGrid;

namespace settingsui {

// vsfgGridRadio_AfterEdit: stores all 25 FM channels from column 1 of the grid.
void vsfgGridRadio_AfterEdit(FlexGrid& grid, FlashImage& image, int row, int col);
// vsfgGridTwoTone_AfterEdit: stores all 32 entries from the grid, which is element 0 whichever element
// raised the event, and writes the corrected cells back.
void vsfgGridTwoTone_AfterEdit(FlexGrid& grid, FlashImage& image, int index, int row, int col);
// vsfgGridPhoneBook_AfterEdit: stores the edited number or name of the row and shows it again.
void vsfgGridPhoneBook_AfterEdit(FlexGrid& grid, FlashImage& image, int row, int col);

// The two-tone grid from the image, correcting stored times it cannot show.
void ShowTwoToneGrid(FlexGrid& grid, FlashImage& image);

} // namespace settingsui
