#pragma once
// The numbered settings of the radio: where each combo box cboPc(N) and check box chkPc(N) of the channel
// editor keeps its value in the flash image, how the box's state maps to the stored bits, which range the
// display enforces, how long its list is and on which panel it sits. Most of them live in the settings
// block 0xEC00-0xECA5; a few in single bytes of the channel-data pages. The tables are indexed by N; a row
// of kind None is a box that stores nothing (all of those sit on the hidden panel).

#include <array>
#include <cstdint>
#include <vector>

namespace settingsblock {

constexpr int kComboCount = 77; // cboPc(0 to 76), lblPc(0 to 76)
constexpr int kCheckCount = 41; // chkPc(0 to 40)

constexpr int kBlockFirst = 0xEC00;
constexpr int kBlockLast = 0xECA5;

// Where a control sits: a frame fraPc(0 to 19), the two-tone page's own container, or the hidden panel.
constexpr int kTwoTonePage = -2;
constexpr int kHiddenPanel = -1;

enum class ComboKind : uint8_t {
    None,          // stores nothing; its list is empty
    Position,      // the byte holds the list position
    VolumeStep,    // the byte holds gbytVolumeTbl(position)
    GroupMode,     // a two-bit field of the mask: high bit alone "CH" (0), low bit "Frequency" (1), none (2)
    Bit,           // the bit of the mask is set for position 1, clear otherwise
    NonZero,       // 0 shows position 0; any other value shows position 1 and is rewritten as 1
    StunGroupCode, // position 1 to 6 stores "A", "B", "C", "D", "*", "#"; any other code shows 0, rewritten
    StunType,      // 1 shows position 1; any other value shows 0 and is rewritten as 0
    MenuSort,      // 1 "Simple" (0), 0 "Normal" (1), 2 "Advanced" (2); other values show 1, not rewritten
};

constexpr int kNoRangeCheck = -1;

struct ComboSetting {
    int n;
    ComboKind kind;
    int byte;     // image offset; 0 for None
    uint8_t mask; // the bits that belong to the setting
    int max;      // a byte above max is replaced by reset when shown; kNoRangeCheck for none
    int reset;
    int items; // length of the list once the window has loaded
    int panel;
};

enum class CheckKind : uint8_t {
    None,          // stores nothing
    Byte,          // 1 when ticked, 0 when cleared; shown ticked for any value but 0
    ByteRewritten, // as Byte, and the display writes 1 over any other non-zero value
    Bit,           // the bit of the mask
    Pair,          // "Support All CTCSS/DCS": a mark byte and a level byte, see below
};

struct CheckSetting {
    int n;
    CheckKind kind;
    int byte; // for Pair, the mark byte
    uint8_t mask;
    int panel;
};

// The pair of chkPc(37): ticked is the mark 0x99 with level 5, cleared the mark 0xAA with level 15. The
// display decides by the mark alone and rewrites only the level.
constexpr int kPairMarkByte = 0xE72C;
constexpr int kPairLevelByte = 0xE72B;
constexpr uint8_t kPairMarkTicked = 0x99;
constexpr uint8_t kPairMarkCleared = 0xAA;
constexpr uint8_t kPairLevelTicked = 5;
constexpr uint8_t kPairLevelCleared = 15;

// Character codes of the stun group code for positions 1 to 6.
inline constexpr std::array<uint8_t, 6> kStunGroupCodes{0x41, 0x42, 0x43, 0x44, 0x2A, 0x23};

namespace rows {
using enum ComboKind;
constexpr int kNone = 0;
constexpr int kHidden = kHiddenPanel;
constexpr int kWhole = 0xFF;
constexpr int F(int frame) {
    return frame;
}

// clang-format off
inline constexpr std::array<ComboSetting, kComboCount> kComboSettings{{
    // N, kind, byte, mask, max, reset, items, panel
    {0,  None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {1,  None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {2,  None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {3,  None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {4,  Position,      0xEC0C, kWhole, 20,            2,   21,  F(2)},
    {5,  Position,      0xEC43, kWhole, 10,            0,   11,  F(2)},
    {6,  Position,      0xEC16, kWhole, 2,             0,   3,   F(2)},
    {7,  Position,      0xEC42, kWhole, 5,             0,   6,   F(2)},
    {8,  Position,      0xEC05, kWhole, 9,             5,   10,  F(2)},
    {9,  Position,      0xEC15, kWhole, 8,             0,   9,   F(2)},
    {10, Position,      0xEC58, kWhole, 30,            10,  31,  kHidden},
    {11, GroupMode,     0xEC92, 0x03,   kNoRangeCheck, 0,   3,   F(2)},
    {12, GroupMode,     0xEC92, 0x0C,   kNoRangeCheck, 0,   3,   F(2)},
    {13, Position,      0xEC41, kWhole, 7,             4,   8,   F(2)},
    {14, Position,      0xEC23, kWhole, 24,            0,   25,  F(5)},
    {15, Position,      0xEC03, kWhole, 9,             4,   10,  F(3)},
    {16, Position,      0xEC46, kWhole, 5,             2,   6,   F(3)},
    {17, None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {18, None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {19, None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {20, Position,      0xEC14, kWhole, kNoRangeCheck, 0,   3,   F(4)},
    {21, Position,      0xEC4E, kWhole, 25,            3,   26,  F(4)},
    {22, Position,      0xEC1D, kWhole, 25,            3,   26,  F(4)},
    {23, Position,      0xEC13, kWhole, 10,            0,   11,  F(5)},
    {24, Position,      0xEC48, kWhole, kNoRangeCheck, 0,   3,   F(5)},
    {25, Position,      0xEC49, kWhole, 250,           30,  251, F(5)},
    {26, Position,      0xEC9B, kWhole, 150,           150, 151, F(6)},
    {27, Position,      0xEC9C, kWhole, 150,           150, 151, F(6)},
    {28, Bit,           0xEC9A, 0x08,   kNoRangeCheck, 0,   2,   F(7)},
    {29, Position,      0xEC44, kWhole, 31,            17,  32,  F(7)},
    {30, Position,      0xEC45, kWhole, 15,            15,  16,  F(7)},
    {31, Position,      0xEC93, kWhole, 24,            0,   25,  F(7)},
    {32, Position,      0xEC17, kWhole, 2,             0,   3,   F(9)},
    {33, NonZero,       0xEC5D, kWhole, kNoRangeCheck, 0,   2,   F(10)},
    {34, Position,      0xE712, kWhole, kNoRangeCheck, 0,   256, F(10)},
    {35, Position,      0xE713, kWhole, kNoRangeCheck, 0,   256, F(10)},
    {36, Position,      0xE714, kWhole, kNoRangeCheck, 0,   256, F(10)},
    {37, Position,      0xE715, kWhole, kNoRangeCheck, 0,   256, F(10)},
    {38, Bit,           0xE711, 0x04,   kNoRangeCheck, 0,   2,   kHidden},
    {39, NonZero,       0xEC5E, kWhole, kNoRangeCheck, 0,   2,   F(10)},
    {40, Position,      0xEC5C, kWhole, 128,           0,   129, F(10)},
    {41, Position,      0xEC07, kWhole, 7,             4,   8,   F(11)},
    {42, Position,      0xEC08, kWhole, 3,             1,   4,   F(11)},
    {43, Position,      0xEC09, kWhole, 3,             0,   4,   F(11)},
    {44, Position,      0xEC0A, kWhole, 3,             0,   4,   F(11)},
    {45, Position,      0xEC2D, kWhole, 250,           40,  251, F(12)},
    {46, Position,      0xEC2E, kWhole, 242,           242, 243, F(12)},
    {47, Position,      0xEC2F, kWhole, 242,           242, 243, F(12)},
    {48, None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {49, Position,      0xEC37, kWhole, 250,           250, 251, F(13)},
    {50, Position,      0xEC38, kWhole, 6,             0,   7,   F(13)},
    {51, Position,      0xEC39, kWhole, 250,           0,   251, F(13)},
    {52, StunGroupCode, 0xE146, kWhole, kNoRangeCheck, 0,   7,   F(14)},
    {53, StunType,      0xE149, kWhole, kNoRangeCheck, 0,   2,   F(14)},
    {54, Position,      0xEC3E, kWhole, 250,           250, 251, kTwoTonePage},
    {55, Position,      0xEC5F, kWhole, 250,           250, 251, kTwoTonePage},
    {56, Position,      0xEC5A, kWhole, 128,           0,   129, F(10)},
    {57, VolumeStep,    0xE602, kWhole, kNoRangeCheck, 0,   256, kTwoTonePage},
    {58, None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {59, Position,      0xEC9F, kWhole, 10,            10,  11,  kHidden},
    {60, None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {61, Position,      0xEC4C, kWhole, 128,           0,   129, F(4)},
    {62, Position,      0xEC4D, kWhole, 128,           0,   129, F(4)},
    {63, None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {64, None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {65, Position,      0xEC35, kWhole, 128,           0,   129, F(19)},
    {66, Position,      0xEC34, kWhole, 128,           0,   129, F(19)},
    {67, None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {68, Position,      0xEC31, kWhole, 250,           10,  251, F(19)},
    {69, Position,      0xEC33, kWhole, 128,           0,   129, F(19)},
    {70, Position,      0xEC32, kWhole, 128,           0,   129, F(19)},
    {71, Position,      0xEC01, kWhole, 4,             4,   5,   F(2)},
    {72, Position,      0xEC21, kWhole, 10,            7,   11,  F(2)},
    {73, None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {74, None,          kNone,  0,      kNoRangeCheck, 0,   0,   kHidden},
    {75, VolumeStep,    0xEC98, kWhole, kNoRangeCheck, 0,   256, F(2)},
    {76, MenuSort,      0xECA5, kWhole, kNoRangeCheck, 0,   3,   kHidden},
}};

inline constexpr std::array<CheckSetting, kCheckCount> kCheckSettings{{
    // N, kind, byte, mask, panel
    {0,  CheckKind::None,          kNone,         0,      kHidden},
    {1,  CheckKind::None,          kNone,         0,      kHidden},
    {2,  CheckKind::ByteRewritten, 0xEC1B,        kWhole, F(2)},
    {3,  CheckKind::ByteRewritten, 0xEC0B,        kWhole, F(2)},
    {4,  CheckKind::ByteRewritten, 0xEC0E,        kWhole, F(2)},
    {5,  CheckKind::Bit,           0xEC9A,        0x20,   F(2)},
    {6,  CheckKind::Bit,           0xEC9A,        0x02,   F(2)},
    {7,  CheckKind::Bit,           0xEC9A,        0x01,   F(2)},
    {8,  CheckKind::ByteRewritten, 0xEC29,        kWhole, kHidden},
    {9,  CheckKind::ByteRewritten, 0xEC47,        kWhole, F(3)},
    {10, CheckKind::None,          kNone,         0,      kHidden},
    {11, CheckKind::Bit,           0xEC9A,        0x40,   F(4)},
    {12, CheckKind::Bit,           0xEC9A,        0x80,   F(4)},
    {13, CheckKind::ByteRewritten, 0xEC50,        kWhole, F(4)},
    {14, CheckKind::None,          kNone,         0,      kHidden},
    {15, CheckKind::ByteRewritten, 0xEC4B,        kWhole, F(5)},
    {16, CheckKind::None,          kNone,         0,      kHidden},
    {17, CheckKind::ByteRewritten, 0xEC59,        kWhole, F(5)},
    {18, CheckKind::ByteRewritten, 0xEC4A,        kWhole, F(5)},
    {19, CheckKind::None,          kNone,         0,      kHidden},
    {20, CheckKind::Bit,           0xEC9A,        0x10,   kHidden},
    {21, CheckKind::Bit,           0xEC9D,        0x01,   F(5)},
    {22, CheckKind::Bit,           0xEC9D,        0x02,   F(5)},
    {23, CheckKind::Bit,           0xEC9D,        0x04,   kHidden},
    {24, CheckKind::ByteRewritten, 0xEC0F,        kWhole, F(7)},
    {25, CheckKind::None,          kNone,         0,      kHidden},
    {26, CheckKind::ByteRewritten, 0xEC2B,        kWhole, F(12)},
    {27, CheckKind::ByteRewritten, 0xEC3A,        kWhole, F(13)},
    {28, CheckKind::ByteRewritten, 0xEC3D,        kWhole, kTwoTonePage},
    {29, CheckKind::Byte,          0xEC2C,        kWhole, F(12)},
    {30, CheckKind::Byte,          0xEC29,        kWhole, F(13)},
    {31, CheckKind::Byte,          0xEC3F,        kWhole, F(13)},
    {32, CheckKind::Byte,          0xEC5B,        kWhole, F(2)},
    {33, CheckKind::Bit,           0xEC9D,        0x20,   F(2)},
    {34, CheckKind::Byte,          0xEC60,        kWhole, F(2)},
    {35, CheckKind::Bit,           0xECA2,        0x10,   F(3)},
    {36, CheckKind::Bit,           0xECA0,        0x80,   F(7)},
    {37, CheckKind::Pair,          kPairMarkByte, kWhole, F(2)},
    {38, CheckKind::Bit,           0xECA2,        0x20,   F(9)},
    {39, CheckKind::Bit,           0xECA3,        0x01,   F(2)},
    {40, CheckKind::Bit,           0xECA3,        0x02,   F(2)},
}};
// clang-format on
} // namespace rows
using rows::kCheckSettings;
using rows::kComboSettings;

// Labels. lblPc(N) shows UI text 450 + N and stands beside cboPc(N), with these exceptions: cboPc(56) stands
// in the row of lblPc(58), so the hidden cboPc(58) has no label; lblPc(56) is the row label of the VOX
// compare levels; lblPc(2) and lblPc(3) are the hint labels beside the two message lines.
constexpr int kLabelTextBase = 450;
constexpr int kCheckTextBase = 550;
// The label that stands beside box N, or -1.
constexpr int LabelOfCombo(int n) {
    if (n == 56)
        return 58;
    if (n == 58 || n == 2 || n == 3)
        return -1;
    return n;
}
struct StandaloneLabel {
    int n;
    int panel;
};
inline constexpr std::array<StandaloneLabel, 3> kStandaloneLabels{{{2, 8}, {3, 8}, {56, 3}}};

// Bytes of the settings block that other parts of the program own.
enum class OtherOwner : uint8_t { SideKeys, WriteFlag, AdjustData };
struct OtherNamedByte {
    int byte;
    uint8_t mask;
    OtherOwner owner;
};
inline constexpr std::array<OtherNamedByte, 6> kOtherNamedBytes{{
    {0xEC24, 0xFF, OtherOwner::SideKeys}, // key 1 short press
    {0xEC25, 0xFF, OtherOwner::SideKeys}, // key 1 long press
    {0xEC26, 0xFF, OtherOwner::SideKeys}, // key 2 short press
    {0xEC27, 0xFF, OtherOwner::SideKeys}, // key 2 long press
    {0xEC99, 0xFF, OtherOwner::WriteFlag},
    {0xECA2, 0xC2, OtherOwner::AdjustData}, // crystal (bits 7-6) and FM crystal (bit 1)
}};

// What nothing gives a meaning: carried along with their page in transfers and data files, never touched
// by the settings.
struct ByteRange {
    int first;
    int last;
};
inline constexpr std::array<ByteRange, 23> kUnnamedBlockBytes{{
    {0xEC00, 0xEC00}, {0xEC02, 0xEC02}, {0xEC04, 0xEC04}, {0xEC06, 0xEC06}, {0xEC0D, 0xEC0D},
    {0xEC10, 0xEC12}, {0xEC18, 0xEC1A}, {0xEC1C, 0xEC1C}, {0xEC1E, 0xEC20}, {0xEC22, 0xEC22},
    {0xEC28, 0xEC28}, {0xEC2A, 0xEC2A}, {0xEC30, 0xEC30}, {0xEC36, 0xEC36}, {0xEC3B, 0xEC3C},
    {0xEC40, 0xEC40}, {0xEC4F, 0xEC4F}, {0xEC51, 0xEC57}, {0xEC61, 0xEC91}, {0xEC94, 0xEC97},
    {0xEC9E, 0xEC9E}, {0xECA1, 0xECA1}, {0xECA4, 0xECA4},
}};
struct UnnamedBits {
    int byte;
    uint8_t mask;
};
inline constexpr std::array<UnnamedBits, 7> kUnnamedBits{{
    {0xEC92, 0xF0},
    {0xEC9A, 0x04},
    {0xEC9D, 0xD8},
    {0xECA0, 0x7F},
    {0xECA2, 0x0D},
    {0xECA3, 0xFC},
    {0xE711, 0xFB},
}};

// One use of image bits by a numbered control, by offset: the settings block map.
struct ByteUse {
    int byte;
    uint8_t mask;
    bool check; // chkPc rather than cboPc
    int n;
};
// Every byte and bit field a numbered control reads or writes, in offset order (the pair contributes both
// of its bytes).
std::vector<ByteUse> SettingsOffsetMap();

// The row of box N or check box N; a number outside the family raises a subscript failure.
const ComboSetting& Combo(int n);
const CheckSetting& Check(int n);

} // namespace settingsblock
