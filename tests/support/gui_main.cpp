// Main of the tests of windows: the start-up hooks and the windows' connections, headless, scripted dialogs,
// and no modal loop left running.
#include "platform/WidgetDialogs.h"
#include "shell/StartupHooks.h"
#include "shell/WindowHooks.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    startup::InstallHooks();
    startup::InstallWindowHooks();
    Dialogs::setProvider(&test::ScriptedDialogs::instance());
    Dialogs::setModalHandler([](QDialog&) {
        ADD_FAILURE() << "a modal window was shown without a handler set by the test";
        return 0;
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
