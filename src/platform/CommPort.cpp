#include "platform/CommPort.h"

#include "platform/vb.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSerialPortInfo>

#include <algorithm>
#include <sys/ioctl.h>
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
OpenFailureTexts installedTexts = nullptr;

QString describeOpenFailure(int port, const QString& device, OpenFailure failure, const QString& systemText) {
    if (installedTexts)
        return installedTexts(port, device, failure, systemText);
    if (device.isEmpty())
        return QStringLiteral("Port %1 has no serial device.").arg(port);
    return QStringLiteral("Port %1 (%2) cannot be opened: %3").arg(port).arg(device, systemText);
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

OpenFailure classifyOpenFailure(QSerialPort::SerialPortError error, const QString& device) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return OpenFailure::NoDevice;
    case QSerialPort::PermissionError:
        return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0 ? OpenFailure::Busy
                                                                                 : OpenFailure::Permission;
    case QSerialPort::OpenError:
        return OpenFailure::Busy;
    default:
        return OpenFailure::Other;
    }
}

void setOpenFailureTexts(OpenFailureTexts texts) {
    installedTexts = texts;
}

CommPort::CommPort() {
    QObject::connect(&serial_, &QSerialPort::errorOccurred,
                     [this](QSerialPort::SerialPortError e) { onError(e); });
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
        vb::raise(errPortInvalid, describeOpenFailure(port_, device, OpenFailure::NoDevice, {}));
    serial_.setPortName(device);
    device_ = device;
    if (!serial_.open(QIODevice::ReadWrite)) {
        const OpenFailure failure = classifyOpenFailure(serial_.error(), device);
        const QString text = describeOpenFailure(port_, device, failure, serial_.errorString());
        static constexpr int numbers[] = {errPortInvalid, errPortDenied, errPortAlreadyOpen, errPortInvalid};
        vb::raise(numbers[static_cast<int>(failure)], text);
    }
    if (!apply(line_)) {
        const QString reason = serial_.errorString();
        serial_.close();
        vb::raise(errSetCommState, QStringLiteral("The device %1 refused the settings \"%2\": %3")
                                       .arg(device, settingsText_, reason));
    }
    serial_.clear();
    open_ = true;
}

void CommPort::onError(QSerialPort::SerialPortError error) {
    // A device that goes away under an open port keeps raising read errors; close it once and let
    // portOpen() tell the link, instead of letting the errors spin.
    const bool lost = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                      error == QSerialPort::WriteError;
    if (!lost || !serial_.isOpen())
        return;
    qCWarning(lcCommPort).noquote() << "serial device" << device_ << "lost:" << serial_.errorString();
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
    // counted until it is out, as the original control counted it. A pseudo-terminal reports 0.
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
