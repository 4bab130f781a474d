#pragma once
// Program-wide state of the main window that other subsystems read and set.

#include <QString>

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

// Channel-data files: the default file ("Untitled.KDat" in the data folder) and the current one, shown in
// status panel 3 and used as the starting point of both file dialogs.
inline QString gstrDefFile;
inline QString gstrCurFile;
// The production data file last loaded in the production window.
inline QString gstrLastFile;
// Answer of the New and Save questions, in message-box codes (6 Yes, 7 No).
inline int16_t gintMsgRet = 0;

// Exit: no question on the next close (a restart or the first-start exit), and the answer of the question.
inline bool gblnExitNoAsk = false;
inline int16_t gintExitAsk = 0;

// Interface lock: "ShowLock" while locked, "ShowNo" otherwise; the channel editor's grid handlers read it.
inline QString gstrChLock = QStringLiteral("ShowNo");
// Phase of the status blink while locked, 0 or 1.
inline int16_t gintChLockBlink = 0;

// Interface fonts from the settings file; gstrFaceFont is the one of the current language.
inline QString gstrEngFont;
inline QString gstrChsFont;
inline QString gstrFaceFont;
