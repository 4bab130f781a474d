#include "factory/AccessGates.h"

#include "factory/AccessCodes.h"

#include <stdexcept>

namespace accessgate {

namespace {

constexpr GateRule kRules[] = {
    {Gate::ChMemProduction, "frmChMem", "cmdPc(4)", true, accesscode::kProduction, Opens::ProductionWindow,
     0},
    {Gate::AdjDevSql, "frmAdjMode", "cmdAdjDevSql", true, accesscode::kProduction, Opens::ChipWindow, 0},
    {Gate::Key, "frmAdjMode", "cmdKey", true, accesscode::kVirtualKey, Opens::VirtualKey, 0},
    {Gate::Flash, "frmAdjMode", "cmdFlash", true, accesscode::kRawFlash, Opens::RawFlash, 0},
    {Gate::Soft, "frmAdjMode", "cmdSoft", false, accesscode::kFirmware, Opens::FirmwareWindow, 0},
    // Compares the code like the others, but nothing is tied to the button yet: it opens nothing.
    {Gate::AutoTest, "frmAdjMode", "cmdAutoTest", true, accesscode::kProduction, Opens::Nothing, 0},
    {Gate::MenuAdjust, "frmAdjMore", "cmdMenuAdjust", true, accesscode::kChipMenu, Opens::Nothing,
     fraAdjMenu},
    {Gate::SqlPara, "frmAdjMore", "cmdSqlPara", true, accesscode::kChipSqlPara, Opens::Nothing, fraSqlPara},
    {Gate::RespDevSql, "frmAdjMore", "cmdRespDevSql", true, accesscode::kChipRxRespDev, Opens::Nothing,
     fraRxRespDev | fraReg34H | fraReg65H | fraAdjMenu},
};

} // namespace

QString InputCodeOf(const QString& typed) {
    return typed.toUpper();
}

std::span<const GateRule> Rules() {
    return kRules;
}

const GateRule& RuleOf(Gate gate) {
    for (const GateRule& rule : kRules)
        if (rule.gate == gate)
            return rule;
    throw std::out_of_range("no such access gate");
}

GateOutcome Decide(Gate gate, const QString& inputCode) {
    const GateRule& rule = RuleOf(gate);
    if (!rule.asksCode)
        return {rule.opens, 0, 0};
    // A wrong, partial or empty code brings no message: window gates do nothing, panel gates hide.
    if (QStringView(inputCode) == rule.code)
        return {rule.opens, rule.panels, 0};
    return {Opens::Nothing, 0, rule.panels};
}

} // namespace accessgate
