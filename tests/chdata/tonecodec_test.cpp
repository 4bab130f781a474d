/*
 * Tests the tone codec in both directions. QtDqtIicToChar turns a 16-bit word, given as its high
 * and low byte, into the text the channel grid shows, and QtDqtCharToIic turns a text back into an
 * optional word. Before each test the fixture sets language 3, builds the tone list and clears
 * recorded errors. Afterwards it resets the language and clears the no-tone label gstrCtdcsNone,
 * which one test sets. Encoding is checked for the word it returns, the two bytes it leaves in
 * gbytSepChar and the error tag it records. A pass over all 65536 words and a pass over the tone
 * list tie the two directions together.
 */
#include "chdata/ToneCodec.h"

#include "chdata/BcdFre.h"
#include "chdata/modCtdcs.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"

#include <gtest/gtest.h>

namespace {

using namespace modChMem;

class ToneCodec : public ::testing::Test {
protected:
    void SetUp() override {
        gintLanguage = 3;
        modCtdcs::GenCtdcsListItems();
        modShowErr::clearRecorded();
    }
    void TearDown() override {
        gintLanguage = 0;
        // Clearing the label undoes TheNoToneLabelIsReadAtTheCall, which sets it; without this,
        // tests run after it would see its label.
        gstrCtdcsNone.clear();
        modShowErr::clearRecorded();
    }
    // Splits the word the way the decoder takes it: 0x029E becomes high byte 0x02 and low byte
    // 0x9E.
    static QString decode(uint16_t word) { return QtDqtIicToChar(word >> 8, word & 0xFF); }
};

TEST_F(ToneCodec, WordsToTexts) {
    // The cases mark the edges of each range. Words 600 to 2650 read as tenths: 0x0258 is 600 and
    // gives "60.0", 0x0A5A is 2650 and gives "265.0", while 599 and 2651 give None. Words 0x2800
    // to 0x29FF read as D, the low nine bits as three octal digits, then N (0x13 is 19, octal
    // 023). The same words with 0x8000 set end in I. The words just outside these ranges, 0 and
    // 0xFFFF give None.
    const struct {
        uint16_t word;
        const char* text;
    } cases[] = {
        {0x0258, "60.0"},  {0x0257, "None"},  {0x0A5A, "265.0"}, {0x0A5B, "None"},  {0x029E, "67.0"},
        {0x025C, "60.4"},  {0x09ED, "254.1"}, {0x2800, "D000N"}, {0x2813, "D023N"}, {0x29EC, "D754N"},
        {0x29FF, "D777N"}, {0x2A00, "None"},  {0x27FF, "None"},  {0xA800, "D000I"}, {0xA813, "D023I"},
        {0xA9FF, "D777I"}, {0xAA00, "None"},  {0xA7FF, "None"},  {0xFFFF, "None"},  {0x0000, "None"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode(c.word), QString::fromLatin1(c.text)) << std::hex << c.word;
}

// The no-tone label is read from gstrCtdcsNone when each call runs, not when the list was built.
// After it changes, 0xFFFF decodes to the new label and that label encodes to kNoToneWord.
TEST_F(ToneCodec, TheNoToneLabelIsReadAtTheCall) {
    gstrCtdcsNone = QStringLiteral("无");
    EXPECT_EQ(decode(0xFFFF), QStringLiteral("无"));
    EXPECT_EQ(QtDqtCharToIic(QStringLiteral("无")), kNoToneWord);
}

// The cases show how lenient the encoder is. Empty text and None give 0xFFFF, "100" gives 1000
// tenths (0x03E8), "6553.5" gives the largest word 65535 and "0.04" gives zero. After D and three
// digits, N gives the normal word, while any other letter, a lower-case n or no letter gives the
// word with 0x8000 set. The leading letter is not checked, as "X645N" shows.
TEST_F(ToneCodec, TextsToWords) {
    const struct {
        const char* text;
        uint16_t word;
    } cases[] = {
        {"None", 0xFFFF},  {"", 0xFFFF},       {"67.0", 0x029E},  {"254.1", 0x09ED}, {"88.5", 0x0375},
        {"100", 0x03E8},   {"6553.5", 0xFFFF}, {"0.04", 0x0000},  {"D023N", 0x2813}, {"D023I", 0xA813},
        {"D754N", 0x29EC}, {"D754I", 0xA9EC},  {"D754X", 0xA9EC}, {"D754n", 0xA9EC}, {"D754", 0xA9EC},
        {"X645N", 0x29A5}, {"D000N", 0x2800},  {"D777I", 0xA9FF},
    };
    for (const auto& c : cases) {
        // Refilled before each call so the two checks below see what this call left: the word's
        // low byte in [0] and its high byte in [1].
        gbytSepChar = {0x12, 0x34, 0x56, 0x78};
        EXPECT_EQ(QtDqtCharToIic(QString::fromLatin1(c.text)), c.word) << c.text;
        EXPECT_EQ(gbytSepChar[0], c.word & 0xFF) << c.text;
        EXPECT_EQ(gbytSepChar[1], c.word >> 8) << c.text;
    }
    // None of these texts may record an error, not even the empty one or the lenient forms.
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
}

TEST_F(ToneCodec, TextsThatDoNotEncodeGiveNoResultAndNoStaleBytes) {
    // Each text fails for its own reason: one tenth above 6553.5, a negative value, a digit 8 or 9
    // in a code, too few or too many code digits, letters in place of digits, a plain word, or
    // exponent notation.
    for (const char* bad :
         {"6553.6", "-1.0", "D089N", "D029I", "D8", "DABCN", "D02", "D0234N", "Off", "1E2", "hello!"}) {
        // Cleared on each pass so the one expected tag belongs to this text.
        modShowErr::clearRecorded();
        // Primed with 0x9E and 0x02, the bytes of the valid word 0x029E, so bytes left from an
        // earlier success would be caught. A failure must leave 0xFF in both.
        gbytSepChar = {0x9E, 0x02, 0x56, 0x78};
        EXPECT_EQ(QtDqtCharToIic(QString::fromLatin1(bad)), std::nullopt) << bad;
        EXPECT_EQ(gbytSepChar[0], 0xFF) << bad;
        EXPECT_EQ(gbytSepChar[1], 0xFF) << bad;
        EXPECT_EQ(modShowErr::recordedTags(), QStringList{QStringLiteral("modChMem->QtDqtCharToIic")}) << bad;
    }
}

TEST_F(ToneCodec, EveryWordsTextEncodesBackToItOrToNoTone) {
    for (int w = 0; w <= 0xFFFF; ++w) {
        const QString text = decode(static_cast<uint16_t>(w));
        const auto back = QtDqtCharToIic(text);
        // ASSERT rather than EXPECT, so the first failure ends the 65536-step loop instead of
        // printing thousands of lines.
        ASSERT_TRUE(back) << std::hex << w;
        // A word with no tone decodes to the label and encodes to kNoToneWord. Any other word must
        // encode back to itself, which means no two tone words share a text.
        if (text == gstrCtdcsNone) {
            ASSERT_EQ(*back, kNoToneWord) << std::hex << w;
        } else {
            ASSERT_EQ(*back, w) << text.toStdString();
        }
    }
}

// Item 0 is no tone, items 1 to 50 are words 600 to 2650, items 51 to 155 are normal codes and
// items 156 on are inverted codes, 105 in each code half. The documented pairs pin the ends of
// these ranges.
TEST_F(ToneCodec, AllToneListItemsRoundTrip) {
    const QStringList items = modCtdcs::GenCtdcsListItems();
    ASSERT_EQ(items.size(), modCtdcs::kToneListCount);
    const struct {
        int index;
        uint16_t word;
    } documented[] = {{0, 0xFFFF},   {1, 0x029E},   {9, 0x0375},   {13, 0x03E8},
                      {50, 0x09ED},  {51, 0x2813},  {67, 0x284C},  {144, 0x29A5},
                      {155, 0x29EC}, {156, 0xA813}, {249, 0xA9A5}, {260, 0xA9EC}};
    for (const auto& d : documented)
        EXPECT_EQ(QtDqtCharToIic(items[d.index]), d.word) << d.index;
    for (int i = 0; i < items.size(); ++i) {
        const auto word = QtDqtCharToIic(items[i]);
        ASSERT_TRUE(word) << items[i].toStdString();
        // Each item must decode back to exactly its own text, so the list and the decoder format
        // every tone alike.
        EXPECT_EQ(decode(*word), items[i]) << i;
        if (i >= 1 && i <= 50) {
            EXPECT_TRUE(*word >= 600 && *word <= 2650) << i;
        } else if (i >= 51 && i <= 155) {
            // Masking with 0xFE00 drops the nine code bits and keeps the range bits and the
            // inverted bit; for example, 0xA9EC & 0xFE00 is 0xA800.
            EXPECT_EQ(*word & 0xFE00, 0x2800) << i;
        } else if (i >= 156) {
            EXPECT_EQ(*word & 0xFE00, 0xA800) << i;
        }
    }
}

} // namespace
