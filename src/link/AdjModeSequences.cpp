#include "link/AdjModeSequences.h"

#include "common/MemoryImages.h"
#include "link/FirmwareCatalog.h"
#include "link/FirmwareCheck.h"
#include "link/LinkLock.h"
#include "link/LinkNotifier.h"
#include "link/LinkTexts.h"
#include "link/RawWindowButtons.h"
#include "link/modCommun.h"

#include "platform/vb.h"

#include <algorithm>
#include <bitset>

namespace frmAdjModeLink {

using namespace modCommun;

namespace {

// The band limits and their second place, which the radio reads back.
constexpr int kBandLimits = 0xE700;
constexpr int kBandLimitsCopy = 0xE960;
constexpr int kBandLimitsLength = 16;

// Image ranges kept across a firmware decision: channels and user data, radio settings (always put back),
// and the adjust data (put back when no firmware was loaded, or when the image says the adjust data are
// its own).
struct Range {
    int first;
    int last;
};
constexpr Range kChannelData = {0xC800, 0xE7FF};
constexpr Range kSettings = {0xEC00, 0xEFFF};
constexpr Range kAdjustData = {0xE800, 0xEBFF};
constexpr Range kAdjustTables = {0xF800, 0xFBFF};
constexpr int kAdjustMark = 0xE907;
constexpr uint8_t kAdjustMarkOwn = 0x21;

const QString kZeroStamp = QStringLiteral("0000000000");

void putBack(const FlashImage& saved, Range r) {
    std::copy(saved.begin() + r.first, saved.begin() + r.last + 1, gbytFlashDat.begin() + r.first);
}

void selectPages(bool firmware) {
    gblnFlashPageSel.reset();
    for (int p = 50; p <= 57; ++p)
        gblnFlashPageSel.set(p);
    gblnFlashPageSel.set(59);
    if (!gblnChDatMode) {
        gblnFlashPageSel.set(58);
        gblnFlashPageSel.set(62);
    }
    if (firmware)
        for (int p = 7; p <= 49; ++p)
            gblnFlashPageSel.set(p);
    emit notifier().controlsChanged();
}

// Ends a write that cannot go as decided: nothing sent, the image as it was after the band-limit copy.
void refuse(const QString& why, const FlashImage& saved) {
    gbytFlashDat = saved;
    gblnComErr = true;
    ShowComStatus(why);
}

enum class Decision {
    NoFirmware,  // the data pages only
    Firmware,    // pages 7 to 49 as well; the image holds the catalogue's firmware
    Refused,     // nothing is sent; the status line says why
    LinkRefused, // another run holds the link
};

Decision decideFirmware(const FlashImage& saved) {
    const int model = gbytRxBuf[protocol::kReplyModelCode];
    if (model < firmware::kModelFirst || model > firmware::kModelLast) {
        refuse(linktext::modelNotInCatalogue(model), saved);
        return Decision::Refused;
    }
    const QString catalogStamp = firmware::NewestStamp(model);
    // The stamp and the model code come before the model flag read, which captures over them.
    QString radioStamp =
        RadioStampText({gbytRxBuf[1], gbytRxBuf[2], gbytRxBuf[3], gbytRxBuf[4], gbytRxBuf[5]});
    if (!ComReadModelFlag())
        return Decision::LinkRefused;
    if (gblnComErr)
        return Decision::Refused; // the link has said why
    if (gblnModelFallback)
        radioStamp = kZeroStamp;

    const bool older = radioStamp != catalogStamp && StampValue(radioStamp) < StampValue(catalogStamp);
    // Reading the firmware window's box loads the window when it is not loaded yet.
    firmware::FirmwareWindow* window = firmware::window();
    const bool chosen = window && window->writeChosenVersion();
    if (!older && !chosen)
        return Decision::NoFirmware;
    if (window)
        window->chooseNewest(model);

    // What the window chose is loaded again from the catalogue, just before it is sent: the window's own
    // load leaves the data area alone, and the image must hold exactly the catalogue's lines.
    const firmware::LoadOutcome loaded = firmware::LoadNewestVersion(model);
    switch (loaded.problem) {
    case firmware::LoadOutcome::None:
        break;
    case firmware::LoadOutcome::NoVersion:
    case firmware::LoadOutcome::NoLines:
        refuse(linktext::noFirmwareLines(model, loaded.version), saved);
        return Decision::Refused;
    case firmware::LoadOutcome::NotSendable:
        refuse(linktext::firmwareNotSendable(model, loaded.version, loaded.why), saved);
        return Decision::Refused;
    }
    // What goes to the radio must be the firmware the catalogue names: the load checked that the lines are
    // of this model and version, and the stamp the catalogue compared the radio with must be theirs.
    const QString sent = firmware::ImageStamp();
    const QString expected = firmware::catalog().softSign(model, firmware::NewestVersionRow(model));
    if (sent != expected) {
        refuse(linktext::firmwareStampDiffers(model, expected, sent), saved);
        return Decision::Refused;
    }
    return Decision::Firmware;
}

} // namespace

QString RadioStampText(const std::array<uint8_t, 5>& bytes) {
    if (!firmware::RadioStampValid(bytes))
        return kZeroStamp;
    QString text;
    for (uint8_t b : bytes)
        text += ByteToHex(b);
    return text;
}

uint32_t StampValue(const QString& stamp) {
    uint32_t value = 0;
    for (const QChar c : stamp.left(6)) {
        const int digit = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        if (digit < 0)
            break;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value;
}

bool cmdRead_Click() {
    LinkLock lock;
    if (!lock.acquired() || !ComConnect())
        return false;
    if (gblnComErr)
        return true;
    selectPages(false);
    const std::bitset<kFlashPageCount> pages = gblnFlashPageSel;
    const FlashImage before = gbytFlashDat;
    if (!frmMainLink::cmdReadFlash_Click())
        return false;
    if (gblnComErr)
        return true;
    ComProcSeq(gstrTxHeadTbl[protocol::cmdHello] + gstrRxAckTbl[protocol::cmdHello] +
               gstrComScriptTbl[protocol::kScriptClosing] + QStringLiteral("EN"));
    // The read counts as failed when the radio did not take the closing frame, and a failed read is not
    // shown: the pages it brought would stand in the image behind a display of the old ones, and the next
    // save or write would mix the two. So they go back.
    if (gblnComErr)
        for (int p = 0; p < kFlashPageCount; ++p)
            if (pages[p]) {
                putBack(before, {memimg::pageStart(p), memimg::pageStart(p) + kFlashPageSize - 1});
                if (gLinkControls.softShowGrid)
                    emit notifier().gridShown(gridFlash, memimg::pageStart(p),
                                              memimg::pageStart(p) + kFlashPageSize - 1);
            }
    return true;
}

bool cmdWrite_Click() {
    LinkLock lock;
    if (!lock.acquired())
        return false;
    std::copy_n(gbytFlashDat.begin() + kBandLimits, kBandLimitsLength,
                gbytFlashDat.begin() + kBandLimitsCopy);
    if (!ComConnect())
        return false;
    if (gblnComErr)
        return true;

    const FlashImage saved = gbytFlashDat;
    const Decision decision = gblnAutoUpdate ? decideFirmware(saved) : Decision::NoFirmware;
    if (decision == Decision::LinkRefused)
        return false;
    if (decision == Decision::Refused)
        return true;
    const bool update = decision == Decision::Firmware;
    putBack(saved, kChannelData);
    putBack(saved, kSettings);
    // Firmware that was loaded brought adjust data of its own; they stay unless the image marks the saved
    // ones as the radio's. Without firmware nothing may change them.
    if (!update || gbytFlashDat[kAdjustMark] >= kAdjustMarkOwn) {
        putBack(saved, kAdjustData);
        putBack(saved, kAdjustTables);
    }
    selectPages(update);
    return frmMainLink::cmdWriteFlash_Click();
}

} // namespace frmAdjModeLink
