#pragma once
// Test support of the link's windows: the raw memory window loaded over a serial control whose present
// ports the test chooses, with the link's state reset, modal windows answered by the test, and helpers to
// type into a grid cell as the user does.

#include "support/FakeSerialPorts.h"
#include "support/ProgramFolderFixture.h"

#include <QDialog>
#include <QString>

#include <functional>

class FlexGrid;

namespace test {

// Resets what the link and its windows share: flags, controls, page selection, images and snapshots.
void resetLinkState();
// Types the text into the cell through the grid's editor and commits it, as the user does with Enter.
void typeIntoCell(FlexGrid& grid, int row, int col, const QString& text);
// Deletes the windows that were unloaded (their deletion waits for the event loop).
void flushUnloadedWindows();

class LinkWindowTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The settings file with "COM" of "Config" naming the port; the raw memory window not yet loaded.
    void writeSettings(int configPort);
    // What a modal window does when shown: the handler gets it and gives its result.
    void onModal(std::function<int(QDialog&)> handler);
    QString setting(const QString& section, const QString& key) const;

    // Port 3, the port of the settings, is present.
    FakeSerialPorts ports{{3}};
};

} // namespace test
