/*
 * Keeps the interface-lock state in gstrChLock, reads and writes it under the ChannelLock setting,
 * and works out the panel-1 texts that the main window's check and blink timers apply.
 */
#include "shell/InterfaceLock.h"

#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"

namespace interfacelock {

bool ReadStoredLock() {
    gstrChLock = settings::readText(settings::ChannelLock);
    return gstrChLock == kLocked;
}

bool StoreLock() {
    return settings::write(settings::ChannelLock, gstrChLock);
}

std::optional<QString> LockCheckPanelText(bool locked, const QString& panel) {
    if (locked && panel == gstrSoftFace[94])
        return gstrSoftFace[116];
    return std::nullopt;
}

std::optional<QString> LockBlinkPanelText(bool locked, const QString& panel) {
    if (!locked)
        return std::nullopt;
    // Toggles 0 and 1; any value of 1 or more wraps to 0 (1 + 1 = 2 gives 0). The phase advances
    // even when the panel text below is left alone.
    gintChLockBlink = static_cast<int16_t>(gintChLockBlink + 1 >= 2 ? 0 : gintChLockBlink + 1);
    if (panel != gstrSoftFace[116] && !panel.isEmpty() && panel != gstrSoftFace[94])
        return std::nullopt;
    return gstrSoftFace[gintChLockBlink == 0 ? 94 : 116];
}

} // namespace interfacelock
