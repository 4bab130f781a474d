#pragma once
// The question of the main window's close handler.

namespace exitcmd {

// Decides whether the program closes. While a transfer runs it does not (text 76), so that no window that
// would refuse is left behind half-closed. Otherwise it asks text 73 unless gblnExitNoAsk, keeps the
// answer in gintExitAsk, and on Yes sets gintSoftExit to 1.
bool ConfirmExit();

} // namespace exitcmd
