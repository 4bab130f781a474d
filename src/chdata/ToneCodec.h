#pragma once
// The CTCSS/DCS tone word of a channel record, 16 bits stored low byte first:
//   600 to 2650        a CTCSS tone in 0.1 Hz, text "67.0" (any tenth in the range, not only list tones)
//   0x2800 to 0x29FF   a normal DCS code, 0x2800 + the 9-bit code, text "D023N"
//   0xA800 to 0xA9FF   an inverted DCS code, 0xA800 + the code, text "D023I"
//   anything else      no tone, text gstrCtdcsNone; no tone is written as 0xFFFF

#include <QString>

#include <cstdint>
#include <optional>

namespace modChMem {

constexpr uint16_t kNoToneWord = 0xFFFF;

// The text of the tone word high × 256 + low, with the no-tone label as it stands at the call.
QString QtDqtIicToChar(uint8_t high, uint8_t low);
QString ToneWordText(uint16_t word);

// The tone word of a text: the no-tone label or the empty text give 0xFFFF; a number is a CTCSS tone in
// Hz (its tenfold rounded half to even, 0 to 65535); otherwise the DCS form "D", three octal digits and
// "N" for normal polarity (any other fifth character, or none, gives the inverted form).
// The word also goes to gbytSepChar (element 0 the low byte, 1 the high byte). A text that does not encode
// gives no result and is reported as "modChMem->QtDqtCharToIic"; the two scratch bytes then hold
// 0xFF 0xFF, so a caller never copies the bytes of an earlier tone.
std::optional<uint16_t> QtDqtCharToIic(const QString& text);

} // namespace modChMem
