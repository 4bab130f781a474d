#include "platform/forms.h"

namespace forms_detail {

std::vector<std::function<void()>>& forcedUnloaders() {
    static std::vector<std::function<void()>> unloaders;
    return unloaders;
}

} // namespace forms_detail

void unloadAllForms() {
    auto& unloaders = forms_detail::forcedUnloaders();
    // Latest registered first: windows created during another's load go before it.
    for (auto it = unloaders.rbegin(); it != unloaders.rend(); ++it)
        (*it)();
}
