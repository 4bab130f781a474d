/*
 * Tests fields coded in the radio's name alphabet of codes 0 to 90, built by GetValidCharTbl, and
 * digit-only fields. NameTextToCodes and NameCodesText convert in each direction; phone-book
 * names, the two-line power-on message and the power-on and full-reset codes are built on them
 * over gbytFlashDat. The fixture zeroes the image and clears recorded errors around each test.
 */
#include "chdata/NameFields.h"

#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"
#include "common/modShowErr.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace modChMem;
using Codes = std::vector<uint8_t>;

class NameFields : public ::testing::Test {
protected:
    void SetUp() override {
        gbytFlashDat.fill(0);
        modShowErr::clearRecorded();
    }
    void TearDown() override { modShowErr::clearRecorded(); }
    static void put(int address, const Codes& bytes) {
        std::copy(bytes.begin(), bytes.end(), gbytFlashDat.begin() + address);
    }
    static Codes at(int address, int n) {
        return Codes(gbytFlashDat.begin() + address, gbytFlashDat.begin() + address + n);
    }
};

TEST_F(NameFields, TheNameAlphabet) {
    // gvarValidCharTbl is read directly, so the table must be built first; codes 62 and 83 both
    // show a space.
    GetValidCharTbl();
    const struct {
        int code;
        QString text;
    } cases[] = {{0, "0"},  {9, "9"},  {10, "A"}, {35, "Z"}, {36, "a"}, {61, "z"},
                 {62, " "}, {63, "!"}, {64, "#"}, {68, "("}, {81, "?"}, {82, "["},
                 {83, " "}, {84, "]"}, {85, "_"}, {88, "}"}, {89, "→"}, {90, "←"}};
    for (const auto& c : cases) {
        EXPECT_EQ(gvarValidCharTbl[c.code], c.text) << c.code;
        EXPECT_EQ(QString(ValidChar(c.code)), c.text) << c.code;
    }
    // 91 is past the last code and throws.
    EXPECT_THROW(ValidChar(91), vb::VbError);
}

// By the cases, only the first n characters are looked at, a character outside the alphabet is
// dropped and leaves a 255 at the end, and a short nonempty text is filled with 62; with n = 20, A
// yields one code, thirteen 62s and six 255s.
TEST_F(NameFields, NameCoding) {
    const QString padded17 = QString(17, QLatin1Char(' '));
    const struct {
        QString text;
        int n;
        Codes codes;
    } cases[] = {
        {QStringLiteral("AB€CDEFGH"), 7, {10, 11, 12, 13, 14, 15, 255}}, // G and H are not looked at
        {QString(), 7, Codes(7, 255)},
        {padded17, 7, Codes(7, 62)}, // an emptied phone-book cell, padded before coding
        {QStringLiteral("AB"), 7, {10, 11, 62, 62, 62, 62, 62}},
        {QStringLiteral("A~B"), 7, {10, 11, 62, 62, 62, 62, 255}},
        {QStringLiteral("Tom") + padded17, 7, {0x1D, 0x32, 0x30, 0x3E, 0x3E, 0x3E, 0x3E}},
        {QStringLiteral("AéB"), 7, {0x0A, 0x0B, 0x3E, 0x3E, 0x3E, 0x3E, 0xFF}},
        {QStringLiteral("a"), 1, {36}},
        {QStringLiteral("→x←"), 4, {89, 59, 90, 62}},
        {QStringLiteral("A"), 20,
         [] {
             // Builds the expected twenty codes for A: 10, thirteen 62s, six 255s.
             Codes c(20, 255);
             c[0] = 10;
             std::fill_n(c.begin() + 1, 13, 62);
             return c;
         }()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameTextToCodes(c.text, c.n), c.codes) << c.text.toStdString();
    // n of 0 or 32 throws.
    EXPECT_THROW(NameTextToCodes(QStringLiteral("A"), 0), vb::VbError);
    EXPECT_THROW(NameTextToCodes(QStringLiteral("A"), 32), vb::VbError);
}

TEST_F(NameFields, NameDisplay) {
    const Codes d{39, 255, 255, 255, 255, 255, 255};
    // After code 39 the six 255s show as spaces.
    EXPECT_EQ(NameCodesText(d.data(), 7), QStringLiteral("d      "));
    const Codes none{91, 255, 200, 128, 100, 254, 255};
    // A row starting with 91 gives empty text.
    EXPECT_EQ(NameCodesText(none.data(), 7), QString());
    const Codes secondSpace{83, 10};
    EXPECT_EQ(NameCodesText(secondSpace.data(), 2), QStringLiteral(" A"));
}

TEST_F(NameFields, PhoneBookNames) {
    // The codes are also kept as int16 entries in gintPhoneNameCode.
    PhoneBookCharToSave(QStringLiteral("AB€CDEFGH"), 7);
    EXPECT_EQ(std::vector<int16_t>(gintPhoneNameCode.begin(), gintPhoneNameCode.begin() + 7),
              (std::vector<int16_t>{10, 11, 12, 13, 14, 15, 255}));

    // The eighth byte, 0x77, lies beyond the seven-byte name and is not shown.
    put(dataarea::phoneBookName(25), {10, 11, 12, 13, 14, 15, 255, 0x77});
    EXPECT_EQ(PhoneBookNameText(25), QStringLiteral("ABCDEF "));
    put(dataarea::phoneBookName(1), {39, 255, 255, 255, 255, 255, 255});
    EXPECT_EQ(PhoneBookNameText(1), QStringLiteral("d      "));

    // A length beyond the code buffer is a failure of the procedure, which ends quietly.
    gintPhoneNameCode.fill(1);
    PhoneBookCharToSave(QStringLiteral("A"), 32);
    EXPECT_EQ(gintPhoneNameCode[0], 1);
    EXPECT_EQ(modShowErr::recordedTags(), QStringList{QStringLiteral("modChMem->PhoneBookCharToSave")});
}

TEST_F(NameFields, PowerOnMessage) {
    // The two seven-byte lines sit at 0xE6D0 and 0xE6D7; an empty second line is all 255.
    PowerOnMsgToSave(QStringLiteral("AB€CDEFGH"), QString());
    EXPECT_EQ(at(0xE6D0, 14), (Codes{10, 11, 12, 13, 14, 15, 255, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(PowerOnMsgText(0), QStringLiteral("ABCDEF"));
    EXPECT_EQ(PowerOnMsgText(1), QString());

    // A short first line is filled with 62s, and é is dropped from the second line.
    PowerOnMsgToSave(QStringLiteral("A"), QStringLiteral("AéB"));
    EXPECT_EQ(at(0xE6D0, 14),
              (Codes{0x0A, 0x3E, 0x3E, 0x3E, 0x3E, 0x3E, 0x3E, 0x0A, 0x0B, 0x3E, 0x3E, 0x3E, 0x3E, 0xFF}));
    EXPECT_EQ(PowerOnMsgText(0), QStringLiteral("A"));
    EXPECT_EQ(PowerOnMsgText(1), QStringLiteral("AB"));

    // Unlike PhoneBookNameText, the power-on text drops the trailing spaces.
    put(0xE6D0, {39, 255, 255, 255, 255, 255, 255});
    EXPECT_EQ(PowerOnMsgText(0), QStringLiteral("d"));
}

// Seven bytes come from the first seven characters, keeping digits in order and filling the rest
// with 0xFF.
TEST_F(NameFields, DigitCoding) {
    const struct {
        QString text;
        Codes bytes;
    } cases[] = {
        {QString(), Codes(7, 0xFF)},
        {QStringLiteral("1a2"), {1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {QStringLiteral("12345678"), {1, 2, 3, 4, 5, 6, 7}},
        {QStringLiteral("abcdefg9"), Codes(7, 0xFF)}, // the 9 is not among the first seven
        {QStringLiteral(" 0 9"), {0, 9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        const auto bytes = DigitTextToBytes(c.text);
        EXPECT_EQ(Codes(bytes.begin(), bytes.end()), c.bytes) << c.text.toStdString();
    }

    // The byte after the seven-byte power-on code at 0xE6E0 must survive; the full-reset code sits
    // at 0xE717.
    gbytFlashDat[0xE6E7] = 0x42;
    PowerOnCodeToSave(QStringLiteral("1a2"));
    EXPECT_EQ(at(0xE6E0, 8), (Codes{1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x42}));
    EXPECT_EQ(PowerOnCodeText(), QStringLiteral("12"));
    FullResetCodeToSave(QStringLiteral("12345678"));
    EXPECT_EQ(at(0xE717, 7), (Codes{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(FullResetCodeText(), QStringLiteral("1234567"));
}

// With a 0xFF gap, PowerOnCodeText skips it and gives 34, while FullResetCodeText stops at it and
// gives 3.
TEST_F(NameFields, DigitDisplayWithAGapAsARadioMayHoldIt) {
    put(0xE6E0, {3, 0xFF, 4, 0xFF, 0xFF, 0xFF, 0xFF});
    put(0xE717, {3, 0xFF, 4, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(PowerOnCodeText(), QStringLiteral("34"));
    EXPECT_EQ(FullResetCodeText(), QStringLiteral("3"));
    put(0xE6E0, Codes(7, 0xFF));
    EXPECT_EQ(PowerOnCodeText(), QString());
}

} // namespace
