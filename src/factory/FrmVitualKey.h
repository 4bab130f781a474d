#pragma once
// Stand-in of the virtual keypad until its own work builds it: the main window's exit closes it by name.

#include "platform/forms.h"

#include <QWidget>

class FrmVitualKey : public QWidget {
public:
    FrmVitualKey() { setObjectName(QStringLiteral("frmVitualKey")); }
};

inline FrmVitualKey& frmVitualKey() {
    return form<FrmVitualKey>();
}
