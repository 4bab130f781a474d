/*
 * Turns the range fill window's box texts into a checked Plan and stores one byte over a range of
 * one of three memory images: gbytInRamDat, gbytExtRamDat or gbytFlashDat. CheckFill reads the
 * value by its base and reads both addresses through the grid's base-2 conversions. It refuses bad
 * input with a rawtext message. ApplyFill checks the range again before it writes. The address
 * helpers serve the window's boxes: BoxesForTarget gives the texts to put in them when the target
 * changes.
 */
#include "link/RangeFill.h"

#include "common/MemoryImages.h"
#include "link/RawGridText.h"
#include "link/RawWindowTexts.h"

#include "platform/vb.h"

#include <algorithm>

namespace rangefill {

namespace {

constexpr int32_t kValueMost = 32767;
constexpr uint8_t kByteMost = 0xFF;

// Hexadecimal goes through base-2 text, so characters that are not hexadecimal digits are skipped:
// "1G2" gives "00010010", which reads as 18. The result is never negative, and it stops at
// INT32_MAX.
int32_t hexNumber(const QString& text) {
    return rawgrid::B_To_D(rawgrid::H_To_B(text));
}

} // namespace

// Flash leaves the switch, so a Target value outside the enum also gets the flash bound.
int32_t LastAddress(Target target) {
    switch (target) {
    case Target::InRam:
        return kInRamSize - 1;
    case Target::ExtRam:
        return kExtRamSize - 1;
    case Target::Flash:
        break;
    }
    return kFlashSize - 1;
}

QString AddressText(int32_t address) {
    const QString hex = vb::Hex(static_cast<uint32_t>(address));
    const bool digitsOnly = std::all_of(hex.begin(), hex.end(), [](QChar c) { return c.isDigit(); });
    // Padding applies only to short text made of decimal digits: 0x30 gives "30", which becomes
    // "0030", while 0xAFF stays "AFF".
    return digitsOnly && hex.size() < 4 ? hex.rightJustified(4, QLatin1Char('0')) : hex;
}

std::optional<int32_t> AddressBoxValue(const QString& text) {
    const QString t = text.trimmed();
    // Text longer than four characters is refused before it is parsed, so a box value never
    // exceeds four hexadecimal digits.
    if (t.isEmpty() || t.size() > 4)
        return std::nullopt;
    const auto value = vb::parseHex(t);
    if (!value)
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

TargetBoxes BoxesForTarget(Target target, int32_t start, int32_t end) {
    TargetBoxes boxes;
    switch (target) {
    case Target::InRam:
        // Internal RAM resets a box whose address lies outside its first..last window. External
        // RAM checks only the upper end, and flash leaves both boxes as they are.
        if (start < memimg::kInRamFirAddr || start > memimg::kInRamLastAddr)
            boxes.start = QStringLiteral("30");
        if (end < memimg::kInRamFirAddr || end > memimg::kInRamLastAddr)
            boxes.end = QStringLiteral("FF");
        break;
    case Target::ExtRam:
        if (start > memimg::kExtRamLastAddr)
            boxes.start = QStringLiteral("000");
        if (end > memimg::kExtRamLastAddr)
            boxes.end = QStringLiteral("AFF");
        break;
    case Target::Flash:
        break;
    }
    return boxes;
}

Check CheckFill(Target target, Base base, const QString& value, const QString& start, const QString& end) {
    int32_t v = 0;
    switch (base) {
    case Base::None:
        // No base chosen gives neither a plan nor a refusal text, so the caller has nothing to
        // show.
        return {};
    case Base::Hex:
        v = hexNumber(value);
        break;
    case Base::Binary:
        v = rawgrid::B_To_D(value);
        break;
    case Base::Decimal: {
        const auto number = vb::parseDecimal(value);
        if (!number)
            return {std::nullopt, rawtext::fillValueNotDecimal(value)};
        if (*number < 0)
            return {std::nullopt, rawtext::fillValueNegative()};
        // The check is made before rounding. 32767.4 rounds to 32767 and passes. 32767.5 passes
        // here, rounds half to even to 32768, and is refused below.
        if (*number > kValueMost + 0.5)
            return {std::nullopt, rawtext::fillValueTooLarge()};
        v = static_cast<int32_t>(vb::roundHalfEven(*number));
        break;
    }
    }
    // This catches hexadecimal and binary values above the limit, and decimal values that rounded
    // up to 32768.
    if (v > kValueMost)
        return {std::nullopt, rawtext::fillValueTooLarge()};

    Plan plan;
    plan.target = target;
    // Values from 256 to 32767 are stored as 255. For example, hexadecimal "1FF" (511) fills with
    // 255.
    plan.value = static_cast<uint8_t>(std::min<int32_t>(v, kByteMost));
    plan.start = hexNumber(start);
    plan.end = hexNumber(end);
    const int32_t last = LastAddress(target);
    // Only a forward range that runs past the image is refused. A backwards range still yields a
    // plan, and ApplyFill stores nothing for it.
    if (plan.start <= plan.end && plan.end > last)
        return {std::nullopt, rawtext::fillRangeOutside(plan.start, plan.end, last)};
    return {plan, {}};
}

void ApplyFill(const Plan& plan) {
    // The bounds are checked again, so a plan that is backwards, negative or past the image writes
    // nothing.
    if (plan.start < 0 || plan.start > plan.end || plan.end > LastAddress(plan.target))
        return;
    uint8_t* image = plan.target == Target::InRam    ? gbytInRamDat.data()
                     : plan.target == Target::ExtRam ? gbytExtRamDat.data()
                                                     : gbytFlashDat.data();
    // End is inclusive, hence the +1: start 0x10 and end 0x1F fill 16 bytes.
    std::fill(image + plan.start, image + plan.end + 1, plan.value);
}

} // namespace rangefill
