// Connect: the hello probe, the identify script and the model check.

#include "link/LinkHooks.h"
#include "link/LinkLock.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"

#include "common/SoftFaceIndex.h"
#include "common/mdimoduMain.h"
#include "common/modSoftFace.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace modCommun {

using namespace protocol;

bool ComProbe() {
    LinkLock lock;
    if (!lock.acquired())
        return false;
    const QString script = gstrTxHeadTbl[cmdHello] + gstrRxAckTbl[cmdHello] + QStringLiteral("EN");
    // Sets gblnComProbe for the probe runs and clears it on every way out, so RxComDat uses the
    // probe budget only here.
    struct ProbeFlag {
        ProbeFlag() { gblnComProbe = true; }
        ~ProbeFlag() { gblnComProbe = false; }
    } probing;
    SelectComBps(kProbeBpsIndex);
    // Each run clears gblnComErr first. The loop ends on the first answered run, on a stop request
    // (counted as an error), on a cancelled port dialog, or after kProbeRuns failures.
    for (int run = 0; run < kProbeRuns; ++run) {
        if (gblnStopCom) {
            gblnComErr = true;
            break;
        }
        gblnComErr = false;
        ComProcSeq(script);
        if (!gblnComErr)
            break;
        // The user closed the port dialog without choosing a port: do not show it again for every run.
        if (gblnComOpenErr && portDialogCancelled())
            break;
    }
    // True only means the lock was taken; the outcome of the probe is in gblnComErr.
    return true;
}

bool ComConnect() {
    LinkLock lock;
    if (!lock.acquired())
        return false;
    InitComTbl();
    ComProbe();
    if (gblnComErr)
        return true;
    ComProcSeq(gstrComScriptTbl[kScriptIdentify]);
    if (gblnComErr)
        return true;
    // The model flag is read only when the tag check fails and the stamp byte is above
    // kStampByte2Accept; a set flag lets the radio through.
    if (!ChkModelTag() && gbytRxBuf[kReplyStampByte2] > kStampByte2Accept) {
        ComReadModelFlag();
        if (!gblnModelFallback) {
            emit notifier().communStatus(gstrSoftFace[softface::kCantSupportRadio], gintComPercent);
            {
                EventScope events;
                Dialogs::MsgBox(gstrSoftFace[softface::kCantSupportRadio], Dialogs::vbExclamation,
                                gstrSoftFace[softface::kNotice]);
            }
            gblnComErr = true;
        }
    }
    return true;
}

bool ChkModelTag() {
    // Outside channel-data mode every reply passes the tag check.
    if (!gblnChDatMode)
        return true;
    return std::equal(kModelTag.begin(), kModelTag.end(), gbytRxBuf.begin() + kReplyTagFirst);
}

bool ComReadModelFlag() {
    LinkLock lock;
    if (!lock.acquired())
        return false;
    gblnModelFallback = false;
    // Reads one byte of external RAM at the model flag address, captured into gbytRxBuf[1].
    ComReadMem(ByteToHex(kMemExtRam), ByteToHex(kModelFlagAddr >> 8) + ByteToHex(kModelFlagAddr & 0xFF),
               QStringLiteral("0001"), 1);
    if (!gblnComErr && gbytRxBuf[1] == kModelFlagAccept)
        gblnModelFallback = true;
    return true;
}

bool ComReadMem(const QString& type, const QString& address, const QString& length, int captures) {
    return ComProcSeq(WakeScript(kModeWrite) + ReadMemFrame(type, address, length, captures) +
                      QStringLiteral("EN"));
}

// Does nothing with its argument.
void SetComBps(const QString&) {}

} // namespace modCommun
