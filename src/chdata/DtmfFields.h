#pragma once
// DTMF fields (DtmfField): L bytes, one per character position: "0"-"9" 48-57, "A"-"F" 65-70, "*" 42,
// "#" 35, space 32, 255 for an empty position. L is 16 for the auto-dial memories, the PTT IDs and the
// phone-book numbers, 10 for the ID code and the stun code. The editor moves them through gintAsciiBuf.

#include "common/MemoryImages.h"

#include <QString>

#include <array>
#include <cstdint>

namespace modChMem {

constexpr int kAsciiBufSize = 16;
constexpr int16_t kNoDtmfChar = 255;

// DTMF codes: output of TextToAscii, input of AsciiToTxt; keeps its contents between uses.
inline std::array<int16_t, kAsciiBufSize> gintAsciiBuf{};
// Output of AsciiToTxt.
inline QString gstrAsciiTxt;

// DTMF coding of the text into gintAsciiBuf: all 16 entries 255, then the code of each of the first 16
// characters at its own position ("a" to "f" count as "A" to "F"; any other character leaves 255 there).
// Characters after the 16th are ignored.
void TextToAscii(const QString& text);
// DTMF display of gintAsciiBuf into gstrAsciiTxt: the character of every entry that has one, in order;
// other values are skipped; nothing is trimmed.
void AsciiToTxt();

// The input filter, character by character. Kind 0 (DTMF): digits, "A"-"D", "*", "#" and space stay,
// "a"-"d" become upper case, "E"/"e" become "*", "F"/"f" become "#". Kind 1: digits and "A"-"C", "a"-"c"
// upper-cased. Kind 2: digits. The rest is dropped; any other kind gives the empty text.
QString DelInvalidChar(const QString& text, int16_t kind);

// The text the editor shows for the DTMF field of `length` bytes at `address`: gintAsciiBuf set to 255,
// the field copied in, AsciiToTxt. A ten-byte field shows only its own ten codes.
QString DtmfFieldText(const FlashImage& image, int address, int length);
QString DtmfFieldText(int address, int length);
// Stores the text into the DTMF field: TextToAscii, then the first `length` codes into the image.
void DtmfFieldToSave(FlashImage& image, int address, int length, const QString& text);
void DtmfFieldToSave(int address, int length, const QString& text);

// What PhoneBookCallIdShow puts into cell (n, 1) of the phone-book grid: the 16 number bytes of entry n
// (1 to 25) decoded through gintAsciiBuf and AsciiToTxt.
QString PhoneBookCallIdText(const FlashImage& image, int n);
QString PhoneBookCallIdText(int n);

} // namespace modChMem
