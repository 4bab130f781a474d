#pragma once
// Stand-in of the range fill window until the link windows are built.

#include "platform/forms.h"

#include <QWidget>

class FrmPartFill : public QWidget {
public:
    FrmPartFill() { setObjectName(QStringLiteral("frmPartFill")); }
};

inline FrmPartFill& frmPartFill() {
    return form<FrmPartFill>();
}
