// Not run by default: renders the main window, the About box and the splash in each language into PNG
// files under /tmp/kr-shots, to look at by eye (--gtest_also_run_disabled_tests).

#include "SettingsPicture.h"
#include "ShellWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "shell/FrmAboutSoft.h"
#include "shell/FrmSplash.h"
#include "shell/MdifrmMain.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>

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

// Every page of the channel editor with the factory defaults and the tests' settings loaded, filling the
// screen and at the main window's start size, as <language>-page<N>.png and <language>-page<N>-start.png. Run
// it on a screen of a small laptop's size: xvfb-run -a -s "-screen 0 1366x768x24".
TEST_F(Screenshots, DISABLED_EditorPages) {
    const QString out = QStringLiteral("/tmp/kr-shots/editor-settings");
    QDir().mkpath(out);
    const std::pair<int, const char*> languages[] = {{1, "zh-CN"}, {2, "zh-TW"}, {3, "en"}};
    for (const auto& [language, name] : languages) {
        startIn(language);
        mdifrmMain().OpenFile(path(QStringLiteral("DefRadioSet.def")));
        fixture::WriteSettings(gbytFlashDat); // texts and lists in every field
        modChMem::SoftDisplay();
        QTabWidget& pages = *frmChMem().sstabSetMode;
        const auto shoot = [&](const QString& suffix) {
            for (int page = 0; page < pages.count(); ++page) {
                pages.setCurrentIndex(page);
                QApplication::processEvents();
                mdifrmMain().grab().save(
                    QStringLiteral("%1/%2-page%3%4.png").arg(out, QLatin1String(name)).arg(page).arg(suffix));
            }
        };
        shoot(QStringLiteral("-start"));
        // Without a window manager nothing maximises: the window is given the screen instead.
        mdifrmMain().setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        QApplication::processEvents();
        shoot(QString());
        unloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
