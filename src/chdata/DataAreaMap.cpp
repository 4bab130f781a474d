/*
 * Maps list indices to offsets in the image, raising a subscript failure for an index outside its
 * list. Each accessor gives entry its list name, base, slot size and first and last valid index.
 */
#include "chdata/DataAreaMap.h"

#include "platform/vb.h"

namespace dataarea {

namespace {

int entry(const char* list, int base, int size, int n, int first, int last) {
    if (n < first || n > last)
        vb::raise(vb::errSubscript,
                  QStringLiteral("%1 %2 outside %3 to %4").arg(list).arg(n).arg(first).arg(last));
    // Example: channelRecord(3) gives the base plus 16 × 2, which is 0xC820 for the record area.
    return base + size * (n - first);
}

} // namespace

int channelRecord(int n) {
    return entry("channel", kChRecordBase, kChRecordSize, n, 1, kChannelCount);
}
int channelName(int n) {
    return entry("channel name", kChNameBase, kNameSlotSize, n, 1, kChannelCount);
}
int autoDialMemory(int i) {
    // Zero-based: index 0 is the first memory.
    return entry("auto-dial memory", kAutoMemBase, kDtmfLongLength, i, 0, kAutoMemCount - 1);
}
int phoneBookNumber(int n) {
    return entry("phone-book number", kPhoneNumberBase, kDtmfLongLength, n, 1, kPhoneBookCount);
}
int phoneBookName(int n) {
    return entry("phone-book name", kPhoneNameBase, kNameSlotSize, n, 1, kPhoneBookCount);
}
int twoToneRecord(int n) {
    return entry("two-tone row", kTwoToneBase, kTwoToneRecordSize, n, 1, kTwoToneCount);
}
int messageLine(int line) {
    return entry("message line", kMessageLineBase, kMessageLineSize, line, 1, 2);
}
int fmChannel(int n) {
    return entry("FM channel", kFmChannelBase, kBcdFreSize, n, 1, kFmChannelCount);
}
int powerOnMsgLine(int line) {
    return entry("power-on message line", kPowerOnMsgBase, kNameLength, line, 0, 1);
}
int bandLimit(int i) {
    return entry("band limit", kBandLimitBase, kBcdFreSize, i, 0, kBandLimitCount - 1);
}
int voxLevel(int i) {
    // The base plus 1 with first index 1 makes i = 1 read kVoxLevelBase + 1, so each level i sits
    // at kVoxLevelBase + i.
    return entry("VOX level", kVoxLevelBase + 1, 1, i, 1, kVoxLevelCount);
}
int volumeLevel(int i) {
    return entry("volume level", kVolumeLevelBase, 1, i, 0, kVolumeLevelCount - 1);
}

} // namespace dataarea
