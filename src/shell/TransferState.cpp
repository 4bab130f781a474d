#include "shell/TransferState.h"

#include "common/modSoftFace.h"
#include "link/LinkLock.h"
#include "link/modCommun.h"
#include "platform/Dialogs.h"

namespace shell {

bool TransferRunning() {
    // A sequence holds the link from its start to its end; between its scripts the port may be closed.
    return gblnComBusy || modCommun::LinkLock::held();
}

bool RefusedWhileTransferRunning() {
    if (!TransferRunning())
        return false;
    Dialogs::MsgBox(gstrSoftFace[76], Dialogs::vbOKOnly + Dialogs::vbExclamation, gstrSoftFace[70]);
    return true;
}

} // namespace shell
