/*
 * Turns table values into what the grid shows: colour texts into numbers with black as the
 * fallback, 10 Hz frequencies into MHz texts, and a frequency into its band's colour.
 */
#include "chdata/ChannelDisplay.h"

#include "chdata/BandLimits.h"
#include "platform/vb.h"

#include <cstdlib>

namespace modChMem {

int32_t ColorNumber(const QString& text) {
    return vb::colorNumberFromText(text).value_or(0);
}

QString FreShowText(int32_t frequency) {
    // Widening before llabs keeps the minimum int32 from overflowing; 13601250 gives 136 and
    // fraction 01250, trimmed to 136.0125.
    const int64_t units = std::llabs(static_cast<int64_t>(frequency));
    QString text = QString::number(units / 100000);
    QString fraction = QStringLiteral("%1").arg(units % 100000, 5, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return frequency < 0 ? QLatin1Char('-') + text : text;
}

int32_t FreColor(int32_t frequency) {
    return ColorNumber(InChWinA(frequency) ? gstrBandAColor : gstrBandBColor);
}

} // namespace modChMem
