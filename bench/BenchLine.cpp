/*
 * Times transfers between the program and the simulated radio over a serial line paced at a chosen
 * rate. LinePort wraps a real port and adds, to that port's count of waiting output, the bytes a
 * line at that rate would still be sending. Session reads "--baud", starts the radio at that pace
 * and writes a settings file that puts the radio behind port 1. It then gives the link the
 * LinePort, or the bare device when use picks the empty way. measure times one run on wall, thread
 * and process clocks and derives the wire time from the bytes the radio logged.
 */
#include "BenchLine.h"

#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "link/LinkHooks.h"
#include "link/modCommun.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace bench {

namespace {

double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

} // namespace

// At 9600 baud one byte takes 1'000'000'000 * 11 / 9600 = 1'145'833 ns, after integer division; a
// zero rate would divide by zero, which Session rejects first.
LinePort::LinePort(platform::SerialPortLike& port, int baud)
    : port_(port), byteTime_(std::chrono::nanoseconds(1'000'000'000LL * kBitsPerByte / baud)) {}

int LinePort::outBufferCount() {
    const auto left = lineFree_ - SteadyClock::now();
    // The time still left on the line is turned into bytes, plus one so that a byte only partly
    // sent still counts; with 2.5 byte times left this gives 3.
    const int onLine = left > SteadyClock::duration::zero() ? static_cast<int>(left / byteTime_) + 1 : 0;
    return port_.outBufferCount() + onLine;
}

void LinePort::output(const QByteArray& bytes) {
    port_.output(bytes);
    // On an idle line the bytes start now; otherwise they queue behind what is still being sent,
    // so 10 bytes at 9600 push lineFree_ about 11.5 ms further.
    lineFree_ = std::max(lineFree_, SteadyClock::now()) + byteTime_ * bytes.size();
}

Session::Session(int argc, char** argv, const char* name) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--baud") == 0 && i + 1 < argc) {
            baud = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--baud RATE]   (default 9600)\n", name);
            exitCode_ = 2;
            return;
        }
    }
    // atoi gives 0 for text that is not a number, so such a rate ends here too.
    if (baud <= 0) {
        std::fprintf(stderr, "%s: the rate must be positive\n", name);
        exitCode_ = 2;
        return;
    }
    std::string error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "%s: the simulated radio did not start: %s\n", name, error.c_str());
        exitCode_ = 1;
        return;
    }
    // The radio answers at the same rate, so both directions take line time.
    sim.setLinePacing(baud, kBitsPerByte);

    gstrSetFile = folder_.filePath(QStringLiteral("torvash.def"));
    QFile settings(gstrSetFile);
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write(
            QStringLiteral("[PortMap]\r\n1=%1\r\n").arg(QString::fromStdString(sim.path())).toUtf8()) < 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", name, qPrintable(gstrSetFile));
        exitCode_ = 1;
        return;
    }
    settings.close();
    gintComPort = 1;
    line_ = std::make_unique<LinePort>(device_, baud);
    // The session starts counted, as use(Way::Counted) would set it.
    modCommun::setComCommun(line_.get());
    gintLanguage = 3;
    modSoftFace::InitSoftFace();
    memimg::setLimits();
    modCommun::InitComTbl();
}

void Session::use(Way way) {
    if (way == Way::Counted)
        modCommun::setComCommun(line_.get());
    else
        modCommun::setComCommun(&device_);
}

const char* Session::name(Way way) {
    return way == Way::Counted ? "counted" : "empty";
}

void Session::printWays() {
    std::printf(
        "counted: the port counts its output as waiting until the line has sent it (a UART)\n"
        "empty:   the port reports its output gone at once (a pseudo-terminal, a buffering adapter)\n\n");
}

Session::~Session() {
    // The link's pointer is cleared before line_ and device_ are destroyed with the members.
    modCommun::setComCommun(nullptr);
    sim.stop();
}

Figures measure(radiosim::RadioSim& sim, int baud, const std::function<bool()>& run) {
    sim.clearLog();
    Figures f;
    const double thread0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double process0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const auto wall0 = std::chrono::steady_clock::now();
    f.ok = run();
    f.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    f.threadCpuSeconds = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
    // Process time also counts other threads of the process, which thread time leaves out.
    f.processCpuSeconds = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
    for (const auto& frame : sim.log())
        f.bytes += static_cast<long>(frame.bytes.size());
    // 1000 logged bytes at 9600 baud give 1000 * 11 / 9600 = 1.146 s on the wire.
    f.wireSeconds = static_cast<double>(f.bytes) * kBitsPerByte / baud;
    return f;
}

void printHeader() {
    std::printf("%-23s %8s %11s %11s %7s %22s %22s\n", "transfer", "bytes", "wire time", "wall time", "ratio",
                "CPU, program thread", "CPU, whole process");
}

void print(const char* name, const Figures& f) {
    std::printf("%-23s %8ld %9.2f s %9.2f s %7.3f %9.2f s (%4.1f %%) %9.2f s (%4.1f %%)  %s\n", name, f.bytes,
                f.wireSeconds, f.wallSeconds, f.ratio(), f.threadCpuSeconds,
                100.0 * f.threadCpuSeconds / f.wallSeconds, f.processCpuSeconds,
                100.0 * f.processCpuSeconds / f.wallSeconds, f.ok ? "ok" : "FAILED");
}

} // namespace bench
