#pragma once
// Stand-in of the port probe until the link windows are built: the probe results and the line-rate pair
// that start-up sets. Nothing is probed yet, so no port is ever marked failed.

#include <QString>

#include <array>
#include <cstdint>

// Result of the last probe per port, index 1 to 16: 1 opened, -1 failed, 0 not probed.
inline std::array<int16_t, 17> gintComState{};
// The baud-list index and text of radio transfers.
inline int16_t gintBpsIndex = 6;
inline QString gstrBps = QStringLiteral("9600");

namespace modToolCom {

inline void CheckComPort(int16_t) {}
inline void AutoSelComPort() {}

} // namespace modToolCom
