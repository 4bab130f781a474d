// The serial control: line settings, port numbers to devices, the messages for ports that do not open,
// and the real control on the simulated radio's pseudo-terminal.

#include "LinkFixture.h"

#include "platform/CommPort.h"
#include "platform/Waits.h"
#include "platform/vb.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <termios.h>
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

TEST_F(PortMessages, OpenFailuresAreToldApartByWhatThePathIs) {
    writeFile("notes.txt", "");
    ASSERT_TRUE(QDir().mkpath(path("folder")));
    struct Case {
        const char* name;
        QSerialPort::SerialPortError error; // as the serial port library reports it
        QString device;
        int number; // the error number the failing call left
        PortFault fault;
    };
    const Case cases[] = {
        {"no device for the port", QSerialPort::DeviceNotFoundError, {}, 0, PortFault::NoDevice},
        {"a missing path", QSerialPort::DeviceNotFoundError, path("missing"), ENOENT, PortFault::NoDevice},
        {"under a file", QSerialPort::UnknownError, path("notes.txt") + "/tty", ENOTDIR, PortFault::NoDevice},
        {"a regular file", QSerialPort::UnsupportedOperationError, path("notes.txt"), ENOTTY,
         PortFault::NotSerial},
        {"a directory", QSerialPort::UnknownError, path("folder"), EISDIR, PortFault::NotSerial},
        {"a device that is no terminal", QSerialPort::UnsupportedOperationError, "/dev/null", ENOTTY,
         PortFault::NotSerial},
        // The library's lock file held by another program, or the device opened exclusively by one; we may
        // read and write the device itself, so it is not a matter of permission.
        {"locked by another program", QSerialPort::PermissionError, "/dev/null", EEXIST, PortFault::Busy},
        {"held exclusively", QSerialPort::PermissionError, "/dev/null", EBUSY, PortFault::Busy},
        {"a device that no longer answers", QSerialPort::ResourceError, "/dev/null", EIO,
         PortFault::Disconnected},
        {"anything else", QSerialPort::UnknownError, "/dev/null", EINVAL, PortFault::Other},
    };
    for (const Case& c : cases) {
        const PortFailure f = classifyOpenFailure(c.error, c.device, c.number);
        EXPECT_EQ(f.fault, c.fault) << c.name;
        EXPECT_EQ(f.device, c.device) << c.name;
    }
}

TEST(PortPermissions, OnlyAGroupThatMayReadAndWriteTheDeviceCanGrantIt) {
    const group* known = ::getgrnam("dialout");
    ASSERT_NE(known, nullptr);
    const unsigned gid = known->gr_gid;
    struct Case {
        unsigned mode;
        unsigned gid;
        QString group;
    };
    const Case cases[] = {
        {0020660, gid, "dialout"}, {0020666, gid, "dialout"}, {0020640, gid, ""}, {0020620, gid, ""},
        {0020600, gid, ""},        {0020660, 0, ""}, // root's own group: nobody should join it for a port
        {0020660, 48879, "48879"},                   // a group without a name
    };
    for (const Case& c : cases)
        EXPECT_EQ(grantingGroup(c.mode, c.gid), c.group)
            << std::oct << c.mode << std::dec << " gid " << c.gid;
}

TEST_F(PortMessages, PortMapNamesTheDeviceOfAPort) {
    writeFile("torvash.def", "[PortMap]\r\n3=/dev/ttyUSB7\r\n5=  \r\n");
    EXPECT_EQ(deviceForPort(3), "/dev/ttyUSB7");
    EXPECT_EQ(deviceForPort(5), systemSerialDevices().value(4)); // an empty entry maps nothing
    EXPECT_EQ(deviceForPort(0), "");
    EXPECT_EQ(deviceForPort(17), "");
}

// What one run of the link sends is not cut off when the next run opens the port while the device still holds
// it. Nothing reads the terminal here until both have happened, so what was sent beyond the 4 KB its reader
// takes in is still queued in the device when the port opens again.
TEST_F(PortMessages, OpeningThePortAgainKeepsWhatWasSentBeforeIt) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0) << std::strerror(errno);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    termios raw{};
    ASSERT_EQ(::tcgetattr(master, &raw), 0);
    ::cfmakeraw(&raw);
    ASSERT_EQ(::tcsetattr(master, TCSANOW, &raw), 0);
    const QString device = QString::fromLocal8Bit(::ptsname(master));
    // The far end holds the terminal, as a device stays when a program closes it.
    const int held = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(held, 0) << std::strerror(errno);
    writeFile("torvash.def", QStringLiteral("[PortMap]\r\n3=%1\r\n").arg(device).toUtf8());

    QByteArray sent;
    for (int i = 0; i < 8 * 1024; ++i)
        sent += static_cast<char>('A' + i % 26);
    {
        CommPort serial;
        serial.setCommPort(3);
        serial.setPortOpen(true);
        serial.output(sent);
        QElapsedTimer passing;
        passing.start();
        while (serial.outBufferCount() > 0 && passing.elapsed() < 10000)
            platform::DelayNms(1);
        ASSERT_EQ(serial.outBufferCount(), 0) << "the terminal does not take the bytes";
        serial.setPortOpen(false);
        serial.setPortOpen(true);
        serial.setPortOpen(false);
    }
    QByteArray received;
    char buffer[4096];
    pollfd p{master, POLLIN, 0};
    // The bound only ends a failing test; every byte is there at once.
    while (received.size() < sent.size() && ::poll(&p, 1, 10000) > 0) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        received.append(buffer, n);
    }
    EXPECT_EQ(received.size(), sent.size());
    EXPECT_TRUE(received == sent);
    ::close(held);
    ::close(master);
}

class RealPort : public test::SimLinkTest {
protected:
    // The port closes while the radio still holds its terminal. Closed after it, the port would give the
    // terminal's number free before its lock file goes, and another test program that gets that number in
    // between would find its new terminal locked.
    void TearDown() override {
        serial.setPortOpen(false);
        SimLinkTest::TearDown();
    }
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
    writeFile("torvash.def", QStringLiteral("[PortMap]\r\n4=/dev/kr-no-such-device\r\n%1=%2\r\n")
                                 .arg(kSimPort)
                                 .arg(QString::fromStdString(sim.path()))
                                 .toUtf8());
    serial.setCommPort(4);
    try {
        serial.setPortOpen(true);
        FAIL() << "opened a missing device";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), errPortInvalid);
        EXPECT_EQ(QString::fromStdString(e.what()),
                  "/dev/kr-no-such-device does not exist: the cable or adapter is not plugged in, or "
                  "[PortMap] in torvash.def names the wrong device.");
    }
    EXPECT_FALSE(serial.portOpen());
    EXPECT_EQ(serial.lastFailure().fault, PortFault::NoDevice);
    EXPECT_EQ(serial.lastFailure().port, 4);
    // Once a port opens, no failure is left standing.
    serial.setCommPort(kSimPort);
    serial.setPortOpen(true);
    EXPECT_EQ(serial.lastFailure().fault, PortFault::None);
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
                  QStringLiteral("%1 is in use by another program. Close that program and retry.")
                      .arg(QString::fromStdString(sim.path())));
    }
    EXPECT_EQ(serial.lastFailure().fault, PortFault::Busy);
    other.setPortOpen(false);
}

TEST_F(RealPort, ADeviceThatGoesAwayClosesThePortAndTheLogSaysHow) {
    sim.addFault({radiosim::FaultKind::Disconnect, radiosim::Hello});
    serial.setCommPort(kSimPort);
    serial.setPortOpen(true);
    const test::LogCapture log("kr.commport");
    serial.output(kHello);
    ASSERT_TRUE(until([&] { return !serial.portOpen(); }));
    EXPECT_EQ(serial.lastFailure().fault, PortFault::Disconnected);
    EXPECT_EQ(serial.lastFailure().device, QString::fromStdString(sim.path()));
    // The system hung the terminal up; a read of it gives end of file and sets no error number.
    ASSERT_EQ(log.messages().size(), 1) << log.messages().join('\n').toStdString();
    EXPECT_TRUE(log.messages()[0].contains("hang-up (POLLHUP)")) << log.messages()[0].toStdString();
    EXPECT_TRUE(log.messages()[0].contains("read gives end of file")) << log.messages()[0].toStdString();
    EXPECT_EQ(serial.inBufferCount(), 0);
    serial.output(kHello); // swallowed, as by a pulled cable
    EXPECT_EQ(serial.outBufferCount(), 0);
    EXPECT_THROW(serial.setPortOpen(true), vb::VbError); // the device is gone
    serial.setPortOpen(false);
}

} // namespace
