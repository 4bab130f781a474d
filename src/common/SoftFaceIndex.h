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

// Why a port failed, shown in the port dialog and after a transfer's failure text.
constexpr int kPortDisconnected = 886; // "The cable or adapter was disconnected (%1). ..."; %1 the device
constexpr int kPortMissing = 887;      // "%1 does not exist: the cable or adapter is not plugged in, ..."
constexpr int kPortNoDevice = 888;     // "Port %1 has no serial device. ..."; %1 the port number
constexpr int kPortNotSerial = 889;   // "%1 is not a serial device. Correct port %2 in section [PortMap] ..."
constexpr int kPortBusy = 890;        // "%1 is in use by another program. ..."
constexpr int kPortDeniedGroup = 891; // "No permission to use %1. Add your user to the group \"%2\" ..."
constexpr int kPortDeniedNoGroup = 892; // "No permission to use %1, and no group can grant it. ..."
constexpr int kPortCannotOpen = 893;    // "%1 cannot be opened: %2"; %2 what the system said

} // namespace softface
