/*
 * Turns five input bytes into a link case and back, with the op wrapped modulo OpCount so every
 * input names a real op. prepareLink puts the link's globals, the images and the scrambler into
 * one fixed state. runLinkCase then sets the page selection or RAM range from the parameters and
 * calls the matching link operation. prepareLink is meant to run before each case, so that a case
 * started from the same bytes meets the same state.
 */
#include "LinkCase.h"

#include "FuzzSupport.h"

#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modSoftFace.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

namespace fuzz {

namespace {

class SilentDialogs final : public Dialogs::Provider {
public:
    int messageBox(const QString&, int style, const QString&) override {
        // Each box is answered as if dismissed for its style, so no run ever waits for a person.
        return Dialogs::dismissAnswer(style);
    }
    // An empty name means no file was chosen.
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

// List positions of a RAM range; a few of them lie past the memory or make too long a frame.
RamRange rangeOf(uint8_t first, uint8_t length, int positions) {
    // first scales from 0–255 onto 0 to positions−1, and the range covers length·8 further
    // positions. For example, first 128 with 256 positions gives start 128; length 20 then gives
    // last 288, which lies past the end.
    const int start = first * positions / 256;
    return {start, start + length * 8};
}

} // namespace

LinkCase LinkCase::from(const uint8_t* bytes) {
    LinkCase c;
    // The modulo means any byte names an op from ReadFlash to WriteFlash; OpCount itself never
    // comes out.
    c.op = static_cast<Op>(bytes[0] % OpCount);
    c.a = bytes[1];
    c.b = bytes[2];
    c.c = bytes[3];
    c.d = bytes[4];
    return c;
}

QByteArray LinkCase::bytes() const {
    const char raw[kLinkCaseBytes] = {static_cast<char>(op), static_cast<char>(a), static_cast<char>(b),
                                      static_cast<char>(c), static_cast<char>(d)};
    return QByteArray(raw, kLinkCaseBytes);
}

void prepareLink() {
    static SilentDialogs dialogs;
    Dialogs::setProvider(&dialogs);
    gintLanguage = 3;
    modSoftFace::InitSoftFace();
    // Every busy and error flag is cleared, so each run starts on a free link.
    gblnComErr = gblnComBusy = gblnComOpenErr = gblnComProbe = false;
    gblnStopCom = gblnChDatMode = gblnModelFallback = false;
    gintComTry = gintComStep = gintComPercent = 0;
    gbytRxBuf.fill(0);
    gLinkControls = {};
    gblnFlashPageSel.reset();
    memimg::setLimits();
    // The same scrambler keys on every run, so that recorded replies to a write fit again.
    platform::rng().seed(1);
    // Fixed seeds give the three images the same noise on every run.
    fuzz::scramble(gbytFlashDat.data(), gbytFlashDat.size(), 0x5eed);
    fuzz::scramble(gbytInRamDat.data(), gbytInRamDat.size(), 0x1234);
    fuzz::scramble(gbytExtRamDat.data(), gbytExtRamDat.size(), 0x4321);
    modCommun::InitComTbl();
}

bool runLinkCase(const LinkCase& c) {
    switch (c.op) {
    case LinkCase::ReadFlash:
        gblnFlashPageSel.set(c.a % kFlashPageCount);
        // A second page is added only when b is odd; it can be the same page as the first.
        if (c.b & 1)
            gblnFlashPageSel.set(c.c % kFlashPageCount);
        return modCommun::ComReadFlash();
    case LinkCase::ReadInRam:
        // The length is capped below 32, and the positions are those of internal RAM past
        // memimg::kInRamFirAddr.
        gLinkControls.rdInRam = rangeOf(c.a, c.b % 32, kInRamSize - memimg::kInRamFirAddr);
        return modCommun::ComReadInRam();
    case LinkCase::ReadExtRam:
        gLinkControls.rdExtRam = rangeOf(c.a, c.b, kExtRamSize);
        return modCommun::ComReadExtRam();
    case LinkCase::Connect:
        gblnChDatMode = (c.a & 1) != 0;
        return modCommun::ComConnect();
    case LinkCase::WriteFlash:
        gblnFlashPageSel.set(c.a % kFlashPageCount);
        return modCommun::ComWriteFlash();
    // from() never yields OpCount; it ends in the false return, just like a link that refused.
    case LinkCase::OpCount:
        break;
    }
    return false;
}

} // namespace fuzz
