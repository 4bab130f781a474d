/*
 * Converts between a volume level's image byte and its slider position. In position mode the byte
 * is the position itself; otherwise it is the gbytVolumeTbl entry at that position. StoreLevel and
 * ShownPosition check the level and go through that conversion. StoreDefaults and StoreUseTable
 * write the whole level range and the table flag.
 */
#include "editor/VolumeTableRules.h"

#include "chdata/DataAreaMap.h"
#include "chdata/VolumeTable.h"
#include "platform/vb.h"

namespace volumetable {

namespace {

constexpr uint8_t kNotUsed = 0xFF;

void checkLevel(int level) {
    if (level < 1 || level > kLevelCount)
        vb::raise(vb::errSubscript, QStringLiteral("volume level %1").arg(level));
}

void checkPosition(int position) {
    if (position < 0 || position >= kPositionCount)
        vb::raise(vb::errOverflow, QStringLiteral("volume position %1").arg(position));
}

} // namespace

int16_t EffectiveMode(int16_t storedMode) {
    // Any stored mode other than kPositionMode is treated as step mode.
    return storedMode == kPositionMode ? kPositionMode : kStepMode;
}

int16_t VolumeDatToSeq(int16_t iVol) {
    return modChMem::GetVolumeSeq(iVol);
}

uint8_t LevelByte(int mode, int position) {
    checkPosition(position);
    return mode == kPositionMode ? static_cast<uint8_t>(position) : gbytVolumeTbl[position];
}

int LevelPosition(int mode, uint8_t byte) {
    if (mode == kPositionMode)
        return byte;
    // The first matching entry wins; a byte found in no entry shows as position 0.
    for (int p = 0; p < kPositionCount; ++p)
        if (gbytVolumeTbl[p] == byte)
            return p;
    return 0;
}

void StoreLevel(FlashImage& image, int mode, int level, int position) {
    checkLevel(level);
    image[dataarea::volumeLevel(level)] = LevelByte(mode, position);
}

int ShownPosition(const FlashImage& image, int mode, int level) {
    checkLevel(level);
    return LevelPosition(mode, image[dataarea::volumeLevel(level)]);
}

void StoreDefaults(FlashImage& image, int mode) {
    const Levels& levels = mode == kPositionMode ? kPositionModeDefaults : kStepModeDefaults;
    // Writes levels 0 through kLevelCount, one more than StoreLevel accepts, since checkLevel
    // starts at 1.
    for (int i = 0; i <= kLevelCount; ++i)
        image[dataarea::volumeLevel(i)] = levels[i];
}

void StoreUseTable(FlashImage& image, bool use) {
    image[dataarea::kVolumeTableFlagAddr] = use ? dataarea::kVolumeTableInUse : kNotUsed;
}

bool UsesTable(const FlashImage& image) {
    return image[dataarea::kVolumeTableFlagAddr] == dataarea::kVolumeTableInUse;
}

} // namespace volumetable
