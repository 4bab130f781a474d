/*
 * Holds one notifier for the whole program, created on first use.
 */
#include "editor/EditorNotifier.h"

EditorNotifier& EditorNotifier::instance() {
    static EditorNotifier notifier;
    return notifier;
}
