#pragma once
// Error traps: a guarded procedure runs its body through guarded(). A failure thrown inside stops the body
// at that step, is reported under the procedure's tag, and the procedure returns normally; whatever the body
// changed before the failure stays changed. Unguarded procedures simply let a failure pass to their caller.

#include "common/modShowErr.h"

#include <QString>

#include <exception>
#include <utility>

// Returns true when the body ran to its end, false when it was stopped by a failure (already reported).
// Callers that mirror the original ignore the result: the caller of a trapped procedure is not told.
template <typename Body> bool guarded(const QString& tag, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception&) {
        modShowErr::ShowErr(tag);
    } catch (...) {
        modShowErr::ShowErr(tag);
    }
    return false;
}

// The tag for event handlers that have no trap of their own: nothing may cross the event loop.
inline const QString kUntrappedHandlerTag = QStringLiteral("(handler)");

// Wraps a slot so that a failure inside it is reported instead of crossing the event loop.
template <typename Fn> auto guardedSlot(const QString& tag, Fn fn) {
    return [tag, fn = std::move(fn)](auto&&... args) {
        guarded(tag, [&] { fn(std::forward<decltype(args)>(args)...); });
    };
}
