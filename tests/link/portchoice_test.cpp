// The port probe, the automatic port choice and the link's part of the raw memory window's load, on a
// serial control whose present ports the tests choose.

#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "factory/modFlashSoft.h"
#include "link/LinkHooks.h"
#include "link/LinkNotifier.h"
#include "link/LinkStart.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"
#include "platform/IniFile.h"
#include "support/FakeSerialPorts.h"
#include "support/ProgramFolderFixture.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Each test runs in a program folder whose settings file names COM 3. The fake serial control is
// installed, every port state is cleared, and the probe-failed and auto-chosen signals are
// recorded.
class PortChoice : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        writeFile(QStringLiteral("torvash.def"), "[Config]\r\nCOM=3\r\n");
        gstrSetFile = path(QStringLiteral("torvash.def"));
        gintLanguage = 3;
        gintComPort = 3;
        gintComState.fill(0);
        modCommun::setComCommun(&ports);
        auto& link = LinkNotifier::instance();
        QObject::connect(&link, &LinkNotifier::portProbeFailed, &receiver,
                         [this](int p) { failed.push_back(p); });
        QObject::connect(&link, &LinkNotifier::portAutoChosen, &receiver,
                         [this](int p) { chosen.push_back(p); });
    }
    // Removes the fake control and resets the port globals, so later tests start from port 1 with
    // no port states.
    void TearDown() override {
        modCommun::setComCommun(nullptr);
        gintComState.fill(0);
        gintComPort = 1;
        ProgramFolderTest::TearDown();
    }
    // Returns "-" when the COM key is missing from the Config section.
    QString configPort() const {
        return platform::GetPrivateProfileString(QStringLiteral("Config"), QStringLiteral("COM"),
                                                 QStringLiteral("-"), 10, gstrSetFile);
    }

    test::FakeSerialPorts ports;
    QObject receiver;
    std::vector<int> failed;
    std::vector<int> chosen;
};

TEST_F(PortChoice, AProbeRecordsWhetherThePortOpensAndLeavesItClosed) {
    // Only port 2 is present: it probes as 1, and port 5 probes as -1 with one failure signal.
    ports.present = {2};
    modToolCom::CheckComPort(2);
    modToolCom::CheckComPort(5);
    EXPECT_EQ(gintComState[2], 1);
    EXPECT_EQ(gintComState[5], -1);
    EXPECT_EQ(failed, std::vector<int>{5});
    EXPECT_FALSE(ports.portOpen());

    // Ports outside 1 to 16 are not probed at all.
    for (int16_t p : {0, 17, -1})
        modToolCom::CheckComPort(p);
    // Only the two probes above opened the control; the three ports outside the range added
    // nothing.
    EXPECT_EQ(std::accumulate(ports.opens.begin(), ports.opens.end(), 0), 2);

    // A transfer holding the control open is never disturbed by a probe.
    ports.present = {2, 7};
    // The control is already open on port 2, as during a transfer; the probe of 7 must leave its
    // state at 0 and the control as it was.
    ports.setCommPort(2);
    ports.setPortOpen(true);
    modToolCom::CheckComPort(7);
    EXPECT_EQ(gintComState[7], 0);
    EXPECT_TRUE(ports.portOpen());
    EXPECT_EQ(ports.commPort(), 2);
}

TEST_F(PortChoice, TheAutomaticChoiceTakesTheFirstPortThatOpensAndStoresIt) {
    ports.present = {4, 9};
    // Every port from 1 to 16 is probed: 9 opens too and is recorded as 1, but only the first, 4,
    // is chosen and stored.
    modToolCom::AutoSelComPort();
    EXPECT_EQ(gintComPort, 4);
    EXPECT_EQ(configPort(), QStringLiteral("4"));
    EXPECT_EQ(chosen, std::vector<int>{4});
    for (int p = 1; p <= 16; ++p)
        EXPECT_EQ(gintComState[p], p == 4 || p == 9 ? 1 : -1) << p;

    // No port opens: the port and the settings file stay.
    ports.present = {};
    chosen.clear();
    modToolCom::AutoSelComPort();
    EXPECT_EQ(gintComPort, 4);
    EXPECT_EQ(configPort(), QStringLiteral("4"));
    EXPECT_TRUE(chosen.empty());
}

TEST_F(PortChoice, TheConfigPortReadsAsOneOutsideItsRange) {
    const struct {
        const char* value;
        int16_t port;
    } cases[] = {{"3", 3}, {"16", 16}, {"0", 1}, {"17", 1}, {"-2", 1}, {"x", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ASSERT_TRUE(settings::write(settings::ConfigCom, QString::fromLatin1(c.value)));
        EXPECT_EQ(modToolCom::ConfigComPort(), c.port);
    }
}

// Starts with language 0, zero addresses, an empty catalogue and settings 1200,n,8,2, so each
// value PrepareLink sets shows as a change.
class LinkStartTest : public PortChoice {
protected:
    void SetUp() override {
        PortChoice::SetUp();
        gintLanguage = 0;
        glngFlashLastAddr = glngFillStartAddr = 0;
        gvarSoftModel.clear();
        ports.setSettings(QStringLiteral("1200,n,8,2"));
    }
};

TEST_F(LinkStartTest, TheConfigPortThatOpensIsThePortInUse) {
    ports.present = {1, 3};
    // Tm=1 in the file sets gblnTm; the next test's file has no Tm, and gblnTm stays false there.
    writeFile(QStringLiteral("torvash.def"), "[Config]\r\nCOM=3\r\nTm=1\r\n");
    linkstart::PrepareLink();
    EXPECT_EQ(gstrSetFile, path(QStringLiteral("torvash.def")));
    EXPECT_EQ(gintLanguage, 3);
    EXPECT_EQ(gstrSoftFace[77], QStringLiteral("Communication success"));
    EXPECT_TRUE(gblnTm);
    EXPECT_EQ(gintComPort, 3);
    // Port 3 opens at its single probe, so port 1 is never opened.
    EXPECT_EQ(ports.opens[3], 1);
    EXPECT_EQ(ports.opens[1], 0) << "no automatic choice";
    EXPECT_TRUE(gblnComOpenErr);
    // PrepareLink sets the control to 9600,n,8,2, replacing the 1200 from SetUp.
    EXPECT_EQ(ports.settings(), QStringLiteral("9600,n,8,2"));
    // Software ends at 0xC7FF, and the fill runs from 0xC800 to 0xFFFF, the flash's last address.
    EXPECT_EQ(glngFlashLastAddr, 0xFFFF);
    EXPECT_EQ(glngSoftLastAddr, 0xC7FF);
    EXPECT_EQ(glngFillStartAddr, 0xC800);
    EXPECT_EQ(glngFillEndAddr, 0xFFFF);
    EXPECT_FALSE(gstrTxHeadTbl[0].isEmpty()) << "the command tables are built";
    EXPECT_FALSE(gvarSoftModel(102, 0).isEmpty()) << "the firmware catalogue is filled";
}

TEST_F(LinkStartTest, AConfigPortThatFailsGivesWayToTheFirstPortThatOpens) {
    // Port 3 is absent: its probe fails, and the automatic choice takes port 1 and writes it to
    // the file.
    ports.present = {1, 2};
    linkstart::PrepareLink();
    EXPECT_EQ(gintComState[3], -1);
    EXPECT_EQ(gintComPort, 1);
    EXPECT_EQ(configPort(), QStringLiteral("1"));
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_FALSE(gblnTm);

    // Outside 1 to 16 the port is 1, which opens: nothing is chosen or stored.
    writeFile(QStringLiteral("torvash.def"), "[Config]\r\nCOM=17\r\n");
    chosen.clear();
    linkstart::PrepareLink();
    EXPECT_EQ(gintComPort, 1);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(configPort(), QStringLiteral("17"));
}

} // namespace
