#include "platform/CommPort.h"

#include "platform/vb.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSerialPortInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcCommPort, "kr.commport", QtInfoMsg)

namespace platform {

namespace {

constexpr int kFirstPort = 1;
constexpr int kLastPort = 16;

std::optional<QSerialPort::Parity> parityOf(const QString& text) {
    const QString p = text.toLower();
    if (p == QLatin1String("n"))
        return QSerialPort::NoParity;
    if (p == QLatin1String("e"))
        return QSerialPort::EvenParity;
    if (p == QLatin1String("o"))
        return QSerialPort::OddParity;
    if (p == QLatin1String("m"))
        return QSerialPort::MarkParity;
    if (p == QLatin1String("s"))
        return QSerialPort::SpaceParity;
    return std::nullopt;
}

// Compares names with runs of digits taken as numbers, so "ttyS2" comes before "ttyS10".
bool naturalLess(const QString& a, const QString& b) {
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int ei = i;
            int ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            const qulonglong na = a.mid(i, ei - i).toULongLong();
            const qulonglong nb = b.mid(j, ej - j).toULongLong();
            if (na != nb)
                return na < nb;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

PortResolver installedResolver = nullptr;
PortFailureTexts installedTexts = nullptr;

QString errnoText(int number) {
    return QStringLiteral("errno %1 (%2)").arg(number).arg(QString::fromLocal8Bit(std::strerror(number)));
}

// What became of a device that failed under the open port, seen from its handle and its path at this
// moment: whether the system hung it up, what a read of it gives now, and whether its path is still there.
QString lossCause(int handle, const QString& device) {
    QStringList seen;
    pollfd p{handle, POLLIN, 0};
    const int polled = handle >= 0 ? ::poll(&p, 1, 0) : -1;
    if (polled > 0) {
        if (p.revents & POLLHUP)
            seen << QStringLiteral("hang-up (POLLHUP)");
        if (p.revents & POLLERR)
            seen << QStringLiteral("device error (POLLERR)");
        if (p.revents & POLLNVAL)
            seen << QStringLiteral("handle no longer valid (POLLNVAL)");
        if (p.revents & (POLLIN | POLLHUP | POLLERR)) { // a read returns at once
            char byte = 0;
            errno = 0;
            const ssize_t n = ::read(handle, &byte, 1);
            if (n == 0)
                seen << QStringLiteral("read gives end of file");
            else if (n < 0)
                seen << QStringLiteral("read fails with ") + errnoText(errno);
        }
    } else if (polled < 0) {
        seen << QStringLiteral("poll fails with ") + errnoText(errno);
    }
    struct stat st {};
    if (::stat(QFile::encodeName(device).constData(), &st) != 0)
        seen << QStringLiteral("%1 is gone (%2)").arg(device, errnoText(errno));
    return seen.isEmpty() ? QStringLiteral("no hang-up or read error seen on the handle")
                          : seen.join(QStringLiteral("; "));
}

QString faultName(PortFault fault) {
    switch (fault) {
    case PortFault::None:
        return QStringLiteral("none");
    case PortFault::NoDevice:
        return QStringLiteral("no device");
    case PortFault::NotSerial:
        return QStringLiteral("not a serial device");
    case PortFault::Busy:
        return QStringLiteral("in use");
    case PortFault::Permission:
        return QStringLiteral("no permission");
    case PortFault::Disconnected:
        return QStringLiteral("disconnected");
    case PortFault::Other:
        break;
    }
    return QStringLiteral("other");
}

bool isAdapter(const QString& name) {
    return name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM"));
}

} // namespace

std::optional<LineSettings> parseLineSettings(const QString& text) {
    const QStringList f = text.split(QLatin1Char(','));
    if (f.size() != 4)
        return std::nullopt;
    LineSettings line;
    bool ok = false;
    line.baud = f[0].trimmed().toInt(&ok);
    if (!ok || line.baud <= 0)
        return std::nullopt;
    const auto parity = parityOf(f[1].trimmed());
    if (!parity)
        return std::nullopt;
    line.parity = *parity;
    const int bits = f[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8)
        return std::nullopt;
    line.dataBits = static_cast<QSerialPort::DataBits>(bits);
    const QString stop = f[3].trimmed();
    if (stop == QLatin1String("1"))
        line.stopBits = QSerialPort::OneStop;
    else if (stop == QLatin1String("1.5"))
        line.stopBits = QSerialPort::OneAndHalfStop;
    else if (stop == QLatin1String("2"))
        line.stopBits = QSerialPort::TwoStop;
    else
        return std::nullopt;
    return line;
}

uint32_t lineTimeMs(const QString& settings, qint64 count) {
    const auto line = parseLineSettings(settings);
    if (!line || count <= 0)
        return 0;
    // In half bits, so that 1.5 stop bits stay exact.
    const qint64 stopHalves = line->stopBits == QSerialPort::OneStop          ? 2
                              : line->stopBits == QSerialPort::OneAndHalfStop ? 3
                                                                              : 4;
    const qint64 parity = line->parity == QSerialPort::NoParity ? 0 : 1;
    const qint64 halves = 2 * (1 + static_cast<qint64>(line->dataBits) + parity) + stopHalves;
    const qint64 perSecond = 2LL * line->baud;
    return static_cast<uint32_t>((halves * count * 1000 + perSecond - 1) / perSecond);
}

QStringList orderSerialDevices(QList<std::pair<QString, QString>> devices) {
    std::stable_sort(devices.begin(), devices.end(), [](const auto& a, const auto& b) {
        const bool aa = isAdapter(a.first);
        const bool ba = isAdapter(b.first);
        if (aa != ba)
            return aa;
        return naturalLess(a.first, b.first);
    });
    QStringList paths;
    for (const auto& d : devices)
        paths.append(d.second);
    return paths;
}

QStringList systemSerialDevices() {
    QList<std::pair<QString, QString>> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices.append({info.portName(), info.systemLocation()});
    return orderSerialDevices(devices);
}

void setPortResolver(PortResolver resolver) {
    installedResolver = resolver;
}

QString deviceForPort(int port) {
    if (port < kFirstPort || port > kLastPort)
        return {};
    if (installedResolver) {
        const QString mapped = installedResolver(port).trimmed();
        if (!mapped.isEmpty())
            return mapped;
    }
    const QStringList devices = systemSerialDevices();
    return port <= devices.size() ? devices[port - 1] : QString();
}

PortFailure classifyOpenFailure(QSerialPort::SerialPortError error, const QString& device,
                                int errnoAtFailure) {
    PortFailure f;
    f.device = device;
    f.systemText = errnoAtFailure != 0 ? QString::fromLocal8Bit(std::strerror(errnoAtFailure)) : QString();
    const auto fault = [&f](PortFault kind) {
        f.fault = kind;
        return f;
    };
    if (device.isEmpty())
        return fault(PortFault::NoDevice);
    const QByteArray path = QFile::encodeName(device);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return fault(errno == ENOENT || errno == ENOTDIR ? PortFault::NoDevice
                     : errno == EACCES                   ? PortFault::Permission
                                                         : PortFault::Other);
    if (!S_ISCHR(st.st_mode))
        return fault(PortFault::NotSerial);
    if (error == QSerialPort::PermissionError || errnoAtFailure == EACCES || errnoAtFailure == EPERM) {
        if (::access(path.constData(), R_OK | W_OK) == 0)
            return fault(PortFault::Busy);
        f.group = grantingGroup(st.st_mode, st.st_gid);
        return fault(PortFault::Permission);
    }
    if (error == QSerialPort::OpenError || errnoAtFailure == EBUSY)
        return fault(PortFault::Busy);
    if (errnoAtFailure == ENOTTY || error == QSerialPort::UnsupportedOperationError)
        return fault(PortFault::NotSerial);
    if (error == QSerialPort::DeviceNotFoundError || errnoAtFailure == ENXIO || errnoAtFailure == ENODEV ||
        errnoAtFailure == EIO)
        return fault(PortFault::Disconnected);
    return fault(PortFault::Other);
}

QString grantingGroup(unsigned mode, unsigned gid) {
    if (gid == 0 || (mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
        return {};
    if (const group* g = ::getgrgid(static_cast<gid_t>(gid)); g && g->gr_name)
        return QString::fromLocal8Bit(g->gr_name);
    return QString::number(gid);
}

void setPortFailureTexts(PortFailureTexts texts) {
    installedTexts = texts;
}

QString describePortFailure(const PortFailure& f) {
    if (installedTexts)
        return installedTexts(f);
    if (f.device.isEmpty())
        return QStringLiteral("Port %1 has no serial device.").arg(f.port);
    if (f.fault == PortFault::Other)
        return QStringLiteral("Port %1 (%2) cannot be opened: %3").arg(f.port).arg(f.device, f.systemText);
    return QStringLiteral("Port %1 (%2): %3").arg(f.port).arg(f.device, faultName(f.fault));
}

CommPort::CommPort() {
    QObject::connect(&serial_, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) {
        const int number = errno; // as the failing call left it, before anything here can change it
        onError(e, number);
    });
}

CommPort::~CommPort() {
    if (serial_.isOpen())
        serial_.close();
}

void CommPort::setCommPort(int port) {
    if (portOpen())
        vb::raise(errPortAlreadyOpen, QStringLiteral("Port already open"));
    if (port < kFirstPort || port > kLastPort)
        vb::raise(errPortInvalid, QStringLiteral("Invalid port number %1").arg(port));
    port_ = port;
}

void CommPort::setSettings(const QString& text) {
    const auto line = parseLineSettings(text);
    if (!line)
        vb::raise(errInvalidPropertyValue, QStringLiteral("Invalid property value \"%1\"").arg(text));
    if (serial_.isOpen() && !apply(*line))
        vb::raise(
            errSetCommState,
            QStringLiteral("The device refused the settings \"%1\": %2").arg(text, serial_.errorString()));
    settingsText_ = text;
    line_ = *line;
}

bool CommPort::apply(const LineSettings& line) {
    return serial_.setBaudRate(line.baud) && serial_.setParity(line.parity) &&
           serial_.setDataBits(line.dataBits) && serial_.setStopBits(line.stopBits) &&
           serial_.setFlowControl(QSerialPort::NoFlowControl);
}

void CommPort::setPortOpen(bool open) {
    if (!open) {
        if (serial_.isOpen())
            serial_.close();
        open_ = false;
        return;
    }
    if (portOpen())
        return;
    if (serial_.isOpen()) // the device went away; start over
        serial_.close();
    const QString device = deviceForPort(port_);
    if (device.isEmpty())
        failOpen({PortFault::NoDevice, port_, {}, {}, {}}, errPortInvalid);
    serial_.setPortName(device);
    device_ = device;
    errno = 0;
    if (!serial_.open(QIODevice::ReadWrite)) {
        const int number = errno;
        PortFailure failure = classifyOpenFailure(serial_.error(), device, number);
        failure.port = port_;
        if (failure.systemText.isEmpty())
            failure.systemText = serial_.errorString();
        qCInfo(lcCommPort).noquote() << "port" << port_ << "on" << device
                                     << "does not open:" << faultName(failure.fault) << "-"
                                     << (number != 0 ? errnoText(number) : QStringLiteral("no errno"))
                                     << "- the serial library said:" << serial_.errorString();
        static constexpr int numbers[] = {0,
                                          errPortInvalid,
                                          errPortInvalid,
                                          errPortAlreadyOpen,
                                          errPortDenied,
                                          errPortInvalid,
                                          errPortInvalid};
        failOpen(failure, numbers[static_cast<int>(failure.fault)]);
    }
    if (!apply(line_)) {
        const QString reason = serial_.errorString();
        serial_.close();
        const QString text = QStringLiteral("The device %1 refused the settings \"%2\": %3")
                                 .arg(device, settingsText_, reason);
        failure_ = {PortFault::Other, port_, device, {}, text};
        vb::raise(errSetCommState, text);
    }
    // Stale input is dropped. The device's output queue is not: what the last run sent may still be on its
    // way (a pseudo-terminal hands bytes on after the writer has closed it), and flushing it would cut off
    // the end of that run.
    serial_.clear(QSerialPort::Input);
    open_ = true;
    failure_ = {};
}

void CommPort::failOpen(PortFailure failure, int number) {
    failure_ = failure;
    vb::raise(number, describePortFailure(failure));
}

void CommPort::onError(QSerialPort::SerialPortError error, int errnoAtError) {
    // A device that goes away under an open port keeps raising read errors; close it once and let
    // portOpen() tell the link, instead of letting the errors spin.
    const bool lost = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                      error == QSerialPort::WriteError;
    if (!lost || !serial_.isOpen())
        return;
    // The library's own text may carry an error number left over from an earlier call (after a hang-up a
    // read gives end of file and sets none), so the log says what the handle and the path show now.
    qCWarning(lcCommPort).noquote() << "serial device" << device_
                                    << "lost:" << lossCause(static_cast<int>(serial_.handle()), device_)
                                    << "- when the library reported it," << errnoText(errnoAtError)
                                    << "- the serial library said:" << serial_.errorString();
    failure_ = {PortFault::Disconnected, port_, device_, {}, serial_.errorString()};
    serial_.close();
}

int CommPort::inBufferCount() {
    return serial_.isOpen() ? static_cast<int>(serial_.bytesAvailable()) : 0;
}

void CommPort::clearInBuffer() {
    if (serial_.isOpen())
        serial_.clear(QSerialPort::Input);
}

int CommPort::outBufferCount() {
    if (!serial_.isOpen())
        return 0;
    // Bytes the driver still holds have not gone over the line either. The link waits for this count to
    // reach 0 before it starts a reply's time budget, so a 1 KB page (over a second at 9600 baud) must be
    // counted until it is out, as a serial control counts it. A pseudo-terminal reports 0.
    int queued = 0;
    if (::ioctl(static_cast<int>(serial_.handle()), TIOCOUTQ, &queued) != 0 || queued < 0)
        queued = 0;
    return static_cast<int>(serial_.bytesToWrite()) + queued;
}

void CommPort::clearOutBuffer() {
    // Only bytes the control still holds are dropped. Bytes already passed to the device may still be on
    // their way out at a low rate; flushing the device's queue would cut them off.
    if (serial_.isOpen() && serial_.bytesToWrite() > 0)
        serial_.clear(QSerialPort::Output);
}

QByteArray CommPort::input() {
    return serial_.isOpen() ? serial_.readAll() : QByteArray();
}

void CommPort::output(const QByteArray& bytes) {
    if (!open_)
        vb::raise(errPortNotOpen, QStringLiteral("Port not open"));
    if (serial_.isOpen()) // a device that went away swallows what is sent, like a pulled cable
        serial_.write(bytes);
}

} // namespace platform
