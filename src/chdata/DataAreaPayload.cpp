/*
 * Copies the data area between a flash image and a payload block. Image bytes 0xC800-0xEFFF become
 * payload bytes 0 to 10,239, and image bytes 0xF800-0xFBFF become payload bytes 10,240 to 11,263.
 */
#include "chdata/DataAreaPayload.h"

#include <algorithm>

namespace dataarea {

Payload payloadFromImage(const FlashImage& image) {
    Payload payload;
    const auto low = image.begin() + kPayloadLowFirst;
    const auto high = image.begin() + kPayloadHighFirst;
    std::copy(low, low + kPayloadLowSize, payload.begin());
    std::copy(high, high + kPayloadHighSize, payload.begin() + kPayloadLowSize);
    return payload;
}

void payloadToImage(const Payload& payload, FlashImage& image) {
    // The high part goes in right after the 10,240 low bytes, matching the split used by
    // payloadAddress.
    std::copy_n(payload.begin(), kPayloadLowSize, image.begin() + kPayloadLowFirst);
    std::copy_n(payload.begin() + kPayloadLowSize, kPayloadHighSize, image.begin() + kPayloadHighFirst);
}

} // namespace dataarea
