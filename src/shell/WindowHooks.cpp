/*
 * Connects the adjust display refresh first, then installs the firmware window.
 */
#include "shell/WindowHooks.h"

#include "factory/AdjDatShow.h"
#include "factory/FrmFlashSoft.h"

namespace startup {

void InstallWindowHooks() {
    modAdjMode::ConnectAdjDatShow();
    flashsoft::InstallLinkWindow();
}

} // namespace startup
