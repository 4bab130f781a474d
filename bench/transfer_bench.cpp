// transfer_bench: a channel read and a channel write of the communication window against the simulated
// radio, which paces every byte as a serial line at 9600 baud 8N2 would (11 bits a byte). For each it
// prints the bytes on the wire, the time the wire needs for them, the wall time taken, their ratio, and
// the CPU time of the program's thread and of the whole process (the simulated radio's thread included).
// The link waits for replies without spinning, so the CPU time should stay a small part of the wall time.

#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "link/AdjModeSequences.h"
#include "link/LinkHooks.h"
#include "link/modCommun.h"
#include "platform/CommPort.h"
#include "radiosim/RadioSim.h"
#include "shell/StartupHooks.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>

namespace {

constexpr int kBitsPerByte = 11; // start bit, 8 data bits, 2 stop bits

using SteadyClock = std::chrono::steady_clock;

// The program's end of the line. A pseudo-terminal passes bytes on at once and counts none as waiting, where
// a serial device holds them until they are out at the line rate; the link waits for that count to reach
// 0 before it times a reply. This wrapper counts what the line has not sent yet, as a device would.
class LinePort final : public platform::SerialPortLike {
public:
    LinePort(platform::SerialPortLike& port, int baud)
        : port_(port), byteTime_(std::chrono::nanoseconds(1'000'000'000LL * kBitsPerByte / baud)) {}

    int commPort() const override { return port_.commPort(); }
    void setCommPort(int port) override { port_.setCommPort(port); }
    QString settings() const override { return port_.settings(); }
    void setSettings(const QString& text) override { port_.setSettings(text); }
    bool portOpen() const override { return port_.portOpen(); }
    void setPortOpen(bool open) override { port_.setPortOpen(open); }
    int inBufferCount() override { return port_.inBufferCount(); }
    void clearInBuffer() override { port_.clearInBuffer(); }
    int outBufferCount() override {
        const auto left = lineFree_ - SteadyClock::now();
        const int onLine = left > SteadyClock::duration::zero() ? static_cast<int>(left / byteTime_) + 1 : 0;
        return port_.outBufferCount() + onLine;
    }
    void clearOutBuffer() override { port_.clearOutBuffer(); }
    QByteArray input() override { return port_.input(); }
    void output(const QByteArray& bytes) override {
        port_.output(bytes);
        lineFree_ = std::max(lineFree_, SteadyClock::now()) + byteTime_ * bytes.size();
    }

private:
    platform::SerialPortLike& port_;
    std::chrono::nanoseconds byteTime_;
    SteadyClock::time_point lineFree_{};
};

double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Figures {
    long bytes = 0;
    double wireSeconds = 0;
    double wallSeconds = 0;
    double threadCpuSeconds = 0;
    double processCpuSeconds = 0;
    bool ok = false;
};

Figures measure(radiosim::RadioSim& sim, int baud, const std::function<bool()>& run) {
    sim.clearLog();
    Figures f;
    const double thread0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double process0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const auto wall0 = std::chrono::steady_clock::now();
    f.ok = run();
    f.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    f.threadCpuSeconds = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
    f.processCpuSeconds = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
    for (const auto& frame : sim.log())
        f.bytes += static_cast<long>(frame.bytes.size());
    f.wireSeconds = static_cast<double>(f.bytes) * kBitsPerByte / baud;
    return f;
}

void print(const char* name, const Figures& f) {
    std::printf("%-22s %8ld %9.2f s %9.2f s %7.2f %9.2f s (%4.1f %%) %9.2f s (%4.1f %%)  %s\n", name, f.bytes,
                f.wireSeconds, f.wallSeconds, f.wallSeconds / f.wireSeconds, f.threadCpuSeconds,
                100.0 * f.threadCpuSeconds / f.wallSeconds, f.processCpuSeconds,
                100.0 * f.processCpuSeconds / f.wallSeconds, f.ok ? "ok" : "FAILED");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    startup::InstallHooks();
    int baud = 9600;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--baud") == 0 && i + 1 < argc) {
            baud = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: transfer_bench [--baud RATE]   (default 9600)\n");
            return 2;
        }
    }
    if (baud <= 0) {
        std::fprintf(stderr, "transfer_bench: the rate must be positive\n");
        return 2;
    }

    radiosim::RadioSim sim;
    std::string error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "transfer_bench: the simulated radio did not start: %s\n", error.c_str());
        return 1;
    }
    sim.setLinePacing(baud, kBitsPerByte);

    // A settings file of its own that puts the simulated radio behind port 1.
    QTemporaryDir folder;
    gstrSetFile = folder.filePath(QStringLiteral("torvash.def"));
    QFile settings(gstrSetFile);
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write(
            QStringLiteral("[PortMap]\r\n1=%1\r\n").arg(QString::fromStdString(sim.path())).toUtf8()) < 0) {
        std::fprintf(stderr, "transfer_bench: cannot write %s\n", qPrintable(gstrSetFile));
        return 1;
    }
    settings.close();
    gintComPort = 1;
    platform::CommPort device;
    LinePort line(device, baud);
    gintLanguage = 3;
    modSoftFace::InitSoftFace();
    memimg::setLimits();
    modCommun::InitComTbl();

    radiosim::Bytes radio(kFlashSize);
    for (int a = 0; a < kFlashSize; ++a)
        radio[static_cast<size_t>(a)] = static_cast<uint8_t>((a * 31 + a / 1024) & 0xFF);
    sim.writeFlash(0, radio);
    gblnChDatMode = true; // the communication window's page set: 50 to 57 and 59

    std::printf("Channel transfers against the simulated radio paced at %d baud, %d bits a byte\n", baud,
                kBitsPerByte);
    std::printf(
        "counted: the port counts its output as waiting until the line has sent it (a UART)\n"
        "empty:   the port reports its output gone at once (a pseudo-terminal, a buffering adapter)\n\n");
    std::printf("%-22s %8s %11s %11s %7s %22s %22s\n", "transfer", "bytes", "wire time", "wall time", "ratio",
                "CPU, program thread", "CPU, whole process");

    bool allOk = true;
    for (const bool counted : {true, false}) {
        modCommun::setComCommun(counted ? static_cast<platform::SerialPortLike*>(&line) : &device);
        const char* way = counted ? "counted" : "empty";
        const Figures read = measure(sim, baud, [&] {
            gbytFlashDat.fill(0);
            const radiosim::Bytes held = sim.flash(0xC800, 0x2000);
            return frmAdjModeLink::cmdRead_Click() && !gblnComErr &&
                   std::equal(held.begin(), held.end(), gbytFlashDat.begin() + 0xC800);
        });
        print((std::string("channel read, ") + way).c_str(), read);
        const Figures write = measure(sim, baud, [&] {
            for (int a = 0xC800; a < 0xF000; ++a)
                gbytFlashDat[a] = static_cast<uint8_t>(a * 7 + (counted ? 0 : 1));
            return frmAdjModeLink::cmdWrite_Click() && !gblnComErr &&
                   sim.flash(0xC800, 0x2000) ==
                       radiosim::Bytes(gbytFlashDat.begin() + 0xC800, gbytFlashDat.begin() + 0xE800);
        });
        print((std::string("channel write, ") + way).c_str(), write);
        if (!read.ok || !write.ok) {
            std::fprintf(stderr, "\nWhat the simulated radio saw last:\n%s", sim.describeLog().c_str());
            allOk = false;
        }
    }

    modCommun::setComCommun(nullptr);
    sim.stop();
    return allOk ? 0 : 1;
}
