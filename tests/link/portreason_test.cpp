// Why a transfer failed when the port is the cause: each cause the serial control reports is said after
// the failure text the link shows, in every UI language; a failure the radio causes gives no reason.

#include "LinkFixture.h"

#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"
#include "platform/CommPort.h"

#include <gtest/gtest.h>

namespace {

using namespace modCommun;
using platform::PortFailure;
using platform::PortFault;

class PortReasons : public test::LinkTest {
protected:
    void SetUp() override {
        LinkTest::SetUp();
        useFakes();
        gblnFlashPageSel.reset();
        gblnFlashPageSel.set(50);
        // Status texts and reasons in the order the windows get them.
        QObject::connect(&LinkNotifier::instance(), &LinkNotifier::comStatus, &receiver,
                         [this](const QString& text, int) { order.append(text); });
        QObject::connect(&LinkNotifier::instance(), &LinkNotifier::comReason, &receiver,
                         [this](const QString& text) { order.append("reason: " + text); });
    }
    void TearDown() override {
        gblnFlashPageSel.reset();
        gintLanguage = 3;
        modSoftFace::InitSoftFace();
        LinkTest::TearDown();
    }

    QObject receiver;
    QStringList order;
};

TEST_F(PortReasons, EachCauseIsSaidAfterTheFailureTextInEveryLanguage) {
    struct Cause {
        const char* name;
        PortFailure failure;
        bool duringRead; // the device goes away under the open port; otherwise the port does not open
        const char* english;
    };
    const Cause causes[] = {
        {"cable pulled",
         {PortFault::Disconnected, 1, "/dev/ttyUSB0", {}, {}},
         true,
         "The cable or adapter was disconnected (/dev/ttyUSB0). Plug it in again and retry."},
        {"path missing",
         {PortFault::NoDevice, 1, "/dev/ttyUSB0", {}, {}},
         false,
         "/dev/ttyUSB0 does not exist: the cable or adapter is not plugged in, or [PortMap] in torvash.def "
         "names the wrong device."},
        {"no device for the port",
         {PortFault::NoDevice, 4, {}, {}, {}},
         false,
         "Port 4 has no serial device. Connect the programming cable, or name the device in section "
         "[PortMap] of torvash.def (for example 4=/dev/ttyUSB0)."},
        {"a regular file",
         {PortFault::NotSerial, 2, "/home/me/radio.txt", {}, {}},
         false,
         "/home/me/radio.txt is not a serial device. Correct port 2 in section [PortMap] of torvash.def "
         "(for example 2=/dev/ttyUSB0)."},
        {"in use",
         {PortFault::Busy, 1, "/dev/ttyS0", {}, {}},
         false,
         "/dev/ttyS0 is in use by another program. Close that program and retry."},
        {"no permission, a group grants it",
         {PortFault::Permission, 1, "/dev/ttyUSB0", "uucp", {}},
         false,
         "No permission to use /dev/ttyUSB0. Add your user to the group \"uucp\" (sudo usermod -aG uucp "
         "$USER), then log out and log in again."},
        {"no permission, no group can",
         {PortFault::Permission, 1, "/dev/ttyUSB0", {}, {}},
         false,
         "No permission to use /dev/ttyUSB0, and no group can grant it. Ask the administrator to give your "
         "user access to the device."},
        {"anything else",
         {PortFault::Other, 1, "/dev/ttyS9", {}, "Input/output error"},
         false,
         "/dev/ttyS9 cannot be opened: Input/output error"},
    };
    for (const Cause& c : causes) {
        SCOPED_TRACE(c.name);
        order.clear();
        shown = {};
        port->openError.clear();
        port->onOutput = nullptr;
        if (c.duringRead) {
            port->onOutput = [&](const QByteArray&) {
                port->lost = true;
                port->failure = c.failure;
            };
        } else {
            port->failure = c.failure;
            port->openError = platform::describePortFailure(c.failure);
        }
        EXPECT_TRUE(ComReadFlash());
        EXPECT_TRUE(gblnComErr);
        const QString reason = QString::fromUtf8(c.english);
        if (c.duringRead) {
            // The failure text stays as it is; the reason follows it.
            ASSERT_GE(order.size(), 2);
            EXPECT_EQ(order.mid(order.size() - 2), (QStringList{"Read Failed", "reason: " + reason}));
        } else {
            // A port that does not open leaves no failure text of its own; the port dialog said it too.
            EXPECT_EQ(order, QStringList{"reason: " + reason});
            EXPECT_EQ(shown.portDialogReasons, QStringList{reason});
        }
        for (int language : {1, 2}) {
            gintLanguage = static_cast<int16_t>(language);
            modSoftFace::InitSoftFace();
            const QString said = platform::describePortFailure(c.failure);
            EXPECT_NE(said, reason) << "language " << language;
            EXPECT_TRUE(said.contains(c.failure.device.isEmpty() ? QStringLiteral("4") : c.failure.device))
                << said.toStdString();
            EXPECT_TRUE(said.contains(c.failure.group)) << said.toStdString();
            EXPECT_FALSE(said.contains("%")) << said.toStdString();
        }
        gintLanguage = 3;
        modSoftFace::InitSoftFace();
    }
}

TEST_F(PortReasons, OnlyTheFailuresOfThePortGiveAReasonInEveryKindOfRun) {
    // The port opens and stays; the radio does not answer.
    EXPECT_TRUE(ComReadFlash());
    EXPECT_TRUE(gblnComErr);
    EXPECT_EQ(order.last(), "Read Failed");
    EXPECT_TRUE(shown.reasons.isEmpty());

    // A port failure of an earlier run is gone once the port opens again.
    port->failure = {PortFault::Busy, 1, "/dev/ttyS0", {}, {}};
    port->openError = platform::describePortFailure(port->failure);
    ComProcSeq("TX01RX02EN");
    EXPECT_EQ(shown.reasons.size(), 1);
    port->openError.clear();
    shown = {};
    ComProcSeq("TX01RX02EN");
    EXPECT_EQ(shown.statuses.last(), "Communication failed");
    EXPECT_TRUE(shown.reasons.isEmpty());

    // Every kind of run says it: a script run and a RAM transfer lose their device too.
    port->onOutput = [this](const QByteArray&) {
        port->lost = true;
        port->failure = {PortFault::Disconnected, 1, "/dev/ttyACM0", {}, {}};
    };
    shown = {};
    ComProcSeq("TX01RX02EN");
    EXPECT_EQ(shown.statuses, QStringList{"Communication failed"});
    EXPECT_EQ(
        shown.reasons,
        QStringList{"The cable or adapter was disconnected (/dev/ttyACM0). Plug it in again and retry."});
    shown = {};
    gLinkControls.rdExtRam = {0, 9};
    ComReadExtRam();
    EXPECT_EQ(shown.statuses.last(), "Read Failed");
    EXPECT_EQ(shown.reasons.size(), 1);
}

} // namespace
