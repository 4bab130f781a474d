// The serial control: line settings, port numbers to devices, the messages for ports that do not open,
// and the real control on the simulated radio's pseudo-terminal.

#include "LinkFixture.h"

#include "common/PortMap.h"
#include "common/modSoftFace.h"
#include "platform/CommPort.h"
#include "platform/Waits.h"
#include "platform/vb.h"

#include <QElapsedTimer>
#include <QFile>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(LineSettings, SettingsTextsMapToTheLine) {
    struct Case {
        const char* text;
        qint32 baud;
        QSerialPort::Parity parity;
        QSerialPort::DataBits bits;
        QSerialPort::StopBits stop;
    };
    const Case cases[] = {
        {"9600,n,8,2", 9600, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::TwoStop},
        {"19200,n,8,2", 19200, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::TwoStop},
        {"256000,N,8,2", 256000, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::TwoStop},
        {"4800,e,7,1", 4800, QSerialPort::EvenParity, QSerialPort::Data7, QSerialPort::OneStop},
        {"110,o,5,1.5", 110, QSerialPort::OddParity, QSerialPort::Data5, QSerialPort::OneAndHalfStop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto line = parseLineSettings(c.text);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->baud, c.baud);
        EXPECT_EQ(line->parity, c.parity);
        EXPECT_EQ(line->dataBits, c.bits);
        EXPECT_EQ(line->stopBits, c.stop);
    }
    for (const char* bad : {"", "9600", "9600,n,8", "abc,n,8,2", "0,n,8,2", "-9600,n,8,2", "9600,x,8,2",
                            "9600,n,9,2", "9600,n,4,2", "9600,n,8,3", "9600,n,8,2,1"})
        EXPECT_FALSE(parseLineSettings(bad)) << bad;
}

TEST(LineSettings, CharactersTakeTheirBitsOnTheLine) {
    struct Case {
        const char* settings;
        qint64 count;
        uint32_t ms;
    };
    const Case cases[] = {
        {"9600,n,8,2", 1034, 1185},                                                   // 11 bits: a page write
        {"9600,n,8,2", 6, 7},                                                         // rounded up
        {"19200,n,8,1", 1, 1},      {"4800,e,8,1", 48, 110}, {"110,o,7,1.5", 2, 191}, // 10.5 bits
        {"9600,n,8,2", 0, 0},       {"9600,x,8,2", 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineTimeMs(c.settings, c.count), c.ms) << c.settings << " " << c.count;
}

TEST(SerialDevices, AdaptersComeFirstThenTheRestByName) {
    const QList<std::pair<QString, QString>> devices = {
        {"ttyS10", "/dev/ttyS10"},   {"ttyUSB1", "/dev/ttyUSB1"}, {"ttyS2", "/dev/ttyS2"},
        {"ttyACM0", "/dev/ttyACM0"}, {"ttyUSB0", "/dev/ttyUSB0"}, {"ttyAMA0", "/dev/ttyAMA0"},
    };
    EXPECT_EQ(orderSerialDevices(devices), (QStringList{"/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyUSB1",
                                                        "/dev/ttyAMA0", "/dev/ttyS2", "/dev/ttyS10"}));
}

class PortMessages : public test::ProgramFolderTest {};

TEST_F(PortMessages, APortWithoutPermissionSaysWhatToDo) {
    EXPECT_EQ(classifyOpenFailure(QSerialPort::DeviceNotFoundError, "/dev/ttyUSB0"), OpenFailure::NoDevice);
    EXPECT_EQ(classifyOpenFailure(QSerialPort::OpenError, "/dev/ttyUSB0"), OpenFailure::Busy);
    // A device we may read and write that still refuses is in use; one we may not is a permission matter.
    writeFile("device", "");
    EXPECT_EQ(classifyOpenFailure(QSerialPort::PermissionError, path("device")), OpenFailure::Busy);
    QFile::setPermissions(path("device"), QFile::ReadOwner);
    if (::geteuid() != 0) { // root may write anything
        EXPECT_EQ(classifyOpenFailure(QSerialPort::PermissionError, path("device")), OpenFailure::Permission);
    }
    for (int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        gintLanguage = static_cast<int16_t>(language);
        const QString denied = openFailureText(2, "/dev/ttyUSB0", OpenFailure::Permission);
        EXPECT_TRUE(denied.contains("2") && denied.contains("/dev/ttyUSB0")) << denied.toStdString();
        EXPECT_TRUE(denied.contains("\"dialout\"")) << denied.toStdString();
        EXPECT_TRUE(denied.contains("usermod -aG dialout")) << denied.toStdString();
        EXPECT_TRUE(openFailureText(4, {}, OpenFailure::NoDevice).contains("[PortMap]"));
        EXPECT_TRUE(openFailureText(4, "/dev/ttyUSB3", OpenFailure::NoDevice).contains("/dev/ttyUSB3"));
    }
    gintLanguage = 3;
    EXPECT_EQ(
        openFailureText(2, "/dev/ttyUSB0", OpenFailure::Permission),
        "Port 2 (/dev/ttyUSB0) cannot be opened: permission denied. Your user account may not use serial "
        "devices; add it to the \"dialout\" group (sudo usermod -aG dialout $USER), then log out and log "
        "in again.");
    EXPECT_EQ(openFailureText(1, "/dev/ttyS0", OpenFailure::Busy),
              "Port 1 (/dev/ttyS0) is in use by another program.");
}

TEST_F(PortMessages, PortMapNamesTheDeviceOfAPort) {
    writeFile("torvash.def", "[PortMap]\r\n3=/dev/ttyUSB7\r\n5=  \r\n");
    EXPECT_EQ(deviceForPort(3), "/dev/ttyUSB7");
    EXPECT_EQ(deviceForPort(5), systemSerialDevices().value(4)); // an empty entry maps nothing
    EXPECT_EQ(deviceForPort(0), "");
    EXPECT_EQ(deviceForPort(17), "");
}

class RealPort : public test::SimLinkTest {
protected:
    // Lets the control's events run until the condition holds or a second has passed.
    template <typename Pred> bool until(Pred pred) {
        QElapsedTimer t;
        t.start();
        while (!pred() && t.elapsed() < 1000)
            platform::DelayNms(1);
        return pred();
    }
    CommPort serial;
};

const QByteArray kHello = QByteArray::fromHex("5A31C65D2B94");
const QByteArray kHelloAck = QByteArray::fromHex("5A136CD5B249");

TEST_F(RealPort, OpensTheMappedDeviceWithItsLineSettings) {
    serial.setCommPort(kSimPort);
    serial.setSettings("19200,n,8,2");
    serial.setPortOpen(true);
    ASSERT_TRUE(serial.portOpen());
    EXPECT_EQ(serial.device(), QString::fromStdString(sim.path()));
    EXPECT_THROW(serial.setCommPort(1), vb::VbError); // not while open
    EXPECT_THROW(serial.setSettings("19200,x,8,2"), vb::VbError);
    EXPECT_EQ(serial.settings(), "19200,n,8,2");

    serial.output(kHello);
    ASSERT_TRUE(until([&] { return serial.inBufferCount() >= kHelloAck.size(); }));
    EXPECT_EQ(serial.outBufferCount(), 0);
    EXPECT_EQ(serial.input(), kHelloAck);
    EXPECT_EQ(serial.inBufferCount(), 0);

    // New settings take effect on the open port at once.
    serial.setSettings("9600,n,8,2");
    serial.output(kHello);
    ASSERT_TRUE(until([&] { return serial.inBufferCount() >= kHelloAck.size(); }));
    serial.clearInBuffer();
    EXPECT_EQ(serial.inBufferCount(), 0);
    serial.setPortOpen(false);
    EXPECT_FALSE(serial.portOpen());

    const auto log = sim.log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].line, "19200 8N2");
    EXPECT_EQ(log[2].line, "9600 8N2");
    expectCleanProtocol();
}

TEST_F(RealPort, OpensAndClosesAgainAndAgain) {
    serial.setCommPort(kSimPort);
    for (int i = 0; i < 3; ++i) {
        serial.setPortOpen(true);
        serial.output(kHello);
        ASSERT_TRUE(until([&] { return serial.inBufferCount() >= kHelloAck.size(); }));
        serial.setPortOpen(false);
    }
    EXPECT_EQ(sim.received(radiosim::Hello), 3);
    EXPECT_THROW(serial.output(kHello), vb::VbError); // closed
}

TEST_F(RealPort, APortWithoutADeviceDoesNotOpenAndSaysWhy) {
    writeFile("torvash.def", "[PortMap]\r\n4=/dev/kr-no-such-device\r\n");
    serial.setCommPort(4);
    try {
        serial.setPortOpen(true);
        FAIL() << "opened a missing device";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), errPortInvalid);
        EXPECT_NE(QString::fromStdString(e.what()).indexOf("/dev/kr-no-such-device"), -1) << e.what();
    }
    EXPECT_FALSE(serial.portOpen());
}

TEST_F(RealPort, APortInUseByAnotherProgramSaysSo) {
    CommPort other;
    other.setCommPort(kSimPort);
    other.setPortOpen(true);
    serial.setCommPort(kSimPort);
    try {
        serial.setPortOpen(true);
        FAIL() << "opened a device in use";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), errPortAlreadyOpen);
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Port 3 (%1) is in use by another program.")
                      .arg(QString::fromStdString(sim.path())));
    }
    other.setPortOpen(false);
}

TEST_F(RealPort, ADeviceThatGoesAwayClosesThePort) {
    sim.addFault({radiosim::FaultKind::Disconnect, radiosim::Hello});
    serial.setCommPort(kSimPort);
    serial.setPortOpen(true);
    serial.output(kHello);
    ASSERT_TRUE(until([&] { return !serial.portOpen(); }));
    EXPECT_EQ(serial.inBufferCount(), 0);
    serial.output(kHello); // swallowed, as by a pulled cable
    EXPECT_EQ(serial.outBufferCount(), 0);
    EXPECT_THROW(serial.setPortOpen(true), vb::VbError); // the device is gone
    serial.setPortOpen(false);
}

} // namespace
