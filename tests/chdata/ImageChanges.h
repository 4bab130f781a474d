#pragma once
// The bytes in which two flash images differ, for the tests that check an edit or a codec changes exactly
// the bytes it must and no other.

#include "common/MemoryImages.h"

#include <cstdint>
#include <ostream>
#include <tuple>
#include <vector>

namespace fixture {

struct Change {
    int address;
    uint8_t before;
    uint8_t after;
    bool operator==(const Change&) const = default;
    bool operator<(const Change& o) const {
        return std::tie(address, before, after) < std::tie(o.address, o.before, o.after);
    }
};

inline void PrintTo(const Change& c, std::ostream* os) {
    *os << std::hex << "0x" << c.address << ": " << int(c.before) << " -> " << int(c.after);
}

// Every byte that differs, in address order.
inline std::vector<Change> diff(const FlashImage& before, const FlashImage& after) {
    std::vector<Change> changes;
    for (int a = 0; a < kFlashSize; ++a)
        if (before[a] != after[a])
            changes.push_back({a, before[a], after[a]});
    return changes;
}

// Changes of bytes from..from + n − 1, each from its byte in `before` to `after`.
inline void expectRun(std::vector<Change>& list, int from, const std::vector<uint8_t>& before,
                      const std::vector<uint8_t>& after) {
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            list.push_back({from + static_cast<int>(i), before[i], after[i]});
}

} // namespace fixture
