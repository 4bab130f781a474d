// The port dialog over a serial control with chosen present ports: what its load offers, OK and Cancel,
// the dialog after an automatic choice, probing again when shown, and the dialog the link shows when the
// port does not open.

#include "LinkWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "link/FrmMain.h"
#include "link/FrmToolCom.h"
#include "link/RawWindowButtons.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"
#include "platform/IniFile.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Fixture: each test starts with ports 2, 3, 5 and 9 present, ports 2 and 5 named in [PortMap] of
// torvash.def, and the raw window loaded, after which the tests expect port 3 to be in use.
class PortDialog : public test::LinkWindowTest {
protected:
    void SetUp() override {
        LinkWindowTest::SetUp();
        // The ports are set before the raw window loads because that load probes them. Port 4 and
        // port 7 stay absent for the tests that need a port that fails.
        ports.present = {2, 3, 5, 9};
        // Only ports 2 and 5 get device paths, so the device labels can be checked for them.
        for (int p : {2, 5})
            ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("PortMap"), QString::number(p),
                                                            QStringLiteral("/dev/ttyFAKE%1").arg(p),
                                                            path(QStringLiteral("torvash.def"))));
        frmMain();
    }
    // COM1 holds 16 options, and index i is port i + 1, so COM1[4] is COM5. Returns the port
    // numbers of the enabled options.
    static std::vector<int> enabledPorts(FrmToolCom& d) {
        std::vector<int> enabled;
        for (int i = 0; i < 16; ++i)
            if (d.COM1[i]->isEnabled())
                enabled.push_back(i + 1);
        return enabled;
    }
    // Returns the number of the first ticked option, or 0 when none is ticked.
    static int tickedPort(FrmToolCom& d) {
        for (int i = 0; i < 16; ++i)
            if (d.COM1[i]->isChecked())
                return i + 1;
        return 0;
    }
};

TEST_F(PortDialog, ItsLoadOffersThePortsThatOpenWithTheirDevices) {
    FrmToolCom& d = frmToolCom();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Communication Port"));
    // Only the four present ports can be chosen.
    EXPECT_EQ(enabledPorts(d), (std::vector<int>{2, 3, 5, 9}));
    EXPECT_EQ(tickedPort(d), 3);
    EXPECT_EQ(d.COM1[4]->text(), QStringLiteral("COM5"));
    // lblDevice is indexed like COM1: index 1 is port 2 and index 4 is port 5.
    EXPECT_EQ(d.lblDevice[1]->text(), QStringLiteral("/dev/ttyFAKE2"));
    EXPECT_EQ(d.lblDevice[4]->text(), QStringLiteral("/dev/ttyFAKE5"));
    // isVisibleTo judges the label against the dialog, so it works while the dialog itself is
    // hidden.
    EXPECT_FALSE(d.lblOpenFailure->isVisibleTo(&d));

    // The port in use stays ticked when it has just failed; its option is disabled.
    unload<FrmToolCom>();
    // Port 3 is now absent, so the fresh load's probe fails it while it is still the port in use.
    ports.present = {2};
    FrmToolCom& again = frmToolCom();
    EXPECT_EQ(enabledPorts(again), std::vector<int>{2});
    EXPECT_EQ(tickedPort(again), 3);
    EXPECT_FALSE(again.COM1[2]->isEnabled());
}

TEST_F(PortDialog, OkStoresTheTickedPortAndCancelKeepsThePort) {
    FrmToolCom& d = frmToolCom();
    d.COM1[4]->setChecked(true);
    // OK is expected to set gintComPort, write the COM key of [Config], relabel the raw window's
    // port button and unload the dialog.
    d.cmdOk_Click();
    EXPECT_EQ(gintComPort, 5);
    EXPECT_EQ(setting(QStringLiteral("Config"), QStringLiteral("COM")), QStringLiteral("5"));
    EXPECT_EQ(frmMain().cmdPort->text(), QStringLiteral("端口 5"));
    EXPECT_FALSE(isLoaded<FrmToolCom>());
    test::flushUnloadedWindows();

    FrmToolCom& next = frmToolCom();
    // The next dialog ticks the stored port 5, not the fixture's port 3.
    EXPECT_EQ(tickedPort(next), 5);
    next.COM1[8]->setChecked(true);
    // Port 9 (index 8) is ticked but then cancelled, so port and setting stay 5.
    next.cmdCancel_Click();
    EXPECT_EQ(gintComPort, 5);
    EXPECT_EQ(setting(QStringLiteral("Config"), QStringLiteral("COM")), QStringLiteral("5"));
    EXPECT_FALSE(isLoaded<FrmToolCom>());
    test::flushUnloadedWindows();

    // Escape and the close box cancel too.
    FrmToolCom& escaped = frmToolCom();
    escaped.COM1[1]->setChecked(true);
    // QDialog routes Escape and the close box through reject(), so it must act as Cancel.
    escaped.reject();
    EXPECT_EQ(gintComPort, 5);
    EXPECT_FALSE(isLoaded<FrmToolCom>());
}

TEST_F(PortDialog, AfterTheAutomaticChoiceCancelKeepsTheChosenPort) {
    // The raw window's load finds port 3 gone and takes port 2: the dialog, loaded hidden by the failed
    // probe, shows port 3 disabled and port 2 ticked, and remembers port 2.
    unloadAllForms();
    test::flushUnloadedWindows();
    // Port 3, in use until now, is absent, so the load has to choose from 2 and 9.
    ports.present = {2, 9};
    frmMain();
    EXPECT_EQ(gintComPort, 2);
    EXPECT_EQ(setting(QStringLiteral("Config"), QStringLiteral("COM")), QStringLiteral("2"));
    // ASSERT first: otherwise frmToolCom() below would load a new dialog and the hidden-state
    // checks would test nothing.
    ASSERT_TRUE(isLoaded<FrmToolCom>());
    FrmToolCom& d = frmToolCom();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.COM1[2]->isEnabled());
    EXPECT_EQ(tickedPort(d), 2);
    EXPECT_EQ(frmMain().cmdPort->text(), QStringLiteral("端口 2"));
    // The automatic choice has already stored port 2, so Cancel has nothing to undo.
    d.cmdCancel_Click();
    EXPECT_EQ(gintComPort, 2);
}

TEST_F(PortDialog, ShowingTheDialogProbesThePortsAgain) {
    FrmToolCom& d = frmToolCom();
    // Port 7 (index 6) is absent at load.
    EXPECT_FALSE(d.COM1[6]->isEnabled());
    // The ports change after the load, so only a probe made by show() can enable port 7 and
    // disable port 2.
    ports.present = {3, 7};
    d.show();
    EXPECT_EQ(enabledPorts(d), (std::vector<int>{3, 7}));
    EXPECT_EQ(tickedPort(d), 3);
}

TEST_F(PortDialog, ItDisablesFailedPortsAlsoWhileTheRawWindowIsClosed) {
    ASSERT_TRUE(unload<FrmMain>());
    test::flushUnloadedWindows();
    ports.present = {2, 9};
    FrmToolCom& d = frmToolCom();
    EXPECT_EQ(enabledPorts(d), (std::vector<int>{2, 9}));
    // Port 3 is absent here, yet it stays ticked while its option is disabled, as in the load
    // test.
    EXPECT_EQ(tickedPort(d), 3) << "the port in use stays ticked";
    EXPECT_FALSE(isLoaded<FrmMain>());
}

TEST_F(PortDialog, APortThatDoesNotOpenBringsUpTheDialogWithTheReason) {
    gintComPort = 4; // absent
    int shown = 0;
    // The handler acts as the user of the modal dialog. It checks the reason, picks port 9,
    // presses OK and returns the dialog's result.
    onModal([&](QDialog& dialog) {
        ++shown;
        auto& d = static_cast<FrmToolCom&>(dialog);
        EXPECT_TRUE(d.lblOpenFailure->isVisibleTo(&d));
        EXPECT_TRUE(d.lblOpenFailure->text().contains(QStringLiteral("Port 4")))
            << d.lblOpenFailure->text().toStdString();
        d.COM1[8]->setChecked(true);
        d.cmdOk_Click();
        return d.result();
    });
    gblnFlashPageSel.set(63);
    // The click is expected to return true although the port failed; the failure shows only in
    // gblnComErr.
    EXPECT_TRUE(frmMainLink::cmdWriteFlash_Click());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(gblnComErr);
    // The port picked in the dialog becomes the port and is stored.
    EXPECT_EQ(gintComPort, 9);
    EXPECT_EQ(setting(QStringLiteral("Config"), QStringLiteral("COM")), QStringLiteral("9"));
    EXPECT_FALSE(isLoaded<FrmToolCom>());
}

} // namespace
