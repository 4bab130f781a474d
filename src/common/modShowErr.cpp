/*
 * Keeps failure reports. Each call logs the tag and the text under the kr.showerr category and
 * appends the tag to a static list, which recordedTags copies out and clearRecorded empties.
 * InstallReporter routes the platform error traps into ShowErr.
 */
#include "common/modShowErr.h"

#include "platform/ErrorTrap.h"

// The category's threshold is warning, so the debug lines below stay silent unless logging rules
// enable them.
Q_LOGGING_CATEGORY(lcShowErr, "kr.showerr", QtWarningMsg)

namespace modShowErr {

namespace {
// Bounded so that a failure repeating in a timer cannot grow memory without end.
constexpr qsizetype kMaxRecorded = 1000;
QStringList& recorded() {
    static QStringList tags;
    return tags;
}
} // namespace

void ShowErr(const QString& tag, const QString& text) {
    QStringList& tags = recorded();
    // At the bound the oldest tag is dropped first, so the list keeps the newest 1000.
    if (tags.size() >= kMaxRecorded)
        tags.removeFirst();
    tags.append(tag);
    if (text.isEmpty())
        qCDebug(lcShowErr).noquote() << "failure in" << tag;
    else
        qCDebug(lcShowErr).noquote() << "failure in" << tag << "-" << text;
}

void InstallReporter() {
    platform::setFailureReporter([](const QString& tag, const QString& text) { ShowErr(tag, text); });
}

QStringList recordedTags() {
    return recorded();
}

void clearRecorded() {
    recorded().clear();
}

} // namespace modShowErr
