#pragma once
// The port probe and the automatic port choice. A probe opens and closes one port through the serial
// control and keeps the result per port; the automatic choice takes the first port that opens and stores
// it in the settings file. The port dialog and the main window show what happened through the link
// notifier (portProbeFailed, portAutoChosen).

#include <QString>

#include <array>
#include <cstdint>

// Result of the last probe per port, index 1 to 16: 1 opened, -1 failed, 0 not probed.
inline std::array<int16_t, 17> gintComState{};
// The baud-list index and text of radio transfers.
inline int16_t gintBpsIndex = 6;
inline QString gstrBps = QStringLiteral("9600");

namespace modToolCom {

constexpr int kFirstPort = 1;
constexpr int kLastPort = 16;

// Opens and closes the port and records the result; a port outside 1 to 16 is ignored. While a run holds
// the serial control open nothing is probed, so a probe never disturbs a transfer.
void CheckComPort(int16_t port);
// Probes ports 1 to 16 in order.
void CheckAllComPort();
// Probes all ports and makes the first one that opens the port in use ("COM" of "Config" and
// gintComPort). When none opens, the port and the settings file stay as they are.
void AutoSelComPort();

// The port in use as the settings file names it: "COM" of section "Config", 1 when outside 1 to 16.
int16_t ConfigComPort();

} // namespace modToolCom
