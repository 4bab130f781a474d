#pragma once
// What the channel grid shows of the channel table, without the grid: frequency texts, their colours and
// the texts of option values. The editor's display procedures put these into the grid's cells.

#include <QString>

#include <cstdint>

// Text colours of the channel grid, as decimal texts of colour numbers (red in the low byte). Start-up sets
// the first two from the band boxes' text colours and the third from the settings key "DefColor"; until
// then they hold the band boxes' design colours and black.
inline QString gstrBandAColor = QStringLiteral("16711680"); // a frequency inside band A's channel window
inline QString gstrBandBColor = QStringLiteral("16576");    // any other frequency
inline QString gstrDefColor = QStringLiteral("0");          // a cleared cell

namespace modChMem {

// The colour number of a colour text; a text that is not one (an old settings file may hold a word there)
// gives black, so that a colour never stops a display step.
int32_t ColorNumber(const QString& text);

// A frequency in 10 Hz units as the grid shows it: the MHz value as a plain decimal number without
// trailing zeros ("136.0125", "145.5", "136").
QString FreShowText(int32_t frequency);

// The text colour of a frequency cell: gstrBandAColor inside band A's channel window, else gstrBandBColor.
int32_t FreColor(int32_t frequency);

} // namespace modChMem
