#pragma once
// The radio's own volume table: levels 0 to 10 at image 0xE730 + i and the flag 0xE73B (0x5A: the radio
// uses the table). The volume dialog edits levels 1 to 10 as positions 0 to 255 in one of two modes, which
// the settings file remembers under [Setting] "VolumeMode":
//   mode 0 ("volume mode 1"): the byte stored for position p is the volume-step table's gbytVolumeTbl(p);
//   mode 1 ("volume mode 2"): the byte stored is p itself.

#include "common/MemoryImages.h"

#include <array>
#include <cstdint>

// The volume mode: 0 a level stores the volume-step table's byte of its position, 1 the position itself.
// Read from the settings file at start-up; the dialog writes it back when its mode box changes.
inline int16_t gintVolumeMode = 0;

namespace volumetable {

constexpr int kLevelCount = 10; // levels 1 to 10 in the dialog; level 0 is written only by the defaults
constexpr int kPositionCount = 256;
constexpr int kStepMode = 0;
constexpr int kPositionMode = 1;

using Levels = std::array<uint8_t, kLevelCount + 1>;
// The bytes the defaults button stores for levels 0 to 10, per mode.
inline constexpr Levels kStepModeDefaults{0, 69, 148, 120, 227, 79, 185, 156, 173, 175, 253};
inline constexpr Levels kPositionModeDefaults{108, 68, 60, 54, 48, 40, 32, 24, 16, 8, 0};

// The mode the dialog works in for a stored mode: 1 stays 1; anything else, a negative or a too large value
// from the settings file among them, is mode 0.
int16_t EffectiveMode(int16_t storedMode);

// The position whose step-table byte equals the value, searched from 255 down; 0 when there is none.
// The settings display shows the microphone volume with it.
int16_t VolumeDatToSeq(int16_t iVol);

// The byte stored for a position in a mode, and the position a stored byte shows in a mode (in mode 0 the
// first position from 0 up whose table byte equals it).
uint8_t LevelByte(int mode, int position);
int LevelPosition(int mode, uint8_t byte);

// Level i (1 to 10) picked at a position: its byte into 0xE730 + i.
void StoreLevel(FlashImage& image, int mode, int level, int position);
// The position level i shows of the image.
int ShownPosition(const FlashImage& image, int mode, int level);
// The defaults of the mode into levels 0 to 10.
void StoreDefaults(FlashImage& image, int mode);
// The flag byte: 0x5A when the radio is to use the table, 0xFF when not.
void StoreUseTable(FlashImage& image, bool use);
bool UsesTable(const FlashImage& image);

} // namespace volumetable
