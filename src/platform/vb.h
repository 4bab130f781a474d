#pragma once
// Conversions the program relies on, with the exact rules the program's stored texts and numbers follow:
// banker's rounding, overflow checks, strict numbers, fixed-digit formats, colour numbers and BCD.

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace vb {

// Error numbers of the run-time failures the program distinguishes.
enum ErrNumber : int {
    errInvalidCall = 5,
    errOverflow = 6,
    errSubscript = 9,
    errTypeMismatch = 13,
    errFileNotFound = 53,
    errPathAccess = 75,
};

// A run-time failure: a guarded procedure stops at the failing step and reports it.
class VbError : public std::runtime_error {
public:
    VbError(int number, const QString& what);
    int number() const { return number_; }

private:
    int number_;
};

[[noreturn]] void raise(int number, const QString& what);

// Strict decimal number in the C locale: optional sign, digits with an optional fraction, white space
// around it allowed. No exponent, no thousands separators, no hex prefixes, no white space inside.
std::optional<double> parseDecimal(const QString& text);

// Round half to even, as every integer conversion of the program does.
double roundHalfEven(double value);

// Rounds half to even and checks the range; raise errOverflow outside it.
int16_t CInt(double value);
int32_t CLng(double value);
uint8_t CByte(double value);

// Text to number as the integer conversions do it: strict parsing (errTypeMismatch when the text is not a
// number), then banker's rounding and the range check (errOverflow).
int16_t CInt(const QString& text);
int32_t CLng(const QString& text);
uint8_t CByte(const QString& text);

// The same conversions without raising: empty when the text is not a number or does not fit.
std::optional<int16_t> toInt16(const QString& text);
std::optional<int32_t> toInt32(const QString& text);

// Number formatting with a digit pattern such as "0", "000", "0.0" or "000.00000": '0' forces a digit,
// '#' shows one only when needed; the value is rounded half away from zero to the pattern's decimals.
QString Format(double value, const QString& pattern);

// The text without its trailing spaces (RTrim), or without leading and trailing spaces (Trim). Only the
// space character counts, not tabs or other white space.
QString RTrim(QString text);
QString Trim(QString text);

// Upper-case hexadecimal without leading zeros ("A5", "0"), as Hex() gives it.
QString Hex(uint32_t value);
// Exactly two upper-case hexadecimal digits.
QString Hex2(uint8_t value);
// The value of one hexadecimal digit (either case), or -1 when the character is none.
int hexDigitValue(QChar c);
// Hexadecimal text (upper or lower case, no prefix, 1 to 8 digits) to a number; empty when invalid.
std::optional<uint32_t> parseHex(const QString& text);

// Packed BCD: two decimal digits in one byte, high nibble first.
std::optional<uint8_t> bcdToInt(uint8_t bcd); // empty when a nibble is above 9
uint8_t intToBcd(int value);                  // value 0..99, else raise errInvalidCall

// Colour numbers as the settings file stores them: red in the low byte, then green, then blue.
int32_t RGB(int red, int green, int blue);
// A colour held as the decimal text of its number (0 to 0xFFFFFF); empty when the text is not one.
std::optional<int32_t> colorNumberFromText(const QString& text);

// Window geometry is given in twips: 15 twips a pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// -1/0 as stored for True/False in files and image bytes.
constexpr int16_t vbBool(bool value) {
    return value ? -1 : 0;
}

} // namespace vb
