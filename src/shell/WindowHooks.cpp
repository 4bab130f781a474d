#include "shell/WindowHooks.h"

#include "factory/AdjDatShow.h"

namespace startup {

void InstallWindowHooks() {
    modAdjMode::ConnectAdjDatShow();
}

} // namespace startup
