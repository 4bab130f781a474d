#pragma once
// Stand-in of the firmware window until its own work builds it: the main window's exit closes it by name.

#include "platform/forms.h"

#include <QWidget>

class FrmFlashSoft : public QWidget {
public:
    FrmFlashSoft() { setObjectName(QStringLiteral("frmFlashSoft")); }
};

inline FrmFlashSoft& frmFlashSoft() {
    return form<FrmFlashSoft>();
}
