#pragma once
// The serial control: port number, line settings text, open flag, the two buffer counts, byte input and
// output, with the rules the link expects of it. The link talks to it through SerialPortLike so that its
// tests can put a port with virtual time in its place; CommPort is the real one, over QSerialPort.

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Why a port did not open, or why its device went away under the open port.
enum class PortFault {
    None,
    NoDevice,     // the port has no device, or its path does not exist
    NotSerial,    // the path is there but is no serial device (a file, a directory, /dev/null)
    Busy,         // another program holds the device
    Permission,   // this user may not open the device
    Disconnected, // the device went away, or no longer answers to its path
    Other,
};

struct PortFailure {
    PortFault fault = PortFault::None;
    int port = 0;
    QString device;     // the device path; empty when the port has none
    QString group;      // Permission: the group whose members may use the device; empty when no group can
    QString systemText; // what the system said, for Other
};

// The properties and methods of the serial control that the link uses. Reception is polled.
class SerialPortLike {
public:
    virtual ~SerialPortLike() = default;

    // Port number 1 to 16. Setting it while the port is open, or outside 1 to 16, raises.
    virtual int commPort() const = 0;
    virtual void setCommPort(int port) = 0;
    // Line settings text such as "9600,n,8,2" (rate, parity, data bits, stop bits). A text that is not one
    // raises errInvalidPropertyValue; on an open port the new settings take effect at once.
    virtual QString settings() const = 0;
    virtual void setSettings(const QString& text) = 0;
    // Opening raises when the device cannot be opened (the text says why). Reads false again once the device
    // has gone away under an open port (a cable pulled out).
    virtual bool portOpen() const = 0;
    virtual void setPortOpen(bool open) = 0;
    // Bytes received and not yet taken; setting the count to 0 is clearInBuffer().
    virtual int inBufferCount() = 0;
    virtual void clearInBuffer() = 0;
    // Bytes handed to output() and not yet passed on to the device; clearOutBuffer() drops them.
    virtual int outBufferCount() = 0;
    virtual void clearOutBuffer() = 0;
    // Takes every byte waiting in the receive buffer.
    virtual QByteArray input() = 0;
    // Sends the bytes; raises when the port is not open.
    virtual void output(const QByteArray& bytes) = 0;
    // Why the last open failed or the device went away; PortFault::None once the port has opened again.
    virtual PortFailure lastFailure() const { return {}; }
};

// Error numbers of the serial control's failures.
enum CommError : int {
    errInvalidPropertyValue = 380,
    errPortInvalid = 8002,     // no such port or device
    errPortAlreadyOpen = 8005, // port number changed while open, or the device is in use
    errPortNotOpen = 8012,
    errSetCommState = 8015, // the device refused the line settings
    errPortDenied = 75,     // no permission to open the device
};

struct LineSettings {
    qint32 baud = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::TwoStop;
};

// "9600,n,8,2" style text: a positive rate, parity n/e/o/m/s, 5 to 8 data bits, 1, 1.5 or 2 stop bits.
std::optional<LineSettings> parseLineSettings(const QString& text);

// Milliseconds, rounded up, that count characters take on a line with these settings: a start bit, the
// data bits, the parity bit if any and the stop bits each. 0 for settings text that is not one.
uint32_t lineTimeMs(const QString& settings, qint64 count);

// Serial devices of this system in port order: USB and ACM adapters first, then the rest, each group by
// name with numbers compared as numbers (ttyS2 before ttyS10). Entries are (name, device path).
QStringList orderSerialDevices(QList<std::pair<QString, QString>> devices);
QStringList systemSerialDevices();

// The device the program's settings name for port n; empty when they name none. Installed at start-up by the
// code that owns the settings file.
using PortResolver = QString (*)(int port);
void setPortResolver(PortResolver resolver);

// The device behind port n (1 to 16): the one the resolver names, else the n-th serial device of the system;
// empty when there is none.
QString deviceForPort(int port);

// Why the device did not open, from the serial port library's error, the error number the failing call
// left (errnoAtFailure) and what the path is. The library reports a device in use by another program as a
// permission error too; the device's own access rights tell the two apart.
PortFailure classifyOpenFailure(QSerialPort::SerialPortError error, const QString& device,
                                int errnoAtFailure);

// The group whose members may read and write a device with this mode and owning group; empty when its
// group may not, or the group is root's own, which no user should be put in to reach a serial port.
QString grantingGroup(unsigned mode, unsigned gid);

// The text for the user that says why the port failed. Installed at start-up with the program's UI texts;
// until then the control says it plainly in English.
using PortFailureTexts = QString (*)(const PortFailure& failure);
void setPortFailureTexts(PortFailureTexts texts);
QString describePortFailure(const PortFailure& failure);

class CommPort final : public SerialPortLike {
public:
    CommPort();
    ~CommPort() override;
    CommPort(const CommPort&) = delete;
    CommPort& operator=(const CommPort&) = delete;

    int commPort() const override { return port_; }
    void setCommPort(int port) override;
    QString settings() const override { return settingsText_; }
    void setSettings(const QString& text) override;
    bool portOpen() const override { return open_ && serial_.isOpen(); }
    void setPortOpen(bool open) override;
    int inBufferCount() override;
    void clearInBuffer() override;
    int outBufferCount() override;
    void clearOutBuffer() override;
    QByteArray input() override;
    void output(const QByteArray& bytes) override;

    PortFailure lastFailure() const override { return failure_; }

    // The device the port was last opened on (for the port dialog and messages).
    QString device() const { return device_; }

private:
    bool apply(const LineSettings& line);
    void onError(QSerialPort::SerialPortError error, int errnoAtError);
    [[noreturn]] void failOpen(PortFailure failure, int number);

    QSerialPort serial_;
    int port_ = 1;
    QString settingsText_ = QStringLiteral("9600,n,8,2");
    LineSettings line_;
    QString device_;
    bool open_ = false; // opened by the program and not closed by it since
    PortFailure failure_;
};

} // namespace platform
