#pragma once
// What a script run or a transfer shares between its start and its end: the guard that ends it cleanly
// when a failure passes out of it, and the run of one exchange.

#include "common/mdimoduMain.h"
#include "link/LinkHooks.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"

#include <QString>

#include <functional>

namespace modCommun {

// Ends a run that a failure left early: the port closed, the busy state cleared and the controls it had
// disabled enabled again before the failure passes on, so the raw window can close and the next run can
// open the port. A run that reaches its own end sets done.
class RunGuard {
public:
    explicit RunGuard(std::function<void(LinkControls&)> restore = {}) : restore_(std::move(restore)) {}
    ~RunGuard() {
        if (done)
            return;
        try {
            comCommun().setPortOpen(false);
        } catch (...) {
        }
        gblnComBusy = false;
        changeControls([this](LinkControls& c) {
            c.rawStopVisible = false;
            c.rawStopTicked = false;
            c.writeFlashEnabled = true;
            if (restore_)
                restore_(c);
        });
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    bool done = false;

private:
    std::function<void(LinkControls&)> restore_;
};

// One exchange of a transfer: the script run once. True when it succeeded. An exchange that ends while a
// stop request stands counts as failed, as an attempt of a script run does: a radio that answers before
// the wait has looked at the request would otherwise let the transfer run to its end.
inline bool RunExchange(const QString& script) {
    ConvComCode(script);
    ProtocolCom();
    if (gblnStopCom)
        gblnComErr = true;
    return !gblnComErr;
}

// Opens the port at the start of a run; false (with the error flag set) when it did not open.
bool OpenComForRun();

// The end of every run: the stop boxes cleared and hidden, a short settling wait, the port closed.
void EndRun();

// After the failure text of a run: when the port is why it failed, says why in both windows.
void ShowPortReason();

// The text of the text table followed by the percentage and " %".
QString PercentText(int textIndex, int percent);

} // namespace modCommun
