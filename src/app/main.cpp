// The program takes no arguments and reads no environment variables: everything configurable is a key of
// the settings file in the program folder.

#include "platform/WidgetDialogs.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KR-P5"));

    Dialogs::WidgetProvider dialogs;
    Dialogs::setProvider(&dialogs);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("KR-P5 Radio Software"));
    window.resize(1024, 700);
    window.show();
    const int result = QApplication::exec();
    Dialogs::setProvider(nullptr);
    return result;
}
