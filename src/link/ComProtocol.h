#pragma once
// Every constant of the radio's serial protocol as the program speaks it. Headers and acknowledgements are
// kept in the form in which they are written into a command script: "TX" or "RX" and six bytes as twelve
// hexadecimal digits. Header n is 0x5A, the command byte 0x31 + n and four fixed bytes; its acknowledgement
// is 0x5A followed by the five later header bytes, each with its two hexadecimal digits exchanged.

#include <array>
#include <cstdint>
#include <string_view>

namespace protocol {

// Command numbers (the index into the header and acknowledgement tables).
enum ComCmd : int {
    cmdHello = 0,
    cmdModeSelect = 1,
    cmdWriteProgPage = 2, // flash pages 0 to 49 and 63
    cmdReadProgPage = 3,
    cmdUnused4 = 4, // in the table; nothing sends it
    cmdReadMem = 5,
    cmdWriteMem = 6,
    cmdSpecial = 7,       // finish, closing frame, power adjust, keys
    cmdWriteDataPage = 8, // flash pages 50 to 62
    cmdReadDataPage = 9,
};
constexpr int kCommandCount = 10;

constexpr std::array<std::string_view, kCommandCount> kTxHead = {
    "TX5A31C65D2B94", "TX5A327D15A3F8", "TX5A33E8264C91", "TX5A349B7FD035", "TX5A3552C8E17A",
    "TX5A36A1F3064B", "TX5A370DB9E4C7", "TX5A3847E1B36D", "TX5A394E9A71C0", "TX5A3AB27C5E09",
};
constexpr std::array<std::string_view, kCommandCount> kRxAck = {
    "RX5A136CD5B249", "RX5A23D7513A8F", "RX5A338E62C419", "RX5A43B9F70D53", "RX5A53258C1EA7",
    "RX5A631A3F60B4", "RX5A73D09B4E7C", "RX5A83741E3BD6", "RX5A93E4A9170C", "RX5AA32BC7E590",
};

// Parameters of the special-functions command 7, as hexadecimal digits without "TX", by table entry.
constexpr std::string_view kSpecFinishProgram =
    "00C47B19D2E5A036";                                           // entry 0: ends a write with pages 7 to 49
constexpr std::string_view kSpecFinishOther = "1158E2A4096BD7C3"; // entry 1: ends a write of other pages
constexpr std::string_view kSpecPrefix22 = "22F17B"; // entry 2: closing frame, power adjust, function keys
constexpr std::string_view kSpecPrefix55 = "55A3E1"; // entry 5: keypad keys
constexpr int kSpecFinishProgramEntry = 0;
constexpr int kSpecFinishOtherEntry = 1;
constexpr int kSpecPrefix22Entry = 2;
constexpr int kSpecPrefix55Entry = 5;
// The five fixed bytes of the closing frame after the 0x22 prefix.
constexpr std::string_view kClosingFixed = "D19C2E7B46";
// Power adjust selectors (sent twice) and the function-key selector (sent twice).
constexpr uint8_t kPowerSelFirstBox = 0xDC;
constexpr uint8_t kPowerSelOtherBox = 0x2A;
constexpr uint8_t kFunctionKeySel = 0x57;
// A keypad key travels as its number plus this, three times.
constexpr int kKeypadKeyOffset = 0x20;

// Mode parameters of command 1.
constexpr std::string_view kModeWrite = "5AC3E7";     // page writes, memory reads and writes, identify
constexpr std::string_view kModeFlashRead = "5A61D4"; // page reads only

// Memory types of commands 5 and 6.
constexpr uint8_t kMemInRam = 0x37;
constexpr uint8_t kMemExtRam = 0x85;

// Frame checksum: this start value plus every byte covered, modulo 65536, sent high byte first.
constexpr uint16_t kChkSumStart = 0x5AA5;

// Table sizes: entries 0 to 50 of the four command tables.
constexpr int kTableLast = 50;
// Prebuilt scripts.
constexpr int kScriptIdentify = 0;
constexpr int kScriptClosing = 1;

// Identify: two reads of external RAM, 12 and 6 captures (the radio sends two bytes after the ten data
// bytes of the first read).
constexpr uint16_t kStampAddr = 0x02F6;
constexpr uint16_t kStampLen = 0x000A;
constexpr int kStampCaptures = 12;
constexpr uint16_t kTagAddr = 0x0388;
constexpr uint16_t kTagLen = 0x0006;
constexpr int kTagCaptures = 6;
// Positions in the capture buffer of the identify reply.
constexpr int kReplyStampByte2 = 2;
constexpr int kReplyModelCode = 10;
constexpr int kReplyTagFirst = 13;
constexpr std::array<uint8_t, 6> kModelTag = {0x5B, 0x32, 0x14, 0x14, 0x14, 0x14};
// A radio without the tag is accepted when stamp byte 2 is at most this value.
constexpr uint8_t kStampByte2Accept = 0x2B;
// The model flag byte in external RAM; this value accepts a radio without the tag.
constexpr uint16_t kModelFlagAddr = 0x00F1;
constexpr uint8_t kModelFlagAccept = 0xFF;

// Flash pages travel in 1024-byte frames; pages 50 to 62 with commands 8 and 9, the others with 2 and 3.
constexpr int kPageLength = 0x400;
constexpr int kDataPageFirst = 50;
constexpr int kDataPageLast = 62;
// A read page reply carries 1024 data bytes, the key index and a 16-bit sum after the echo.
constexpr int kPageReadCaptures = kPageLength + 3;

// Baud list of the raw memory window, by list index, and the line format that follows the rate.
constexpr std::array<int, 14> kBpsList = {110,   300,   600,   1200,  2400,  4800,   9600,
                                          14400, 19200, 28800, 38400, 56000, 128000, 256000};
constexpr std::string_view kLineFormat = ",n,8,2";
constexpr int kProbeBpsIndex = 6; // 9600

// Retries and reply budgets (in ticks of one 1 ms event wait and one 2 ms sleep).
constexpr int kComTries = 25;
constexpr int kProbeRuns = 11;
constexpr int kProbeBudget = 10;
constexpr int kProbeCredit = 10;
constexpr int kFlowCredit = 50;  // given back when new bytes are seen, outside the probe
constexpr int kFlowBudget = 50;  // the budget for the rest of a wait once bytes flow
constexpr int kStopBoxAfter = 2; // the stop boxes show after this many failed attempts
constexpr int kTryTextAfter = 5; // "Try Times" shows after this many failed attempts

// Engine storage: tokens of a script, bytes or expected tokens of a group, captures of a run.
constexpr int kScriptTokensMax = 2000;
constexpr int kGroupMax = 1501;
constexpr int kCapturesMax = 2000;

} // namespace protocol
