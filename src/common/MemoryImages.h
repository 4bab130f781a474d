#pragma once
// The program's only copies of the radio microcontroller's memories. The index of a byte is its address in
// the radio. They live as long as the program, are never resized, and are read and written in place.

#include <array>
#include <bitset>
#include <cstdint>

constexpr int kFlashSize = 0x10000;
constexpr int kFlashPageSize = 0x400;
constexpr int kFlashPageCount = kFlashSize / kFlashPageSize; // 64
constexpr int kInRamSize = 0x100;
constexpr int kExtRamSize = 0xB00;

using FlashImage = std::array<uint8_t, kFlashSize>;

inline FlashImage gbytFlashDat{};
inline std::array<uint8_t, kInRamSize> gbytInRamDat{};
inline std::array<uint8_t, kExtRamSize> gbytExtRamDat{};
// Shadow of the flash image kept by the change display of the raw memory window.
inline FlashImage gbytFlashDatPrev{};
// Buffer of the firmware window's HEX-to-source converter.
inline FlashImage gbytSoftConvDat{};

// Limits, set by the raw memory window's load at start-up; zero before.
inline int32_t glngFlashLastAddr = 0;  // 0xFFFF
inline int32_t glngSoftLastAddr = 0;   // 0xC7FF, last address of the program area
inline int32_t glngInRamFirAddr = 0;   // 0x30
inline int32_t glngInRamLastAddr = 0;  // 0xFF
inline int32_t glngExtRamLastAddr = 0; // 0xAFF
inline int32_t glngFillStartAddr = 0;  // 0xC800, then follows the range fill window
inline int32_t glngFillEndAddr = 0;    // 0xFFFF, then follows the range fill window

namespace memimg {

constexpr int32_t kFlashLastAddr = 0xFFFF;
constexpr int32_t kSoftLastAddr = 0xC7FF;
constexpr int32_t kInRamFirAddr = 0x30;
constexpr int32_t kInRamLastAddr = 0xFF;
constexpr int32_t kExtRamLastAddr = 0xAFF;
constexpr int32_t kFillStartAddr = 0xC800;

// Sets the limit variables to their working values (the raw memory window's load does this at start-up).
void setLimits();

constexpr int pageOf(int address) {
    return address / kFlashPageSize;
}
constexpr int pageStart(int page) {
    return page * kFlashPageSize;
}

} // namespace memimg

// The page selection of the next flash transfer: one flag per flash page, all clear at start. The raw memory
// window's 64 page boxes show and edit these flags; the sequences set them before a transfer.
inline std::bitset<kFlashPageCount> gblnFlashPageSel;
