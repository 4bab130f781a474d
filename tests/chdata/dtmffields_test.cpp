/*
 * Tests DTMF code fields: TextToAscii turns text into the 16-entry code buffer gintAsciiBuf,
 * AsciiToTxt turns it back into gstrAsciiTxt, DelInvalidChar filters text by kind, and
 * DtmfFieldToSave and DtmfFieldText write and read fields of gbytFlashDat. The fixture zeroes the
 * image and clears recorded errors around each test, so checks of recordedTags see only that
 * test's errors.
 */
#include "chdata/DtmfFields.h"

#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"
#include "common/modShowErr.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace modChMem;
using Codes = std::vector<int16_t>;

Codes buffer() {
    return Codes(gintAsciiBuf.begin(), gintAsciiBuf.end());
}
Codes padded(Codes codes) {
    // 255 marks an unused or rejected position; the buffer always holds sixteen entries.
    codes.resize(16, 255);
    return codes;
}
std::vector<uint8_t> imageAt(int address, int n) {
    return {gbytFlashDat.begin() + address, gbytFlashDat.begin() + address + n};
}

class DtmfFields : public ::testing::Test {
protected:
    void SetUp() override {
        gbytFlashDat.fill(0);
        modShowErr::clearRecorded();
    }
    void TearDown() override { modShowErr::clearRecorded(); }
};

TEST_F(DtmfFields, TextToAsciiCodesEachPositionInPlace) {
    const struct {
        QString text;
        Codes codes;
    } cases[] = {
        {QStringLiteral("12#*"), padded({49, 50, 35, 42})},
        {QStringLiteral("1x2"), padded({49, 255, 50})},
        {QStringLiteral("abcdef ABCDEF"), padded({65, 66, 67, 68, 69, 70, 32, 65, 66, 67, 68, 69, 70})},
        {QStringLiteral("g0"), padded({255, 48})},
        {QString(), padded({})},
    };
    for (const auto& c : cases) {
        // Prefilling with 7 proves every position is rewritten; a rejected character such as x or
        // g leaves 255 in its own place rather than shifting the rest, and lowercase a to f store
        // uppercase codes.
        gintAsciiBuf.fill(7);
        TextToAscii(c.text);
        EXPECT_EQ(buffer(), c.codes) << c.text.toStdString();
    }
}

TEST_F(DtmfFields, TextToAsciiStopsQuietlyAtSixteenCodes) {
    // Twenty characters give sixteen codes, and no error is recorded for the excess.
    TextToAscii(QStringLiteral("0123456789ABCDEF*#*#"));
    EXPECT_EQ(buffer(), (Codes{48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 65, 66, 67, 68, 69, 70}));
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
}

TEST_F(DtmfFields, AsciiToTxtShowsOnlyDtmfCodes) {
    // Codes outside the DTMF set, here 255, 71, 97, 0, -1 and 300, are skipped; space (32) is
    // shown.
    gintAsciiBuf = {49, 255, 50, 32, 35, 42, 65, 70, 71, 97, 0, -1, 57, 48, 300, 69};
    AsciiToTxt();
    EXPECT_EQ(gstrAsciiTxt, QStringLiteral("12 #*AF90E"));
    // The 255 left by the rejected x is skipped, so the text closes up to 12.
    TextToAscii(QStringLiteral("1x2"));
    AsciiToTxt();
    EXPECT_EQ(gstrAsciiTxt, QStringLiteral("12"));
}

// By the cases, kind 0 uppercases a to d, maps e to * and f to #, and keeps spaces; kind 1 keeps
// digits and A to C; kind 2 keeps ASCII digits only; kinds 3 and -1 keep nothing.
TEST_F(DtmfFields, DelInvalidCharKinds) {
    const struct {
        QString text;
        int16_t kind;
        QString result;
    } cases[] = {
        {QStringLiteral("a1e f#"), 0, QStringLiteral("A1* ##")},
        {QStringLiteral("a1e f#"), 1, QStringLiteral("A1")},
        {QStringLiteral("a1e f#"), 2, QStringLiteral("1")},
        {QStringLiteral("a1e f#"), 3, QString()},
        {QStringLiteral("a1e f#"), -1, QString()},
        {QStringLiteral("12ab#e"), 0, QStringLiteral("12AB#*")},
        {QStringLiteral("#1f2"), 0, QStringLiteral("#1#2")},
        {QStringLiteral("dDxX*E9"), 0, QStringLiteral("DD**9")},
        {QStringLiteral("abcdABCDxyz9"), 1, QStringLiteral("ABCABC9")},
        {QStringLiteral("١٢3"), 2, QStringLiteral("3")}, // only ASCII digits count
    };
    for (const auto& c : cases)
        EXPECT_EQ(DelInvalidChar(c.text, c.kind), c.result) << c.text.toStdString() << " kind " << c.kind;
}

TEST_F(DtmfFields, FieldsOfSixteenAndTenBytes) {
    // kPttIdBeginAddr is 0xE100; after the six codes the rest of the sixteen bytes are 0xFF.
    DtmfFieldToSave(dataarea::kPttIdBeginAddr, 16, DelInvalidChar(QStringLiteral("12ab#e"), 0));
    EXPECT_EQ(imageAt(0xE100, 16), (std::vector<uint8_t>{0x31, 0x32, 0x41, 0x42, 0x23, 0x2A, 0xFF, 0xFF, 0xFF,
                                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    // The byte just after the ten-byte field at 0xE130 must survive the save.
    gbytFlashDat[0xE13A] = 0x5A;
    DtmfFieldToSave(dataarea::kStunCodeAddr, 10, QStringLiteral("12"));
    EXPECT_EQ(imageAt(0xE130, 11),
              (std::vector<uint8_t>{0x31, 0x32, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A}));

    // A ten-byte field shows only its own codes, whatever lies around it or was left in the buffer.
    std::fill_n(gbytFlashDat.begin() + 0xE11A, 6, '9');
    std::fill_n(gbytFlashDat.begin() + 0xE120, 10, '1');
    gintAsciiBuf.fill('5');
    // kIdCodeAddr is 0xE120; the 9s before it and the 5s left in the buffer must not appear in the
    // text.
    EXPECT_EQ(DtmfFieldText(dataarea::kIdCodeAddr, 10), QStringLiteral("1111111111"));
    // A length of 17 exceeds the sixteen-entry buffer and throws VbError.
    EXPECT_THROW(DtmfFieldText(dataarea::kIdCodeAddr, 17), vb::VbError);
}

TEST_F(DtmfFields, AutoDialMemoriesAndPhoneBookNumbers) {
    // Auto-dial memories are sixteen bytes apart from 0xE000, so memory 15 sits at 0xE000 + 15 *
    // 16 = 0xE0F0.
    DtmfFieldToSave(dataarea::autoDialMemory(15), 16, DelInvalidChar(QStringLiteral("#1f2"), 0));
    EXPECT_EQ(imageAt(0xE0F0, 5), (std::vector<uint8_t>{0x23, 0x31, 0x23, 0x32, 0xFF}));
    EXPECT_EQ(DtmfFieldText(dataarea::autoDialMemory(15), 16), QStringLiteral("#1#2"));

    // The padded text is filtered and trimmed, so spaces inside the number stay while the padding
    // goes.
    const QString number =
        DelInvalidChar(QStringLiteral("12 34f") + QString(17, QLatin1Char(' ')), 0).trimmed();
    DtmfFieldToSave(dataarea::phoneBookNumber(25), 16, number);
    EXPECT_EQ(imageAt(0xE2D0, 7), (std::vector<uint8_t>{0x31, 0x32, 0x20, 0x33, 0x34, 0x23, 0xFF}));
    // PhoneBookCallIdText reads back the same number field at 0xE2D0.
    EXPECT_EQ(PhoneBookCallIdText(25), QStringLiteral("12 34#"));

    // Empty text fills all sixteen bytes with 0xFF.
    DtmfFieldToSave(dataarea::autoDialMemory(0), 16, QString());
    EXPECT_EQ(imageAt(0xE000, 16), std::vector<uint8_t>(16, 0xFF));
}

} // namespace
