#pragma once
// Stand-in of the access-code prompt until its own work builds it: the main window's exit closes it by name.

#include "platform/forms.h"

#include <QWidget>

class FrmInputCode : public QWidget {
public:
    FrmInputCode() { setObjectName(QStringLiteral("frmInputCode")); }
};

inline FrmInputCode& frmInputCode() {
    return form<FrmInputCode>();
}
