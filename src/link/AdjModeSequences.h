#pragma once
// Reading a radio and writing a radio: the read and write sequences of the production window (frmAdjMode),
// as plain procedures that touch none of that window's controls, so a read or write started from the
// communication window never loads it. The production window's buttons and its batch timer call them too.
//
// gblnChDatMode chooses the pages: a read or write of the communication window moves pages 50 to 57 and 59,
// any other caller 50 to 59 and 62; a firmware update adds pages 7 to 49. The outcome is in gblnComErr. Both
// return false only when another run holds the link.

#include <QString>

#include <array>
#include <cstdint>

namespace frmAdjModeLink {

// Connects, reads the page set into the image, and after a successful read closes the session with hello
// and the closing frame. A read that fails, also in that closing exchange, leaves the image as it was.
bool cmdRead_Click();

// Copies the band limits to their second place, connects, decides on a firmware update (automatic update
// on), keeps the channel, settings and adjust data of the image across that decision, and writes the page
// set. A write that cannot go as decided (a model code outside the catalogue, no firmware for the version,
// firmware without the catalogue's stamp) is refused before any page is sent: gblnComErr set, the reason
// in the status line, the image as it was.
bool cmdWrite_Click();

// The radio's stamp from the five stamp bytes of the identify reply: ten upper-case hexadecimal digits, or
// "0000000000" when the bytes are not a valid stamp (version 0x64 or more, month byte below 0x25 or month
// not 1 to 12, day not 1 to 31).
QString RadioStampText(const std::array<uint8_t, 5>& bytes);
// The value a stamp is compared by: its first six characters read as a hexadecimal number, up to the first
// character that is not a hexadecimal digit; 0 when there is none.
uint32_t StampValue(const QString& stamp);

} // namespace frmAdjModeLink
