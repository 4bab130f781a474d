#pragma once
// What the editor's three list grids store when the user leaves an edited cell, and what the two-tone grid
// shows of the image: the 25 FM broadcast channels, the 32-entry two-tone list and the 25-entry phone book.
// The FM and two-tone handlers rewrite their whole list on every edit. The rules work on the image and on
// the cell texts handed to them, so they run without a window; each does nothing while the settings display
// fills the controls (gblnOptFilling).

#include "common/MemoryImages.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace listgrids {

// FM channels: the texts of column 1, rows 1 to 25, at index row − 1.
constexpr int kFmRows = 25;
using FmCells = std::array<QString, kFmRows>;

// The channel a cell of the FM grid stands for, in 10 Hz units; empty for no channel (an empty cell or the
// single space). The MHz text is converted with rounding, so 87.1 stays 87.1 and is not cut to 87.09999.
// A text that is not a number of MHz with at most eight digits in 10 Hz units is no channel either.
std::optional<int32_t> FmCellFrequency(const QString& text);

// vsfgGridRadio_AfterEdit: stores all 25 channels from the cells.
void vsfgGridRadio_AfterEdit(FlashImage& image, const FmCells& cells);

// Two-tone list: per row 1 to 32 (index row − 1) the six cells; 0 holds the row number, 1 tone A frequency
// (Hz), 2 tone A time (s), 3 tone B frequency, 4 tone B time, 5 interval (s).
constexpr int kTwoToneRows = 32;
using TwoToneRow = std::array<QString, 6>;
using TwoToneCells = std::array<TwoToneRow, kTwoToneRows>;

constexpr int kToneFreMin = 3500;  // 350.0 Hz in 0.1 Hz
constexpr int kToneFreMax = 30000; // 3000.0 Hz
constexpr int kToneFreDefault = 15000;
inline const QString kToneFreMinText = QStringLiteral("350");
inline const QString kToneFreMaxText = QStringLiteral("3000");
inline const QString kToneFreDefaultText = QStringLiteral("1500.0");
inline const QString kToneTimeDefaultText = QStringLiteral("0.3");

// vsfgGridTwoTone_AfterEdit: stores all 32 entries from the cells, correcting the cells on the way (a
// frequency that is not a number, too low or too high; an empty time or interval beside a tone).
void vsfgGridTwoTone_AfterEdit(FlashImage& image, TwoToneCells& cells);

// The two-tone display: fills cells 1 to 5 of every row from the image, rewriting a tone time above 10.0 s
// as 1.0 s and an interval above 2.0 s as 0.5 s in the image. Runs while the display fills the controls.
void ShowTwoTone(FlashImage& image, TwoToneCells& cells);

// Phone book, entries 1 to 25: column 1 the number, column 2 the name.
constexpr int kPhoneBookNumberCol = 1;
constexpr int kPhoneBookNameCol = 2;

// vsfgGridPhoneBook_AfterEdit for cell (row, col) holding `text`: stores the number or the name of that
// entry and returns what the cell shows then (the number filtered, trimmed and cut to 16 characters; the
// name padded to seven characters). Another column stores nothing and keeps its text.
QString vsfgGridPhoneBook_AfterEdit(FlashImage& image, int row, int col, const QString& text);

} // namespace listgrids
