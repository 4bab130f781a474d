#pragma once
// The interface lock without its widgets: the stored state and the status-panel texts of the lock check
// and the blink. The main window applies them to its menu marks, status bar, timers and the editor.

#include <QString>

#include <optional>

namespace interfacelock {

inline const QString kLocked = QStringLiteral("ShowLock");
inline const QString kUnlocked = QStringLiteral("ShowNo");

inline QString LockStateText(bool locked) {
    return locked ? kLocked : kUnlocked;
}

// Reads "ChannelLock" into gstrChLock; true when it is "ShowLock".
bool ReadStoredLock();

// Writes gstrChLock to "ChannelLock". False when the settings file could not be written.
bool StoreLock();

// The 30-second check: while locked and panel 1 shows exactly text 94, it is to show text 116 (and the
// blink to start). Nothing otherwise.
std::optional<QString> LockCheckPanelText(bool locked, const QString& panel);

// The 2-second blink: while locked, advances gintChLockBlink and gives the text of the new phase (0 text
// 94, 1 text 116) when panel 1 shows one of the two or nothing; any other text is left alone.
std::optional<QString> LockBlinkPanelText(bool locked, const QString& panel);

} // namespace interfacelock
