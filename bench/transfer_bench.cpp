// transfer_bench: a channel read and a channel write of the communication window against the simulated
// radio, which paces every byte as a serial line at 9600 baud 8N2 would (11 bits a byte). For each it
// prints the bytes on the wire, the time the wire needs for them, the wall time taken, their ratio, and
// the CPU time of the program's thread and of the whole process (the simulated radio's thread included).
// The link waits for replies without spinning, so the CPU time should stay a small part of the wall time.
// Each transfer runs once for each way the port may report the bytes it was given.

#include "BenchLine.h"

#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "link/AdjModeSequences.h"
#include "link/modCommun.h"
#include "shell/StartupHooks.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    startup::InstallHooks();
    bench::Session session(argc, argv, "transfer_bench");
    if (!session.ready())
        return session.exitCode();
    radiosim::RadioSim& sim = session.sim;

    radiosim::Bytes radio(kFlashSize);
    for (int a = 0; a < kFlashSize; ++a)
        radio[static_cast<size_t>(a)] = static_cast<uint8_t>((a * 31 + a / 1024) & 0xFF);
    sim.writeFlash(0, radio);
    gblnChDatMode = true; // the communication window's page set: 50 to 57 and 59

    std::printf("Channel transfers against the simulated radio paced at %d baud, %d bits a byte\n",
                session.baud, bench::kBitsPerByte);
    bench::Session::printWays();
    bench::printHeader();

    bool allOk = true;
    for (const auto way : bench::Session::kWays) {
        session.use(way);
        const bool counted = way == bench::Session::Way::Counted;
        const std::string name = bench::Session::name(way);
        const bench::Figures read = bench::measure(sim, session.baud, [&] {
            gbytFlashDat.fill(0);
            const radiosim::Bytes held = sim.flash(0xC800, 0x2000);
            return frmAdjModeLink::cmdRead_Click() && !gblnComErr &&
                   std::equal(held.begin(), held.end(), gbytFlashDat.begin() + 0xC800);
        });
        bench::print(("channel read, " + name).c_str(), read);
        const bench::Figures write = bench::measure(sim, session.baud, [&] {
            for (int a = 0xC800; a < 0xF000; ++a)
                gbytFlashDat[a] = static_cast<uint8_t>(a * 7 + (counted ? 0 : 1));
            return frmAdjModeLink::cmdWrite_Click() && !gblnComErr &&
                   sim.flash(0xC800, 0x2000) ==
                       radiosim::Bytes(gbytFlashDat.begin() + 0xC800, gbytFlashDat.begin() + 0xE800);
        });
        bench::print(("channel write, " + name).c_str(), write);
        if (!read.ok || !write.ok) {
            std::fprintf(stderr, "\nWhat the simulated radio saw last:\n%s", sim.describeLog().c_str());
            allOk = false;
        }
    }
    return allOk ? 0 : 1;
}
