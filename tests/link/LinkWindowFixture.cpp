/*
 * Fixture for tests of the link's windows. SetUp resets the state the link and its windows share,
 * installs the test's fake ports and writes a settings file whose configured port is one of them.
 * TearDown unloads and deletes the windows before unhooking the ports, and then resets the state
 * again. Tests answer modal windows through onModal, read settings back through setting(), and
 * edit grids with typeIntoCell.
 */
#include "LinkWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "link/LinkHooks.h"
#include "link/LinkNotifier.h"
#include "link/RawGridText.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "platform/WidgetDialogs.h"
#include "platform/forms.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace test {

void resetLinkState() {
    gblnComErr = gblnComBusy = gblnComOpenErr = gblnComProbe = false;
    gblnStopCom = gblnChDatMode = gblnModelFallback = gblnAutoUpdate = false;
    gintComTry = gintComStep = gintComPercent = 0;
    gintComState.fill(0);
    gLinkControls = {};
    gblnFlashPageSel.reset();
    gbytFlashDat.fill(0);
    gbytFlashDatPrev.fill(0);
    gbytInRamDat.fill(0);
    gbytExtRamDat.fill(0);
    gstrGridInRamTxt.fill(QString());
    gstrGridExtRamTxt.fill(QString());
}

void typeIntoCell(FlexGrid& grid, int row, int col, const QString& text) {
    // The cell is made current first so the editor opens on it.
    grid.setCurrentCell(row, col);
    grid.editCell();
    auto* line = qobject_cast<QLineEdit*>(grid.cellEditor());
    // On failure the ASSERT returns at once and nothing is typed.
    ASSERT_NE(line, nullptr) << "no editor opened on " << row << "," << col;
    line->setText(text);
    grid.finishEditing();
}

void flushUnloadedWindows() {
    // Delivers pending deleteLater deletions without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LinkWindowTest::SetUp() {
    ProgramFolderTest::SetUp();
    resetLinkState();
    gintLanguage = 3;
    gintComPort = 1;
    modSoftFace::InitSoftFace();
    modCommun::setComCommun(&ports);
    // Port 3 matches the one present port of ports.
    writeSettings(3);
}

void LinkWindowTest::TearDown() {
    unloadAllForms();
    // The windows are deleted while the fake ports are still installed.
    flushUnloadedWindows();
    modCommun::setComCommun(nullptr);
    modCommun::setPortDialog({});
    // A handler that fails the test stays in place, so a modal shown later without the test
    // setting its own handler is reported instead of answered.
    Dialogs::setModalHandler([](QDialog&) {
        ADD_FAILURE() << "a modal window was shown without a handler set by the test";
        return 0;
    });
    resetLinkState();
    gintComPort = 1;
    ProgramFolderTest::TearDown();
}

void LinkWindowTest::writeSettings(int configPort) {
    writeFile(QStringLiteral("torvash.def"),
              QStringLiteral("[Config]\r\nCOM=%1\r\n").arg(configPort).toUtf8());
}

void LinkWindowTest::onModal(std::function<int(QDialog&)> handler) {
    Dialogs::setModalHandler(std::move(handler));
}

QString LinkWindowTest::setting(const QString& section, const QString& key) const {
    // The default "<missing>" tells an absent key from an empty value.
    return platform::GetPrivateProfileString(section, key, QStringLiteral("<missing>"), 260,
                                             path(QStringLiteral("torvash.def")));
}

} // namespace test
