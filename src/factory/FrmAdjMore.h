#pragma once
// Stand-in of the chip adjust window until its own work builds it: the main window's exit closes it by name.

#include "platform/forms.h"

#include <QWidget>

class FrmAdjMore : public QWidget {
public:
    FrmAdjMore() { setObjectName(QStringLiteral("frmAdjMore")); }
};

inline FrmAdjMore& frmAdjMore() {
    return form<FrmAdjMore>();
}
