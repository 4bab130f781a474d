#pragma once
// The image modules of the raw memory window's three grids: showing a range of an image in its grid,
// reading the user's edits back into the image, the grid-text snapshots, and the flash change display.
// They work on the grids of frmMain, loading it when it is not loaded.
//
// The Flash grid reads the flash image itself (65,536 cells are never copied): every cell always shows its
// byte, SetGridFlash only repaints, and an edit reaches the image for the edited cell alone. The RAM grids
// hold texts; a byte shows there once it was read, filled or edited, and the snapshots tell the edited
// cells from the others.

#include <QString>

#include <cstdint>

namespace modGridInRam {

// Writes each byte of gbytInRamDat from first to last into its cell as two hexadecimal digits.
void SetGridInRam(int32_t first, int32_t last);
// After an edit: every cell 0x30 to 0xFF whose text differs from its snapshot goes into gbytInRamDat and is
// shown again; a value above 0xFF is refused with a message and the cell shows its old text.
void GridInRamToSave();
// Copies the cell texts 0x30 to 0xFF into gstrGridInRamTxt.
void GetGridInRamTxt();

} // namespace modGridInRam

namespace modGridExtRam {

void SetGridExtRam(int32_t first, int32_t last);
void GridExtRamToSave(); // 0 to 0xAFF
void GetGridExtRamTxt();

} // namespace modGridExtRam

namespace modGridFlash {

// The Flash grid's cells take typed texts here; GridFlashToSave takes the last one into the image.
void TypedFlashCell(int address, const QString& text);
// The flash image changed from first to last: the Flash grid shows it afresh.
void SetGridFlash(int32_t first, int32_t last);
// After an edit: the edited cell's value goes into gbytFlashDat. A cleared cell leaves its byte; a value
// above 0xFF is refused with a message.
void GridFlashToSave();
// The change display: the bytes of the flash image that changed since the last run are coloured red in the
// Flash grid (everything else black), and the last of them is selected, scrolled to and described in the
// tip. A run without a change leaves the grid as it is. The first run marks every byte that is not zero.
void ShowFlashChange();

} // namespace modGridFlash
