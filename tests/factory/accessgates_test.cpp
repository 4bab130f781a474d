#include "factory/AccessCodes.h"
#include "factory/AccessGates.h"

#include <gtest/gtest.h>

namespace {

using accessgate::Decide;
using accessgate::Gate;
using accessgate::GateOutcome;
using accessgate::Opens;

TEST(AccessGates, ThePromptKeepsItsTextUpperCased) {
    EXPECT_EQ(accessgate::InputCodeOf(QStringLiteral("58302946key")), QStringLiteral("58302946KEY"));
    EXPECT_EQ(accessgate::InputCodeOf(QStringLiteral(" 89127163lwIqv")), QStringLiteral(" 89127163LWIQV"));
    EXPECT_EQ(accessgate::InputCodeOf(QString()), QString());
}

// Each gate with the code it wants, a wrong one, and near misses: a window gate opens its window only on
// an exact match; a panel gate shows its panels on a match and hides them otherwise.
TEST(AccessGates, DecisionTable) {
    const unsigned chipPanels =
        accessgate::fraRxRespDev | accessgate::fraReg34H | accessgate::fraReg65H | accessgate::fraAdjMenu;
    struct Case {
        Gate gate;
        const char* typed;
        GateOutcome outcome;
    };
    const Case cases[] = {
        {Gate::ChMemProduction, "58302946", {Opens::ProductionWindow, 0, 0}},
        {Gate::ChMemProduction, "5830294", {Opens::Nothing, 0, 0}},
        {Gate::ChMemProduction, "583029466", {Opens::Nothing, 0, 0}},
        {Gate::ChMemProduction, " 58302946", {Opens::Nothing, 0, 0}},
        {Gate::ChMemProduction, "58302946 ", {Opens::Nothing, 0, 0}},
        {Gate::ChMemProduction, "", {Opens::Nothing, 0, 0}},
        {Gate::AdjDevSql, "58302946", {Opens::ChipWindow, 0, 0}},
        {Gate::AdjDevSql, "97145459GTZH", {Opens::Nothing, 0, 0}},
        {Gate::Key, "58302946KEY", {Opens::VirtualKey, 0, 0}},
        {Gate::Key, "58302946", {Opens::Nothing, 0, 0}},
        {Gate::Flash, "89127163LWIQV", {Opens::RawFlash, 0, 0}},
        {Gate::Flash, "89127163lwiqv", {Opens::Nothing, 0, 0}}, // the prompt upper-cases, the gate does not
        // The firmware button asks for nothing and opens its window every time.
        {Gate::Soft, "", {Opens::FirmwareWindow, 0, 0}},
        {Gate::Soft, "anything", {Opens::FirmwareWindow, 0, 0}},
        // The automatic-test button compares, and nothing follows either way.
        {Gate::AutoTest, "58302946", {Opens::Nothing, 0, 0}},
        {Gate::AutoTest, "1", {Opens::Nothing, 0, 0}},
        {Gate::MenuAdjust, "97145459GTZH", {Opens::Nothing, accessgate::fraAdjMenu, 0}},
        {Gate::MenuAdjust, "97145459GTZ", {Opens::Nothing, 0, accessgate::fraAdjMenu}},
        {Gate::SqlPara, "649107352", {Opens::Nothing, accessgate::fraSqlPara, 0}},
        {Gate::SqlPara, "71824603", {Opens::Nothing, 0, accessgate::fraSqlPara}},
        {Gate::RespDevSql, "71824603", {Opens::Nothing, chipPanels, 0}},
        {Gate::RespDevSql, "", {Opens::Nothing, 0, chipPanels}},
    };
    for (const Case& c : cases) {
        const GateOutcome outcome = Decide(c.gate, QString::fromLatin1(c.typed));
        EXPECT_EQ(outcome, c.outcome) << accessgate::RuleOf(c.gate).button << " with \"" << c.typed << "\"";
    }
}

TEST(AccessGates, OnlyTheFirmwareButtonAsksForNothing) {
    for (const accessgate::GateRule& rule : accessgate::Rules()) {
        EXPECT_EQ(rule.asksCode, rule.gate != Gate::Soft) << rule.button;
        // Codes are digits and upper-case letters, so upper-casing what is typed can match them.
        for (QChar c : rule.code)
            EXPECT_TRUE(c.isDigit() || (c >= u'A' && c <= u'Z')) << rule.button;
    }
    EXPECT_EQ(accessgate::RuleOf(Gate::Soft).code, accesscode::kFirmware);
}

} // namespace
