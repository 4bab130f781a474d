/*
 * Implements the program's strict number conversions and formatting. Every integer conversion
 * follows one path: parseDecimal for texts, then roundedInRange, which rounds half to even and
 * checks the target type's limits. CInt, CLng and CByte raise VbError when a step fails, while
 * toInt16 and toInt32 return empty. Format works on the printed decimal digits rather than on the
 * binary double, and rounds by carrying through the digit string. The hex, BCD and colour helpers
 * are small standalone conversions; colorNumberFromText reuses toInt32.
 */
#include "platform/vb.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <limits>

namespace vb {

VbError::VbError(int number, const QString& what) : std::runtime_error(what.toStdString()), number_(number) {}

void raise(int number, const QString& what) {
    throw VbError(number, what);
}

std::optional<double> parseDecimal(const QString& text) {
    // The anchors make the whole trimmed text match. "5." and ".5" are accepted; ".", "1e3",
    // "0x1F" and "1 000" are not.
    static const QRegularExpression pattern(QStringLiteral(R"(\A[+-]?(\d+\.?\d*|\.\d+)\z)"));
    const QString number = text.trimmed();
    if (!pattern.match(number).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok); // QString::toDouble always uses the C locale
    // A text too large for a double gives no value instead of infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which by default is to nearest even: 2.5 gives
    // 2, 3.5 gives 4, -2.5 gives -2.
    return std::nearbyint(value);
} // default rounding mode: to even

namespace {

template <typename T> std::optional<T> roundedInRange(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    // The range check comes after rounding. CInt(32767.4) gives 32767, but 32767.5 rounds to 32768
    // and overflows. CByte(-0.4) rounds to -0.0, which is not below 0 and so gives 0.
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

template <typename T> T checked(double value) {
    const auto r = roundedInRange<T>(value);
    if (!r)
        raise(errOverflow, QStringLiteral("Overflow"));
    return *r;
}

template <typename T> T checkedText(const QString& text) {
    const auto value = parseDecimal(text);
    // A text that is not a number is a type mismatch that quotes the text; a number out of range
    // is an overflow.
    if (!value)
        raise(errTypeMismatch, QStringLiteral("Type mismatch: \"%1\"").arg(text));
    return checked<T>(*value);
}

template <typename T> std::optional<T> optionalText(const QString& text) {
    const auto value = parseDecimal(text);
    if (!value)
        return std::nullopt;
    return roundedInRange<T>(*value);
}

} // namespace

int16_t CInt(double value) {
    return checked<int16_t>(value);
}
int32_t CLng(double value) {
    return checked<int32_t>(value);
}
uint8_t CByte(double value) {
    return checked<uint8_t>(value);
}
int16_t CInt(const QString& text) {
    return checkedText<int16_t>(text);
}
int32_t CLng(const QString& text) {
    return checkedText<int32_t>(text);
}
uint8_t CByte(const QString& text) {
    return checkedText<uint8_t>(text);
}
std::optional<int16_t> toInt16(const QString& text) {
    return optionalText<int16_t>(text);
}
std::optional<int32_t> toInt32(const QString& text) {
    return optionalText<int32_t>(text);
}

namespace {

// Rounds a non-negative decimal digit string (integer part, fraction part) half away from zero to
// `decimals` fraction digits. Works on the text so that 1.005 rounds like its printed form, not its binary.
void roundDigits(QString& intPart, QString& fracPart, int decimals) {
    // Too few digits are padded: "5" with 3 decimals becomes "500".
    if (fracPart.size() <= decimals) {
        fracPart = fracPart.leftJustified(decimals, QLatin1Char('0'));
        return;
    }
    // Only the first dropped digit decides. Since the digits carry no sign, this rounds half away
    // from zero.
    const bool up = fracPart.at(decimals) >= QLatin1Char('5');
    fracPart.truncate(decimals);
    if (!up)
        return;
    // The carry runs through the integer digits as well. Example: 9.99 to 1 decimal gives frac "9"
    // and digits "99", which turn into "00" and then "100", so the result is int "10" and frac
    // "0".
    QString digits = intPart + fracPart;
    int i = digits.size() - 1;
    for (; i >= 0; --i) {
        if (digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            break;
        }
    }
    // When every digit was 9, the carry adds a new leading 1.
    if (i < 0)
        digits.prepend(QLatin1Char('1'));
    intPart = digits.left(digits.size() - decimals);
    fracPart = digits.right(decimals);
}

} // namespace

// Example: Format(1.005, "0.00"). %.15g prints "1.005", the '5' rounds up, and the result is
// "1.01" rather than the "1.00" its binary value would give.
QString Format(double value, const QString& pattern) {
    const int dot = pattern.indexOf(QLatin1Char('.'));
    const QString intPattern = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPattern = dot < 0 ? QString() : pattern.mid(dot + 1);
    // Only '0' characters force digits, but every character after the point counts toward the
    // decimals, so "0.##" rounds to 2 places.
    const int minInt = static_cast<int>(intPattern.count(QLatin1Char('0')));
    const int minFrac = static_cast<int>(fracPattern.count(QLatin1Char('0')));
    const int decimals = static_cast<int>(fracPattern.size());

    // 15 significant digits is what the program's number-to-text conversion keeps.
    char buffer[64];
    // The absolute value is printed; the sign is added back at the end.
    std::snprintf(buffer, sizeof buffer, "%.15g", std::fabs(value));
    QString text = QString::fromLatin1(buffer);
    // %g may use an exponent for very large or small values; spell it out.
    if (text.contains(QLatin1Char('e'))) {
        // %.20f prints the number without an exponent, for example 1e20 as plain digits.
        std::snprintf(buffer, sizeof buffer, "%.20f", std::fabs(value));
        text = QString::fromLatin1(buffer);
    }
    const int textDot = text.indexOf(QLatin1Char('.'));
    QString intPart = textDot < 0 ? text : text.left(textDot);
    QString fracPart = textDot < 0 ? QString() : text.mid(textDot + 1);
    roundDigits(intPart, fracPart, decimals);

    // Zeros beyond the forced ones are dropped: Format(2.5, "0.##") gives "2.5".
    while (fracPart.size() > minFrac && fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);
    while (intPart.size() > 1 && intPart.startsWith(QLatin1Char('0')))
        intPart.remove(0, 1);
    // A pattern with no '0' before the point drops a lone zero: Format(0.5, "#.0") gives ".5".
    if (intPart == QLatin1String("0") && minInt == 0)
        intPart.clear();
    if (intPart.size() < minInt)
        intPart = intPart.rightJustified(minInt, QLatin1Char('0'));

    // A value that rounds to zero has no minus sign: Format(-0.004, "0.00") gives "0.00".
    const bool isZero = !intPart.contains(QRegularExpression(QStringLiteral("[1-9]"))) &&
                        !fracPart.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString result = (value < 0 && !isZero) ? QStringLiteral("-") : QString();
    result += intPart;
    if (dot >= 0 && (!fracPart.isEmpty() || minFrac > 0))
        result += QLatin1Char('.') + fracPart;
    else if (dot >= 0 && fracPart.isEmpty())
        result += QLatin1Char('.'); // "0.#" style patterns keep their point
    return result;
}

QString RTrim(QString text) {
    qsizetype end = text.size();
    // Only the space character is stripped; tabs stay.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

QString Trim(QString text) {
    qsizetype begin = 0;
    while (begin < text.size() && text.at(begin) == QLatin1Char(' '))
        ++begin;
    return RTrim(text.mid(begin));
}

QString Hex(uint32_t value) {
    // QString::number gives lower case, so the result is upper-cased: 165 gives "A5".
    return QString::number(value, 16).toUpper();
}

QString Hex2(uint8_t value) {
    // Pads to two digits: 10 gives "0A".
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

std::optional<uint32_t> parseHex(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(R"(\A[0-9A-Fa-f]{1,8}\z)"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    // At most 8 hex digits always fit in 32 bits, so the conversion cannot overflow.
    return text.toUInt(nullptr, 16);
}

std::optional<uint8_t> bcdToInt(uint8_t bcd) {
    // Example: 0x42 gives 42; 0x4A has a low nibble above 9 and gives empty.
    const int hi = bcd >> 4;
    const int lo = bcd & 0x0F;
    if (hi > 9 || lo > 9)
        return std::nullopt;
    return static_cast<uint8_t>(hi * 10 + lo);
}

uint8_t intToBcd(int value) {
    if (value < 0 || value > 99)
        raise(errInvalidCall, QStringLiteral("BCD value out of range: %1").arg(value));
    // Example: 42 gives 0x42.
    return static_cast<uint8_t>(((value / 10) << 4) | (value % 10));
}

int32_t RGB(int red, int green, int blue) {
    // Each part is masked to 8 bits: RGB(255, 128, 0) gives 0x0080FF.
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

std::optional<int32_t> colorNumberFromText(const QString& text) {
    // Goes through toInt32, so "255.4" rounds to 255 before the range check.
    const auto number = toInt32(text);
    if (!number || *number < 0 || *number > 0xFFFFFF)
        return std::nullopt;
    return number;
}

} // namespace vb
