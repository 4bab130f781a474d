// firmware_bench: a write of the communication window with automatic update to a radio whose firmware is
// older than the catalogue's, so that the firmware pages 7 to 49 go out before the channel pages, against
// the simulated radio paced as a serial line at 9600 baud 8N2. The catalogue carries stand-in firmware of
// the real image's shape. For each way the port may report the bytes it was given, it prints the figures of
// transfer_bench; then whether every write took at most 1.03 times its wire time.
//
// The bytes on the wire, both ways (54,392): the probe's hello; the identify script (wake, reads of external
// RAM 0x02F6 and 0x0388); the model-flag read (wake, a read of 0x00F1); the page write (wake, pages 7 to 49
// and the nine data pages at 1,034 bytes each with an 8-byte reply, the finish of 14 bytes). The radio
// follows the data of every memory read with a 2-byte sum: 23, 19 and 14 bytes for the three read replies.

#include "BenchLine.h"

#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "factory/modFlashSoft.h"
#include "link/AdjModeSequences.h"
#include "link/modCommun.h"
#include "shell/StartupHooks.h"
#include "support/StandInFirmware.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace {

constexpr double kBound = 1.03;

// The stand-in firmware as versions 10 and 11 of model 102.
std::vector<modFlashSoft::CarriedVersion> standInVersions() {
    standin::Options v11;
    v11.stamp = {0x11, 0x41, 0x07, 0x20, 0x66};
    v11.seed = 2;
    return {{102, QStringLiteral("J5"), 10, standin::FirmwareLines()},
            {102, QStringLiteral("J5"), 11, standin::FirmwareLines(v11)}};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    startup::InstallHooks();
    bench::Session session(argc, argv, "firmware_bench");
    if (!session.ready())
        return session.exitCode();
    radiosim::RadioSim& sim = session.sim;

    modFlashSoft::setCarried(standInVersions());
    modFlashSoft::InitSoftModel();
    const radiosim::Bytes olderStamp = {0x10, 0x36, 0x06, 0x68, 0x66};
    const radiosim::Bytes newStamp = {0x11, 0x41, 0x07, 0x20, 0x66};
    sim.writeExtRam(radiosim::kStampAddr + 9, {102});
    gblnChDatMode = true;
    gblnAutoUpdate = true;

    std::printf("A firmware write against the simulated radio paced at %d baud, %d bits a byte\n",
                session.baud, bench::kBitsPerByte);
    bench::Session::printWays();
    bench::printHeader();
    bool allOk = true;
    bool allWithin = true;
    for (const auto way : bench::Session::kWays) {
        session.use(way);
        sim.writeExtRam(radiosim::kStampAddr, olderStamp);
        for (int a = 0xC800; a < 0xF000; ++a)
            gbytFlashDat[a] = static_cast<uint8_t>(a * 7 + (way == bench::Session::Way::Counted ? 0 : 1));
        const bench::Figures write = bench::measure(sim, session.baud, [&] {
            return frmAdjModeLink::cmdWrite_Click() && !gblnComErr && sim.pagesWritten().size() == 52 &&
                   sim.extRam(radiosim::kStampAddr, 5) == newStamp &&
                   sim.flash(0xC800, 0x2000) ==
                       radiosim::Bytes(gbytFlashDat.begin() + 0xC800, gbytFlashDat.begin() + 0xE800);
        });
        bench::print((std::string("firmware write, ") + bench::Session::name(way)).c_str(), write);
        if (!write.ok) {
            std::fprintf(stderr, "\nWhat the simulated radio saw last:\n%s", sim.describeLog().c_str());
            allOk = false;
        }
        allWithin = allWithin && write.ok && write.ratio() <= kBound;
    }
    if (!allOk)
        return 1;
    std::printf("\n%s (at most %.2f times the wire time)\n",
                allWithin ? "within the bound" : "ABOVE THE BOUND", kBound);
    return allWithin ? 0 : 3;
}
