/*
 * One generator, seeded from std::random_device on first use, feeds randomInt's uniform draws.
 */
#include "platform/Random.h"

namespace platform {

std::mt19937& rng() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int randomInt(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng());
}

} // namespace platform
