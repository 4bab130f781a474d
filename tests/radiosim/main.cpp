// radiosim: a simulated radio on a pseudo-terminal, for trying the program by hand. It prints the device
// path, logs every frame, and serves until it is interrupted.

#include "radiosim/RadioSim.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int) {
    stopRequested = 1;
}

void usage() {
    std::fprintf(
        stderr,
        "usage: radiosim [--help] [--quiet] [--foreign-tag] [--stamp-byte2 HH] [--model-flag HH]\n"
        "                [--pace RATE|line] [--fault KIND[:COMMAND[:TIMES]]]...\n"
        "  --pace: carry the bytes both ways at the pace of a serial line, RATE baud with 11 bits a\n"
        "          byte, or 'line' for the rate and character size the program sets on the terminal\n"
        "  KIND: silence late truncated wrong-ack wrong-echo wrong-sum extra disconnect corrupt-data\n"
        "  COMMAND: 0 to 9 (hello 0, mode select 1, read memory 5, special 7, write page 8,\n"
        "           read page 9); default any\n"
        "  TIMES: frames hit; default 1, -1 for every one\n");
}

bool parseFault(const std::string& text, radiosim::Fault& fault) {
    static const std::map<std::string, radiosim::FaultKind> kinds = {
        {"silence", radiosim::FaultKind::Silence},          {"late", radiosim::FaultKind::Late},
        {"truncated", radiosim::FaultKind::Truncated},      {"wrong-ack", radiosim::FaultKind::WrongAck},
        {"wrong-echo", radiosim::FaultKind::WrongEcho},     {"wrong-sum", radiosim::FaultKind::WrongSum},
        {"extra", radiosim::FaultKind::ExtraBytes},         {"disconnect", radiosim::FaultKind::Disconnect},
        {"corrupt-data", radiosim::FaultKind::CorruptData},
    };
    const size_t c1 = text.find(':');
    const auto kind = kinds.find(text.substr(0, c1));
    if (kind == kinds.end())
        return false;
    fault.kind = kind->second;
    if (c1 != std::string::npos) {
        const size_t c2 = text.find(':', c1 + 1);
        fault.command = std::atoi(text.substr(c1 + 1, c2 - c1 - 1).c_str());
        if (c2 != std::string::npos)
            fault.times = std::atoi(text.substr(c2 + 1).c_str());
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    radiosim::RadioSim sim;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--foreign-tag") {
            sim.setModelTag({0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
        } else if (arg == "--stamp-byte2" && hasValue) {
            sim.setStampByte2(static_cast<uint8_t>(std::strtoul(argv[++i], nullptr, 16)));
        } else if (arg == "--model-flag" && hasValue) {
            sim.setModelFlag(static_cast<uint8_t>(std::strtoul(argv[++i], nullptr, 16)));
        } else if (arg == "--pace" && hasValue) {
            const std::string pace = argv[++i];
            const int rate = pace == "line" ? radiosim::RadioSim::kTerminalRate : std::atoi(pace.c_str());
            if (rate == 0) {
                usage();
                return 2;
            }
            sim.setLinePacing(rate);
        } else if (arg == "--fault" && hasValue) {
            radiosim::Fault fault;
            if (!parseFault(argv[++i], fault)) {
                usage();
                return 2;
            }
            sim.addFault(fault);
        } else {
            usage();
            return 2;
        }
    }
    if (!quiet)
        sim.setFrameListener([](const radiosim::LoggedFrame& f) {
            std::string line = f.direction == radiosim::LoggedFrame::FromProgram ? "-> " : "<- ";
            char buf[4];
            for (size_t i = 0; i < f.bytes.size() && i < 40; ++i) {
                std::snprintf(buf, sizeof buf, "%02X", f.bytes[i]);
                line += buf;
            }
            if (f.bytes.size() > 40)
                line += "...(" + std::to_string(f.bytes.size()) + " bytes)";
            std::printf("%s  %s%s\n", line.c_str(), f.note.c_str(),
                        f.line.empty() ? "" : ("  [" + f.line + "]").c_str());
            std::fflush(stdout);
        });
    std::string error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "radiosim: %s\n", error.c_str());
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("radiosim: serving on %s\n"
                "Point the program at it in torvash.def, e.g. for port 1:\n  [PortMap]\n  1=%s\n"
                "Stop with Ctrl+C.\n",
                sim.path().c_str(), sim.path().c_str());
    std::fflush(stdout);
    size_t reported = 0;
    while (!stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto violations = sim.violations();
        for (; reported < violations.size(); ++reported)
            std::printf("VIOLATION: %s\n", violations[reported].c_str());
        std::fflush(stdout);
    }
    sim.stop();
    return 0;
}
