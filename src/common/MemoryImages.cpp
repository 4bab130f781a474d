/*
 * Copies the memimg constants into the global limit variables; the fill end starts at the last
 * flash address.
 */
#include "common/MemoryImages.h"

namespace memimg {

void setLimits() {
    glngFlashLastAddr = kFlashLastAddr;
    glngSoftLastAddr = kSoftLastAddr;
    glngInRamFirAddr = kInRamFirAddr;
    glngInRamLastAddr = kInRamLastAddr;
    glngExtRamLastAddr = kExtRamLastAddr;
    glngFillStartAddr = kFillStartAddr;
    glngFillEndAddr = kFlashLastAddr;
}

} // namespace memimg
