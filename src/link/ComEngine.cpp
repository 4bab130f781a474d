// The command-script engine: splitting, sending each group, waiting for and checking its reply, and the
// run with retries.

#include "link/LinkHooks.h"
#include "link/LinkLock.h"
#include "link/LinkNotifier.h"
#include "link/LinkRun.h"
#include "link/modCommun.h"

#include "common/SoftFaceIndex.h"
#include "common/mdimoduMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "platform/ErrorTrap.h"
#include "platform/vb.h"

namespace modCommun {

using namespace protocol;

namespace {

// Tokens of the current script; positions after the last read as "EN", so a script without it ends there
// instead of running into the tokens of an earlier, longer script.
int codeCount = 0;
bool codeTooLong = false;
bool dialogCancelled = false;
// Why the last OpenCom failed, taken before the port dialog's probes of the same control replace it.
platform::PortFailure openFailure;

// Output that makes no progress for this long means the device does not take it.
constexpr uint32_t kOutputStallMs = 1000;

// The Output call of the current group and the time its bytes take on the line at the port's settings.
// A device that takes the bytes into a buffer of its own (a USB adapter, a pseudo-terminal) reports them
// gone long before they are out at a low rate, and the radio cannot answer before it has them all.
uint32_t outputAt = 0;
uint32_t outputLineMs = 0;

bool requestStillOnLine() {
    return clock().timeGetTime() - outputAt < outputLineMs;
}

const QString kTX = QStringLiteral("TX");
const QString kRX = QStringLiteral("RX");
const QString kVA = QStringLiteral("VA");
const QString kEN = QStringLiteral("EN");
const QString kRF = QStringLiteral("RF");
const QString kWF = QStringLiteral("WF");

void showReason(const platform::PortFailure& failure) {
    if (failure.fault != platform::PortFault::None)
        emit notifier().comReason(platform::describePortFailure(failure));
}

const QString& token(int position) {
    return position >= 1 && position <= codeCount ? gstrComCode[position] : kEN;
}

// Reply budget in ticks for the number of failed attempts, outside the probe.
int replyBudget(int tries) {
    if (tries <= 2)
        return 250 + (tries % 10) * 10;
    if (tries <= 9)
        return 300 + (tries % 10) * 10;
    if (tries <= 19)
        return 350 + (tries % 10) * 10;
    return 500 + (tries % 5) * 10;
}

// Reads the group at gintComCodePos ("TX") into gbytTxDat and gstrRxCode and leaves the position on the
// token that ended it. False when the group does not fit the engine's storage or holds a token that is not
// a byte; nothing of it may then be sent.
bool readGroup() {
    gintTxDatCnt = 0;
    gintRxCodeCnt = 0;
    bool reply = false;
    for (;;) {
        ++gintComCodePos;
        const QString& t = token(gintComCodePos);
        if (!reply) {
            if (t == kRX) {
                reply = true;
                continue;
            }
            if (t == kEN)
                return true;
            if (gintTxDatCnt >= kGroupMax)
                return false;
            if (t == kVA) {
                if (gintRxBufPos < 1 || gintRxBufPos > kCapturesMax)
                    return false;
                gbytTxDat[gintTxDatCnt++] = gbytRxBuf[gintRxBufPos++];
                continue;
            }
            const auto byte = hexByte(t);
            if (!byte)
                return false;
            gbytTxDat[gintTxDatCnt++] = *byte;
        } else {
            if (t == kTX || t == kEN || t == kRF || t == kWF)
                return true;
            if (gintRxCodeCnt >= kGroupMax || (t != kVA && !hexByte(t)))
                return false;
            gstrRxCode[gintRxCodeCnt++] = t;
        }
    }
}

// Waits until the serial control has passed every byte on; false when it stops taking them.
bool waitSent() {
    auto& port = comCommun();
    int left = port.outBufferCount();
    uint32_t since = clock().timeGetTime();
    while (left > 0) {
        DelayNms(2);
        const int now = port.outBufferCount();
        if (now < left) {
            left = now;
            since = clock().timeGetTime();
        } else if (clock().timeGetTime() - since >= kOutputStallMs) {
            return false;
        }
    }
    return true;
}

void runGroup() {
    auto& port = comCommun();
    const bool fits = readGroup();
    gblnComErr = false;
    port.clearOutBuffer();
    port.clearInBuffer();
    if (!fits) {
        gblnComErr = true;
        return;
    }
    outputLineMs = 0;
    if (gintTxDatCnt > 0) {
        outputAt = clock().timeGetTime();
        outputLineMs = platform::lineTimeMs(port.settings(), gintTxDatCnt);
        port.output(QByteArray(reinterpret_cast<const char*>(gbytTxDat.data()), gintTxDatCnt));
        if (!waitSent()) {
            gblnComErr = true;
            return;
        }
    }
    if (gintRxCodeCnt > 0)
        RxComDat(gintRxCodeCnt);
}

} // namespace

std::optional<uint8_t> hexByte(const QString& token) {
    if (token.size() > 2)
        return std::nullopt;
    const auto value = vb::parseHex(token);
    return value ? std::optional<uint8_t>(static_cast<uint8_t>(*value)) : std::nullopt;
}

void ConvComCode(const QString& script) {
    const int count = static_cast<int>((script.size() + 1) / 2);
    codeTooLong = count > kScriptTokensMax;
    codeCount = std::min(count, kScriptTokensMax);
    for (int k = 1; k <= codeCount; ++k)
        gstrComCode[k] = script.mid(2 * (k - 1), 2);
}

void ProtocolCom() {
    emit notifier().settingsShown(comCommun().settings());
    gintRxBufPos = 1;
    gintComCodePos = 1;
    if (codeTooLong) {
        gblnComErr = true;
        changeControls([](LinkControls& c) { c.communStopVisible = true; });
        return;
    }
    for (;;) {
        gbytTxDat.fill(0);
        gstrRxCode.fill(QString());
        const QString& t = token(gintComCodePos);
        if (t == kTX)
            runGroup();
        else if (t == kRF || t == kWF)
            gintComCodePos += 4; // the token and its three parameters; they have no effect
        else
            return;
        if (gblnComErr) {
            changeControls([](LinkControls& c) { c.communStopVisible = true; });
            return;
        }
    }
}

void RxComDat(int16_t count) {
    auto& port = comCommun();
    int budget = gblnComProbe ? kProbeBudget : replyBudget(gintComTry);
    int ticks = 0;
    int seen = 0;
    for (;;) {
        const int waiting = port.inBufferCount();
        if (waiting >= count)
            break;
        // A port whose device has gone away will not answer; do not wait out the budget for it.
        if (gblnStopCom || !port.portOpen()) {
            gblnComErr = true;
            return;
        }
        if (waiting > seen) {
            if (gblnComProbe) {
                ticks = ticks < kProbeCredit ? 0 : ticks - kProbeCredit;
            } else {
                ticks = ticks < kFlowCredit ? 0 : ticks - kFlowCredit;
                budget = kFlowBudget;
            }
            seen = waiting;
        }
        DelayNms(1);
        clock().Sleep(2);
        if (gLinkControls.rawStopTicked) {
            gblnComErr = true;
            return;
        }
        // The budget counts from the moment the request can have reached the radio.
        if (requestStillOnLine())
            continue;
        if (++ticks > budget) {
            gblnComErr = true;
            return;
        }
    }
    gbytRxDat = port.input();
    if (gbytRxDat.size() < count) { // the bytes counted did not all come out
        gblnComErr = true;
        return;
    }
    for (int i = 0; i < count; ++i) {
        const auto byte = static_cast<uint8_t>(gbytRxDat[i]);
        if (gstrRxCode[i] == kVA) {
            if (gintRxBufPos < 1 || gintRxBufPos > kCapturesMax) {
                gblnComErr = true;
                return;
            }
            gbytRxBuf[gintRxBufPos++] = byte;
        } else if (hexByte(gstrRxCode[i]) != byte) {
            gblnComErr = true;
            return;
        }
    }
}

bool ComProcSeq(const QString& script) {
    LinkLock lock;
    if (!lock.acquired())
        return false;
    if (!OpenComForRun())
        return true;
    RunGuard guard;
    gintComTry = 0;
    changeControls([](LinkControls& c) {
        c.rawStopVisible = false;
        c.readFlashBold = false;
        c.writeFlashEnabled = false;
    });
    gblnComBusy = true;
    for (;;) {
        ConvComCode(script);
        ProtocolCom();
        if (gblnStopCom)
            gblnComErr = true;
        if (!gblnComErr)
            break;
        const int tries = ++gintComTry;
        if (tries > kStopBoxAfter) {
            changeControls([](LinkControls& c) {
                c.rawStopVisible = true;
                c.communStopVisible = true;
            });
            if (gLinkControls.rawStopTicked)
                break;
        }
        // A device that has gone away cannot answer any of the attempts left.
        if (!comCommun().portOpen())
            break;
        if (tries > kTryTextAfter) {
            ShowComStatus(gstrSoftFace[softface::kTryTimes] + QLatin1Char(' ') + QString::number(tries));
            DelayNms(10);
        }
        if (tries >= kComTries)
            break;
    }
    EndRun();
    ShowComStatus(
        gstrSoftFace[gblnComErr ? softface::kCommunicationFailed : softface::kCommunicationSuccess]);
    ShowPortReason();
    changeControls([](LinkControls& c) { c.writeFlashEnabled = true; });
    gblnComBusy = false;
    guard.done = true;
    return true;
}

void OpenCom() {
    auto& port = comCommun();
    dialogCancelled = false;
    try {
        if (!port.portOpen()) {
            port.setCommPort(gintComPort);
            port.setPortOpen(true);
        }
        gblnComOpenErr = false;
    } catch (const std::exception& e) {
        gblnComOpenErr = true;
        openFailure = port.lastFailure();
        const QString why = QString::fromStdString(e.what());
        dialogCancelled = !showPortDialog(why);
        modShowErr::ShowErr(QStringLiteral("modCommun->OpenCom"), why);
    }
}

void CloseCom() {
    guarded(QStringLiteral("modCommun->CloseCom"), [] { comCommun().setPortOpen(false); });
}

bool portDialogCancelled() {
    return dialogCancelled;
}

void DelayNms(int ms) {
    EventScope events;
    guarded(QStringLiteral("modCommun->DelayNms"), [ms] { clock().DelayNms(ms); });
}

bool OpenComForRun() {
    OpenCom();
    if (gblnComOpenErr) {
        gblnComErr = true;
        showReason(openFailure);
    }
    return !gblnComOpenErr;
}

void ShowPortReason() {
    if (gblnComErr)
        showReason(comCommun().lastFailure());
}

void EndRun() {
    changeControls([](LinkControls& c) {
        c.rawStopTicked = false;
        c.rawStopVisible = false;
    });
    DelayNms(1);
    clock().Sleep(1);
    CloseCom();
}

QString PercentText(int textIndex, int percent) {
    return gstrSoftFace[textIndex] + QString::number(percent) + QStringLiteral(" %");
}

void ShowComStatus(const QString& text) {
    emit notifier().comStatus(text, gintComPercent);
}

void SelectComBps(int index) {
    if (index < 0 || index >= static_cast<int>(kBpsList.size()))
        vb::raise(vb::errSubscript, QStringLiteral("baud list index %1").arg(index));
    emit notifier().bpsSelected(index);
    comCommun().setSettings(QString::number(kBpsList[index]) + protocolText(kLineFormat));
}

} // namespace modCommun
