#pragma once
// The custom frequency range: a lower and an upper limit typed in MHz, accepted when both are numbers within
// 120 to 520 MHz and the upper is not below the lower. The accepted limits go to glngCustomFreMin and
// glngCustomFreMax in 10 Hz units; refused ones are replaced by the whole range.

#include <QString>

#include <cstdint>
#include <optional>

namespace customrange {

constexpr int32_t kRangeMin = 12000000;   // 120 MHz in 10 Hz units
constexpr int32_t kRangeMax = 52000000;   // 520 MHz
constexpr int32_t kCustomLow = 12000000;  // glngCustomFreLow, whatever was typed
constexpr int32_t kCustomHigh = 55000000; // glngCustomFreHigh
inline const QString kDefaultMinText = QStringLiteral("120");
inline const QString kDefaultMaxText = QStringLiteral("520");

struct Limits {
    int32_t min;
    int32_t max;
};

// The two limits in 10 Hz units (MHz times 100,000, rounded half to even), when they are accepted.
std::optional<Limits> AcceptedLimits(const QString& minText, const QString& maxText);

// Sets the four program-wide values: the accepted limits, or the whole range when `limits` is empty.
void StoreCustomRange(const std::optional<Limits>& limits);

} // namespace customrange
