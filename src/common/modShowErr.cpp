#include "common/modShowErr.h"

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

void ShowErr(const QString& tag) {
    QStringList& tags = recorded();
    if (tags.size() >= kMaxRecorded)
        tags.removeFirst();
    tags.append(tag);
    qCDebug(lcShowErr).noquote() << "failure in" << tag;
}

QStringList recordedTags() {
    return recorded();
}

void clearRecorded() {
    recorded().clear();
}

} // namespace modShowErr
