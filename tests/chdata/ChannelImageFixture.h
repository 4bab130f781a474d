#pragma once
// A full channel image for the codec and display tests: all 256 records and names, most of them blank
// (0xFF), the rest chosen to be present, absent, corrupt or at a band's edge. The band limits are the
// defaults (134-174 MHz and 400-520 MHz), stored through the band rule.

#include <array>
#include <cstdint>
#include <vector>

namespace fixture {

using Record = std::array<uint8_t, 16>;
using NameSlot = std::array<uint8_t, 8>;

struct ChannelEntry {
    int n;
    const char* what;
    Record record;
    NameSlot name;
};

// The channels that are not blank, by channel number.
const std::vector<ChannelEntry>& ChannelEntries();

// Writes 0xFF over all records and names, then the entries; stores the default band limits (image, band
// variables and, through the settings routines, the settings file in use).
void BuildChannelImage();

// Name codes of a text of the name alphabet, padded with spaces to seven and followed by `last`.
NameSlot NameSlotOf(const char* text, uint8_t last = 0xFF);

} // namespace fixture
