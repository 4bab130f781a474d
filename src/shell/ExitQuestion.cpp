/*
 * Decides whether the program may close, using the transfer check, the exit question and the
 * globals it sets.
 */
#include "shell/ExitQuestion.h"

#include "common/mdimoduMain.h"
#include "common/modSoftFace.h"
#include "platform/Dialogs.h"
#include "shell/TransferState.h"

namespace exitcmd {

bool ConfirmExit() {
    if (shell::RefusedWhileTransferRunning())
        return false;
    // With gblnExitNoAsk the answer counts as Yes and no box is shown.
    if (gblnExitNoAsk)
        gintExitAsk = Dialogs::vbYes;
    else
        gintExitAsk = static_cast<int16_t>(
            Dialogs::MsgBox(gstrSoftFace[73], Dialogs::vbYesNo + Dialogs::vbQuestion, gstrSoftFace[70]));
    if (gintExitAsk != Dialogs::vbYes)
        return false;
    // gintSoftExit is set only on Yes.
    gintSoftExit = 1;
    return true;
}

} // namespace exitcmd
