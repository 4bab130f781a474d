#pragma once
// The control that edits a field of the adjust data map, as both adjust windows generate it from the map:
// how it is made, what value it holds, how the program sets it, and which of its signals is the user's
// change. The windows own the controls and run their handlers.

#include "factory/AdjDatMap.h"

#include <functional>

class QObject;
class QWidget;

namespace adjfield {

// A list of the field's items with nothing chosen, a check box captioned with the field's text, or a
// horizontal scroll bar over the field's range that reports a value only when it is let go; null for a
// grid row or a field without a control.
QWidget* CreateControl(const adjdat::Field& field, QWidget* parent);

// What the control holds: list index (-1 without a selection), 0 or 1, scroll value; -1 for other kinds.
int ControlValue(const adjdat::Field& field, const QWidget* control);

// Sets the control as the program sets it: a check box or scroll bar signals a change as the user's would.
// True for a list, whose click handler the caller runs then, also when the entry was already chosen.
bool SetControlValue(const adjdat::Field& field, QWidget* control, int value);

// Runs `run` on the user's change: a choice in a list (also of the entry already chosen), a check box that
// toggles, a scroll bar's new value. A failure that `run` does not trap itself is reported under the default
// handler tag.
void OnChange(const adjdat::Field& field, QWidget* control, QObject* context, std::function<void()> run);

} // namespace adjfield
