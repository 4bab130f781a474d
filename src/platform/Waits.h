#pragma once
// Waits and the millisecond clock. The program runs everything on one thread; a transfer waits inside the
// handler that started it and lets window events run meanwhile, so its stop box can be ticked.

#include <cstdint>

namespace platform {

// Lets pending events run for ms + 2 milliseconds without spinning a core.
void DelayNms(int ms);
// Blocks for ms milliseconds; no events run.
void Sleep(int ms);
// Milliseconds of a monotonic clock, wrapping at 2^32.
uint32_t timeGetTime();

} // namespace platform
