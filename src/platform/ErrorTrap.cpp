/*
 * Sends each trapped failure to the installed reporter or, with none, to the kr.errortrap warning
 * log, and builds the texts that guarded() reports.
 */
#include "platform/ErrorTrap.h"

#include "platform/vb.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcErrorTrap, "kr.errortrap", QtWarningMsg)

namespace platform {

namespace {

FailureReporter installedReporter = nullptr;

} // namespace

void setFailureReporter(FailureReporter reporter) {
    installedReporter = reporter;
}

void reportFailure(const QString& tag, const QString& text) {
    if (installedReporter)
        installedReporter(tag, text);
    else
        qCWarning(lcErrorTrap).noquote() << "failure in" << tag << "-" << text;
}

QString failureText(const std::exception& failure) {
    const QString text = QString::fromUtf8(failure.what());
    // A VbError's text is prefixed with its number: number 380 gives "error 380: " followed by
    // what it said.
    if (const auto* vbError = dynamic_cast<const vb::VbError*>(&failure))
        return QStringLiteral("error %1: %2").arg(vbError->number()).arg(text);
    return text;
}

QString unknownFailureText() {
    return QStringLiteral("a failure that carries no text");
}

} // namespace platform
