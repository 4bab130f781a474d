#pragma once
// The error reporter: guarded procedures hand it their tag and what the failure said when a step fails, then
// end quietly. Nothing is shown to the user; the tag and the text go to a debug log, the tag to a list that
// tests read.

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcShowErr)

namespace modShowErr {

void ShowErr(const QString& tag, const QString& text = {});

// Makes this reporter the one that the error traps hand their failures to (at start-up).
void InstallReporter();

// Tags reported since the last clear, oldest first.
QStringList recordedTags();
void clearRecorded();

} // namespace modShowErr
