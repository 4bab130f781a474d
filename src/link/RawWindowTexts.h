#pragma once
// Messages of the link's windows that the UI text table has no entry for. The raw memory window and the
// range fill are factory windows in Chinese only; the port dialog speaks the UI language.

#include "platform/PlainFiles.h"

#include <QString>

namespace rawtext {

// Title of the raw memory window's and the range fill's message boxes.
QString messageTitle();

// A grid cell whose value does not fit a byte; addresses in hexadecimal.
QString cellValueTooLarge(const QString& addresses);
// The automatic write's interval box.
QString intervalRefused(const QString& text);

// The range fill.
QString fillValueNotDecimal(const QString& text);
QString fillValueNegative();
QString fillValueTooLarge();
QString fillRangeOutside(int start, int end, int last);

// Why a file was not read or written, for the factory windows: what stands at the path when it is not a
// plain file, the size and the bound of a file too large, else the system's own words.
QString fileRefusal(const platform::FileOutcome& outcome);

// The HEX loader.
QString hexFileUnreadable(const QString& path, const QString& why);
QString hexFileRefused(const QString& path, const QString& why);

// The port dialog: beside a port number without a serial device.
QString noDevice();

} // namespace rawtext
