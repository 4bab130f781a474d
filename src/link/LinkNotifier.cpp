/*
 * Gives the link its single notifier, created on first use.
 */
#include "link/LinkNotifier.h"

LinkNotifier& LinkNotifier::instance() {
    static LinkNotifier notifier;
    return notifier;
}
