// The production window's batch writing and production files without the window, and the virtual keypad's
// keys: intervals, the double-click rule, the count, the folder and extension by model, and the key codes
// with their scripts.

#include "factory/BatchWriteRules.h"
#include "factory/ProductionFiles.h"
#include "factory/VirtualKeys.h"
#include "link/modCommun.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// The table pins the accepted range at both ends: 10 and 32767 are taken, 9 and 32768 are not.
// Surrounding spaces and a leading plus are accepted. An exponent, a unit suffix, a decimal comma
// and a number too long for any integer type all give nullopt, never a wrapped or truncated value.
TEST(BatchWriteRules, TheIntervalIsAWholeNumberFrom10To32767) {
    struct Case {
        const char* text;
        std::optional<int> interval;
    };
    const Case cases[] = {
        {"3000", 3000},         {" 10 ", 10},
        {"32767", 32767},       {"+250", 250},
        {"9", std::nullopt},    {"0", std::nullopt},
        {"-100", std::nullopt}, {"32768", std::nullopt},
        {"", std::nullopt},     {"abc", std::nullopt},
        {"1E3", std::nullopt},  {"3000ms", std::nullopt},
        {"1,5", std::nullopt},  {"99999999999999999999", std::nullopt},
    };
    // The quoted text in the failure message shows which row failed, including the empty and
    // space-padded inputs that would otherwise print invisibly.
    for (const Case& c : cases)
        EXPECT_EQ(batchwrite::Interval(QString::fromLatin1(c.text)), c.interval) << '"' << c.text << '"';
}

// Unlike Interval, the double-click rule has three outcomes. Whole numbers below 10, including
// zero, negatives and a negative too long for int, become "2500". Numbers from 10 to 32767 are
// kept, trimmed, so " 4000 " stores "4000". Anything above 32767 or not a whole number is refused,
// so "32768" is refused rather than clamped.
TEST(BatchWriteRules, ADoubleClickReplacesTooSmallIntervalsAndRefusesWhatIsNoInterval) {
    struct Case {
        const char* text;
        bool refused;
        const char* stored;
    };
    const Case cases[] = {
        {"5", false, "2500"},      {"0", false, "2500"},
        {"-100", false, "2500"},   {"-99999999999", false, "2500"},
        {"10", false, "10"},       {" 4000 ", false, "4000"},
        {"32767", false, "32767"}, {"32768", true, ""},
        {"abc", true, ""},         {"", true, ""},
    };
    for (const Case& c : cases) {
        const auto outcome = batchwrite::IntervalOnDblClick(QString::fromLatin1(c.text));
        EXPECT_EQ(outcome.refused, c.refused) << '"' << c.text << '"';
        if (!c.refused) {
            EXPECT_EQ(outcome.text, QString::fromLatin1(c.stored)) << '"' << c.text << '"';
            // Feeding each stored text back through Interval proves that both the replacement 2500
            // and every kept value lie in the range a batch accepts.
            EXPECT_TRUE(batchwrite::Interval(outcome.text))
                << "a stored interval is always one the batch takes";
        }
    }
}

// The trimmed text is read as a count n and n + 1 is returned as text. Empty, non-numeric or
// negative text restarts the count at "1".
TEST(BatchWriteRules, TheCountGoesUpByOneAndStartsAgainFromWhatIsNoCount) {
    EXPECT_EQ(batchwrite::NextRightCount(QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(batchwrite::NextRightCount(QStringLiteral(" 41 ")), QStringLiteral("42"));
    EXPECT_EQ(batchwrite::NextRightCount(QStringLiteral("")), QStringLiteral("1"));
    EXPECT_EQ(batchwrite::NextRightCount(QStringLiteral("x")), QStringLiteral("1"));
    EXPECT_EQ(batchwrite::NextRightCount(QStringLiteral("-3")), QStringLiteral("1"));
    // At the largest signed 64-bit value the count stays where it is instead of overflowing to a
    // negative number.
    EXPECT_EQ(batchwrite::NextRightCount(QStringLiteral("9223372036854775807")),
              QStringLiteral("9223372036854775807"));
}

// KindOf gives a folder series and an extension whose number is model + 1. Models up to 99 use
// "Dat5i" in series 3 or "Dat6i" in series 2, for example 17 gives Dat5i18 and 18 gives Dat6i19.
// Models 100 to 149 use "Dat6s" in series 1. From 150 on the series is -1 and the extension is
// empty, while model -1 still yields Dat5i0.
TEST(ProductionFiles, FolderAndExtensionByModel) {
    // Series as positions of the production folders: 1 the 1846S, 2 the 1846, 3 the 1845 series.
    struct Case {
        int model;
        int series;
        const char* extension;
    };
    const Case cases[] = {
        {-1, 3, "Dat5i0"},    {0, 3, "Dat5i1"},   {17, 3, "Dat5i18"},  {18, 2, "Dat6i19"},
        {19, 3, "Dat5i20"},   {21, 3, "Dat5i22"}, {22, 2, "Dat6i23"},  {30, 2, "Dat6i31"},
        {31, 3, "Dat5i32"},   {32, 2, "Dat6i33"}, {99, 2, "Dat6i100"}, {100, 1, "Dat6s101"},
        {149, 1, "Dat6s150"}, {150, -1, ""},      {255, -1, ""},
    };
    for (const Case& c : cases) {
        const prodfile::FileKind kind = prodfile::KindOf(c.model);
        EXPECT_EQ(kind.series, c.series) << c.model;
        EXPECT_EQ(kind.extension, QString::fromLatin1(c.extension)) << c.model;
    }
}

// FilterOf pairs the extension with its own pattern, and a kind with no extension falls back to
// the all-files filter.
TEST(ProductionFiles, FilterAndDefaultExtension) {
    const prodfile::FileKind first = prodfile::KindOf(0);
    EXPECT_EQ(prodfile::FilterOf(first), QStringLiteral("Dat5i1(*.Dat5i1)"));
    // Without a series of its own the dialogs offer every file and add nothing.
    const prodfile::FileKind none = prodfile::KindOf(150);
    EXPECT_EQ(prodfile::FilterOf(none), QStringLiteral("所有文件(*)"));

    // An extension is added only when the file name itself has no suffix. A dot in a folder, as in
    // "/p.d/radio", does not count, so that path still gains ".Dat5i1". "radio.bak" keeps its own
    // suffix, and an empty extension adds nothing.
    EXPECT_EQ(prodfile::WithDefaultExtension(QStringLiteral("/p/radio"), QStringLiteral("Dat5i1")),
              QStringLiteral("/p/radio.Dat5i1"));
    EXPECT_EQ(prodfile::WithDefaultExtension(QStringLiteral("/p/radio.Dat5i1"), QStringLiteral("Dat5i1")),
              QStringLiteral("/p/radio.Dat5i1"));
    EXPECT_EQ(prodfile::WithDefaultExtension(QStringLiteral("/p.d/radio.bak"), QStringLiteral("Dat5i1")),
              QStringLiteral("/p.d/radio.bak"));
    EXPECT_EQ(prodfile::WithDefaultExtension(QStringLiteral("/p.d/radio"), QStringLiteral("Dat5i1")),
              QStringLiteral("/p.d/radio.Dat5i1"));
    EXPECT_EQ(prodfile::WithDefaultExtension(QStringLiteral("/p/radio"), QString()),
              QStringLiteral("/p/radio"));
}

TEST(ProductionFiles, MessagesSayWhyAndWhere) {
    using modAdjMode::DatFileStatus;
    // The detail holds the path and the size mismatch, and every message must end with it so the
    // user sees which file failed.
    const QString detail = QStringLiteral("/home/u/生产文件/a.Dat5i1: 12 bytes, not 12800");
    const QString refused = prodfile::loadRefused({DatFileStatus::TooShort, detail});
    EXPECT_TRUE(refused.contains(QStringLiteral("数据没有改变"))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("太短"))) << refused.toStdString();
    EXPECT_TRUE(refused.endsWith(detail));
    // Each other load status must give wording different from TooShort, so every cause is told
    // apart, yet all of them still end with the same detail.
    for (DatFileStatus status : {DatFileStatus::Missing, DatFileStatus::Unreadable, DatFileStatus::BadTables,
                                 DatFileStatus::NotPlainFile, DatFileStatus::TooLarge}) {
        const QString text = prodfile::loadRefused({status, detail});
        EXPECT_NE(text, refused);
        EXPECT_TRUE(text.endsWith(detail));
    }
    // Save failures keep the same rule of ending with the detail.
    EXPECT_TRUE(prodfile::saveFailed({DatFileStatus::WriteFailed, detail}).endsWith(detail));
}

// Each side key sends one of two codes depending on its tick box, for example key 0 sends 0x01
// unticked and 0x02 ticked. An index outside 0 to 2 throws.
TEST(VirtualKeys, SideKeysSendTheirFirstOrSecondCode) {
    const uint8_t unticked[] = {0x01, 0x04, 0x10};
    const uint8_t ticked[] = {0x02, 0x08, 0x20};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(virtualkey::SideKeyCode(i, false), unticked[i]) << i;
        EXPECT_EQ(virtualkey::SideKeyCode(i, true), ticked[i]) << i;
    }
    EXPECT_THROW(virtualkey::SideKeyCode(3, false), std::exception);
    EXPECT_THROW(virtualkey::SideKeyCode(-1, false), std::exception);
}

// Each caption is looked up by its text in kKeypadKeys. Its index must give the listed code and
// the entry its grid cell. The digits run from 0x20 upward, so 0 gives 0x20 and 9 gives 0x29, and
// the function keys take 0x2A to 0x31.
TEST(VirtualKeys, KeypadCaptionsCodesAndPlaces) {
    const struct {
        const char* caption;
        uint8_t code;
        int row;
        int column;
    } keys[] = {
        {"0", 0x20, 4, 1},    {"9", 0x29, 3, 2},   {"▲", 0x2A, 0, 0},    {"▼", 0x2B, 0, 1},
        {"Menu", 0x2C, 2, 3}, {"V/M", 0x2D, 0, 3}, {"Exit", 0x2E, 4, 3}, {"AB", 0x2F, 1, 3},
        {"#", 0x30, 4, 2},    {"*", 0x31, 4, 0},
    };
    for (const auto& k : keys) {
        // The index stays -1 when no entry has the caption, and the ASSERT below turns that into a
        // failure before the index is used.
        int index = -1;
        for (size_t i = 0; i < virtualkey::kKeypadKeys.size(); ++i)
            if (QString::fromUtf8(virtualkey::kKeypadKeys[i].caption) == QString::fromUtf8(k.caption))
                index = static_cast<int>(i);
        ASSERT_GE(index, 0) << k.caption;
        EXPECT_EQ(virtualkey::KeypadCode(index), k.code) << k.caption;
        EXPECT_EQ(virtualkey::kKeypadKeys[static_cast<size_t>(index)].row, k.row) << k.caption;
        EXPECT_EQ(virtualkey::kKeypadKeys[static_cast<size_t>(index)].column, k.column) << k.caption;
    }
    // Every key has a place of its own; only row 3 has no function key.
    QSet<int> places;
    for (const virtualkey::KeypadKey& key : virtualkey::kKeypadKeys)
        places.insert(key.row * 10 + key.column);
    EXPECT_EQ(places.size(), 18);
    // Beyond the function column of row 3, cell (0, 2) is also left empty, and KeypadCode(18), one
    // past the last key, throws.
    EXPECT_FALSE(places.contains(3 * 10 + virtualkey::kFunctionColumn));
    EXPECT_FALSE(places.contains(0 * 10 + 2));
    EXPECT_THROW(virtualkey::KeypadCode(18), std::exception);
}

// InitComTbl must run first because it fills the tables read here. A click's script is one
// session: hello and its acknowledgement, the command-7 frame with the key, its acknowledgement,
// then the closing script followed by "EN".
TEST(VirtualKeys, AClickIsOneSessionWithOneKeyFrame) {
    modCommun::InitComTbl();
    const QString hello = gstrTxHeadTbl[protocol::cmdHello] + gstrRxAckTbl[protocol::cmdHello];
    const QString closing = gstrComScriptTbl[protocol::kScriptClosing] + QStringLiteral("EN");
    const QString head7 = gstrTxHeadTbl[protocol::cmdSpecial];

    // Side key 0 unticked and side key 2 ticked differ only in the last byte of the frame prefix,
    // which is their SideKeyCode, 0x01 and 0x20.
    const QString ptt = virtualkey::SideKeyScript(0, false);
    EXPECT_TRUE(ptt.startsWith(hello + head7 + QStringLiteral("22F17B575701")));
    EXPECT_TRUE(ptt.endsWith(gstrRxAckTbl[protocol::cmdSpecial] + closing));
    EXPECT_TRUE(
        virtualkey::SideKeyScript(2, true).startsWith(hello + head7 + QStringLiteral("22F17B575720")));

    const QString hash = virtualkey::KeypadScript(16);
    EXPECT_TRUE(hash.startsWith(hello + head7 + QStringLiteral("55A3E1303030")));
    EXPECT_TRUE(hash.endsWith(gstrRxAckTbl[protocol::cmdSpecial] + closing));
    // One frame of command 7 besides the closing one.
    EXPECT_EQ(hash.count(head7), 1 + gstrComScriptTbl[protocol::kScriptClosing].count(head7));
}

} // namespace
