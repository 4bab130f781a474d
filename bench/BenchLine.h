#pragma once
// What the benchmarks share: the program's end of a serial line at a given rate, a session that puts the
// simulated radio behind port 1 over such a line, and the figures of one timed transfer.

#include "platform/CommPort.h"
#include "radiosim/RadioSim.h"

#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

namespace bench {

constexpr int kBitsPerByte = 11; // start bit, 8 data bits, 2 stop bits

// The program's end of the line. A pseudo-terminal passes bytes on at once and counts none as waiting, where
// a serial device holds them until they are out at the line rate; the link waits for that count to reach
// 0 before it times a reply. This wrapper counts what the line has not sent yet, as a device would.
class LinePort final : public platform::SerialPortLike {
public:
    LinePort(platform::SerialPortLike& port, int baud);

    int commPort() const override { return port_.commPort(); }
    void setCommPort(int port) override { port_.setCommPort(port); }
    QString settings() const override { return port_.settings(); }
    void setSettings(const QString& text) override { port_.setSettings(text); }
    bool portOpen() const override { return port_.portOpen(); }
    void setPortOpen(bool open) override { port_.setPortOpen(open); }
    int inBufferCount() override { return port_.inBufferCount(); }
    void clearInBuffer() override { port_.clearInBuffer(); }
    int outBufferCount() override;
    void clearOutBuffer() override { port_.clearOutBuffer(); }
    QByteArray input() override { return port_.input(); }
    void output(const QByteArray& bytes) override;

private:
    using SteadyClock = std::chrono::steady_clock;
    platform::SerialPortLike& port_;
    std::chrono::nanoseconds byteTime_;
    SteadyClock::time_point lineFree_{};
};

// The simulated radio paced at the rate of "--baud RATE" (default 9600), behind port 1 of a settings file
// of its own, and the link set up to use it.
class Session {
public:
    Session(int argc, char** argv, const char* name);
    ~Session();
    // False when the arguments were wrong or the radio did not start; exitCode says what to return.
    bool ready() const { return exitCode_ == 0; }
    int exitCode() const { return exitCode_; }

    // The two ways a device reports the bytes it was given: counted as waiting until the line has sent them
    // (a UART's driver), or gone at once (the pseudo-terminal itself; a USB adapter with a buffer of its own,
    // on a smaller scale). The session starts counted.
    enum class Way { Counted, Empty };
    static constexpr Way kWays[] = {Way::Counted, Way::Empty};
    void use(Way way);
    static const char* name(Way way);
    static void printWays();

    radiosim::RadioSim sim;
    int baud = 9600;

private:
    int exitCode_ = 0;
    QTemporaryDir folder_;
    platform::CommPort device_;
    std::unique_ptr<LinePort> line_;
};

struct Figures {
    long bytes = 0;
    double wireSeconds = 0;
    double wallSeconds = 0;
    double threadCpuSeconds = 0;
    double processCpuSeconds = 0;
    bool ok = false;

    double ratio() const { return wallSeconds / wireSeconds; }
};

// Runs the transfer and counts the bytes the radio logged in both directions.
Figures measure(radiosim::RadioSim& sim, int baud, const std::function<bool()>& run);
void printHeader();
void print(const char* name, const Figures& f);

} // namespace bench
