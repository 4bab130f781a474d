/*
 * Gives each test fresh temporary program and home folders. SetUp points HOME, the program folder
 * and the settings file path into them and installs the recording desktop. TearDown unloads the
 * forms, checks that the queued dialog answers were used, then undoes the rest.
 */
#include "support/ProgramFolderFixture.h"

#include "common/modMain.h"
#include "common/modShowErr.h"
#include "platform/ProgramFolder.h"
#include "platform/forms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace test {

void ProgramFolderTest::SetUp() {
    ASSERT_TRUE(programDir_.isValid());
    ASSERT_TRUE(homeDir_.isValid());
    savedHome_ = qgetenv("HOME");
    // Redirecting HOME keeps anything the program writes under the user's home inside the
    // temporary folder.
    qputenv("HOME", homeDir_.path().toUtf8());
    platform::setProgramFolder(programDir_.path());
    gstrSetFile = path(QStringLiteral("torvash.def"));
    dialogs().reset();
    Desktop::setProvider(&desktop);
    modShowErr::clearRecorded();
}

void ProgramFolderTest::TearDown() {
    // Forms are unloaded first so that any dialog their closing shows still takes a queued answer
    // before the check.
    unloadAllForms();
    EXPECT_TRUE(dialogs().allAnswersUsed()) << "queued dialog answers were not used";
    dialogs().reset();
    Desktop::setProvider(nullptr);
    platform::setProgramFolder(QString());
    gstrSetFile.clear();
    // An unset HOME was read in SetUp as empty, so it comes back set to an empty value.
    qputenv("HOME", savedHome_);
}

QString ProgramFolderTest::path(const QString& name) const {
    return QDir(programDir_.path()).filePath(name);
}

void ProgramFolderTest::copyShipped(const QString& name) {
    const QString kept = QDir(QStringLiteral(KR_RESOURCES_DIR)).filePath(name);
    const QString source =
        QFileInfo(kept).isFile() ? kept : QDir(QStringLiteral(KR_SHIPPED_DIR)).filePath(name);
    ASSERT_TRUE(QFile::copy(source, path(name))) << "cannot copy " << source.toStdString();
    // QFile::copy carries over the source's permissions, so a read-only shipped file is made
    // writable for its owner here.
    QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner);
}

void ProgramFolderTest::writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(path(name));
    // WriteOnly truncates an existing file, so the bytes replace its content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ProgramFolderTest::readFile(const QString& name) const {
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace test
