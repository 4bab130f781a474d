#pragma once
// Stand-in of the volume table dialog until its own work builds it: the main window's exit closes it by
// name, and start-up reads its mode.

#include "platform/forms.h"

#include <QWidget>

#include <cstdint>

// The volume mode of the dialog: 0 a step stores the step's table byte, 1 the step number itself.
inline int16_t gintVolumeMode = 0;

class FrmSetVolume : public QWidget {
public:
    FrmSetVolume() { setObjectName(QStringLiteral("frmSetVolume")); }
};

inline FrmSetVolume& frmSetVolume() {
    return form<FrmSetVolume>();
}
