#pragma once
// The frequency form of the data area: eight decimal digits in four packed-BCD bytes, the least
// significant pair in byte 0, in units of 10 Hz; four 0xFF bytes mean no frequency.
// 136.00000 MHz is stored 00 00 60 13, 446.00625 MHz 25 06 60 44.

#include "common/MemoryImages.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace modChMem {

// Scratch into which the text-to-bytes conversions deliver their result for the caller to copy into the
// image: SeparateFreChar fills all four elements, QtDqtCharToIic elements 0 (low) and 1 (high).
inline std::array<uint8_t, 4> gbytSepChar{};

using BcdFreBytes = std::array<uint8_t, 4>;

constexpr int32_t kNoFrequency = -1;
constexpr int32_t kBcdFreMax = 99999999; // 999.99999 MHz
constexpr BcdFreBytes kNoFrequencyBytes{0xFF, 0xFF, 0xFF, 0xFF};

// Reads a BcdFre as a number of 10 Hz units. Empty when any nibble is not a decimal digit, which includes
// the four 0xFF of "no frequency": every reader decides for itself what that means.
std::optional<int32_t> ReadBcdFre(std::span<const uint8_t, 4> bytes);
std::optional<int32_t> ReadBcdFre(const FlashImage& image, int address);
bool IsNoFrequency(std::span<const uint8_t, 4> bytes);

// The four bytes of a frequency in 10 Hz units (0 to 99,999,999), or of kNoFrequency.
// Any other value raises an overflow failure.
BcdFreBytes MakeBcdFre(int32_t value);
void WriteBcdFre(FlashImage& image, int address, int32_t value);

// Eight decimal digits (the frequency in 10 Hz units with leading zeros) to packed BCD, most significant
// pair first: the caller stores element 0 into byte 3 of the BcdFre and element 3 into byte 0.
// The result also goes to gbytSepChar. A text that is not exactly eight decimal digits gives no result,
// is reported as "modChMem->SeparateFreChar", and leaves no stale bytes behind: the scratch then holds
// four 0xFF, the bytes of no frequency.
std::optional<BcdFreBytes> SeparateFreChar(const QString& digits);

} // namespace modChMem
