#pragma once
// The control-filling half of the channel display (the table, the codec and the band rule are in
// src/chdata): refreshing the editor from the image, filling the channel grid from the channel table, and
// clearing channels. Every procedure traps its own failures and reports them; a failure for one channel
// never stops the loops over the others.

#include <cstdint>

namespace modChMem {

// After the image changed as a whole: band limits into the band boxes (checked and stored again), channel
// records into the table and the grid, then every setting into the editor (frmChMem.InitOpt).
void SoftDisplay();

// Decodes the records into the table and fills grid rows 1 to gintChCount; the data cells of a row without
// a channel are emptied, keeping their colours. The tone box is hidden and forgets its cell first.
void ShowChTblGrid();

// The cells of grid row n (channel n).
void ChParaShow(int n);     // option columns 5 to gintChCols, and the name through ChNameCharShow
void RxFreShow(int n);      // column 1, coloured by band
void TxFreShow(int n);      // column 2, empty when the channel does not transmit
void CtdcsDecShow(int n);   // column 3
void CtdcsEncShow(int n);   // column 4, empty when the channel does not transmit
void ChNameCharShow(int n); // column 11

// Clears channel n (1 to 256) in the table and the image, empties its grid row in the default cell colour
// (when the grid has the row) and hides the tone box, which forgets its cell.
void DelOneChannel(int n);

// Clears channels 1 to 128 when delA, 129 to 256 when delB, one by one.
void InitChTable(bool delA, bool delB);

// Band limits from the image into the band boxes, then the band rule for boxes 0 to 3. A radio whose limits
// are not frequencies (a blank one) shows and stores the default limits.
void ShowFreRange();

// The band rule after box `index` changed: checks, snaps and orders the four band boxes and stores the
// limits in the band variables, the image and the settings file.
void FreBandSol(int16_t index);

} // namespace modChMem
