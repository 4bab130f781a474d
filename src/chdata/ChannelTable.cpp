/*
 * Resets name codes and clears single channels in the image, then rereads the cleared channel so
 * the table row and the image agree.
 */
#include "chdata/ChannelTable.h"

#include "chdata/BcdFre.h"
#include "chdata/ChRecordCodec.h"
#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"

#include <algorithm>

namespace modChMem {

void ClearChNames() {
    for (auto& row : gbytChName)
        std::fill(row.begin(), row.begin() + dataarea::kNameLength, uint8_t{0xFF});
}

void ClearChannel(int n) {
    const int record = dataarea::channelRecord(n); // raises for a channel outside 1 to 256
    const int name = dataarea::channelName(n);
    std::fill_n(gbytFlashDat.begin() + record, dataarea::kChRecordSize, uint8_t{0xFF});
    std::fill_n(gbytFlashDat.begin() + name, dataarea::kNameSlotSize, uint8_t{0xFF});
    // Runs after the fill, so the row is read from the 0xFF bytes.
    ReadAbsentChannel(n);
}

} // namespace modChMem
