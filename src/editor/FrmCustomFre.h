#pragma once
// Stand-in of the custom frequency dialog until its own work builds it: the main window's exit closes it by
// name.

#include "platform/forms.h"

#include <QWidget>

class FrmCustomFre : public QWidget {
public:
    FrmCustomFre() { setObjectName(QStringLiteral("frmCustomFre")); }
};

inline FrmCustomFre& frmCustomFre() {
    return form<FrmCustomFre>();
}
