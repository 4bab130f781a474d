#pragma once
// The error reporter: guarded procedures hand it their tag when a step fails, then end quietly.
// Nothing is shown to the user; the tag goes to a debug log and to a list that tests read.

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcShowErr)

namespace modShowErr {

void ShowErr(const QString& tag);

// Tags reported since the last clear, oldest first.
QStringList recordedTags();
void clearRecorded();

} // namespace modShowErr
