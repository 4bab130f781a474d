/*
 * Probes serial ports by briefly opening and closing the shared control from
 * modCommun::comCommun(), recording 1 or -1 per port in gintComState. AutoSelComPort probes every
 * port, then takes the lowest port marked 1. It stores that port in the settings and gintComPort
 * and emits portAutoChosen. Failures are logged and announced through portProbeFailed. Both
 * procedures run inside guarded with their own names.
 */
#include "link/modToolCom.h"

#include "link/LinkHooks.h"
#include "link/LinkNotifier.h"

#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "platform/ErrorTrap.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace modToolCom {

void CheckComPort(int16_t port) {
    // A port outside 1 to 16 is ignored, which also keeps the gintComState index within its 17
    // entries.
    if (port < kFirstPort || port > kLastPort)
        return;
    auto& control = modCommun::comCommun();
    // A transfer has the port open: switching the control's port now would fail and mark a good port bad.
    if (control.portOpen())
        return;
    // A port counts as opened only when setting it, opening it and closing it all succeed. An
    // exception from any of these lands in the catch.
    try {
        control.setCommPort(port);
        control.setPortOpen(true);
        control.setPortOpen(false);
        gintComState[port] = 1;
    } catch (const std::exception& e) {
        try {
            // The close sits in its own try so that a second failure cannot escape from the
            // handler.
            control.setPortOpen(false);
        } catch (...) {
        }
        qCInfo(lcLink).noquote() << "port" << port << "did not open:" << e.what();
        gintComState[port] = -1;
        emit LinkNotifier::instance().portProbeFailed(port);
    }
}

void CheckAllComPort() {
    guarded(QStringLiteral("modToolCom->CheckAllComPort"), [] {
        for (int16_t p = kFirstPort; p <= kLastPort; ++p)
            CheckComPort(p);
    });
}

void AutoSelComPort() {
    guarded(QStringLiteral("modToolCom->AutoSelComPort"), [] {
        CheckAllComPort();
        for (int16_t p = kFirstPort; p <= kLastPort; ++p) {
            // Ports skipped because the control was open keep their earlier state, so a port
            // marked 1 by an earlier probe is also a candidate.
            if (gintComState[p] != 1)
                continue;
            // A failed settings write is only logged; the port is still taken into use.
            if (!settings::write(settings::ConfigCom, QString::number(p)))
                qCWarning(lcLink) << "the chosen port" << p << "could not be stored in the settings file";
            gintComPort = p;
            emit LinkNotifier::instance().portAutoChosen(p);
            return;
        }
    });
}

int16_t ConfigComPort() {
    const int16_t port = settings::readInt(settings::ConfigCom);
    // Any stored value outside 1 to 16 falls back to port 1.
    return port < kFirstPort || port > kLastPort ? int16_t{1} : port;
}

} // namespace modToolCom
