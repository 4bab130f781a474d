#pragma once
// The run of the tests of windows: the Qt application object with the start-up hooks and the windows'
// connections, headless, scripted dialogs, and no modal loop left running.

#include <QByteArrayList>

namespace test {

// Runs every test; platformArguments go to the application object after the command line's own.
int RunGuiTests(int argc, char** argv, const QByteArrayList& platformArguments = {});

} // namespace test
