#pragma once
// Running an access gate: the prompt shown modally over the gate's window, then the gate's decision
// (AccessGates.h). The windows' gate buttons and the shell's call for the editor's hidden button go
// through here.

#include "factory/AccessGates.h"

class QWidget;

namespace factorygates {

// Loads the access-code prompt anew and shows it modally, centred on the owner's window (the screen when
// there is none); returns once it has closed. gstrInputCode then holds what was typed.
void AskAccessCode(QWidget* owner);

// Asks for the gate's code (a gate that asks for nothing stores its own instead) and decides.
accessgate::GateOutcome RunGate(accessgate::Gate gate, QWidget* owner);

// Shows the window modeless, creating it on first use and bringing it forward when it is already open.
void ShowGateWindow(accessgate::Opens window);

// A gate that opens a window: runs it and shows the window on a match.
void RunWindowGate(accessgate::Gate gate, QWidget* owner);

} // namespace factorygates
