// The range fill: reading the value by its base, the limits of the value and the range, the address texts
// and what choosing a target does to the address boxes.

#include "common/MemoryImages.h"
#include "link/RangeFill.h"

#include "common/modSoftFace.h"

#include <gtest/gtest.h>

namespace {

using namespace rangefill;

TEST(RangeFill, TheValueIsReadByItsBaseAndLimitedToAByte) {
    // byte is the value the plan must carry, as the field comment says. The cases show a rule.
    // Values from 256 to 32767 are clamped to 255: "100" hex, "7FFF" hex, "300" decimal and nine
    // binary ones (511). Anything above 32767 is refused: "8000" hex, "32768" decimal and sixteen
    // binary ones (65535).
    const struct {
        const char* value;
        Base base;
        std::optional<int> byte; // empty: refused
    } cases[] = {
        {"FF", Base::Hex, 255},
        {"100", Base::Hex, 255},
        {"0x1F", Base::Hex, 31},
        {"", Base::Hex, 0},
        {"7FFF", Base::Hex, 255},
        {"8000", Base::Hex, std::nullopt},
        {"300", Base::Decimal, 255},
        {"12.5", Base::Decimal, 12},
        {"13.5", Base::Decimal, 14},
        {"FF", Base::Decimal, std::nullopt},
        {"-1", Base::Decimal, std::nullopt},
        {"32768", Base::Decimal, std::nullopt},
        {"", Base::Decimal, std::nullopt},
        {"111111111", Base::Binary, 255},
        {"101", Base::Binary, 5},
        {"1111111111111111", Base::Binary, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " base " + std::to_string(static_cast<int>(c.base)));
        // C800 to C80F is a valid flash range, so only the value and base decide the outcome.
        const Check check = CheckFill(Target::Flash, c.base, QString::fromLatin1(c.value), "C800", "C80F");
        // ASSERT keeps plan-> from being read when no plan was made; the streamed refusal names
        // the reason on failure.
        ASSERT_EQ(check.plan.has_value(), c.byte.has_value()) << check.refusal.toStdString();
        if (c.byte)
            EXPECT_EQ(check.plan->value, *c.byte);
        else
            EXPECT_FALSE(check.refusal.isEmpty());
    }
    // No base chosen: nothing happens and nothing is said.
    const Check none = CheckFill(Target::Flash, Base::None, "FF", "0", "1");
    // Base::None gives neither a plan nor a refusal, whereas a bad value always gives a refusal
    // text.
    EXPECT_FALSE(none.plan);
    EXPECT_TRUE(none.refusal.isEmpty());
}

TEST(RangeFill, TheRangeMustLieInTheChosenImage) {
    // from and to are the plan's expected start and end, used only when fills is true.
    const struct {
        Target target;
        const char* start;
        const char* end;
        bool fills;
        int from;
        int to;
    } cases[] = {
        {Target::Flash, "C800", "FFFF", true, 0xC800, 0xFFFF},
        {Target::Flash, "0", "10000", false, 0, 0},
        {Target::InRam, "0", "2F", true, 0, 0x2F},
        {Target::InRam, "30", "100", false, 0, 0},
        {Target::ExtRam, "000", "AFF", true, 0, 0xAFF},
        {Target::ExtRam, "0", "B00", false, 0, 0},
        {Target::Flash, "C8 00", "C8-0F", true, 0xC800, 0xC80F},
        {Target::InRam, "FFFF", "C800", true, 0xFFFF, 0xC800}, // start above end: a plan that stores nothing
        {Target::Flash, "0", "FFFFFFFFFF", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " to " + c.end);
        // The value is fixed at 5A hexadecimal so that only the range decides.
        const Check check = CheckFill(c.target, Base::Hex, "5A", c.start, c.end);
        ASSERT_EQ(check.plan.has_value(), c.fills);
        if (c.fills) {
            EXPECT_EQ(check.plan->start, c.from);
            EXPECT_EQ(check.plan->end, c.to);
        } else {
            EXPECT_FALSE(check.refusal.isEmpty());
        }
    }
}

TEST(RangeFill, AFillStoresItsValueInItsImageOnly) {
    gbytFlashDat.fill(0);
    gbytInRamDat.fill(0);
    gbytExtRamDat.fill(0);
    // 0 to 0x2F inclusive is 0x30 bytes; the ends of a plan are both written.
    ApplyFill({Target::InRam, 0, 0x2F, 0x77});
    EXPECT_EQ(std::count(gbytInRamDat.begin(), gbytInRamDat.end(), 0x77), 0x30);
    // The last sixteen bytes of the external RAM image, up to index 0xAFF.
    ApplyFill({Target::ExtRam, 0xAF0, 0xAFF, 0x55});
    EXPECT_EQ(std::count(gbytExtRamDat.begin(), gbytExtRamDat.end(), 0x55), 16);
    EXPECT_EQ(gbytExtRamDat[0xAFF], 0x55);
    ApplyFill({Target::Flash, 0x10, 0x0F, 0x99});  // start above end
    // A range that passes the image is dropped whole: even 0xF0 to 0xFF, which do exist, stay
    // unwritten, as the zero count of 0x99 shows.
    ApplyFill({Target::InRam, 0xF0, 0x100, 0x99}); // past the image: no plan gives this, and it is ignored
    EXPECT_EQ(std::count(gbytFlashDat.begin(), gbytFlashDat.end(), 0), kFlashSize);
    EXPECT_EQ(std::count(gbytInRamDat.begin(), gbytInRamDat.end(), 0x99), 0);
}

// Only 0x30 and 0 are padded to four digits; 0xAFF keeps three.
TEST(RangeFill, AddressTexts) {
    EXPECT_EQ(AddressText(0xC800), QStringLiteral("C800"));
    EXPECT_EQ(AddressText(0xFFFF), QStringLiteral("FFFF"));
    EXPECT_EQ(AddressText(0x30), QStringLiteral("0030"));
    EXPECT_EQ(AddressText(0xAFF), QStringLiteral("AFF"));
    EXPECT_EQ(AddressText(0), QStringLiteral("0000"));
    // AddressBoxValue accepts lower-case digits. It gives nullopt for empty text, a
    // non-hexadecimal digit or a value past FFFF.
    EXPECT_EQ(AddressBoxValue(QStringLiteral("c800")), 0xC800);
    EXPECT_EQ(AddressBoxValue(QString()), std::nullopt);
    EXPECT_EQ(AddressBoxValue(QStringLiteral("G0")), std::nullopt);
    EXPECT_EQ(AddressBoxValue(QStringLiteral("10000")), std::nullopt);
}

// BoxesForTarget returns a new text for each box whose address lies outside the target image, and
// an empty optional for a box that may stay.
TEST(RangeFill, ChoosingATargetBringsTheBoxesIntoItsImage) {
    const auto inRam = BoxesForTarget(Target::InRam, 0xC800, 0xFFFF);
    // C800 and FFFF are both outside internal RAM, so the boxes become 30 and FF. This is the
    // editable range, not the 0 that a fill accepts.
    EXPECT_EQ(inRam.start, QStringLiteral("30"));
    EXPECT_EQ(inRam.end, QStringLiteral("FF"));
    const auto inRamKept = BoxesForTarget(Target::InRam, 0x40, 0x80);
    EXPECT_FALSE(inRamKept.start);
    EXPECT_FALSE(inRamKept.end);
    const auto extRam = BoxesForTarget(Target::ExtRam, 0xC800, 0x100);
    // Only the start, C800, is outside external RAM; 0x100 stays.
    EXPECT_EQ(extRam.start, QStringLiteral("000"));
    EXPECT_FALSE(extRam.end);
    const auto flash = BoxesForTarget(Target::Flash, 0x30, 0xFF);
    EXPECT_FALSE(flash.start);
    EXPECT_FALSE(flash.end);
}

} // namespace
