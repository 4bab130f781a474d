#pragma once
// What an edit of the channel grid does, without the grid: the edit modes of the columns, the colours of a
// clicked row, the conversion of a typed frequency into a stored one, the names a new channel gets, the
// stepping of an option value, the reading of a typed tone, and the storing of a channel name. The channel
// editor's grid and tone box handlers forward to these.

#include <QString>

#include <cstdint>
#include <optional>

namespace modChMem {

// The interface lock's state text while the editor is locked (gstrChLock).
inline const QString kChLocked = QStringLiteral("ShowLock");
// An option column of the channel table that was emptied by a clear.
constexpr int32_t kNoValue = -1;

// Back colour of every cell of the clicked row and of the tone box: rows 1 to 128, then group B.
int32_t RowBackColor(int row);
// The grid's selection colour while the editor is not locked.
int32_t EditSelColor();

// The grid's edit mode for column c: on a click, before an edit opens, and on a double-click.
// 0 no editing, 1 the keyboard opens the editor, 2 the keyboard or the mouse.
int ClickEditMode(int col);
int BeforeEditMode(int col);
int DblClickEditMode(int col);

// A frequency typed in MHz as the stored value in 10 Hz units: rounded to the 10 Hz step (a value too large
// for 32 bits counts as 1200), snapped to the 2.5/6.25 kHz raster, held within 100 to 999 MHz and brought
// into a band's channel window (below band A to its bottom, above it to its top, between the bands to the
// bottom of band B, above band B to its top). A band whose window is empty (equal limits) sends every
// frequency to the other band's window; empty when both windows are empty, and the edit is refused.
std::optional<int32_t> TypedFrequency(double mhz);

// The name of a channel created by typing its receive frequency: "ACH-005" for row 5, "BCH-001" for 129.
QString NewChannelName(int row);
// The name a double-click puts into an empty name cell: "CH-" and the row as three digits ("CH-130").
QString DblClickChannelName(int row);

// An option value stepped by a double-click through 0 to count − 1: the last value (or any above it) wraps
// to 0.
int32_t NextOptionValue(int32_t value, int count);

// The tone typed or chosen in the tone box, normalised: a number whose tenfold lies in 600 to 2650 is a
// CTCSS tone with one decimal ("67" is "67.0", blanks around it allowed); another number is a normal DCS
// code when the first three characters of the text are octal digits ("754" is "D754N", " 754" is no tone);
// any other text is a DCS code made of an optional upper-case "D", three octal digits and a polarity
// character ("I" or "i" inverted, anything else normal).
// Empty when the text is none of these (the tone box then stores no tone).
std::optional<QString> ParseToneText(const QString& text);

// Stores a typed name as channel n's seven name codes (1 to 256), in the channel table and in the image's
// name slot; the slot's eighth byte is not touched.
void StoreChName(int n, const QString& text);

// What emptying channel n's receive cell does to its table row: the row is marked edited, every data
// column up to gintChCols becomes −1 and both tone texts empty. Name codes and the image are left.
void ForgetChannel(int n);
// The same for its transmit side: marked edited, the transmit frequency −1 and the encode tone text empty.
void ForgetTransmit(int n);

} // namespace modChMem
