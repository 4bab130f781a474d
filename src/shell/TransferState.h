#pragma once
// Whether a transfer holds the link. The link lets window events run while it waits, so commands that
// replace the image, change the port or close windows ask here first and refuse while a transfer runs.

namespace shell {

bool TransferRunning();

// When a transfer runs, says so (text 76, "Communicating,wait a minute") and returns true: the caller then
// does nothing.
bool RefusedWhileTransferRunning();

} // namespace shell
