#include "factory/FactoryGates.h"

#include "factory/FrmAdjMode.h"
#include "factory/FrmAdjMore.h"
#include "factory/FrmFlashSoft.h"
#include "factory/FrmInputCode.h"
#include "factory/FrmVitualKey.h"
#include "link/FrmMain.h"
#include "platform/WidgetDialogs.h"

namespace factorygates {

namespace {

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
    prompt.CentreOn(owner);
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
            keypad.CentreOn(isLoaded<FrmAdjMode>() ? &frmAdjMode() : nullptr);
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
