// The text and code boxes and the auto-dial boxes: what a change of a box stores and what the boxes show
// afterwards, over an image of the test's own.
#include "editor/TextCodeRules.h"

#include "RuleImageFixture.h"
#include "charset/modGbkHanZi.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/NameFields.h"
#include "editor/SettingsCodec.h"

#include <QString>

namespace {

using test::Bytes;
using namespace textcode;

class TextCodeRules : public test::RuleImageTest {
protected:
    // The user changes box `index` to `text`; returns the boxes as the window shows them then.
    TextBoxes type(int index, const QString& text) {
        // txtPc_Change may rewrite more than the typed box: the filtered text, the other message
        // line or stunTypeEnabled. A copy is returned, so a test can keep it while boxes changes
        // on later calls.
        boxes.text[index] = text;
        txtPc_Change(image, boxes, index);
        return boxes;
    }
    // The boxes as the settings display leaves them.
    void showAll() {
        // Filling every box with TextBoxShown and deriving the stun flag from box kStunCodeBox
        // gives the state the settings display leaves.
        for (int i = 0; i < kTextBoxCount; ++i)
            boxes.text[i] = TextBoxShown(image, i);
        boxes.stunTypeEnabled = settingsblock::StunTypeEnabled(boxes.text[kStunCodeBox]);
    }
    // Each code is stored low byte first, and the result is padded with zeros to count codes.
    // codes({1045}, 16) gives 15 04 followed by 30 zeros.
    static Bytes codes(std::initializer_list<uint16_t> list, int count) {
        Bytes bytes;
        for (uint16_t c : list)
            bytes.insert(bytes.end(), {uint8_t(c & 0xFF), uint8_t(c >> 8)});
        bytes.resize(2 * count, 0x00);
        return bytes;
    }

    // The boxes persist between type calls within a test, as the window's widgets do.
    TextBoxes boxes;
};

TEST_F(TextCodeRules, MessageLinesStoreTheCodingOfWhatTheyShow) {
    const struct {
        QString typed;
        Bytes stored; // 32 bytes of the line
        QString shown;
    } cases[] = {
        {"AB", codes({0x41, 0x42}, 16), "AB"},
        {"\u4E2D", codes({1045}, 16), "\u4E2D"},
        // A character outside the table leaves the box, and the characters after it move up in the image.
        {"A\"B", codes({0x41, 0x42}, 16), "AB"},
        {"A\u00E9\u3001B", codes({0x41, 0x42}, 16), "AB"},
        {"abc xyz", codes({97, 98, 99, 0, 120, 121, 122}, 16), "abc xyz"},
        // Trailing spaces code as the padding does, and the box keeps them: the user types on after them.
        {"    ", codes({}, 16), "    "},
        {"A ", codes({0x41}, 16), "A "},
        {"A\" ", codes({0x41}, 16), "A"},
        {"", codes({}, 16), ""},
    };
    for (int line = 1; line <= 2; ++line)
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed.toStdString() + " on line " + std::to_string(line));
            showAll();
            snapshot();
            const int address = dataarea::messageLine(line);
            const TextBoxes shown = type(line + 1, c.typed);
            EXPECT_EQ(at(address, 32), c.stored);
            EXPECT_EQ(shown.text[line + 1], c.shown);
            EXPECT_EQ(changedOutside({{address, 32}}), -1);
        }
}

TEST_F(TextCodeRules, AMessageLineShowsTheOtherLineAgainWithoutChangingIt) {
    type(3, QStringLiteral("Second"));
    showAll();
    snapshot();
    const TextBoxes shown = type(2, QStringLiteral("First"));
    EXPECT_EQ(shown.text[3], QStringLiteral("Second"));
    EXPECT_EQ(changedOutside({{dataarea::messageLine(1), 32}}), -1);
    // Spaces typed at the end of the other line stay there too.
    type(3, QStringLiteral("Second "));
    // The trailing space of box 3 survives a change of box 2, although the image holds no code for
    // it.
    EXPECT_EQ(type(2, QStringLiteral("First")).text[3], QStringLiteral("Second "));
}

// Boxes 4 and 5 take 16 bytes and boxes 6 and 7 take 10. Letters become capitals, E becomes '*'
// and F becomes '#', and characters outside the set, such as '-', are dropped. A field filtered
// down to nothing stores all 0xFF.
TEST_F(TextCodeRules, DtmfBoxesFilterTheirTextAndFillTheirFieldWithFF) {
    const struct {
        int box;
        QString typed;
        QString shown;
        int address;
        Bytes stored;
    } cases[] = {
        {4, "12ab#e", "12AB#*", 0xE100, join({{0x31, 0x32, 0x41, 0x42, 0x23, 0x2A}, repeat(0xFF, 10)})},
        {5, "9 d-F", "9 D#", 0xE110, join({{0x39, 0x20, 0x44, 0x23}, repeat(0xFF, 12)})},
        {6, "1234567890", "1234567890", 0xE120, {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x30}},
        {7, "12", "12", 0xE130, join({{0x31, 0x32}, repeat(0xFF, 8)})},
        {7, "", "", 0xE130, repeat(0xFF, 10)},
        {4, "xyz", "", 0xE100, repeat(0xFF, 16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        showAll();
        snapshot();
        const TextBoxes shown = type(c.box, c.typed);
        EXPECT_EQ(shown.text[c.box], c.shown);
        EXPECT_EQ(at(c.address, static_cast<int>(c.stored.size())), c.stored);
        // A ten-byte field leaves the bytes after it alone.
        EXPECT_EQ(changedOutside({{c.address, static_cast<int>(c.stored.size())}}), -1);
    }
}

TEST_F(TextCodeRules, TheStunTypeComboFollowsTheLengthOfTheStunCode) {
    const struct {
        QString typed;
        bool enabled;
    } cases[] = {{"12", false}, {"123", true}, {"1x2", false}, {"1*#", true}, {"", false}};
    for (const auto& c : cases) {
        // The flag is preset to the opposite of the expected result, so each case proves the
        // handler set it.
        boxes.stunTypeEnabled = !c.enabled;
        EXPECT_EQ(type(kStunCodeBox, c.typed).stunTypeEnabled, c.enabled) << c.typed.toStdString();
    }
    // The other DTMF boxes leave it alone.
    boxes.stunTypeEnabled = true;
    EXPECT_TRUE(type(6, QStringLiteral("1")).stunTypeEnabled);
}

// Each power-on line is 7 bytes, and a space stores as 0x3E, the padding byte. "A " therefore
// stores like "A", and a line of spaces or an empty line stores all 0xFF.
TEST_F(TextCodeRules, PowerOnMessageLinesStoreNameCodes) {
    const struct {
        int box;
        QString typed;
        Bytes stored;
        QString shown;
    } cases[] = {
        // The dropped character's 0xFF goes again when the box, now showing "AB", stores what it shows.
        {8, "A\u00E9B", {0x0A, 0x0B, 0x3E, 0x3E, 0x3E, 0x3E, 0x3E}, "AB"},
        {8, "", repeat(0xFF, 7), ""},
        {9, "A", join({{0x0A}, repeat(0x3E, 6)}), "A"},
        {9, "A ", join({{0x0A}, repeat(0x3E, 6)}), "A "},
        {9, "   ", repeat(0xFF, 7), "   "}, // stored as the line shown again, which is empty
        {8, "a b\u2192", {0x24, 0x3E, 0x25, 0x59, 0x3E, 0x3E, 0x3E}, "a b\u2192"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        showAll();
        snapshot();
        const TextBoxes shown = type(c.box, c.typed);
        EXPECT_EQ(at(dataarea::powerOnMsgLine(c.box - 8), 7), c.stored);
        EXPECT_EQ(shown.text[c.box], c.shown);
        // Both lines, 14 bytes from kPowerOnMsgBase, are allowed to change.
        EXPECT_EQ(changedOutside({{dataarea::kPowerOnMsgBase, 14}}), -1);
    }
}

// Box 10 is stored at 0xE6E0 and box 11 at 0xE717, seven digit values each, filled with 0xFF.
// Non-digits are dropped, and an eighth digit is cut off.
TEST_F(TextCodeRules, PasswordsKeepTheirDigits) {
    const struct {
        int box;
        QString typed;
        int address;
        Bytes stored;
        QString shown;
    } cases[] = {
        {10, "1a2", 0xE6E0, {1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "12"},
        {11, "12345678", 0xE717, {1, 2, 3, 4, 5, 6, 7}, "1234567"},
        {11, "", 0xE717, repeat(0xFF, 7), ""},
        {10, "abc", 0xE6E0, repeat(0xFF, 7), ""},
    };
    for (const auto& c : cases) {
        showAll();
        snapshot();
        const TextBoxes shown = type(c.box, c.typed);
        EXPECT_EQ(at(c.address, 7), c.stored) << c.typed.toStdString();
        EXPECT_EQ(shown.text[c.box], c.shown);
        EXPECT_EQ(changedOutside({{c.address, 7}}), -1);
    }
}

TEST_F(TextCodeRules, PasswordsWithAGapShowDifferently) {
    // Box 10 skips a 0xFF inside the field and shows "34", while box 11 stops at the first 0xFF
    // and shows "3".
    put(0xE6E0, {3, 0xFF, 4, 0xFF, 0xFF, 0xFF, 0xFF});
    put(0xE717, {3, 0xFF, 4, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(TextBoxShown(image, 10), QStringLiteral("34"));
    EXPECT_EQ(TextBoxShown(image, 11), QStringLiteral("3"));
}

TEST_F(TextCodeRules, TenByteFieldsShowOnlyTheirOwnBytes) {
    // The bytes written right after each ten-byte field, at 0xE12A and 0xE13A, must not appear in
    // boxes 6 and 7.
    put(0xE120, repeat(0x31, 10));
    put(0xE12A, repeat(0x32, 6));
    put(0xE130, join({{0x39}, repeat(0xFF, 9)}));
    put(0xE13A, repeat(0x33, 6));
    EXPECT_EQ(TextBoxShown(image, 6), QStringLiteral("1111111111"));
    EXPECT_EQ(TextBoxShown(image, 7), QStringLiteral("9"));
}

TEST_F(TextCodeRules, NothingIsStoredWhileTheDisplayFillsTheBoxesNorByTheHiddenBoxes) {
    // While filling, each box keeps its raw text and nothing is stored. Boxes 0 and 1 store
    // nothing even once filling has ended.
    gblnOptFilling = true;
    for (int box = 0; box < kTextBoxCount; ++box) {
        const TextBoxes shown = type(box, QStringLiteral("12 a\""));
        EXPECT_EQ(shown.text[box], QStringLiteral("12 a\"")) << box;
    }
    EXPECT_EQ(changedOutside({}), -1);
    gblnOptFilling = false;
    for (int box : {0, 1})
        EXPECT_EQ(type(box, QStringLiteral("123")).text[box], QStringLiteral("123"));
    EXPECT_EQ(changedOutside({}), -1);
}

TEST_F(TextCodeRules, EveryCharacterOfTheRadioCodeTableSurvivesAMessageLine) {
    // The table's characters, sixteen to a line; the space shows only between others.
    QString characters = QStringLiteral("A B");
    for (int code = 0; code < modGbkHanZi::kCodeCount; ++code)
        if (!gstrGbkHanZi[code].isEmpty() && gstrGbkHanZi[code] != QLatin1String(" "))
            characters += gstrGbkHanZi[code];
    ASSERT_EQ(characters.size(), 3 + 21030 - 35); // 35 entries hold the space
    // The chunks alternate between boxes 2 and 3, sixteen characters each, and each must come back
    // unchanged.
    for (qsizetype i = 0; i < characters.size(); i += 16) {
        const QString chunk = characters.mid(i, 16);
        const TextBoxes shown = type(2 + (i / 16) % 2, chunk);
        ASSERT_EQ(shown.text[2 + (i / 16) % 2], chunk);
    }
}

TEST_F(TextCodeRules, EveryCharacterOfTheNameTableSurvivesAPowerOnMessageLine) {
    QString characters = QStringLiteral("A B");
    for (int code = 0; code < modChMem::kValidCharCount; ++code)
        if (code != modChMem::kNameSpaceCode && code != 83) // the two spaces
            characters += modChMem::ValidChar(code);
    // Seven-character chunks are typed into box 8, which is the length of a power-on line.
    for (qsizetype i = 0; i < characters.size(); i += 7) {
        const QString chunk = characters.mid(i, 7);
        ASSERT_EQ(type(8, chunk).text[8], chunk);
    }
}

TEST_F(TextCodeRules, AutoDialMemoriesFilterAndStoreSixteenBytes) {
    const struct {
        int index;
        QString typed;
        QString shown;
        Bytes stored;
    } cases[] = {
        {0, "#1f2", "#1#2", join({{0x23, 0x31, 0x23, 0x32}, repeat(0xFF, 12)})},
        {15, "", "", repeat(0xFF, 16)},
        {7,
         "0123456789ABCD*#",
         "0123456789ABCD*#",
         {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x41, 0x42, 0x43, 0x44, 0x2A, 0x23}},
        {3, " a+e ", " A* ", join({{0x20, 0x41, 0x2A, 0x20}, repeat(0xFF, 12)})},
    };
    for (const auto& c : cases) {
        snapshot();
        const int address = dataarea::autoDialMemory(c.index);
        // txtAutoMem_Change returns the filtered text the box shows. AutoMemShown reads the same
        // text back from the sixteen stored bytes.
        EXPECT_EQ(txtAutoMem_Change(image, c.index, c.typed), c.shown);
        EXPECT_EQ(at(address, 16), c.stored) << c.typed.toStdString();
        EXPECT_EQ(AutoMemShown(image, c.index), c.shown);
        EXPECT_EQ(changedOutside({{address, 16}}), -1);
    }
    snapshot();
    // While filling, the raw text is returned and nothing is stored.
    gblnOptFilling = true;
    EXPECT_EQ(txtAutoMem_Change(image, 1, QStringLiteral("1x")), QStringLiteral("1x"));
    EXPECT_EQ(changedOutside({}), -1);
}

} // namespace
