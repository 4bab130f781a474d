/*
 * Drives the factory access gates through the code prompt and checks which windows and panels
 * open. Each test registers an answer with onPrompt before the call that shows the prompt, then
 * inspects the loaded forms. type() and typingsOf() give every gate the same eight ways of typing
 * its code, and only the exact code and its lower-case form open anything. The production gate is
 * reached through factorycalls::ChMemProductionGate, the three panel gates by clicking
 * FrmAdjMore's buttons, and the firmware and automatic-test gates through factorygates::RunGate.
 */
#include "FactoryWindowFixture.h"

#include "common/modShowErr.h"
#include "factory/AccessCodes.h"
#include "factory/FactoryGates.h"
#include "factory/FrmAdjMode.h"
#include "factory/FrmAdjMore.h"
#include "factory/FrmFlashSoft.h"
#include "factory/FrmInputCode.h"
#include "shell/FactoryCalls.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>

namespace {

using accessgate::Gate;

// What the user does in the prompt: the code typed, and whether its last character comes more than a
// second after the others (the prompt has closed by then).
struct Typing {
    // Used only in SCOPED_TRACE, so a failing case is named in the output.
    const char* name;
    QString text;
    // When set, type() sends all but the last character and expects the prompt to be gone already,
    // so the gate sees the code one character short.
    bool lastCharacterLate = false;
};

// Answers one prompt as typing describes. With a late last character, that character is never
// typed because the prompt has closed first: an eight-character code reaches the gate as its first
// seven.
void type(FrmInputCode& prompt, const Typing& typing) {
    if (!typing.lastCharacterLate) {
        test::typeAndWait(prompt, typing.text);
        return;
    }
    test::typeAndWait(prompt, typing.text.chopped(1));
    EXPECT_FALSE(isLoaded<FrmInputCode>());
}

// The ways of typing a gate's code, and whether each opens the gate.
std::vector<std::pair<Typing, bool>> typingsOf(QStringView code) {
    // Every case is built from the gate's real code, so one table serves all gates. The lower-case
    // case opens because the prompt upper-cases what is typed.
    const QString c = code.toString();
    return {
        {{"right", c}, true},
        {{"lower case", c.toLower()}, true},
        {{"wrong", QStringLiteral("12345678")}, false},
        {{"leading space", QLatin1Char(' ') + c}, false},
        {{"trailing space", c + QLatin1Char(' ')}, false},
        {{"one more character", c + QLatin1Char('0')}, false},
        {{"late last character", c, true}, false},
        {{"nothing", QString()}, false},
    };
}

// Adds nothing to the shared factory-window fixture; it only names the suite.
class Gates : public test::FactoryWindowTest {};

// For each of the eight typings, every form is unloaded first, so a window left open by the
// previous case cannot make the check pass.
TEST_F(Gates, EditorButtonOpensTheProductionWindowOnlyOnItsCode) {
    for (const auto& [typing, opens] : typingsOf(accesscode::kProduction)) {
        SCOPED_TRACE(typing.name);
        unloadAllForms();
        // The answer must be registered before the gate call, because the prompt is shown,
        // answered and closed inside that call.
        onPrompt([typing](FrmInputCode& prompt) { type(prompt, typing); });
        factorycalls::ChMemProductionGate();
        // Whatever the outcome, the prompt must be closed by the time the gate returns.
        EXPECT_FALSE(isLoaded<FrmInputCode>());
        // ASSERT ends the test at the first mismatch, since the visibility check below depends on
        // the window being loaded.
        ASSERT_EQ(isLoaded<FrmAdjMode>(), opens);
        if (opens) {
            EXPECT_TRUE(frmAdjMode().isVisible());
        }
    }
    // Eight typings give eight prompts, so no case skipped the prompt or showed it twice.
    EXPECT_EQ(promptsShown(), 8);
    // The chip window's menu code is no production code.
    unloadAllForms();
    onPrompt([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("97145459GTZH")); });
    factorycalls::ChMemProductionGate();
    EXPECT_FALSE(isLoaded<FrmAdjMode>());
}

TEST_F(Gates, AWindowAlreadyOpenIsBroughtForward) {
    // The first call must load FrmAdjMode. Its address is kept to show that the second call reuses
    // that instance instead of building a new one.
    onPrompt([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("58302946")); });
    factorycalls::ChMemProductionGate();
    FrmAdjMode* first = &frmAdjMode();
    // Hidden, not closed, so the window stays loaded and the second gate call has to show it
    // again.
    first->hide();
    factorycalls::ChMemProductionGate();
    EXPECT_EQ(&frmAdjMode(), first);
    EXPECT_TRUE(first->isVisible());
}

// Each gate is a button, its code and the panels its outcome sets. Every gate runs through all
// eight typings, starting from both visibility states.
TEST_F(Gates, ChipWindowPanelButtonsShowTheirPanelsOnlyOnTheirCode) {
    struct PanelGate {
        // Pointers to members let one loop reach the button and panels of whichever FrmAdjMore is
        // loaded.
        QPushButton* FrmAdjMore::*button;
        QStringView code;
        std::vector<QGroupBox * FrmAdjMore::*> panels;
    };
    // The receive-response gate also governs fraAdjMenu, so a failed code there hides the menu
    // panel as well.
    const PanelGate gates[] = {
        {&FrmAdjMore::cmdMenuAdjust, accesscode::kChipMenu, {&FrmAdjMore::fraAdjMenu}},
        {&FrmAdjMore::cmdSqlPara, accesscode::kChipSqlPara, {&FrmAdjMore::fraSqlPara}},
        {&FrmAdjMore::cmdRespDevSql,
         accesscode::kChipRxRespDev,
         {&FrmAdjMore::fraRxRespDev, &FrmAdjMore::fraReg34H, &FrmAdjMore::fraReg65H,
          &FrmAdjMore::fraAdjMenu}},
    };
    for (const PanelGate& gate : gates) {
        for (const auto& [typing, opens] : typingsOf(gate.code)) {
            SCOPED_TRACE((gate.code.toString() + QStringLiteral(" typed ") + QString::fromLatin1(typing.name))
                             .toStdString());
            // Forms are not unloaded in this loop, so one window carries through every case.
            FrmAdjMore& window = frmAdjMore();
            // From either state: a match shows the panels, anything else hides them.
            for (bool shownBefore : {false, true}) {
                // Each panel is forced into the starting state, so the check proves the gate sets
                // visibility rather than leaving it as it was.
                for (auto panel : gate.panels)
                    (window.*panel)->setVisible(shownBefore);
                onPrompt([typing](FrmInputCode& prompt) { type(prompt, typing); });
                (window.*gate.button)->click();
                // isHidden is used rather than isVisible because the window is never shown here,
                // and isVisible would be false for every panel.
                for (auto panel : gate.panels)
                    EXPECT_EQ(!(window.*panel)->isHidden(), opens)
                        << (window.*panel)->objectName().toStdString();
            }
        }
    }
    // None of the 48 prompts (3 gates × 8 typings × 2 starting states) reported an error through
    // modShowErr.
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
}

// The three gate buttons stay where the user clicked them when the panels they open appear or go.
TEST_F(Gates, TheChipWindowsGateButtonsStayWhereTheyWereClicked) {
    FrmAdjMore& window = frmAdjMore();
    // Shown so that a real layout runs and the positions mean something.
    window.show();
    const auto places = [&window] {
        // Flushes pending layout requests first, so positions are read after the layout has
        // reacted to panels appearing or hiding.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        std::vector<QPoint> at;
        for (QPushButton* b : {window.cmdRespDevSql, window.cmdSqlPara, window.cmdMenuAdjust})
            at.push_back(b->mapTo(&window, QPoint()));
        return at;
    };
    const std::vector<QPoint> before = places();
    // Opens all three panel groups in turn. A wrong code at the receive-response button then hides
    // its panels again, so the layout is checked both growing and shrinking.
    const std::pair<QPushButton*, QStringView> clicks[] = {
        {window.cmdRespDevSql, accesscode::kChipRxRespDev},
        {window.cmdSqlPara, accesscode::kChipSqlPara},
        {window.cmdMenuAdjust, accesscode::kChipMenu},
        {window.cmdRespDevSql, u"wrong"},
    };
    for (const auto& [button, code] : clicks) {
        SCOPED_TRACE(button->text().toStdString());
        const QString typed = code.toString();
        onPrompt([typed](FrmInputCode& prompt) { test::typeAndWait(prompt, typed); });
        button->click();
        // After every click, the positions are compared with those taken before any click.
        EXPECT_EQ(places(), before);
    }
    // End state: the last, wrong code hid only the receive-response group, and the SQL panel stays
    // open.
    EXPECT_FALSE(window.fraSqlPara->isHidden());
    EXPECT_TRUE(window.fraRxRespDev->isHidden());
}

TEST_F(Gates, PanelGatesLeaveOtherPanelsAlone) {
    FrmAdjMore& window = frmAdjMore();
    // The menu panel starts shown when the window loads.
    EXPECT_FALSE(window.fraAdjMenu->isHidden());
    onPrompt([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("649107352")); });
    window.cmdSqlPara->click();
    // Opening the SQL panel must leave the menu and receive-response panels as they were.
    EXPECT_FALSE(window.fraSqlPara->isHidden());
    EXPECT_FALSE(window.fraAdjMenu->isHidden());
    EXPECT_TRUE(window.fraRxRespDev->isHidden());

    // A wrong code at the receive-response button hides the menu panel, shown from the start, too.
    onPrompt([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("649107352")); });
    window.cmdRespDevSql->click();
    EXPECT_TRUE(window.fraAdjMenu->isHidden());
    // The failed gate leaves fraSqlPara as the earlier gate set it.
    EXPECT_FALSE(window.fraSqlPara->isHidden());

    // A code typed for one gate is gone when the next prompt opens.
    onPrompt([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("97145459GTZH")); });
    window.cmdMenuAdjust->click();
    EXPECT_FALSE(window.fraAdjMenu->isHidden());
    // The prompt times out with nothing typed. The previous code would open the menu if it had
    // survived, so the hidden panel and the empty gstrInputCode show that it did not.
    onPrompt([](FrmInputCode& prompt) { prompt.tmrAutoExit_Timer(); });
    window.cmdMenuAdjust->click();
    EXPECT_TRUE(window.fraAdjMenu->isHidden());
    EXPECT_EQ(gstrInputCode, QString());
}

TEST_F(Gates, FirmwareButtonAsksForNothingAndAutomaticTestOpensNothing) {
    // No prompt is expected: the fixture fails the test if one is shown.
    const accessgate::GateOutcome soft = factorygates::RunGate(Gate::Soft, nullptr);
    // The soft gate stores the firmware code in gstrInputCode itself, as if it had been typed.
    EXPECT_EQ(gstrInputCode, accesscode::kFirmware.toString());
    EXPECT_EQ(soft.open, accessgate::Opens::FirmwareWindow);
    // RunGate only reports which window to open; ShowGateWindow is the step that makes it visible.
    factorygates::ShowGateWindow(soft.open);
    EXPECT_TRUE(frmFlashSoft().isVisible());

    onPrompt([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("58302946")); });
    // The automatic-test gate prompts once and keeps what was typed, yet with this code it opens
    // neither factory window.
    const accessgate::GateOutcome autoTest = factorygates::RunGate(Gate::AutoTest, nullptr);
    EXPECT_EQ(promptsShown(), 1);
    EXPECT_EQ(gstrInputCode, QStringLiteral("58302946"));
    // Equal to a default-constructed GateOutcome, which means nothing to open.
    EXPECT_EQ(autoTest, accessgate::GateOutcome{});
    EXPECT_FALSE(isLoaded<FrmAdjMode>());
    EXPECT_FALSE(isLoaded<FrmAdjMore>());
}

} // namespace
