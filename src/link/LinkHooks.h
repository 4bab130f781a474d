#pragma once
// What the link takes from outside: the serial control, the clock with its waits, and the port dialog. The
// program uses the real ones; tests put a port and a clock with virtual time in their place, and the windows
// install the port dialog.

#include "platform/CommPort.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace modCommun {

// The waits and the clock of the link. DelayNms lets window events run; Sleep does not.
class LinkClock {
public:
    virtual ~LinkClock() = default;
    virtual void DelayNms(int ms) = 0;
    virtual void Sleep(int ms) = 0;
    virtual uint32_t timeGetTime() = 0;
};

// The program's only serial control (the real one unless a test installed another).
platform::SerialPortLike& comCommun();
// nullptr returns to the real serial control.
void setComCommun(platform::SerialPortLike* port);

LinkClock& clock();
// nullptr returns to the real clock.
void setClock(LinkClock* clock);

// Shows the port dialog modally after a port failed to open; reason says why, for the user. Returns true
// when the user confirmed a port (OK), false when the dialog was cancelled. Without an installed dialog the
// reason goes to the log and the answer is cancel.
using PortDialog = std::function<bool(const QString& reason)>;
void setPortDialog(PortDialog dialog);
bool showPortDialog(const QString& reason);

// Window events run inside the link's waits and its dialogs. The link lock tells a call made from such an
// event (another run trying to start) from a call of the run itself by this depth.
int eventDepth();
class EventScope {
public:
    EventScope();
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
};

} // namespace modCommun
