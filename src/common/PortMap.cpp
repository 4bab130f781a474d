/*
 * Supplies the serial control's two hooks. MappedDevice looks up the device of a port in the
 * settings file. portFailureText turns a port failure into a message from gstrSoftFace in the UI
 * language. Install hands both to the platform layer.
 */
#include "common/PortMap.h"

#include "common/SoftFaceIndex.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"

namespace portmap {

QString MappedDevice(int port) {
    // Without a settings file there is no mapping, so nothing is read.
    if (gstrSetFile.isEmpty())
        return {};
    return settings::readText(settings::portMap(port));
}

void Install() {
    platform::setPortResolver(&MappedDevice);
    platform::setPortFailureTexts(&portFailureText);
}

} // namespace portmap

QString portFailureText(const platform::PortFailure& failure) {
    using platform::PortFault;
    const QString port = QString::number(failure.port);
    const QString& device = failure.device;
    // An empty device is checked before the fault, so that case always names the port number
    // instead.
    if (device.isEmpty())
        return gstrSoftFace[softface::kPortNoDevice].arg(port);
    switch (failure.fault) {
    case PortFault::None:
        // No fault gives an empty text.
        return {};
    case PortFault::NoDevice:
        return gstrSoftFace[softface::kPortMissing].arg(device);
    case PortFault::NotSerial:
        return gstrSoftFace[softface::kPortNotSerial].arg(device, port);
    case PortFault::Busy:
        return gstrSoftFace[softface::kPortBusy].arg(device);
    case PortFault::Permission:
        return failure.group.isEmpty() ? gstrSoftFace[softface::kPortDeniedNoGroup].arg(device)
                                       : gstrSoftFace[softface::kPortDeniedGroup].arg(device, failure.group);
    case PortFault::Disconnected:
        return gstrSoftFace[softface::kPortDisconnected].arg(device);
    case PortFault::Other:
        break;
    }
    // Reached for Other and for any fault value the switch does not list; it shows the system's
    // own text.
    return gstrSoftFace[softface::kPortCannotOpen].arg(device, failure.systemText);
}
