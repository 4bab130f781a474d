#pragma once
// What the raw memory window's load sets up for the link, apart from its own controls: the settings path
// and the text table, the port in use (the "Config" port, probed, or the first port that opens), the line
// rate, the limits of the memory images, the protocol tables and the firmware catalogue. It runs at
// start-up, nested in the first port probe, and again whenever the window is loaded after it was closed.

// The test-mode key "Tm" of section "Config" reads 1: the factory windows follow it.
inline bool gblnTm = false;

namespace linkstart {

void PrepareLink();

} // namespace linkstart
