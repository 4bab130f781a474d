#pragma once
// The serial ports as the settings file and the user see them: key n of section "PortMap" names the device
// of port n, and a port that did not open is explained in the UI language. The serial control asks for both
// through the hooks that Install() sets at start-up.

#include "platform/CommPort.h"

#include <QString>

namespace portmap {

// Key n of section "PortMap" of the settings file; empty when there is no settings file or no such key.
QString MappedDevice(int port);

// Makes the two the serial control's resolver and failure texts.
void Install();

} // namespace portmap

// Why port n (on the device; empty when there is none) did not open, for the user, in the UI language;
// systemText is what the serial port library said.
QString openFailureText(int port, const QString& device, platform::OpenFailure failure,
                        const QString& systemText = {});
