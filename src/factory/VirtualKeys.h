#pragma once
// The virtual keypad's keys without the window: the side keys with their two codes, the keypad keys with
// their captions and places, and the script one click hands to the script engine: hello, one key frame
// (command 7), the closing exchange.

#include <QString>

#include <array>
#include <cstdint>

namespace virtualkey {

// Side keys cmdKeyPf(0 to 2), each with a box chkKeyPf that chooses its second code.
struct SideKey {
    const char* caption;
    uint8_t code;       // box unticked
    uint8_t tickedCode; // box ticked
};
inline constexpr std::array<SideKey, 3> kSideKeys = {{
    {"PTT", 0x01, 0x02},
    {"SK1", 0x04, 0x08},
    {"SK2", 0x10, 0x20},
}};
uint8_t SideKeyCode(int index, bool ticked);

// Keypad keys cmdKeyMa(0 to 17): key i sends the code i + 0x20 three times. Row and column in the keypad;
// column 3 holds the function keys, which are larger.
struct KeypadKey {
    const char* caption;
    int row;
    int column;
};
inline constexpr std::array<KeypadKey, 18> kKeypadKeys = {{
    {"0", 4, 1},
    {"1", 1, 0},
    {"2", 1, 1},
    {"3", 1, 2},
    {"4", 2, 0},
    {"5", 2, 1},
    {"6", 2, 2},
    {"7", 3, 0},
    {"8", 3, 1},
    {"9", 3, 2},
    {"▲", 0, 0},
    {"▼", 0, 1},
    {"Menu", 2, 3},
    {"V/M", 0, 3},
    {"Exit", 4, 3},
    {"AB", 1, 3},
    {"#", 4, 2},
    {"*", 4, 0},
}};
constexpr int kFunctionColumn = 3;
uint8_t KeypadCode(int index);

// The whole script of one click (the protocol tables built first).
QString SideKeyScript(int index, bool ticked);
QString KeypadScript(int index);

} // namespace virtualkey
