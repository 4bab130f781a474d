#pragma once
// Cell work shared by the channel grid's handlers and the tone box: the grid's channel rows and data
// columns, clearing and restoring cells, colours, and the commit of the channel table into the image.

#include <cstdint>

class FlexGrid;
class FrmChMem;
class QComboBox;

namespace gridcells {

// The last channel row and the last data column that both the grid and the channel table have.
int LastChannelRow(const FlexGrid& grid);
int LastDataCol(const FlexGrid& grid);

// The back colour of every cell of the channel rows, row labels included (0: the grid's own).
void PaintRows(FlexGrid& grid, int32_t color);
// The back colour of the tone box (0: its own).
void SetToneBoxBackColor(QComboBox& box, int32_t color);

// Empties a cell and gives its text the default cell colour.
void ClearCell(FlexGrid& grid, int row, int col);
// Shows a cell as the channel table holds it (an edit that was not taken).
void ShowCellFromTable(FlexGrid& grid, int row, int col);

// A channel whose receive frequency was left empty: its table row forgotten (ForgetChannel) and every data
// cell of its grid row emptied.
void ForgetChannelRow(FlexGrid& grid, int row);
// A channel whose transmit frequency was left empty: its transmit side forgotten (ForgetTransmit) and the
// transmit frequency and encode tone cells emptied.
void ForgetTransmitCells(FlexGrid& grid, int row);

// What a receive frequency typed into an empty row adds: no tones, transmission on the receive frequency
// when no transmit frequency stands there, each option's default and a default name.
void NewChannel(FrmChMem& form, int row, int32_t frequencyColor);

// The image's channel records changed from first to last: the raw memory window, when loaded, shows them.
void FlashChanged(int first, int last);
// Encodes the channel table into the image after an edit of the channel in grid row `row` (0 when no
// channel row is current).
void CommitChannels(int row);

} // namespace gridcells
