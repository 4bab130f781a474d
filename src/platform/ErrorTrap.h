#pragma once
// Error traps: a guarded procedure runs its body through guarded(). A failure thrown inside stops the body
// at that step, is reported under the procedure's tag with the failure's own text, and the procedure returns
// normally; whatever the body changed before the failure stays changed. Unguarded procedures simply let a
// failure pass to their caller.

#include <QString>

#include <exception>
#include <type_traits>
#include <utility>

namespace platform {

// Where a trapped failure goes: the procedure's tag and what the failure said. The program's error reporter
// installs itself at start-up; until one is installed a failure goes to the warning log.
using FailureReporter = void (*)(const QString& tag, const QString& text);
void setFailureReporter(FailureReporter reporter);
void reportFailure(const QString& tag, const QString& text);

// The text of a caught failure: what it said, with the error number of a VbError.
QString failureText(const std::exception& failure);
QString unknownFailureText();

} // namespace platform

// Returns true when the body ran to its end, false when it was stopped by a failure (already reported).
// Callers that mirror the original ignore the result: the caller of a trapped procedure is not told.
template <typename Body> bool guarded(const QString& tag, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& failure) {
        platform::reportFailure(tag, platform::failureText(failure));
    } catch (...) {
        platform::reportFailure(tag, platform::unknownFailureText());
    }
    return false;
}

// The tag for event handlers that have no trap of their own: nothing may cross the event loop.
inline const QString kUntrappedHandlerTag = QStringLiteral("(handler)");

// Wraps a slot so that a failure inside it is reported under the tag instead of crossing the event loop. A
// slot that takes no arguments ignores the ones the signal gives.
template <typename Fn> auto guardedSlot(const QString& tag, Fn fn) {
    return [tag, fn = std::move(fn)](auto&&... args) {
        guarded(tag, [&] {
            if constexpr (std::is_invocable_v<Fn&, decltype(args)...>)
                fn(std::forward<decltype(args)>(args)...);
            else
                fn();
        });
    };
}

// The same for a handler that has no trap of its own.
template <typename Fn> auto guardedSlot(Fn fn) {
    return guardedSlot(kUntrappedHandlerTag, std::move(fn));
}
