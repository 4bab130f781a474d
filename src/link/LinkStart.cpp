#include "link/LinkStart.h"

#include "factory/modFlashSoft.h"
#include "link/MemoryImages.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"

#include "platform/ProgramFolder.h"
#include "shell/mdimoduMain.h"
#include "shell/modMain.h"
#include "shell/modSoftFace.h"

namespace linkstart {

void PrepareLink() {
    gstrSetFile = platform::programFile(settings::kSettingsFileName);
    if (gintLanguage < 1 || gintLanguage > 3)
        gintLanguage = 3;
    modSoftFace::InitSoftFace();
    gblnTm = settings::readInt(settings::Tm) == 1;

    gintComPort = modToolCom::ConfigComPort();
    modToolCom::CheckComPort(gintComPort);
    if (gintComState[gintComPort] == -1)
        modToolCom::AutoSelComPort();
    gblnComOpenErr = true;
    modCommun::SelectComBps(protocol::kProbeBpsIndex);

    memimg::setLimits();
    // The scrambler's tables are constants; the command tables and the catalogue are built here.
    modCommun::InitComTbl();
    modFlashSoft::InitSoftModel();
}

} // namespace linkstart
