/*
 * Counts the holders of the link and, from the first holder's event depth, tells nested calls of a
 * run from a run started inside its waits; linkHeld is announced on the first take and the last
 * release.
 */
#include "link/LinkLock.h"

#include "link/LinkHooks.h"
#include "link/LinkNotifier.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace modCommun {

namespace {

int holders = 0;
int ownerDepth = 0; // event depth at which the run that holds the link started

} // namespace

LinkLock::LinkLock() {
    const int depth = eventDepth();
    // The first holder fixes the depth; later holders at the same depth are nested calls of that
    // run and share the lock.
    if (holders == 0)
        ownerDepth = depth;
    else if (depth != ownerDepth) {
        qCInfo(lcLink) << "a run on the link was refused: another one is under way";
        // A refused lock stays unacquired, so its destructor leaves the count alone.
        return;
    }
    ++holders;
    acquired_ = true;
    if (holders == 1)
        emit LinkNotifier::instance().linkHeld(true);
}

LinkLock::~LinkLock() {
    if (acquired_ && --holders == 0)
        emit LinkNotifier::instance().linkHeld(false);
}

bool LinkLock::held() {
    return holders > 0;
}

} // namespace modCommun
