/*
 * Prepares the link for the raw memory window: the settings path and language first, since the
 * texts and the Tm key depend on them, then the port and its rate, then the image limits, the
 * command tables and the firmware catalogue.
 */
#include "link/LinkStart.h"

#include "common/MemoryImages.h"
#include "link/FirmwareCatalog.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"

#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "platform/ProgramFolder.h"

namespace linkstart {

void PrepareLink() {
    gstrSetFile = platform::programFile(settings::kSettingsFileName);
    // A language outside 1 to 3 becomes 3.
    if (gintLanguage < 1 || gintLanguage > 3)
        gintLanguage = 3;
    modSoftFace::InitSoftFace();
    gblnTm = settings::readInt(settings::Tm) == 1;

    gintComPort = modToolCom::ConfigComPort();
    modToolCom::CheckComPort(gintComPort);
    // A port whose probe state is -1 did not open, so the first port that opens is chosen instead.
    if (gintComState[gintComPort] == -1)
        modToolCom::AutoSelComPort();
    gblnComOpenErr = true;
    modCommun::SelectComBps(protocol::kProbeBpsIndex);

    memimg::setLimits();
    // The scrambler's tables are constants; the command tables and the catalogue are built here.
    modCommun::InitComTbl();
    firmware::FillProductCatalog();
}

} // namespace linkstart
