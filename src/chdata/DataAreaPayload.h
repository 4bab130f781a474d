#pragma once
// The data area as one block of bytes, in the order a channel-data file carries it: image 0xC800-0xEFFF,
// then 0xF800-0xFBFF. Image bytes 0xF000-0xF7FF and 0xFC00-0xFFFF are never part of it.

#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"

#include <array>
#include <cstdint>

namespace dataarea {

using Payload = std::array<uint8_t, kPayloadSize>;

Payload payloadFromImage(const FlashImage& image);
// Writes the payload into the data area of the image; every other byte of the image stays.
void payloadToImage(const Payload& payload, FlashImage& image);

} // namespace dataarea
