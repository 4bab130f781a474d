/*
 * Stands in for a serial port control and raises the platform errors instead of opening hardware.
 * The port number must be 1 to 16 and can change only while the port is closed, opening succeeds
 * only for ports in present, and output is collected in sent.
 */
#include "support/FakeSerialPorts.h"

#include "platform/vb.h"

namespace test {

std::set<int> FakeSerialPorts::allPorts() {
    std::set<int> ports;
    for (int p = 1; p <= 16; ++p)
        ports.insert(p);
    return ports;
}

void FakeSerialPorts::setCommPort(int port) {
    if (open_)
        vb::raise(platform::errPortAlreadyOpen, QStringLiteral("Port already open"));
    if (port < 1 || port > 16)
        vb::raise(platform::errPortInvalid, QStringLiteral("Invalid port number %1").arg(port));
    port_ = port;
}

void FakeSerialPorts::setPortOpen(bool open) {
    if (!open) {
        open_ = false;
        return;
    }
    // The attempt is counted before the device check, so opens also counts failed attempts; port_
    // is always 1 to 16 here, inside the 17 slots.
    ++opens[static_cast<size_t>(port_)];
    if (!present.count(port_))
        vb::raise(platform::errPortInvalid, QStringLiteral("Port %1 has no serial device.").arg(port_));
    open_ = true;
}

void FakeSerialPorts::output(const QByteArray& bytes) {
    if (!open_)
        vb::raise(platform::errPortNotOpen, QStringLiteral("Port not open"));
    sent += bytes;
}

} // namespace test
