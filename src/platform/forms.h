#pragma once
// The window registry. Every window is a single instance created on first use. form<F>() creates it, marks
// it loaded and only then runs its Form_Load, so uses nested inside the load get the same instance.
// unload<F>() asks Form_QueryUnload (true cancels), runs Form_Unload, and deletes the window later, from
// the event loop. A later form<F>() loads a fresh instance.

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace forms_detail {

template <typename F> struct Slot {
    static inline F* instance = nullptr;
    static inline bool registered = false;
};

// Unloaders of every window type that was ever loaded, for unloadAllForms().
std::vector<std::function<void()>>& forcedUnloaders();

} // namespace forms_detail

template <typename F> bool isLoaded() {
    return forms_detail::Slot<F>::instance != nullptr;
}

template <typename F> F& form() {
    using S = forms_detail::Slot<F>;
    if (!S::instance) {
        S::instance = new F;
        if (!S::registered) {
            S::registered = true;
            forms_detail::forcedUnloaders().push_back([] {
                if (F* f = S::instance) {
                    S::instance = nullptr;
                    delete f;
                }
            });
        }
        if constexpr (requires(F & f) { f.Form_Load(); })
            S::instance->Form_Load();
    }
    return *S::instance;
}

// Returns false when the window refused to close; true when it closed or was not loaded.
template <typename F> bool unload() {
    using S = forms_detail::Slot<F>;
    F* f = S::instance;
    if (!f)
        return true;
    if constexpr (requires(F & g) {
                      { g.Form_QueryUnload() } -> std::convertible_to<bool>;
                  }) {
        if (f->Form_QueryUnload())
            return false;
    }
    S::instance = nullptr;
    if constexpr (requires(F & g) { g.Form_Unload(); })
        f->Form_Unload();
    if constexpr (requires(F & g) { g.hide(); })
        f->hide();
    f->deleteLater();
    return true;
}

// Deletes every loaded window at once, asking none of them. For tests and the very end of the program.
void unloadAllForms();
