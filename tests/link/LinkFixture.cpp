/*
 * Virtual time and a fake serial control for link tests, plus fixtures that plug them or a
 * simulated radio into the link. FakeClock holds the virtual time, and FakePort reads it to decide
 * which delivered bytes have arrived. A test schedules bytes with deliver() or events with at(),
 * and they appear only once a clock call moves time past them. LinkTest resets the link's globals
 * and records its signals. useFakes() must be called before the link runs so that it uses the
 * fakes. SimLinkTest instead maps a port to the simulated radio through the settings file.
 */
#include "LinkFixture.h"

#include "common/mdimoduMain.h"
#include "common/modSoftFace.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"
#include "platform/vb.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <thread>

namespace test {

// Each pass runs the first due event in the order they were added; the loop looks again after
// every event, so an event that schedules another already due runs in this same call. E.g. now 0,
// at(3, e): DelayNms(1) sets now to 3 and e runs.
void FakeClock::DelayNms(int ms) {
    ++delays;
    now += static_cast<uint32_t>(ms) + 2;
    for (;;) {
        const auto due =
            std::find_if(events_.begin(), events_.end(), [this](const auto& e) { return e.first <= now; });
        if (due == events_.end())
            return;
        // Copied out and erased before it runs, so an event that calls at() cannot invalidate the
        // iterator.
        const auto event = due->second;
        events_.erase(due);
        event();
    }
}

void FakeClock::at(uint32_t time, std::function<void()> event) {
    events_.emplace_back(time, std::move(event));
}

void FakePort::setCommPort(int port) {
    // Only a port that reads as open refuses, and portOpen() is false once lost is set.
    if (portOpen())
        vb::raise(platform::errPortAlreadyOpen, QStringLiteral("Port already open"));
    port_ = port;
}

void FakePort::setPortOpen(bool open) {
    // Closing always counts, even when the port was already closed.
    if (!open) {
        open_ = false;
        ++closes;
        return;
    }
    // A set openError throws before any state changes, so opens stays unchanged and the port stays
    // closed.
    if (!openError.isEmpty())
        vb::raise(platform::errPortInvalid, openError);
    open_ = true;
    lost = false;
    failure = {};
    ++opens;
}

void FakePort::arrive() {
    // Moves every arrival whose time has come into the buffer, in the order deliver() queued them;
    // later ones wait for the clock.
    for (auto it = arrivals_.begin(); it != arrivals_.end();) {
        if (it->first <= clock_.now) {
            buffer_ += it->second;
            it = arrivals_.erase(it);
        } else {
            ++it;
        }
    }
}

int FakePort::inBufferCount() {
    arrive();
    return static_cast<int>(buffer_.size());
}

void FakePort::clearInBuffer() {
    arrive();
    buffer_.clear();
}

QByteArray FakePort::input() {
    arrive();
    QByteArray taken = buffer_;
    buffer_.clear();
    // The chopped byte is gone for good, since the buffer was already emptied.
    if (shortInput)
        taken.chop(1);
    return taken;
}

void FakePort::output(const QByteArray& bytes) {
    // Only open_ is checked, so output on a lost port is still recorded and handed to onOutput.
    if (!open_)
        vb::raise(platform::errPortNotOpen, QStringLiteral("Port not open"));
    sent.append(bytes);
    if (onOutput)
        onOutput(bytes);
}

void FakePort::deliver(const QByteArray& bytes, uint32_t afterMs) {
    // The time is relative to now; with afterMs 0 the bytes show at the next read.
    arrivals_.emplace_back(clock_.now + afterMs, bytes);
}

void LinkTest::SetUp() {
    ProgramFolderTest::SetUp();
    gintLanguage = 3;
    modSoftFace::InitSoftFace();
    gblnComErr = gblnComBusy = gblnComOpenErr = gblnComProbe = false;
    gblnStopCom = gblnChDatMode = gblnModelFallback = false;
    gintComTry = gintComStep = gintComPercent = 0;
    gintComPort = 1;
    gbytRxBuf.fill(0);
    gLinkControls = {};
    modCommun::InitComTbl();

    // The receiver is the context of every connection below, so destroying it in TearDown
    // disconnects them before this fixture goes away.
    receiver_ = std::make_unique<QObject>();
    auto& n = LinkNotifier::instance();
    QObject::connect(&n, &LinkNotifier::comStatus, receiver_.get(),
                     [this](const QString& text, int) { shown.statuses.append(text); });
    QObject::connect(&n, &LinkNotifier::communStatus, receiver_.get(),
                     [this](const QString& text, int) { shown.communStatuses.append(text); });
    QObject::connect(&n, &LinkNotifier::comReason, receiver_.get(),
                     [this](const QString& text) { shown.reasons.append(text); });
    QObject::connect(&n, &LinkNotifier::settingsShown, receiver_.get(),
                     [this](const QString& text) { shown.settings.append(text); });
    QObject::connect(&n, &LinkNotifier::bpsSelected, receiver_.get(),
                     [this](int index) { shown.bpsSelections.append(index); });
    // The dialog reads portDialogAnswer when it is shown, so a test may set it after SetUp.
    modCommun::setPortDialog([this](const QString& reason) {
        shown.portDialogReasons.append(reason);
        return portDialogAnswer;
    });
}

void LinkTest::TearDown() {
    receiver_.reset();
    // The link is unhooked from the fakes before they are destroyed, so it holds no pointer to
    // them.
    modCommun::setPortDialog({});
    modCommun::setComCommun(nullptr);
    modCommun::setClock(nullptr);
    // Closing whatever control the link now uses may throw; teardown goes on regardless.
    try {
        modCommun::comCommun().setPortOpen(false);
    } catch (...) {
    }
    // The port holds a reference to the clock, so it goes first.
    port.reset();
    clock.reset();
    ProgramFolderTest::TearDown();
}

void LinkTest::useFakes() {
    // The clock is created first because the port keeps a reference to it.
    clock = std::make_unique<FakeClock>();
    port = std::make_unique<FakePort>(*clock);
    modCommun::setClock(clock.get());
    modCommun::setComCommun(port.get());
}

void SimLinkTest::SetUp() {
    LinkTest::SetUp();
    std::string error;
    // A failing ASSERT returns from SetUp, and the settings file is then not written.
    ASSERT_TRUE(sim.start(&error)) << error;
    writeFile(QStringLiteral("torvash.def"), QStringLiteral("[PortMap]\r\n%1=%2\r\n")
                                                 .arg(kSimPort)
                                                 .arg(QString::fromStdString(sim.path()))
                                                 .toUtf8());
    gintComPort = kSimPort;
}

void SimLinkTest::TearDown() {
    // The link's port is closed before the simulated radio stops.
    LinkTest::TearDown();
    sim.stop();
}

void SimLinkTest::expectCleanProtocol() {
    EXPECT_TRUE(sim.settle());
    EXPECT_TRUE(sim.violations().empty()) << sim.describeLog();
}

void EventClock::DelayNms(int ms) {
    QCoreApplication::processEvents();
    // Bytes still on their way to the radio need real time to get there. Without it a busy machine could
    // make the link's output-stall guard, which counts this clock's time, give up on a hello that is merely
    // slow to leave; the next attempt would then drop it unsent.
    auto& port = modCommun::comCommun();
    if (port.portOpen() && port.outBufferCount() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Time moves as FakeClock's does, but no events are scheduled here.
    now += static_cast<uint32_t>(ms) + 2;
}

QByteArray bytesOf(const char* hex) {
    return QByteArray::fromHex(hex);
}

} // namespace test
