/*
 * One file-level Captured record holds the category, the messages and the handler installed
 * before, so only one capture can be live at a time.
 */
#include "support/LogCapture.h"

#include <QByteArray>
#include <QLoggingCategory>

namespace test {

namespace {

struct Captured {
    QByteArray category;
    QStringList messages;
    QtMessageHandler previous = nullptr;
};
Captured captured;

void collect(QtMsgType, const QMessageLogContext& context, const QString& text) {
    // Messages from any other category, and those without a category, are dropped here rather than
    // passed to the previous handler.
    if (context.category && captured.category == context.category)
        captured.messages.append(text);
}

} // namespace

LogCapture::LogCapture(const char* category) {
    captured.category = category;
    captured.messages.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=true").arg(QLatin1String(category)));
    captured.previous = qInstallMessageHandler(&collect);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(captured.previous);
    // Clearing the rules drops every rule set through setFilterRules, not only this one.
    QLoggingCategory::setFilterRules(QString());
    captured = {};
}

QStringList LogCapture::messages() const {
    return captured.messages;
}

} // namespace test
