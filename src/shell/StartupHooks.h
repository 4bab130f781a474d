#pragma once
// The lower layers ask for what only a higher one knows through hooks: the error traps for the error
// reporter, the serial control for the port map and its failure texts, the link for the product's firmware
// catalogue. Start-up installs them all here, first of all, before any window loads.

namespace startup {

void InstallHooks();

} // namespace startup
