// The built program, run as a process in a folder of its own.

#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

class Program : public test::ProgramFolderTest {};

TEST_F(Program, FirstStartOnlyArmsTheFlagAndEndsAtOnce) {
    // The program folder is the executable's own folder when it is writable.
    const QString exe = path(QStringLiteral("kr-p5"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KR_P5_EXECUTABLE), exe));
    writeFile(QStringLiteral("torvash.def"), "[Setting]\r\nLanguage=3\r\n");

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home());
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home());
    process.start(exe, {});
    ASSERT_TRUE(process.waitForStarted(10000));
    ASSERT_TRUE(process.waitForFinished(20000)) << "the program did not end by itself";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    EXPECT_EQ(readFile(QStringLiteral("torvash.def")), QByteArray("[Setting]\r\nLanguage=3\r\nFirRun=1\r\n"));
    EXPECT_FALSE(QDir(folder()).exists(QStringLiteral("Data"))) << "nothing else happened";
}

} // namespace
