// Not run by default: renders the main window, the About box and the splash in each language into PNG
// files under /tmp/kr-shots, to look at by eye (--gtest_also_run_disabled_tests).

#include "ShellWindowFixture.h"

#include "common/mdimoduMain.h"
#include "shell/FrmAboutSoft.h"
#include "shell/FrmSplash.h"
#include "shell/MdifrmMain.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

namespace {

class Screenshots : public test::ShellWindowTest {};

TEST_F(Screenshots, DISABLED_EveryLanguage) {
    const QString out = QStringLiteral("/tmp/kr-shots");
    QDir().mkpath(out);
    for (int language : {1, 2, 3}) {
        setSetting(QStringLiteral("Setting"), QStringLiteral("FirRun"), QStringLiteral("0"));
        setSetting(QStringLiteral("Setting"), QStringLiteral("Language"), QString::number(language));
        ASSERT_TRUE(shell::StartProgram());
        QApplication::processEvents();
        frmSplash().grab().save(QStringLiteral("%1/splash-%2.png").arg(out).arg(language));
        frmSplash().tmrSoftInit_Timer();
        QApplication::processEvents();
        mdifrmMain().grab().save(QStringLiteral("%1/main-%2.png").arg(out).arg(language));
        FrmAboutSoft& about = frmAboutSoft();
        about.adjustSize();
        about.show();
        QApplication::processEvents();
        about.grab().save(QStringLiteral("%1/about-%2.png").arg(out).arg(language));
        unloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
