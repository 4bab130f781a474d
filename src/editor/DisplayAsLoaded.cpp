#include "editor/DisplayAsLoaded.h"

#include "chdata/BandLimits.h"
#include "chdata/ChRecordCodec.h"
#include "common/MemoryImages.h"
#include "editor/ChannelGridDisplay.h"

#include <memory>

namespace modChMem {

namespace {

bool displayOwed = false;

} // namespace

void ShowAsLoaded() {
    const auto loaded = std::make_unique<FlashImage>(gbytFlashDat);
    {
        const BandKeysHeld keys;
        SoftDisplay();
    }
    gbytFlashDat = *loaded;
    displayOwed = true;
}

void CommitForSaveOrWrite() {
    if (displayOwed) {
        // Edits made since the load are in the image, and those of the channel table go there first: the
        // display reads the table afresh from it.
        ChInfoToIicDat();
        SoftDisplay();
    }
    ChInfoToIicDat();
}

void ForgetOwedDisplay() {
    displayOwed = false;
}

} // namespace modChMem
