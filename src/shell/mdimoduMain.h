#pragma once
// Program-wide state of the main window that other subsystems read and set.

#include <cstdint>

// 1 once the user confirmed the exit; until then the channel editor refuses to close.
inline int16_t gintSoftExit = 0;
// The channel grid's back and selection colours, saved when the editor is set up; the interface lock
// switches the selection colour between them.
inline int32_t glngGridBackColor = 0;
inline int32_t glngGridSelColor = 0;
