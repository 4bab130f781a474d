#pragma once
// Program-wide state of the main window that other subsystems read and set.

#include <cstdint>

// 1 once the user confirmed the exit; until then the channel editor refuses to close.
inline int16_t gintSoftExit = 0;
// The channel grid's back and selection colours, saved when the editor is set up; the interface lock
// switches the selection colour between them.
inline int32_t glngGridBackColor = 0;
inline int32_t glngGridSelColor = 0;
// The stop request that transfers watch: set while a stop box is ticked, cleared when a read or write starts.
inline bool gblnStopCom = false;
// The serial port in use, 1 to 16; transfers open this port.
inline int16_t gintComPort = 1;
