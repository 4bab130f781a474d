#pragma once
// Stand-in of the raw memory window until the link windows are built. Its load does what start-up relies
// on: the settings path, the text table, the port in use from "COM" of section "Config" (1 outside 1 to
// 16), the limits of the memory images, the protocol tables and the firmware catalogue. It refuses to close
// while a transfer runs.

#include "factory/modFlashSoft.h"
#include "link/MemoryImages.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"
#include "platform/ProgramFolder.h"
#include "platform/forms.h"
#include "shell/mdimoduMain.h"
#include "shell/modMain.h"
#include "shell/modSoftFace.h"

#include <QWidget>

class FrmMain : public QWidget {
public:
    FrmMain() { setObjectName(QStringLiteral("frmMain")); }

    void Form_Load() {
        gstrSetFile = platform::programFile(settings::kSettingsFileName);
        modSoftFace::InitSoftFace();
        gintComPort = settings::readInt(settings::ConfigCom);
        if (gintComPort < 1 || gintComPort > 16)
            gintComPort = 1;
        modToolCom::CheckComPort(gintComPort);
        if (gintComState[gintComPort] == -1)
            modToolCom::AutoSelComPort();
        gblnComOpenErr = true;
        memimg::setLimits();
        modCommun::InitComTbl();
        modFlashSoft::InitSoftModel();
    }

    // True refuses the close.
    bool Form_QueryUnload() const { return gblnComBusy; }
};

inline FrmMain& frmMain() {
    return form<FrmMain>();
}
