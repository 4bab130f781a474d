#pragma once
// Test support of the link: a clock with virtual time, a serial control whose replies arrive at chosen
// virtual times, and a fixture that installs them (or the real ones), resets the link's state and records
// what the link shows.

#include "link/LinkHooks.h"
#include "radiosim/RadioSim.h"
#include "support/ProgramFolderFixture.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace test {

// Virtual time: DelayNms(n) moves it by n + 2 and runs the window events that are due; Sleep(n) moves it by
// n and runs nothing. One tick of a reply wait (DelayNms 1, Sleep 2) is kTickMs.
class FakeClock final : public modCommun::LinkClock {
public:
    static constexpr uint32_t kTickMs = 5;

    void DelayNms(int ms) override;
    void Sleep(int ms) override { now += static_cast<uint32_t>(ms); }
    uint32_t timeGetTime() override { return now; }

    // A window event that runs inside the first DelayNms that reaches the time.
    void at(uint32_t time, std::function<void()> event);

    uint32_t now = 0;
    int delays = 0;

private:
    std::vector<std::pair<uint32_t, std::function<void()>>> events_;
};

// A serial control on virtual time. What the program sends is recorded and handed to onOutput, which plays
// the radio by calling deliver().
class FakePort final : public platform::SerialPortLike {
public:
    explicit FakePort(FakeClock& clock) : clock_(clock) {}

    int commPort() const override { return port_; }
    void setCommPort(int port) override;
    QString settings() const override { return settings_; }
    void setSettings(const QString& text) override { settings_ = text; }
    bool portOpen() const override { return open_ && !lost; }
    void setPortOpen(bool open) override;
    int inBufferCount() override;
    void clearInBuffer() override;
    int outBufferCount() override { return stuckOutput ? 1 : 0; }
    void clearOutBuffer() override {}
    QByteArray input() override;
    void output(const QByteArray& bytes) override;
    platform::PortFailure lastFailure() const override { return failure; }

    // Bytes that arrive afterMs virtual milliseconds from now.
    void deliver(const QByteArray& bytes, uint32_t afterMs = 0);
    // Forgets the bytes still to arrive (a reply that came too late for its wait).
    void dropLateBytes() { arrivals_.clear(); }

    std::function<void(const QByteArray&)> onOutput;
    QList<QByteArray> sent;
    int opens = 0;
    int closes = 0;
    QString openError;             // non-empty: opening fails with this text
    platform::PortFailure failure; // what lastFailure() says; cleared when the port opens
    bool stuckOutput = false;
    bool lost = false;       // the device went away
    bool shortInput = false; // input() hands out one byte less than counted

private:
    void arrive();

    FakeClock& clock_;
    int port_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,2");
    bool open_ = false;
    QByteArray buffer_;
    std::vector<std::pair<uint32_t, QByteArray>> arrivals_;
};

// What the link showed, in order.
struct LinkShown {
    QStringList statuses;       // both windows
    QStringList communStatuses; // the communication window only
    QStringList settings;       // settings label
    QList<int> bpsSelections;
    QStringList portDialogReasons;
    QStringList reasons; // after a failure text, why the port failed
};

class LinkTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the link on the fake port and clock.
    void useFakes();
    // The answer the port dialog gives (true = OK).
    bool portDialogAnswer = false;

    std::unique_ptr<FakeClock> clock;
    std::unique_ptr<FakePort> port;
    LinkShown shown;

private:
    std::unique_ptr<QObject> receiver_;
};

// The link on the real serial control and clock, talking to a simulated radio that section "PortMap" of
// the settings file puts behind port kSimPort, which is the port in use.
class SimLinkTest : public LinkTest {
protected:
    static constexpr int kSimPort = 3;

    void SetUp() override;
    void TearDown() override;
    // Waits until the radio has answered everything and expects it to have seen no protocol violation.
    void expectCleanProtocol();

    radiosim::RadioSim sim;
};

// Virtual time that still lets real events run in every wait, for waits that no reply can end: a silent
// radio answers nothing, so nothing is lost by not waiting for real.
class EventClock final : public modCommun::LinkClock {
public:
    void DelayNms(int ms) override;
    void Sleep(int ms) override { now += static_cast<uint32_t>(ms); }
    uint32_t timeGetTime() override { return now; }
    uint32_t now = 0;
};

QByteArray bytesOf(const char* hex);

} // namespace test
