#pragma once
// The volume-step table: 256 steps, each with the byte the image stores for it. The values are a fixed
// permutation of 0 to 255 that follows no formula. Used for 0xE602 ("2-Tone,Tail Tone,DTMF Volume"),
// 0xEC98 ("Mic Volume") and the volume levels of the volume table dialog.

#include <array>
#include <cstdint>

// Step to stored byte; filled by InitVolumeTbl at start-up.
inline std::array<uint8_t, 256> gbytVolumeTbl{};

namespace modChMem {

// Fills gbytVolumeTbl, steps 0 to 255.
void InitVolumeTbl();

// The highest step, searched from 255 down to 0, whose table value equals the argument; 0 when none does
// (a value outside 0 to 255 among them).
int16_t GetVolumeSeq(int16_t value);

} // namespace modChMem
