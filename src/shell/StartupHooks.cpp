#include "shell/StartupHooks.h"

#include "common/PortMap.h"
#include "common/modShowErr.h"

namespace startup {

void InstallHooks() {
    modShowErr::InstallReporter();
    portmap::Install();
}

} // namespace startup
