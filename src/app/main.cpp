// The program takes no arguments and reads no environment variables: everything configurable is a key of
// the settings file in the program folder.

#include "platform/WidgetDialogs.h"
#include "platform/forms.h"
#include "shell/FrmSplash.h"
#include "shell/MdifrmMain.h"
#include "shell/StartupHooks.h"
#include "shell/WindowHooks.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    startup::InstallHooks();
    startup::InstallWindowHooks();
    QApplication::setApplicationName(QStringLiteral("KR-P5"));
    // The program ends when the main window is unloaded, not when some window happens to be the last shown.
    QApplication::setQuitOnLastWindowClosed(false);

    Dialogs::WidgetProvider dialogs;
    Dialogs::setProvider(&dialogs);

    int result = 0;
    if (shell::StartProgram()) {
        QObject::connect(&mdifrmMain(), &QObject::destroyed, &app, &QCoreApplication::quit);
        result = QApplication::exec();
    }
    unloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Dialogs::setProvider(nullptr);
    return result;
}
