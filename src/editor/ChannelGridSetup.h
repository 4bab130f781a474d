#pragma once
// The control-filling half of the channel grid's set-up (the grid definition itself is read in
// src/chdata/ChInfoDefinition): the editor's title and grid colour, the channel grid's layout, and the
// items of the floating tone box. Each procedure traps its own failures and reports them.

#include <QStringList>

namespace modChMem {

// The editor's title (UI text 382) and the light grey behind the channel grid's cells.
void ChInfoInitFace();
// Lays out the channel grid from the grid definition: gintChCount channel rows labelled "n A" (1 to 128)
// and "n B", gintChCols data columns with their widths and number formats, and the group buttons' colours.
// A column or row too small for what it shows in the grid's font is enlarged to fit.
void SetChGrid();
// What column c of the channel grid can show, so that its width fits the widest of them: row labels in
// column 0, frequencies, tones, names of seven characters, or an option column's value texts.
QStringList ChannelColumnTexts(int c);

} // namespace modChMem

namespace modCtdcs {

// Refills the tone box with the 261 tone items (and sets the no-tone label of the language).
void GenCtdcsList();

} // namespace modCtdcs
