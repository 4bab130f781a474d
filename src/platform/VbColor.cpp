/*
 * Converts between colour numbers (red in the low byte, then green, then blue) and QColor, with a
 * fallback colour for numbers or texts that are not valid colours.
 */
#include "platform/VbColor.h"

#include "platform/vb.h"

namespace vb {

QColor vbColorToQColor(int64_t colorNumber, const QColor& fallback) {
    // Negative values and values above 24 bits give the fallback rather than being masked.
    if (colorNumber < 0 || colorNumber > 0xFFFFFF)
        return fallback;
    // Example: 0x0080FF gives red 255, green 128, blue 0.
    return QColor(static_cast<int>(colorNumber & 0xFF), static_cast<int>((colorNumber >> 8) & 0xFF),
                  static_cast<int>((colorNumber >> 16) & 0xFF));
}

int32_t qColorToVbColor(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}

QColor colorFromText(const QString& text, const QColor& fallback) {
    const auto number = colorNumberFromText(text);
    return number ? vbColorToQColor(*number, fallback) : fallback;
}

} // namespace vb
