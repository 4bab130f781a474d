#pragma once
// A test with its own program folder and home folder, both temporary: the settings file path points into
// it, dialogs answer from the script, the desktop only records, and the error reporter starts empty.

#include "support/FakeDesktop.h"
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test {

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString folder() const { return programDir_.path(); }
    QString home() const { return homeDir_.path(); }
    QString path(const QString& name) const;
    // Copies a file shipped with the program into the program folder: from the sources when it is kept there
    // (the settings file beside a built program is that program's own), else from the build's output folder.
    void copyShipped(const QString& name);
    void writeFile(const QString& name, const QByteArray& bytes);
    QByteArray readFile(const QString& name) const;

    ScriptedDialogs& dialogs() { return ScriptedDialogs::instance(); }
    FakeDesktop desktop;

private:
    QTemporaryDir programDir_;
    QTemporaryDir homeDir_;
    QByteArray savedHome_;
};

} // namespace test
