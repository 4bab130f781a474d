/*
 * Applies the header's scrambling formulas to one flash page in each direction, using the shared
 * key, data and position tables. FlashPageSum forms the 16-bit sums of the page frames.
 */
#include "link/FlashScrambler.h"

#include "link/ComProtocol.h"

namespace modCommun {

namespace {

// The position offsets differ between the directions.
constexpr int kWriteOffset = 7;
constexpr int kReadOffset = 10;

} // namespace

FlashPage ScrambleFlashPage(std::span<const uint8_t, kFlashPageSize> plain, uint8_t key) {
    FlashPage out;
    // The key's table entry is subtracted when writing and added when reading. The added 256 keeps
    // the intermediate value non-negative before the byte cast or the modulo.
    const int pageKey = gbytScrKeyTbl[key];
    for (int i = 0; i < kFlashPageSize; ++i)
        out[i] = static_cast<uint8_t>(gbytScrPosTbl[(i + kWriteOffset) % 256] + gbytScrDatTbl[plain[i]] +
                                      256 - pageKey);
    return out;
}

FlashPage UnscrambleFlashPage(std::span<const uint8_t, kFlashPageSize> scrambled, uint8_t key) {
    FlashPage out;
    const int pageKey = gbytScrKeyTbl[key];
    for (int i = 0; i < kFlashPageSize; ++i)
        out[i] = gbytScrKeyTbl[(scrambled[i] + 256 - gbytScrPosTbl[(i + kReadOffset) % 256] + pageKey) % 256];
    return out;
}

// extra brings a further value, such as the key index, into the sum; the 32-bit total is cut to
// its low 16 bits.
uint16_t FlashPageSum(std::span<const uint8_t> bytes, int extra) {
    uint32_t sum = protocol::kChkSumStart + static_cast<uint32_t>(extra);
    for (uint8_t b : bytes)
        sum += b;
    return static_cast<uint16_t>(sum & 0xFFFF);
}

} // namespace modCommun
