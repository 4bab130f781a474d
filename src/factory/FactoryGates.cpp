#include "factory/FactoryGates.h"

#include "factory/FrmAdjMode.h"
#include "factory/FrmAdjMore.h"
#include "factory/FrmFlashSoft.h"
#include "factory/FrmInputCode.h"
#include "factory/FrmVitualKey.h"
#include "link/FrmMain.h"
#include "platform/WidgetDialogs.h"

#include <QGuiApplication>
#include <QScreen>

namespace factorygates {

namespace {

// Places the window over the middle of its owner's window, or of the screen without one.
void centreOn(QWidget& window, QWidget* owner) {
    QRect area;
    if (owner)
        area = owner->window()->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        window.move(area.center() - window.rect().center());
}

void bringForward(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

void AskAccessCode(QWidget* owner) {
    // A prompt left loaded would keep the previous code; every gate starts from an empty one.
    unload<FrmInputCode>();
    FrmInputCode& prompt = frmInputCode();
    centreOn(prompt, owner);
    Dialogs::showModal(prompt);
    unload<FrmInputCode>();
}

accessgate::GateOutcome RunGate(accessgate::Gate gate, QWidget* owner) {
    const accessgate::GateRule& rule = accessgate::RuleOf(gate);
    if (rule.asksCode)
        AskAccessCode(owner);
    else
        gstrInputCode = rule.code.toString();
    return accessgate::Decide(gate, gstrInputCode);
}

void ShowGateWindow(accessgate::Opens window) {
    using accessgate::Opens;
    switch (window) {
    case Opens::Nothing:
        break;
    case Opens::ProductionWindow:
        bringForward(frmAdjMode());
        break;
    case Opens::ChipWindow:
        bringForward(frmAdjMore());
        break;
    case Opens::VirtualKey: {
        const bool opening = !isLoaded<FrmVitualKey>();
        FrmVitualKey& keypad = frmVitualKey();
        // Its gate is on the production window, which it opens over.
        if (opening)
            centreOn(keypad, isLoaded<FrmAdjMode>() ? &frmAdjMode() : nullptr);
        bringForward(keypad);
        break;
    }
    case Opens::RawFlash:
        bringForward(frmMain());
        break;
    case Opens::FirmwareWindow:
        bringForward(frmFlashSoft());
        break;
    }
}

void RunWindowGate(accessgate::Gate gate, QWidget* owner) {
    ShowGateWindow(RunGate(gate, owner).open);
}

} // namespace factorygates
