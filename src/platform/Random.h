#pragma once
// The program's one random generator: seeded once from the system's entropy, never re-seeded.

#include <random>

namespace platform {

std::mt19937& rng();
// A uniformly drawn integer in [low, high].
int randomInt(int low, int high);

} // namespace platform
