#pragma once
// Colour numbers (red in the low byte) as widget colours.

#include <QColor>
#include <QString>

#include <cstdint>

namespace vb {

QColor vbColorToQColor(int64_t colorNumber, const QColor& fallback = Qt::black);
int32_t qColorToVbColor(const QColor& color);
// A colour held as the decimal text of its number; a text that is not such a number gives the fallback.
QColor colorFromText(const QString& text, const QColor& fallback = Qt::black);

} // namespace vb
