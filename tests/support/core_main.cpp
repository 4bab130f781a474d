// Main of the tests of widget-free code: an event loop for waits and timers, scripted dialogs.
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Dialogs::setProvider(&test::ScriptedDialogs::instance());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
