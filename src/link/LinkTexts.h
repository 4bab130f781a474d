#pragma once
// The link's own status texts for refusals that the UI text table has no entry for, in the UI language.

#include <QString>

namespace linktext {

// A RAM transfer refused before anything was sent.
QString ramRangeNotChosen();
QString ramRangeBackwards();
QString ramRangeOutside(int first, int last);
QString ramRangeTooLong(int length, int most);

// A write refused before any page was sent, each after "Write Fail".
QString modelNotInCatalogue(int model);
QString noFirmwareLines(int model, const QString& version);
QString firmwareNotSendable(int model, const QString& version, const QString& why);
QString firmwareStampDiffers(int model, const QString& expected, const QString& found);

} // namespace linktext
