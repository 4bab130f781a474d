// The RAM transfers: one range of the internal or external RAM image in one memory frame after a wake
// exchange, with up to 25 attempts.

#include "common/MemoryImages.h"
#include "link/LinkLock.h"
#include "link/LinkRun.h"
#include "link/LinkTexts.h"
#include "link/modCommun.h"

#include "common/SoftFaceIndex.h"
#include "common/modSoftFace.h"

#include <span>

namespace modCommun {

using namespace protocol;

namespace {

// A write frame carries 13 bytes besides its data and a read expects 11 tokens besides its captures; one
// group of the engine holds at most 1501 of either.
constexpr int kWriteMost = kGroupMax - 13;
// These work out to at most 1488 bytes in one write and at most 1490 in one read.
constexpr int kReadMost = kGroupMax - 11;

// Describes one of the four RAM transfers. The member pointers choose which range, which button
// and which colour flag of LinkControls the shared code reads and sets.
struct RamTransfer {
    bool read;
    uint8_t type;
    LinkGrid grid;
    uint8_t* image;
    int imageSize;
    // List positions are offsets from this address: for the internal RAM it is kInRamFirAddr, for
    // the external RAM it is 0.
    int firstAddress; // address of list position 0
    int lastAddress;  // last address the lists offer
    RamRange LinkControls::*range;
    bool LinkControls::*button;
    bool LinkControls::*colour;
};

RamTransfer inRam(bool read) {
    return {read,
            kMemInRam,
            gridInRam,
            gbytInRamDat.data(),
            kInRamSize,
            memimg::kInRamFirAddr,
            memimg::kInRamLastAddr,
            read ? &LinkControls::rdInRam : &LinkControls::wrInRam,
            read ? &LinkControls::rdInRamEnabled : &LinkControls::wrInRamEnabled,
            &LinkControls::gridInRamColor};
}

RamTransfer extRam(bool read) {
    return {read,
            kMemExtRam,
            gridExtRam,
            gbytExtRamDat.data(),
            kExtRamSize,
            0,
            memimg::kExtRamLastAddr,
            read ? &LinkControls::rdExtRam : &LinkControls::wrExtRam,
            read ? &LinkControls::rdExtRamEnabled : &LinkControls::wrExtRamEnabled,
            &LinkControls::gridExtRamColor};
}

// The addresses of the chosen range, or the reason it cannot be sent.
QString checkRange(const RamTransfer& t, int& first, int& last) {
    // A negative list position on either end means no range was chosen. On success, first and last
    // become addresses: with firstAddress 0 and positions 16 to 31, the range is 16 to 31, 16
    // bytes long. An empty result means the range is accepted.
    const RamRange chosen = gLinkControls.*t.range;
    if (chosen.first < 0 || chosen.last < 0)
        return linktext::ramRangeNotChosen();
    first = t.firstAddress + chosen.first;
    last = t.firstAddress + chosen.last;
    if (first > last)
        return linktext::ramRangeBackwards();
    // The range must stay inside both the list's address span and the image buffer.
    if (last > t.lastAddress || last >= t.imageSize)
        return linktext::ramRangeOutside(first, last);
    const int length = last - first + 1;
    const int most = t.read ? kReadMost : kWriteMost;
    if (length > most)
        return linktext::ramRangeTooLong(length, most);
    return {};
}

bool ramTransfer(const RamTransfer& t) {
    LinkLock lock;
    if (!lock.acquired())
        return false;
    int first = 0;
    int last = 0;
    // A refused range counts as a failed transfer: gblnComErr is set and the reason shown, but
    // true is still returned and the port is never opened.
    if (const QString refused = checkRange(t, first, last); !refused.isEmpty()) {
        gblnComErr = true;
        ShowComStatus(refused);
        return true;
    }
    const int length = last - first + 1;
    if (!OpenComForRun())
        return true;
    const auto setButton = [&t](bool enabled) {
        changeControls([&t, enabled](LinkControls& c) { c.*t.button = enabled; });
    };
    // The guard's callback re-enables the button; guard.done is set only at the normal end.
    RunGuard guard([&t](LinkControls& c) { c.*t.button = true; });
    gintComTry = 0;
    changeControls([](LinkControls& c) { c.rawStopVisible = false; });
    setButton(false);
    SetGridColor(2, t.grid, 0, 0);
    gblnComBusy = true;
    const int startText = t.read ? softface::kTryToRead : softface::kTryToWrite;
    const int progressText = t.read ? softface::kReading : softface::kWriting;
    ShowComStatus(gstrSoftFace[startText]);

    const auto address = static_cast<uint16_t>(first);
    // The frame is built once, before the loop, so every attempt sends the same frame. A write
    // therefore sends the image as it was when the transfer began.
    const QString frame =
        t.read ? ReadMemFrame(t.type, address, static_cast<uint16_t>(length), length)
               : WriteMemFrame(t.type, address, std::span<const uint8_t>(t.image + first, length));
    for (;;) {
        gintComStep = 0;
        // Each attempt starts again from the wake exchange. Progress shows 50 after the wake and
        // 100 after the frame.
        if (RunExchange(WakeScript(kModeWrite) + QStringLiteral("EN"))) {
            ShowComStatus(PercentText(progressText, 50));
            gintComStep = 1;
            if (RunExchange(frame + QStringLiteral("EN"))) {
                ShowComStatus(PercentText(progressText, 100));
                if (t.read) {
                    // The captured bytes start at index 1 of the capture buffer and are copied to
                    // the same address in the image.
                    std::copy(gbytRxBuf.begin() + 1, gbytRxBuf.begin() + 1 + length, t.image + first);
                    emit notifier().gridShown(t.grid, first, last);
                }
                SetGridColor(gLinkControls.*t.colour ? 1 : 0, t.grid, first, length);
            }
        }
        if (!gblnComErr)
            break;
        // Failures are counted here. The stop box appears after 8, the retry count is shown after
        // 10, and the loop gives up once the count reaches kComTries.
        const int tries = ++gintComTry;
        if (tries > 8) {
            changeControls([](LinkControls& c) { c.rawStopVisible = true; });
            if (gLinkControls.rawStopTicked)
                break;
        }
        if (!comCommun().portOpen())
            break;
        if (tries > 10)
            ShowComStatus(gstrSoftFace[startText] + QLatin1Char(' ') + QString::number(tries));
        if (tries >= kComTries)
            break;
    }

    EndRun();
    const bool failed = gblnComErr;
    const int endText = t.read ? (failed ? softface::kReadFailed : softface::kReadSuccessful)
                               : (failed ? softface::kWriteFail : softface::kWriteSuccessful);
    ShowComStatus(gstrSoftFace[endText]);
    ShowPortReason();
    setButton(true);
    // The internal RAM grid takes its snapshot whatever the outcome, the external one only after success.
    if (t.read && (t.grid == gridInRam || !failed))
        emit notifier().gridSnapshot(t.grid);
    gblnComBusy = false;
    guard.done = true;
    return true;
}

} // namespace

// The four entry points differ only in which RAM they use and in which direction they transfer.
bool ComWriteInRam() {
    return ramTransfer(inRam(false));
}

bool ComReadInRam() {
    return ramTransfer(inRam(true));
}

bool ComWriteExtRam() {
    return ramTransfer(extRam(false));
}

bool ComReadExtRam() {
    return ramTransfer(extRam(true));
}

} // namespace modCommun
