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
// Most callers ignore the result: the caller of a trapped procedure is not told.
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

// A slot wrapped so that a failure inside it is reported under the tag instead of crossing the event loop. It
// takes the arguments the slot takes, so a connection drops the signal's trailing arguments that the slot
// has no use for, as it does for the slot itself.
template <typename Fn> class GuardedSlot {
public:
    GuardedSlot(QString tag, Fn fn) : tag_(std::move(tag)), fn_(std::move(fn)) {}

    template <typename... Args>
    requires std::is_invocable_v<const Fn&, Args...>
    void operator()(Args&&... args) const {
        guarded(tag_, [&] { fn_(std::forward<Args>(args)...); });
    }

private:
    QString tag_;
    Fn fn_;
};

template <typename Fn> GuardedSlot<Fn> guardedSlot(const QString& tag, Fn fn) {
    return {tag, std::move(fn)};
}

// The same for a handler that has no trap of its own.
template <typename Fn> GuardedSlot<Fn> guardedSlot(Fn fn) {
    return {kUntrappedHandlerTag, std::move(fn)};
}
