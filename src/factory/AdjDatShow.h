#pragma once
// The adjust display refresh: shows the adjust data of the image in the production window and the chip
// adjust window, creating them hidden when they are not loaded, and leaves the refresh's corrections in the
// image (AdjDatMap.h, CorrectForRefresh). It does anything only while [Config] "Tm" reads 1.
//
// Setting a production window control runs its handler, which stores the same value again (a power-table
// entry rewrites the sum, and is not sent to the radio during a refresh); the chip window's handlers do
// nothing while gblnAdjDatShowing is set. The flag is cleared on every way out.

namespace modAdjMode {

void AdjDatShow();

// Makes the refresh follow every load of a channel-data file and every edit of the image by hand in the raw
// memory window or the range fill. Start-up calls it once, before anything is loaded.
void ConnectAdjDatShow();

} // namespace modAdjMode
