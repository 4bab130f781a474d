/*
 * Checks the numeric and text conversion helpers of namespace vb against fixed tables of inputs
 * and expected results, each table walked in a loop that reports the failing input. Conversions
 * from a double to an integer type round an exact half to the even neighbour, and raise VbError
 * carrying errOverflow when the rounded value leaves the type's range. Text that is not a number
 * raises errTypeMismatch from CInt, while toInt16 and toInt32 return an empty optional instead of
 * throwing. The decimal parser accepts only plain signed decimals with white space around them,
 * and Format, the hex and BCD helpers, the colour numbers and the twips conversion are pinned to
 * exact strings and numbers.
 */
#include "platform/VbColor.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vb;

// An exact half goes to the even neighbour: 1.5 and 2.5 both give 2, and -1.5 gives -2. The cases
// 2.4999 and 2.5001 show that only an exact half is affected, and 32767.4 rounds down to the
// largest Int16, still in range.
TEST(VbConversions, IntegerConversionRoundsHalfToEven) {
    const struct {
        double in;
        int16_t out;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},         {-0.5, 0},         {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.4, -32768}};
    for (const auto& c : cases)
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
    // Halves go to even here too: -4.5 gives -4, and CByte(254.5) gives 254.
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-4.5), -4);
    EXPECT_EQ(CByte(254.5), 254);
}

// 32767.5 rounds to the even 32768, one past the Int16 maximum, and -32768.6 rounds to -32769.
// Both overflow, as 1e10 does.
TEST(VbConversions, OverflowRaisesWithItsNumber) {
    for (double v : {32767.5, -32768.6, 1e10}) {
        try {
            // The result is thrown away; ADD_FAILURE is reached only when no VbError is raised.
            CInt(v);
            ADD_FAILURE() << "no overflow for " << v;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), errOverflow);
        }
    }
    // 2147483647.5 rounds to the even 2147483648, past the Int32 maximum. For CByte, -1 is below 0
    // and 255.5 rounds up to 256.
    EXPECT_THROW(CLng(2147483647.5), VbError);
    EXPECT_THROW(CByte(-1.0), VbError);
    EXPECT_THROW(CByte(255.5), VbError);
}

// An empty optional means refused. Signs, leading zeros, leading zeros and a point with digits on
// only one side are accepted. Exponents, commas, hex prefixes, inf, nan and full-width digits are
// all refused.
TEST(VbConversions, StrictDecimalParsing) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0", 0},
        {"17", 17},
        {"-3", -3},
        {"+4", 4},
        {"1.5", 1.5},
        {".5", 0.5},
        {"5.", 5},
        {"136.00000", 136},
        {"0012", 12},
        // White space around the number is allowed, inside it is not.
        {" 1", 1},
        {"1 ", 1},
        {" \t-440.5 \t", -440.5},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"4 40", std::nullopt},
        {"- 3", std::nullopt},
        {"1. 5", std::nullopt},
        {"1E2", std::nullopt},
        {"1e2", std::nullopt},
        {"1,5", std::nullopt},
        {"1,000", std::nullopt},
        {"&H10", std::nullopt},
        {"0x10", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"１２", std::nullopt},
    };
    // The text goes through QString::fromUtf8, so the full-width case reaches the parser as two
    // wide characters rather than as raw bytes.
    for (const auto& c : cases)
        EXPECT_EQ(parseDecimal(QString::fromUtf8(c.text)), c.value) << c.text;
}

// From text, CInt rounds the same way as from a number, so "2.5" gives 2. Text that is not a
// number raises a type mismatch, not an overflow.
TEST(VbConversions, TextToIntegerFailsOrDeclinesOnBadText) {
    EXPECT_EQ(CInt(QStringLiteral("2.5")), 2);
    EXPECT_EQ(CInt(QStringLiteral("-7")), -7);
    try {
        CInt(QStringLiteral("abc"));
        ADD_FAILURE();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), errTypeMismatch);
    }
    EXPECT_THROW(CInt(QStringLiteral("40000")), VbError);
    // "40000" is past the Int16 range: CInt throws, while toInt16 declines with an empty optional.
    EXPECT_EQ(toInt16(QStringLiteral("40000")), std::nullopt);
    EXPECT_EQ(toInt16(QStringLiteral("x")), std::nullopt);
    EXPECT_EQ(toInt16(QStringLiteral("32767")), int16_t{32767});
    EXPECT_EQ(toInt32(QStringLiteral("123456789")), 123456789);
    // 3000000000 is past the Int32 maximum of 2147483647.
    EXPECT_EQ(toInt32(QStringLiteral("3000000000")), std::nullopt);
}

// Only spaces go: a tab or a full-width space is text the radio's fields keep.
TEST(VbConversions, TrimTakesOffSpacesOnly) {
    // The input, then the expected results of RTrim and of Trim for it.
    struct Case {
        const char* text;
        const char* rtrim;
        const char* trim;
    };
    // Tabs and U+3000 stay in place even at the ends of the text. Only ASCII spaces are removed,
    // and text of nothing but spaces trims to empty.
    const Case cases[] = {
        {"", "", ""},
        {"   ", "", ""},
        {"  a b  ", "  a b", "a b"},
        {"a\t ", "a\t", "a\t"},
        {"\ta ", "\ta", "\ta"},
        {" \u3000x\u3000 ", " \u3000x\u3000", "\u3000x\u3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vb::RTrim(QString::fromUtf8(c.text)), QString::fromUtf8(c.rtrim));
        EXPECT_EQ(vb::Trim(QString::fromUtf8(c.text)), QString::fromUtf8(c.trim));
    }
}

// Each 0 in a pattern is a digit that is always shown, padded with zeros; integer digits beyond
// the pattern are kept, so 1234 with "000" gives "1234". Fractions round half away from zero,
// unlike CInt: 2.5 gives 3 and -2.5 gives -3. 1.005 is stored in binary just below the half, yet
// comes out as 1.01. A carry can add an integer digit, as 99.96 gives 100.0. A result that rounds
// to zero drops its minus sign. A # digit is shown here when it is not zero.
TEST(VbConversions, FormatPatterns) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {5, "000", "005"},
        {128, "000", "128"},
        {1234, "000", "1234"},
        {7, "0", "7"},
        {0, "0", "0"},
        {-3, "00", "-03"},
        {136.5, "000.00000", "136.50000"},
        {46.0125, "000.00000", "046.01250"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {67.05, "0.0", "67.1"},
        {9.96, "0.0", "10.0"},
        {99.96, "00.0", "100.0"},
        {1036066866, "0000000000", "1036066866"},
        {12, "00000", "00012"},
        {-0.0001, "0.0", "0.0"},
        {3.25, "0.#", "3.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.text)
            << c.value << " with " << c.pattern;
}

// Hex writes capitals with no padding, and Hex2 pads to two digits. parseHex takes one to eight
// hex digits of either case, and refuses an empty string, a non-hex digit, a ninth digit, a space
// and a 0x prefix.
TEST(VbConversions, HexAndBcd) {
    EXPECT_EQ(Hex(0), QStringLiteral("0"));
    EXPECT_EQ(Hex(0xA5), QStringLiteral("A5"));
    EXPECT_EQ(Hex(0xE907), QStringLiteral("E907"));
    EXPECT_EQ(Hex2(0x0F), QStringLiteral("0F"));
    EXPECT_EQ(parseHex(QStringLiteral("e907")), 0xE907u);
    EXPECT_EQ(parseHex(QStringLiteral("FFFFFFFF")), 0xFFFFFFFFu);
    for (const char* bad : {"", "G1", "123456789", " 1", "0x1"})
        EXPECT_EQ(parseHex(QString::fromLatin1(bad)), std::nullopt) << bad;

    for (int v = 0; v <= 99; ++v) {
        const uint8_t packed = intToBcd(v);
        EXPECT_EQ(bcdToInt(packed), v);
    }
    // The tens go in the high nibble, so 47 is packed as 0x47.
    EXPECT_EQ(intToBcd(47), 0x47);
    int invalid = 0;
    // An empty result from bcdToInt counts as a refused byte. Only the 10 × 10 bytes whose two
    // nibbles are both 0 to 9 are valid.
    for (int b = 0; b <= 255; ++b)
        invalid += bcdToInt(static_cast<uint8_t>(b)) ? 0 : 1;
    EXPECT_EQ(invalid, 256 - 100); // every byte with a nibble above 9 is refused
    // 100 needs three digits and -1 is negative, so neither fits one packed byte.
    EXPECT_THROW(intToBcd(100), VbError);
    EXPECT_THROW(intToBcd(-1), VbError);
}

// Red sits in the low byte and blue in the high byte, so RGB(0x12, 0x34, 0x56) is 0x563412. A
// number below zero, or past 24 bits as 0x1000000 is, gives the fallback colour.
TEST(VbConversions, ColourNumbersKeepRedInTheLowByte) {
    EXPECT_EQ(RGB(255, 0, 255), 0xFF00FF);
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(vbColorToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(vbColorToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(qColorToVbColor(QColor(0, 128, 0)), 0x008000);
    EXPECT_EQ(vbColorToQColor(-1, Qt::gray), QColor(Qt::gray));
    EXPECT_EQ(vbColorToQColor(0x1000000, Qt::gray), QColor(Qt::gray));

    // Spaces around the number are accepted. Text that is not a number, empty text, negative
    // numbers and numbers of 2^24 and above are all refused.
    const struct {
        const char* text;
        std::optional<int32_t> number;
    } texts[] = {{"0", 0},
                 {"255", 255},
                 {"16711680", 0xFF0000},
                 {" 255 ", 255},
                 {"宋体", std::nullopt},
                 {"", std::nullopt},
                 {"-1", std::nullopt},
                 {"16777216", std::nullopt}};
    for (const auto& t : texts)
        EXPECT_EQ(colorNumberFromText(QString::fromUtf8(t.text)), t.number) << t.text;
    // Text that is not a colour number falls back to the colour passed in. The number 255 is red,
    // because red is in the low byte.
    EXPECT_EQ(colorFromText(QStringLiteral("宋体"), Qt::black), QColor(Qt::black));
    EXPECT_EQ(colorFromText(QStringLiteral("255")), QColor(255, 0, 0));
}

TEST(VbConversions, TwipsAtNinetySixDpi) {
    EXPECT_EQ(twipsToPixels(15), 1);
    EXPECT_EQ(twipsToPixels(1500), 100);
    EXPECT_EQ(twipsToPixels(22), 1);
    EXPECT_EQ(twipsToPixels(23), 2);
    EXPECT_EQ(pixelsToTwips(100), 1500);
}
