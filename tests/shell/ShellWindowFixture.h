#pragma once
// A temporary program folder with the shipped settings file and templates, the program-wide state of a
// fresh program, and start-up run the way the program runs it (the splash timer's handler called at once).

#include "support/FakeSerialPorts.h"
#include "support/ProgramFolderFixture.h"

#include <QDialog>

#include <functional>

namespace test {

class ShellWindowTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A key of the settings file.
    void setSetting(const QString& section, const QString& key, const QString& value);
    QString setting(const QString& section, const QString& key);

    // Loads and shows the start-up window, then runs its timer's handler. False when the program ended at
    // once (the first-run exit).
    bool startProgram();
    // Start-up with "FirRun" = 0 in the given language.
    void startIn(int language);

    // What a modal window does when shown: the handler gets it and gives its result.
    void onModal(std::function<int(QDialog&)> handler);

    // The serial control of these tests: every port opens, so the port probes of start-up find the ports
    // the settings name whatever serial devices this machine has.
    FakeSerialPorts ports{FakeSerialPorts::allPorts()};
};

} // namespace test
