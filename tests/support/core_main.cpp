// Main of the tests of widget-free code: the start-up hooks, an event loop for waits and timers, scripted
// dialogs.
#include "shell/StartupHooks.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    startup::InstallHooks();
    Dialogs::setProvider(&test::ScriptedDialogs::instance());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
