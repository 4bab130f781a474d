#pragma once
// The radio's own 16-bit character codes: below 128 ASCII (control characters, the double quote and DEL
// read as a space), 128 to 999 nothing, 1000 to 21901 the ideographs U+4E00 to U+9FA5 in order.
// The read/write code and the two information lines of the image are kept in these codes.

#include <QString>

#include <array>
#include <cstdint>

namespace modGbkHanZi {

constexpr int kCodeCount = 21902;   // entries 0 to 21901
constexpr int kNoCode = kCodeCount; // what a search stores for a character without a code
constexpr int kFirstIdeographCode = 1000;
constexpr char16_t kFirstIdeograph = 0x4E00;
constexpr char16_t kLastIdeograph = 0x9FA5;

// Builds gstrGbkHanZi: the nine fill steps in order.
void InitGbkHanZi();
void InitGbkHanZi1();
void InitGbkHanZi2();
void InitGbkHanZi3();
void InitGbkHanZi4();
void InitGbkHanZi5();
void InitGbkHanZi6();
void InitGbkHanZi7();
void InitGbkHanZi8();
void InitGbkHanZi9();

// The text of a code: its entry, or the empty text for a code above the table (FF FF among them).
QString CodeText(uint16_t code);

// The lowest code whose entry equals the text, or kNoCode. Gives exactly what a scan from code 0 gives,
// in constant time.
int LowestCode(const QString& text);

} // namespace modGbkHanZi

// The table, indexed by code; empty until InitGbkHanZi has run, then never changed.
inline std::array<QString, modGbkHanZi::kCodeCount> gstrGbkHanZi;
