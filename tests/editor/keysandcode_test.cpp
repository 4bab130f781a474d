// The side-key lists and the read/write code boxes.
#include "editor/RdWrCodeRules.h"
#include "editor/SideKeyRules.h"

#include "RuleImageFixture.h"
#include "chdata/ChannelTable.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"

namespace {

using test::Bytes;
using namespace sidekeys;

class SideKeys : public test::RuleImageTest {};

// Even-numbered keys have 16 items and odd ones 18. Every list starts with the off item, and only
// the longer lists end with item 18, whose text differs by language.
TEST_F(SideKeys, ListsOfTheirOwnLengthInTheUiLanguage) {
    const struct {
        int16_t language;
        const char* first;
        const char* last;
    } cases[] = {{3, "1--Off", "18--1750Hz"}, {2, "1--無", "18--1750Hz中繼"}, {1, "1--无", "18--1750Hz中继"}};
    for (const auto& c : cases) {
        gintLanguage = c.language;
        // The soft-face texts are reloaded after each language change, since the item texts follow
        // the UI language.
        modSoftFace::InitSoftFace();
        for (int key = 0; key < kSideKeyCount; ++key) {
            const QStringList items = SideKeyItems(key);
            ASSERT_EQ(items.size(), key % 2 == 0 ? 16 : 18);
            EXPECT_EQ(items.first(), QString::fromUtf8(c.first));
            if (key % 2 == 1) {
                EXPECT_EQ(items.last(), QString::fromUtf8(c.last));
            }
        }
    }
    // Runs after the loop, so language 1 is still in force; the shorter list of Sk1Short ends at
    // item 16.
    EXPECT_EQ(SideKeyItems(Sk1Short).last(), QStringLiteral("16--静噪取消"));
}

TEST_F(SideKeys, APickStoresTheItemIndex) {
    const struct {
        int key;
        int item;
        int address;
    } cases[] = {{Sk2Long, 17, 0xEC27}, {Sk1Short, 0, 0xEC24}, {Sk1Long, 0, 0xEC25}, {Sk2Short, 15, 0xEC26}};
    for (const auto& c : cases) {
        // A fresh snapshot per case makes changedOutside compare only against the pick just made.
        // The four keys use one byte each, from 0xEC24 to 0xEC27.
        snapshot();
        SideKeyPicked(image, c.key, c.item);
        EXPECT_EQ(at(c.address, 1), Bytes{uint8_t(c.item)});
        EXPECT_EQ(changedOutside({{c.address, 1}}), -1);
    }
    snapshot();
    // A pick of -1, and 16 on a key whose list stops at index 15, both leave the image untouched.
    SideKeyPicked(image, Sk1Long, -1); // nothing selected
    SideKeyPicked(image, Sk1Short, 16);
    EXPECT_EQ(changedOutside({}), -1);
}

TEST_F(SideKeys, TheDisplayBringsABytePastItsListBackToTheFirstItem) {
    const struct {
        int key;
        uint8_t stored;
        int shown;
        uint8_t after;
    } cases[] = {{Sk1Short, 16, 0, 0}, {Sk1Short, 17, 0, 0},   {Sk1Long, 16, 16, 16}, {Sk1Long, 17, 17, 17},
                 {Sk2Long, 18, 0, 0},  {Sk2Short, 15, 15, 15}, {Sk2Long, 0xFF, 0, 0}};
    // Showing a key also writes to the image. An index past its list (16 or 17 for Sk1Short, 18 or
    // 0xFF for Sk2Long) shows as 0 and the byte is rewritten to 0. Indexes inside an 18-item list
    // are shown and kept.
    for (const auto& c : cases) {
        const int address = kSideKeys[c.key].address;
        image[address] = c.stored;
        EXPECT_EQ(SideKeyShown(image, c.key), c.shown) << int(c.stored);
        EXPECT_EQ(image[address], c.after);
    }
}

class RdWrCode : public test::RuleImageTest {};

TEST_F(RdWrCode, AnEditStoresSixCodesOrBlanksFourteenBytes) {
    // Six codes of two bytes fill 0xE780 to 0xE78B; a blank code also sets 0xE78C and 0xE78D to
    // 0xFF.
    const Bytes blank(14, 0xFF);
    // Each character takes a two-byte pair, an ASCII letter being its code followed by 0. A space
    // inside the text stores as 0 0, spaces at the end are dropped from the shown text, and unused
    // pairs are 0.
    const struct {
        QString typed;
        Bytes stored; // six codes from 0xE780; fourteen 0xFF when the code is blank
        QString shown;
    } cases[] = {
        {"AB", {0x41, 0, 0x42, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "AB"},
        {"", blank, ""},
        {"   ", blank, ""},
        {"A ", {0x41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "A"},
        {"A B", {0x41, 0, 0, 0, 0x42, 0, 0, 0, 0, 0, 0, 0}, "A B"},
        {"\u4E00\u9FA5", {0xE8, 0x03, 0x8D, 0x55, 0, 0, 0, 0, 0, 0, 0, 0}, "\u4E00\u9FA5"},
        // A character without a code vanishes, and the code is stored again from what is shown.
        {"A\"B", {0x41, 0, 0x42, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "AB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // SetUp is rerun per case so every case starts from a fresh fixture image.
        SetUp();
        QString text = c.typed;
        // The text is passed by reference and comes back as it is shown, so the test checks both
        // the box and the bytes.
        rdwrcode::txtRdWrCode_Change(image, text);
        EXPECT_EQ(text, c.shown);
        const int size = static_cast<int>(c.stored.size());
        EXPECT_EQ(at(0xE780, size), c.stored);
        EXPECT_EQ(changedOutside({{0xE780, size}}), -1); // 0xE78C and 0xE78D only for a blank code
    }
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
}

TEST_F(RdWrCode, ShowingARadiosCodeNeverRewritesIt) {
    // A code of two letters as a radio may hold it, the rest FF FF: shown as "AB", and storing that text
    // would turn the four FF FF pairs into spaces.
    put(0xE780, {0x41, 0x00, 0x42, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    snapshot();
    // The filling flag marks the change as coming from the display, so the handler stores nothing.
    gblnOptFilling = true;
    QString text = modChMem::RdWrCodeText(image);
    EXPECT_EQ(text, QStringLiteral("AB"));
    rdwrcode::txtRdWrCode_Change(image, text);
    EXPECT_EQ(changedOutside({}), -1);
}

TEST_F(RdWrCode, TheNewCodeStaysInItsOwnBuffer) {
    // The new code goes to a separate 16-byte buffer: six codes in twelve bytes, with the last
    // four left at 0xFF. A blank text resets all sixteen bytes.
    modChMem::NewRdWrCodeBuffer buffer;
    buffer.fill(0xFF);
    QString text = QStringLiteral("Ab\u4E2D ");
    rdwrcode::txtNewRdWrCode_Change(buffer, text);
    EXPECT_EQ(text, QStringLiteral("Ab\u4E2D"));
    EXPECT_EQ(Bytes(buffer.begin(), buffer.end()),
              (Bytes{0x41, 0, 0x62, 0, 0x15, 0x04, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    text = QStringLiteral("  ");
    rdwrcode::txtNewRdWrCode_Change(buffer, text);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(Bytes(buffer.begin(), buffer.end()), Bytes(16, 0xFF));
    // The flash image itself is never touched.
    EXPECT_EQ(changedOutside({}), -1);
}

} // namespace
