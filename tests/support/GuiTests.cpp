/*
 * Sets up the one QApplication for a run of window tests and installs the start-up hooks, the
 * window hooks and the scripted dialogs. It then hands the same argument array to Google Test.
 */
#include "support/GuiTests.h"

#include "platform/WidgetDialogs.h"
#include "shell/StartupHooks.h"
#include "shell/WindowHooks.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <vector>

namespace test {

int RunGuiTests(int argc, char** argv, const QByteArrayList& platformArguments) {
    // A QT_QPA_PLATFORM already set in the environment wins over offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object keeps the arguments for as long as it lives.
    static QByteArrayList extra;
    extra = platformArguments;
    // The array holds argv plus the extra arguments, ended by the null pointer that argv arrays
    // carry; count leaves that pointer out.
    std::vector<char*> arguments(argv, argv + argc);
    for (QByteArray& argument : extra)
        arguments.push_back(argument.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    // QApplication takes count by reference and removes the options it consumes, so Google Test
    // parses only what remains.
    QApplication app(count, arguments.data());
    startup::InstallHooks();
    startup::InstallWindowHooks();
    Dialogs::setProvider(&test::ScriptedDialogs::instance());
    // A modal dialog shown without a handler from the test fails the test and answers 0 instead of
    // blocking.
    Dialogs::setModalHandler([](QDialog&) {
        ADD_FAILURE() << "a modal window was shown without a handler set by the test";
        return 0;
    });
    ::testing::InitGoogleTest(&count, arguments.data());
    return RUN_ALL_TESTS();
}

} // namespace test
