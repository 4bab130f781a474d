#pragma once
// The control-filling half of the name and text fields (their coding is in src/chdata/NameFields and
// src/chdata/DtmfFields): showing the image's phone book in the editor's phone-book grid. Neither procedure
// traps failures; an entry number outside 1 to 25 passes its failure to the caller.

namespace modChMem {

// Cell (n, 1) of the phone-book grid: the 16 number bytes of entry n through gintAsciiBuf and AsciiToTxt.
void PhoneBookCallIdShow(int n);
// Cell (n, 2) of the phone-book grid: the seven name codes of entry n, untrimmed.
void PhoneBookNameShow(int n);

} // namespace modChMem
