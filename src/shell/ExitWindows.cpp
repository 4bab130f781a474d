// The exit's close order: every window of the program by name, alphabetically, and the main window last.
// Only windows that are loaded close; none is created for it.

#include "editor/FrmCustomFre.h"
#include "editor/FrmSetVolume.h"
#include "factory/FrmAdjMode.h"
#include "factory/FrmAdjMore.h"
#include "factory/FrmFlashSoft.h"
#include "factory/FrmInputCode.h"
#include "factory/FrmVitualKey.h"
#include "link/FrmCommun.h"
#include "link/FrmMain.h"
#include "link/FrmPartFill.h"
#include "link/FrmToolCom.h"
#include "platform/ErrorTrap.h"
#include "shell/EditorCalls.h"
#include "shell/FrmAboutSoft.h"
#include "shell/FrmShowErr.h"
#include "shell/FrmSplash.h"
#include "shell/MdifrmMain.h"

#include <functional>

void MdifrmMain::CloseProgramWindows() {
    const std::function<void()> closeInOrder[] = {
        [] { unload<FrmAboutSoft>(); },      [] { unload<FrmAdjMode>(); },   [] { unload<FrmAdjMore>(); },
        [] { editorcalls::UnloadEditor(); }, [] { unload<FrmCommun>(); },    [] { unload<FrmCustomFre>(); },
        [] { unload<FrmFlashSoft>(); },      [] { unload<FrmInputCode>(); }, [] { unload<FrmMain>(); },
        [] { unload<FrmPartFill>(); },       [] { unload<FrmSetVolume>(); }, [] { unload<FrmShowErr>(); },
        [] { unload<FrmSplash>(); },         [] { unload<FrmToolCom>(); },   [] { unload<FrmVitualKey>(); },
    };
    // A window that fails while closing does not keep the others, or the main window, open.
    for (const auto& close : closeInOrder)
        guarded(QStringLiteral("mdifrmMain->MDIForm_QueryUnload"), close);
    unload<MdifrmMain>();
}
