/*
 * Stores the language, tells the user and starts a new instance. Each failure is reported through
 * ShowErr under the SwiLangFace tag and returned as its own result, so the caller can undo its
 * marks or close.
 */
#include "shell/LanguageSwitch.h"

#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"

namespace langswitch {

namespace {
const QString kTag = QStringLiteral("mdifrmMain->SwiLangFace");
}

SwitchResult StoreLanguageAndRestart(int16_t intLang) {
    if (!settings::write(settings::Language, QString::number(intLang))) {
        modShowErr::ShowErr(kTag);
        return SwitchResult::NotStored;
    }
    Dialogs::MsgBox(gstrSoftFace[68], Dialogs::vbOKOnly + Dialogs::vbQuestion, QStringLiteral("Message"));
    // gblnExitNoAsk is set only after the new instance started, so a failed restart keeps the exit
    // question.
    if (!Desktop::RestartSelf()) {
        modShowErr::ShowErr(kTag);
        return SwitchResult::NotRestarted;
    }
    gblnExitNoAsk = true;
    return SwitchResult::Restarting;
}

} // namespace langswitch
