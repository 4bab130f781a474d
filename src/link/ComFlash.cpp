// The flash-page transfers: every selected page in one pass from a wake exchange, each page scrambled with
// a key index of its own, the whole pass again after any failure, up to 25 attempts.

#include "common/MemoryImages.h"
#include "link/FlashScrambler.h"
#include "link/LinkLock.h"
#include "link/LinkRun.h"
#include "link/LinkTexts.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"

#include "common/SoftFaceIndex.h"
#include "common/modSoftFace.h"
#include "platform/Random.h"
#include "platform/vb.h"

#include <vector>

namespace modCommun {

using namespace protocol;

namespace {

// Steps of a pass: the wake exchange, one per page, the finish.
constexpr int kStepWake = 0;
constexpr int kStepFinish = kFlashPageCount + 1;

bool programPage(int page) {
    return page >= 7 && page <= 49;
}

int percentOf(int done, int base) {
    return vb::CInt(done * 100.0 / base);
}

void paintPages(int first, int last, int32_t colour) {
    changeControls([=](LinkControls& c) {
        for (int p = first; p <= last; ++p)
            c.pageBoxColor[p] = colour;
    });
}

void paintPage(int page, int32_t colour) {
    paintPages(page, page, colour);
}

// The baud entry of the transfers (the production window's rate option may have changed it).
void restoreTransferBps() {
    SelectComBps(gintBpsIndex);
}

// After a failed attempt: counts it, shows the stop box past stopAfter failures and the retry text past
// textAfter. False when the transfer must end: attempts used up, the stop box ticked, the device gone.
bool anotherAttempt(int stopAfter, int textAfter, int retryText) {
    const int tries = ++gintComTry;
    if (tries > stopAfter) {
        changeControls([](LinkControls& c) { c.rawStopVisible = true; });
        if (gLinkControls.rawStopTicked)
            return false;
    }
    if (!comCommun().portOpen())
        return false;
    if (tries > textAfter)
        ShowComStatus(gstrSoftFace[retryText] + QLatin1Char(' ') + QString::number(tries));
    return tries < kComTries;
}

// Checks the sum of the page in the capture buffer and unscrambles it. False when the sum does not match.
bool takeReadPage(FlashPage& plain) {
    const auto scrambled = std::span<const uint8_t, kFlashPageSize>(gbytRxBuf.data() + 1, kFlashPageSize);
    const uint8_t key = gbytRxBuf[kFlashPageSize + 1];
    const uint16_t sum =
        static_cast<uint16_t>((gbytRxBuf[kFlashPageSize + 2] << 8) | gbytRxBuf[kFlashPageSize + 3]);
    if (FlashPageSum(scrambled, key) != sum)
        return false;
    plain = UnscrambleFlashPage(scrambled, key);
    return true;
}

} // namespace

bool ComWriteFlash() {
    LinkLock lock;
    if (!lock.acquired())
        return false;
    gintComPercent = 3;
    ShowComStatus(PercentText(softface::kWriting, gintComPercent));
    SetComBps(gstrBps);
    if (gblnComErr)
        restoreTransferBps();
    if (!OpenComForRun()) {
        restoreTransferBps();
        return true;
    }
    RunGuard guard([](LinkControls& c) { c.pageBoxesLocked = false; });
    gintComTry = 0;
    gintComPercent = 0;
    changeControls([](LinkControls& c) {
        c.rawStopVisible = false;
        c.readFlashBold = false;
        c.writeFlashEnabled = false;
    });
    gblnComBusy = true;
    SetGridColor(2, gridFlash, 0, 0);
    ShowComStatus(gstrSoftFace[softface::kTryToWrite]);

    const int32_t blue = vb::RGB(0, 0, 255);
    const int32_t red = vb::RGB(255, 0, 0);
    for (;;) {
        changeControls([](LinkControls& c) { c.pageBoxesLocked = true; });
        // Pages of the boot area are written when selected but do not count towards the progress.
        int base = 2;
        bool program = false;
        for (int p = 6; p < kFlashPageCount; ++p)
            if (gblnFlashPageSel[p]) {
                ++base;
                program = program || programPage(p);
            }
        paintPages(6, kFlashPageCount - 1, blue);
        int done = 0;
        for (int step = kStepWake; step <= kStepFinish; ++step) {
            gintComStep = static_cast<int16_t>(step);
            const int page = step - 1;
            QString script;
            if (step == kStepWake) {
                script = WakeScript(kModeWrite);
            } else if (step == kStepFinish) {
                script = FinishFrame(program);
            } else {
                if (!gblnFlashPageSel[page])
                    continue;
                paintPage(page, red);
                // A new key index for every page and every attempt.
                script = WriteFlashPageFrame(page, static_cast<uint8_t>(platform::randomInt(0, 255)));
            }
            if (!RunExchange(script + QStringLiteral("EN")))
                break;
            ++done;
            gintComPercent = static_cast<int16_t>(percentOf(done, base));
            ShowComStatus(PercentText(softface::kWriting, gintComPercent));
            if (step >= 5 && step < kStepFinish && gLinkControls.softShowGrid)
                SetGridColor(gLinkControls.gridFlashColor ? 1 : 0, gridFlash, memimg::pageStart(page),
                             kFlashPageSize);
        }
        if (!gblnComErr)
            break;
        if (!anotherAttempt(2, 10, softface::kTryToWrite))
            break;
    }

    EndRun();
    const bool failed = gblnComErr;
    ShowComStatus(gstrSoftFace[failed ? softface::kWriteFail : softface::kWriteSuccessful]);
    ShowPortReason();
    changeControls([](LinkControls& c) {
        c.writeFlashEnabled = true;
        c.pageBoxesLocked = false;
    });
    emit notifier().flashTransferEnded(true, failed);
    gblnComBusy = false;
    restoreTransferBps();
    guard.done = true;
    return true;
}

bool ComReadFlash() {
    LinkLock lock;
    if (!lock.acquired())
        return false;
    if (!OpenComForRun())
        return true;
    RunGuard guard([](LinkControls& c) { c.readFlashEnabled = true; });
    gintComTry = 0;
    gintComPercent = 0;
    changeControls([](LinkControls& c) {
        c.rawStopVisible = false;
        c.readFlashEnabled = false;
    });
    SetGridColor(2, gridFlash, 0, 0);
    gblnComBusy = true;
    ShowComStatus(gstrSoftFace[softface::kTryToRead]);

    const int32_t yellow = vb::RGB(255, 255, 0);
    const int32_t magenta = vb::RGB(255, 0, 255);
    // The pages of a pass wait here until the whole pass has succeeded: a read that fails in the end must
    // not leave the image half old, half new.
    std::vector<std::pair<int, FlashPage>> staged;
    staged.reserve(kFlashPageCount);
    for (;;) {
        staged.clear();
        paintPages(0, kFlashPageCount - 1, yellow);
        const int base = 1 + static_cast<int>(gblnFlashPageSel.count());
        int done = 0;
        for (int step = kStepWake; step <= kFlashPageCount; ++step) {
            gintComStep = static_cast<int16_t>(step);
            const int page = step - 1;
            if (step == kStepWake) {
                if (!RunExchange(WakeScript(kModeFlashRead) + QStringLiteral("EN")))
                    break;
            } else {
                if (!gblnFlashPageSel[page])
                    continue;
                paintPage(page, magenta);
                if (!RunExchange(ReadFlashPageFrame(page) + QStringLiteral("EN")))
                    break;
                FlashPage plain;
                if (!takeReadPage(plain)) {
                    gblnComErr = true;
                    break;
                }
                staged.emplace_back(page, plain);
            }
            ++done;
            gintComPercent = static_cast<int16_t>(percentOf(done, base));
            ShowComStatus(PercentText(softface::kReading, gintComPercent));
            if (step != kStepWake)
                SetGridColor(gLinkControls.gridFlashColor ? 1 : 0, gridFlash, memimg::pageStart(page),
                             kFlashPageSize);
        }
        if (!gblnComErr)
            break;
        if (!anotherAttempt(8, 5, softface::kTryToRead))
            break;
    }
    if (!gblnComErr) {
        for (const auto& [page, plain] : staged) {
            std::copy(plain.begin(), plain.end(), gbytFlashDat.begin() + memimg::pageStart(page));
            if (gLinkControls.softShowGrid)
                emit notifier().gridShown(gridFlash, memimg::pageStart(page),
                                          memimg::pageStart(page) + kFlashPageSize - 1);
        }
    }

    EndRun();
    const bool failed = gblnComErr;
    ShowComStatus(gstrSoftFace[failed ? softface::kReadFailed : softface::kReadSuccessful]);
    ShowPortReason();
    changeControls([](LinkControls& c) { c.readFlashEnabled = true; });
    emit notifier().flashTransferEnded(false, failed);
    gblnComBusy = false;
    guard.done = true;
    return true;
}

void SetGridColor(int mode, int grid, int32_t first, int32_t count) {
    if ((mode != 1 && mode != 2) || grid < gridFlash || grid > gridExtRam)
        return;
    emit notifier().gridColored(mode, grid, first, count);
}

} // namespace modCommun
