#pragma once
// The entries of the UI text table (gstrSoftFace) that the program picks by name, each named once here.
// The comment gives the English text.

namespace softface {

constexpr int kCantSupportRadio = 69;     // "This software Can't support this radio!Please use special ..."
constexpr int kNotice = 70;               // "Notice"
constexpr int kCommunicating = 76;        // "Communicating,wait a minute"
constexpr int kCommunicationSuccess = 77; // "Communication success"
constexpr int kCommunicationFailed = 78;  // "Communication failed"
constexpr int kRead = 100;                // "&Read"
constexpr int kWrite = 101;               // "&Write"
constexpr int kCommunicate = 102;         // "Communicate", the communication window's title
constexpr int kWriting = 125;             // "Writing..."
constexpr int kReading = 126;             // "Reading..."
constexpr int kCommunication = 156;       // "Communication", the communication window's frame
constexpr int kReadSuccessful = 165;      // "Read Successful"
constexpr int kReadFailed = 166;          // "Read Failed"
constexpr int kTryToWrite = 168;          // "Try To Write..."
constexpr int kWriteSuccessful = 169;     // "Write Successful"
constexpr int kWriteFail = 173;           // "Write Fail"
constexpr int kTryToRead = 174;           // "Try To Read....."
constexpr int kTryTimes = 177;            // "Try Times"

} // namespace softface
