#pragma once
// What start-up connects between the windows' subsystems once the windows library is there: the factory's
// adjust display refresh after every channel-data file load and every edit of the image by hand, and the
// firmware window whose choices the write sequence reads and sets. Called once, after InstallHooks and
// before any window loads.

namespace startup {

void InstallWindowHooks();

} // namespace startup
