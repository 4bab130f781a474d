#pragma once
// The serial ports as the settings file and the user see them: key n of section "PortMap" names the device
// of port n, and a port that failed is explained in the UI language. The serial control asks for both
// through the hooks that Install() sets at start-up.

#include "platform/CommPort.h"

#include <QString>

namespace portmap {

// Key n of section "PortMap" of the settings file; empty when there is no settings file or no such key.
QString MappedDevice(int port);

// Makes the two the serial control's resolver and failure texts.
void Install();

} // namespace portmap

// Why the port failed, for the user, in the UI language: the port dialog shows it, and the link's windows
// show it after a transfer's failure text.
QString portFailureText(const platform::PortFailure& failure);
