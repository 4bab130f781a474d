#pragma once
// The control-filling half of the list grids (their layout tables, lists and FM texts are in
// src/chdata/ListGridLayouts): laying out the two-tone, FM-channel and phone-book grids of the channel
// editor in the UI language, and showing the image's FM channels. None of them traps failures.

namespace modTwoTone {
// Element 0 of the two-tone grids: 32 rows, six columns, typed frequencies and two drop-down lists.
void SetTwoToneGrid();
} // namespace modTwoTone

namespace modRadioCh {
// The 25 FM channels: one drop-down column of frequencies.
void SetRadioGrid();
// Shows the image's 25 FM channels in column 1.
void ShowRadioCh();
} // namespace modRadioCh

namespace modPhoneBook {
// The 25 phone-book entries: a number and a name column, typed.
void SetPhoneBookGrid();
} // namespace modPhoneBook
