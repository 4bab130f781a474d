/*
 * Installs the hooks the lower layers call back through: the error reporter, the port map, and the
 * firmware catalogue with its model initialiser.
 */
#include "shell/StartupHooks.h"

#include "common/PortMap.h"
#include "common/modShowErr.h"
#include "factory/modFlashSoft.h"
#include "link/FirmwareCatalog.h"

namespace startup {

void InstallHooks() {
    modShowErr::InstallReporter();
    portmap::Install();
    firmware::setProductCatalog(&modFlashSoft::Catalog(), &modFlashSoft::InitSoftModel);
}

} // namespace startup
