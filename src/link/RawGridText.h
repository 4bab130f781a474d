#pragma once
// The rules of the raw memory window's hexadecimal grids that need no widget: where a byte sits, how a cell
// text reads as a byte, the base-2 conversions of the cell tips and the range fill, the tip itself, the
// colours of a coloured range, reading edits of the RAM grids back, and the change display's comparison.

#include "common/MemoryImages.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Texts of the RAM grids as they stood after their last refresh, by address, so that an edit can tell
// which cells the user changed.
inline std::array<QString, kInRamSize> gstrGridInRamTxt;
inline std::array<QString, kExtRamSize> gstrGridExtRamTxt;

namespace rawgrid {

constexpr int kBytesPerRow = 16;

// The byte at address a sits in row a / 16 + 1 and column a % 16 + 1 (row 0 and column 0 are headers).
struct Cell {
    int row = 0;
    int col = 0;
};
constexpr Cell CellOf(int address) {
    return {address / kBytesPerRow + 1, address % kBytesPerRow + 1};
}
constexpr int AddressOf(int row, int col) {
    return (row - 1) * kBytesPerRow + col - 1;
}

// The labels of rows 1 to rows: the address of each row's first byte in upper-case hexadecimal, padded with
// zeros to digits.
QStringList RowLabels(int rows, int digits);

// Two upper-case hexadecimal digits, as the program writes a byte into a cell.
QString ByteText(uint8_t value);

// A cell text read as hexadecimal: spaces ignored, digits taken from the left up to the first other
// character, no digit at all reads 0. Empty when the value is above 0xFF.
std::optional<uint8_t> CellByte(const QString& text);
// True when the text holds nothing but spaces: a cleared cell.
bool CellIsBlank(const QString& text);

// Hexadecimal text to base-2 text: each hexadecimal digit (either case) gives four binary digits, every other
// character is skipped.
QString H_To_B(const QString& text);
// Base-2 text to a number: from the left, value * 2 plus the character's digit (0 for a non-digit). A value
// beyond 32 bits stays at INT32_MAX, which every caller's range check refuses.
int32_t B_To_D(const QString& text);
// Base-2 text to the bit listing of the tips: "B7:1 B6:0 ... B4:1   B3:0 ... B0:1 ".
QString B_To_BitShow(const QString& text);

// The tip of the cell of address with its text: address, base 2, bits, decimal, line end and the note.
QString CellTip(int address, const QString& text, const QString& note = {});

// Text colour of a coloured range: by the address's place in its row, four groups of four.
int32_t GroupColor(int address);

// The automatic write's interval from its box: a whole number of milliseconds from 1 to 32767.
std::optional<int> WriteInterval(const QString& text);

// An item of the RAM range lists: the address in decimal, " 0x" and the address in hexadecimal.
QString RangeItemText(int address);

// Reading the edits of a RAM grid back: every address from first to last whose cell text differs from its
// snapshot takes the cell's value. A cleared cell stores 0; a value above 0xFF is refused and the image
// keeps its byte.
struct RamEdits {
    std::vector<int> stored;
    std::vector<int> refused;
};
RamEdits TakeRamEdits(std::span<const QString> cells, std::span<const QString> snapshot,
                      std::span<uint8_t> image, int first, int last);

// The change display's comparison: every address where the flash image differs from its shadow, in
// ascending order; the shadow takes the image's bytes.
std::vector<int> TakeFlashChanges(const FlashImage& image, FlashImage& shadow);

} // namespace rawgrid
