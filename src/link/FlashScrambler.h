#pragma once
// The flash-page scrambler. Page data never travel plain: each page is scrambled with a key index drawn
// for it and three substitution tables (ScramblerTables.cpp), and its frame carries a 16-bit sum.
//
// Writing, with r the key index and b the plain byte at offset i of the page:
//     s(i) = (P[(i + 7) mod 256] + D[b] + 256 - K[r]) mod 256
// Reading, with k the key index that came with the page:
//     b(i) = K[(s(i) + 256 - P[(i + 10) mod 256] + K[k]) mod 256]

#include "common/MemoryImages.h"

#include <array>
#include <cstdint>
#include <span>

using ScrTable = std::array<uint8_t, 256>;

extern const ScrTable gbytScrKeyTbl; // K
extern const ScrTable gbytScrDatTbl; // D
extern const ScrTable gbytScrPosTbl; // P

namespace modCommun {

using FlashPage = std::array<uint8_t, kFlashPageSize>;

FlashPage ScrambleFlashPage(std::span<const uint8_t, kFlashPageSize> plain, uint8_t key);
FlashPage UnscrambleFlashPage(std::span<const uint8_t, kFlashPageSize> scrambled, uint8_t key);

// 0x5AA5 plus every byte, modulo 65536: the sums of the page frames (the scrambled bytes and the key index
// for the frame's own sum, the plain bytes for the sum a radio returns after a write).
uint16_t FlashPageSum(std::span<const uint8_t> bytes, int extra = 0);

} // namespace modCommun
