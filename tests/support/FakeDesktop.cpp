/*
 * Each call records what the program asked for and returns succeed, so clearing that flag makes
 * every desktop request appear to fail.
 */
#include "support/FakeDesktop.h"

namespace test {

bool FakeDesktop::openFile(const QString& path) {
    openedFiles.append(path);
    return succeed;
}

bool FakeDesktop::startProgram(const QString& program, const QStringList& arguments) {
    startedPrograms.append((QStringList{program} + arguments).join(QLatin1Char(' ')));
    return succeed;
}

bool FakeDesktop::restartSelf() {
    ++restarts;
    return succeed;
}

} // namespace test
