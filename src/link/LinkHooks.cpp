/*
 * Holds the link's replaceable outside parts: the serial port and clock fall back to the real ones
 * while no test has installed its own, and the port dialog runs only once the windows install it.
 * A count of open EventScopes plus Qt's event-loop level gives eventDepth, which the link lock
 * compares.
 */
#include "link/LinkHooks.h"

#include "platform/Waits.h"

#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcLink, "kr.link", QtWarningMsg)

namespace modCommun {

namespace {

class RealClock final : public LinkClock {
public:
    // Each wait and the clock pass straight to the platform functions.
    void DelayNms(int ms) override { platform::DelayNms(ms); }
    void Sleep(int ms) override { platform::Sleep(ms); }
    uint32_t timeGetTime() override { return platform::timeGetTime(); }
};

platform::SerialPortLike* installedPort = nullptr;
LinkClock* installedClock = nullptr;
PortDialog installedDialog;
int waitDepth = 0;

} // namespace

// An installed port wins; the real control is created on first use and kept.
platform::SerialPortLike& comCommun() {
    static platform::CommPort real;
    return installedPort ? *installedPort : real;
}

void setComCommun(platform::SerialPortLike* port) {
    installedPort = port;
}

LinkClock& clock() {
    static RealClock real;
    return installedClock ? *installedClock : real;
}

void setClock(LinkClock* clock) {
    installedClock = clock;
}

void setPortDialog(PortDialog dialog) {
    installedDialog = std::move(dialog);
}

bool showPortDialog(const QString& reason) {
    if (!installedDialog) {
        qCWarning(lcLink).noquote() << "port did not open:" << reason;
        return false;
    }
    // The dialog's modal loop lets events run, and the scope marks calls from them as deeper than
    // the run that opened it.
    EventScope events;
    return installedDialog(reason);
}

int eventDepth() {
    // Both nested event loops and the link's own waits make a call count as made from a window
    // event.
    return waitDepth + QThread::currentThread()->loopLevel();
}

EventScope::EventScope() {
    ++waitDepth;
}

EventScope::~EventScope() {
    --waitDepth;
}

} // namespace modCommun
