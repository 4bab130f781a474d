#pragma once
// Status texts of the transfers: the entries of the UI text table they use, and the link's own texts for
// refusals that the table has no entry for, in the UI language.

#include <QString>

namespace linktext {

// Entries of the UI text table.
constexpr int kWriting = 125;         // "Writing..."
constexpr int kReading = 126;         // "Reading..."
constexpr int kReadSuccessful = 165;  // "Read Successful"
constexpr int kReadFailed = 166;      // "Read Failed"
constexpr int kTryToWrite = 168;      // "Try To Write..."
constexpr int kWriteSuccessful = 169; // "Write Successful"
constexpr int kWriteFail = 173;       // "Write Fail"
constexpr int kTryToRead = 174;       // "Try To Read....."

// A RAM transfer refused before anything was sent.
QString ramRangeNotChosen();
QString ramRangeBackwards();
QString ramRangeOutside(int first, int last);
QString ramRangeTooLong(int length, int most);

// A write refused before any page was sent, each after "Write Fail".
QString modelNotInCatalogue(int model);
QString noFirmwareLines(int model, const QString& version);
QString firmwareNotLoaded(int model, const QString& version, const QString& why);
QString firmwareStampDiffers(int model, const QString& expected, const QString& found);
QString firmwareForOtherModel(int model, int firmwareModel);

} // namespace linktext
