#pragma once
// The access gates: the buttons that open a factory window, or show protected panels of the chip adjust
// window, only after the right code was typed into the access-code prompt. This is the gates' table and
// their decision; the prompt window and the buttons live with the windows.

#include <QString>
#include <QStringView>

#include <span>

// What the last access-code prompt left, upper-cased: cleared when a prompt loads, set on every change of
// its text. The firmware button stores its own code here. Read only by the gates.
inline QString gstrInputCode;

namespace accessgate {

// The prompt closes itself this long after it opened, and this long after the last change of its text.
constexpr int kAutoExitAfterLoadMs = 2500;
constexpr int kAutoExitAfterChangeMs = 1000;

// What the prompt keeps of its text.
QString InputCodeOf(const QString& typed);

enum class Gate {
    ChMemProduction, // frmChMem.cmdPc(4)
    AdjDevSql,       // frmAdjMode.cmdAdjDevSql "调静噪"
    Key,             // frmAdjMode.cmdKey "K"
    Flash,           // frmAdjMode.cmdFlash "F"
    Soft,            // frmAdjMode.cmdSoft "S"
    AutoTest,        // frmAdjMode.cmdAutoTest "自动调试"
    MenuAdjust,      // frmAdjMore.cmdMenuAdjust "菜单"
    SqlPara,         // frmAdjMore.cmdSqlPara "SQL参数"
    RespDevSql,      // frmAdjMore.cmdRespDevSql "接收响应和频偏"
};

// The window a gate shows.
enum class Opens { Nothing, ProductionWindow, ChipWindow, VirtualKey, RawFlash, FirmwareWindow };

// Protected panels of the chip adjust window.
enum Panel : unsigned {
    fraAdjMenu = 1u << 0,
    fraSqlPara = 1u << 1,
    fraRxRespDev = 1u << 2,
    fraReg34H = 1u << 3,
    fraReg65H = 1u << 4,
};

struct GateRule {
    Gate gate;
    const char* window; // the window that carries the button
    const char* button;
    bool asksCode;    // false: the button stores its own code instead of showing the prompt
    QStringView code; // compared with gstrInputCode (or stored, when the gate asks for nothing)
    Opens opens;      // shown on a match; shown every time by a gate that asks for nothing
    unsigned panels;  // made visible on a match, hidden otherwise
};

std::span<const GateRule> Rules();
const GateRule& RuleOf(Gate gate);

struct GateOutcome {
    Opens open = Opens::Nothing;
    unsigned panelsShown = 0;
    unsigned panelsHidden = 0;
    bool operator==(const GateOutcome&) const = default;
};

// What the gate does once the prompt has closed, with the code the prompt left (or the gate stored).
GateOutcome Decide(Gate gate, const QString& inputCode);

} // namespace accessgate
