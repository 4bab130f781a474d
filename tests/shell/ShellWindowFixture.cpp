/*
 * Prepares and clears the shell tests. SetUp runs the folder fixture, puts the program-wide
 * globals at the values of a fresh program, connects the fake serial ports and copies the three
 * shipped files into the folder. TearDown deletes the widgets waiting for deferred deletion, sets
 * a modal handler that fails the test, disconnects the ports and resets the globals. The helpers
 * read and write keys of the folder's torvash.def and run start-up with the splash timer's handler
 * called at once.
 */
#include "ShellWindowFixture.h"

#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "link/LinkHooks.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"
#include "platform/IniFile.h"
#include "platform/WidgetDialogs.h"
#include "platform/forms.h"
#include "shell/FrmSplash.h"
#include "shell/QtTranslations.h"

#include <QCoreApplication>

namespace test {

namespace {

// Shared by SetUp and TearDown, so that no test sees values left by another.
void resetProgramState() {
    gintLanguage = 0;
    gstrSoftFace.fill(QString());
    gintSoftExit = 0;
    gblnExitNoAsk = false;
    gintExitAsk = 0;
    gintMsgRet = 0;
    gstrChLock = QStringLiteral("ShowNo");
    gintChLockBlink = 0;
    gstrCurFile.clear();
    gstrDefFile.clear();
    gblnComBusy = false;
    gblnStopCom = false;
    gintComPort = 1;
    gintComState.fill(0);
    shell::UseQtTexts(3);
}

} // namespace

void ShellWindowTest::SetUp() {
    ProgramFolderTest::SetUp();
    resetProgramState();
    modCommun::setComCommun(&ports);
    for (const char* name : {"torvash.def", "dhcpqec.def", "DefRadioSet.def"})
        copyShipped(QString::fromLatin1(name));
}

void ShellWindowTest::TearDown() {
    ProgramFolderTest::TearDown();
    // Widgets scheduled with deleteLater are deleted now rather than during a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The handler left in place fails any later test that shows a modal window without setting its
    // own handler; it still returns 0 so that the window closes.
    Dialogs::setModalHandler([](QDialog&) {
        ADD_FAILURE() << "a modal window was shown without a handler set by the test";
        return 0;
    });
    modCommun::setComCommun(nullptr);
    resetProgramState();
}

void ShellWindowTest::setSetting(const QString& section, const QString& key, const QString& value) {
    ASSERT_TRUE(
        platform::WritePrivateProfileString(section, key, value, path(QStringLiteral("torvash.def"))));
}

QString ShellWindowTest::setting(const QString& section, const QString& key) {
    // "<missing>" is returned for an absent key, which keeps it apart from a key whose value is
    // empty; 260 is the size limit passed for the value.
    return platform::GetPrivateProfileString(section, key, QStringLiteral("<missing>"), 260,
                                             path(QStringLiteral("torvash.def")));
}

// When StartProgram returns false, the splash timer's handler is not run.
bool ShellWindowTest::startProgram() {
    if (!shell::StartProgram())
        return false;
    frmSplash().tmrSoftInit_Timer();
    return true;
}

void ShellWindowTest::startIn(int language) {
    // FirRun is written as 0 before start-up, so startProgram() is expected to return true.
    setSetting(QStringLiteral("Setting"), QStringLiteral("FirRun"), QStringLiteral("0"));
    setSetting(QStringLiteral("Setting"), QStringLiteral("Language"), QString::number(language));
    ASSERT_TRUE(startProgram());
}

void ShellWindowTest::onModal(std::function<int(QDialog&)> handler) {
    Dialogs::setModalHandler(std::move(handler));
}

} // namespace test
