#pragma once
// A serial control for tests of windows that probe ports: the ports in `present` open, every other one fails
// as a port without a device; nothing is ever received. Each open is counted per port.

#include "platform/CommPort.h"

#include <array>
#include <set>

namespace test {

class FakeSerialPorts final : public platform::SerialPortLike {
public:
    explicit FakeSerialPorts(std::set<int> presentPorts = {}) : present(std::move(presentPorts)) {}

    // Every port 1 to 16 opens.
    static std::set<int> allPorts();

    int commPort() const override { return port_; }
    void setCommPort(int port) override;
    QString settings() const override { return settings_; }
    void setSettings(const QString& text) override { settings_ = text; }
    bool portOpen() const override { return open_; }
    void setPortOpen(bool open) override;
    int inBufferCount() override { return 0; }
    void clearInBuffer() override {}
    int outBufferCount() override { return 0; }
    void clearOutBuffer() override {}
    QByteArray input() override { return {}; }
    void output(const QByteArray& bytes) override;

    std::set<int> present;
    std::array<int, 17> opens{}; // attempts to open, by port
    QByteArray sent;

private:
    int port_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,2");
    bool open_ = false;
};

} // namespace test
