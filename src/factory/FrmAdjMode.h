#pragma once
// Stand-in of the production window until its own work builds it: the main window's exit closes it by name.

#include "platform/forms.h"

#include <QWidget>

class FrmAdjMode : public QWidget {
public:
    FrmAdjMode() { setObjectName(QStringLiteral("frmAdjMode")); }
};

inline FrmAdjMode& frmAdjMode() {
    return form<FrmAdjMode>();
}
