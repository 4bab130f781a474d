// The production window against the simulated radio, through the real serial control: its read and write
// buttons, online power adjust, and the raw memory window behind "F" reading the radio.

#include "FactoryWindowFixture.h"
#include "TransferFixture.h"

#include "common/MemoryImages.h"
#include "factory/AdjDatMap.h"
#include "factory/FrmAdjMode.h"
#include "factory/FrmInputCode.h"
#include "link/FrmMain.h"
#include "link/LinkNotifier.h"
#include "link/LinkStart.h"
#include "link/modCommun.h"
#include "platform/IniFile.h"
#include "platform/WidgetDialogs.h"
#include "platform/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using radiosim::Bytes;

void choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

class ProductionLink : public test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        test::resetFactoryState();
        const QString file = path(QStringLiteral("torvash.def"));
        // The simulated radio is the port in use.
        ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Config"), QStringLiteral("COM"),
                                                        QString::number(kSimPort), file));
        test::answerPrompts([](FrmInputCode&) { ADD_FAILURE() << "the access-code prompt was not expected"; },
                            &prompts);
    }
    void TearDown() override {
        unloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Dialogs::setModalHandler([](QDialog&) {
            ADD_FAILURE() << "a modal window was shown without a handler set by the test";
            return 0;
        });
        test::resetFactoryState();
        TransferTest::TearDown();
    }
    // The power-adjust frames the radio received, as it understood them.
    QStringList powerFrames() const { return framesReceived().filter(QStringLiteral("power adjust")); }

    int prompts = 0;
};

TEST_F(ProductionLink, APowerEditRewritesTheSumAndOnlineAdjustSendsExactlyThatEntry) {
    FrmAdjMode& w = frmAdjMode();
    choose(w.cboPwrAdj[14], 12);
    EXPECT_EQ(gbytFlashDat[0xF80E], 12);
    EXPECT_EQ(gbytFlashDat[0xF833] | gbytFlashDat[0xF834] << 8, adjdat::PowerTableSum(gbytFlashDat));
    EXPECT_EQ(sim.received(radiosim::AnyCommand), 0) << "nothing is sent without online adjust";

    w.chkOnlineAdj->setChecked(true);
    struct Case {
        int list;
        int level;
        const char* frame;
    };
    const Case cases[] = {
        {14, 13, "power adjust, other box, level 13"},
        {0, 5, "power adjust, first box, level 5"},
        {50, 255, "power adjust, other box, level 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        sim.clearLog();
        choose(w.cboPwrAdj[c.list], c.level);
        EXPECT_FALSE(gblnComErr) << sim.describeLog();
        EXPECT_EQ(gbytFlashDat[0xF800 + c.list], c.level);
        EXPECT_EQ(powerFrames(), QStringList{QString::fromLatin1(c.frame)});
        EXPECT_TRUE(w.cboPwrAdj[c.list]->isEnabled());
        expectCleanProtocol();
    }

    // A refresh stores and sums, and sends nothing.
    sim.clearLog();
    gblnTm = true;
    gbytFlashDat[0xF801] = 99;
    emit LinkNotifier::instance().flashEdited();
    EXPECT_EQ(w.cboPwrAdj[1]->currentIndex(), 99);
    EXPECT_EQ(gbytFlashDat[0xF833] | gbytFlashDat[0xF834] << 8, adjdat::PowerTableSum(gbytFlashDat));
    EXPECT_EQ(sim.received(radiosim::AnyCommand), 0);
}

TEST_F(ProductionLink, TheWindowStaysWhileItsExchangeRuns) {
    FrmAdjMode& w = frmAdjMode();
    w.show();
    w.chkOnlineAdj->setChecked(true);
    QObject receiver;
    int attempts = 0;
    QObject::connect(&LinkNotifier::instance(), &LinkNotifier::comStatus, &receiver,
                     [&](const QString&, int) {
                         ++attempts;
                         w.close();
                     });
    choose(w.cboPwrAdj[20], 30);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_GT(attempts, 0);
    ASSERT_TRUE(isLoaded<FrmAdjMode>());
    EXPECT_TRUE(w.cboPwrAdj[20]->isEnabled());
    EXPECT_EQ(powerFrames().size(), 1);
    w.close();
    EXPECT_FALSE(isLoaded<FrmAdjMode>());
}

TEST_F(ProductionLink, ReadAndWriteButtonsMoveTheProductionPages) {
    fillDistinct();
    FrmAdjMode& w = frmAdjMode();
    w.optRwSort[2]->click();
    w.cmdRead->click();
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(pagesRead(), test::pages(50, 59, {62}));
    EXPECT_EQ(imagePage(62), sim.flash(62 * kFlashPageSize, kFlashPageSize));

    gbytFlashDat[0xF810] ^= 0xFF;
    sim.clearLog();
    w.optRwSort[3]->click();
    w.cmdWrite->click();
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(sim.pagesWritten(), test::pages(50, 59, {62}));
    EXPECT_EQ(sim.flash(62 * kFlashPageSize, kFlashPageSize), imagePage(62));
    expectCleanProtocol();
}

TEST_F(ProductionLink, TheRawMemoryWindowBehindItsCodeReadsTheRadio) {
    fillDistinct();
    FrmAdjMode& w = frmAdjMode();
    w.show();
    test::answerPrompts([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("58302946")); },
                        &prompts);
    w.cmdFlash->click();
    EXPECT_FALSE(isLoaded<FrmMain>() && frmMain().isVisible()) << "the production code does not open it";

    test::answerPrompts(
        [](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("89127163lwiqv")); }, &prompts);
    w.cmdFlash->click();
    ASSERT_TRUE(isLoaded<FrmMain>());
    FrmMain& raw = frmMain();
    EXPECT_TRUE(raw.isVisible());
    EXPECT_EQ(prompts, 2);

    sim.clearLog();
    raw.cmdFlashPageAll->click();
    if (raw.chkFlashPage[0]->isChecked())
        raw.cmdFlashPageAll->click();
    for (int p = 0; p < kFlashPageCount; ++p)
        ASSERT_FALSE(raw.chkFlashPage[p]->isChecked()) << p;
    raw.chkFlashPage[58]->click();
    raw.cmdReadFlash->click();
    EXPECT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(pagesRead(), std::vector<int>{58});
    EXPECT_EQ(imagePage(58), sim.flash(58 * kFlashPageSize, kFlashPageSize));
    expectCleanProtocol();
}

} // namespace
