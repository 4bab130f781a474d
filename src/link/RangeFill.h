#pragma once
// The range fill: one byte value into every address of a range of one memory image. The fill window reads
// its boxes into a plan here; a plan exists only for input the image can take, so nothing overruns.

#include <QString>

#include <cstdint>
#include <optional>

namespace rangefill {

// The image, as the window's option buttons number it.
enum class Target : int { Flash = 0, InRam = 1, ExtRam = 2 };
// The base of the value, as the window's list offers it ("H", "D", "B"); None when nothing is chosen.
enum class Base { None, Hex, Decimal, Binary };

int32_t LastAddress(Target target);

// An address for the address boxes: upper-case hexadecimal, padded with zeros to four when the text is made
// only of the digits 0 to 9 ("C800", "0030", "AFF").
QString AddressText(int32_t address);
// An address box's text as the fill range variable takes it: a hexadecimal number of at most four digits.
// Empty for an empty text or one that is not such a number; the variable then keeps its value.
std::optional<int32_t> AddressBoxValue(const QString& text);

// What choosing a target does to the address boxes: the texts to put in them, empty where a box stays.
struct TargetBoxes {
    std::optional<QString> start;
    std::optional<QString> end;
};
TargetBoxes BoxesForTarget(Target target, int32_t start, int32_t end);

struct Plan {
    Target target = Target::Flash;
    int32_t start = 0;
    int32_t end = -1; // below start: nothing is stored
    uint8_t value = 0;
};

struct Check {
    std::optional<Plan> plan;
    QString refusal; // why there is no plan; empty when nothing was chosen as the base
};

// Reads the value by its base (hexadecimal and base 2 skip characters that are not digits of the base's
// reading; decimal must be a number and is rounded half to even), limits it to 255, and reads the two
// addresses as hexadecimal. A value that is negative or above 32767, or a range reaching past the image,
// gives no plan.
Check CheckFill(Target target, Base base, const QString& value, const QString& start, const QString& end);

// Stores the plan's value into its image.
void ApplyFill(const Plan& plan);

} // namespace rangefill
