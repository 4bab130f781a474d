/*
 * Turns typed MHz limits into 10 Hz units and stores the outcome in the program-wide range values.
 */
#include "editor/CustomRangeRules.h"

#include "chdata/ChannelTable.h"
#include "platform/vb.h"

namespace customrange {

namespace {

constexpr double kUnitsPerMHz = 100000;

std::optional<int32_t> units(const QString& text) {
    const auto mhz = vb::parseDecimal(text);
    if (!mhz)
        return std::nullopt;
    // For example, "146.52" gives 146.52 * 100000 = 14652000 units.
    const double value = vb::roundHalfEven(*mhz * kUnitsPerMHz);
    // The test is written as a negation so that a NaN, for which both comparisons fail, is refused
    // too.
    if (!(value >= kRangeMin && value <= kRangeMax)) // also refuses what would not fit 32 bits
        return std::nullopt;
    return static_cast<int32_t>(value);
}

} // namespace

std::optional<Limits> AcceptedLimits(const QString& minText, const QString& maxText) {
    const auto min = units(minText);
    const auto max = units(maxText);
    // Equal limits are accepted.
    if (!min || !max || *max < *min)
        return std::nullopt;
    return Limits{*min, *max};
}

void StoreCustomRange(const std::optional<Limits>& limits) {
    glngCustomFreMin = limits ? limits->min : kRangeMin;
    glngCustomFreMax = limits ? limits->max : kRangeMax;
    glngCustomFreLow = kCustomLow;
    glngCustomFreHigh = kCustomHigh;
}

} // namespace customrange
