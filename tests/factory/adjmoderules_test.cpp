// The production window's rules without the window: what its load takes from the settings file, the
// production folders, the read/write choice, the height switch, the high-speed choice, what online adjust
// sends, and the contact line's ticks.

#include "factory/AdjModeRules.h"
#include "factory/AdjModeSettings.h"
#include "factory/ContactText.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Writes torvash.def through the program-folder fixture, and the adjmode readers below take their
// settings from it.
class AdjModeSettings : public test::ProgramFolderTest {
protected:
    void writeSettings(const char* text) { writeFile(QStringLiteral("torvash.def"), QByteArray(text)); }
};

// Keys 0, 1, 2 and so on are read in order and trimmed until one is missing or empty, so key 4
// after a gap is never reached, nor key 2 after an empty key 1.
TEST_F(AdjModeSettings, ModelNamesEndAtTheFirstMissingOrEmptyKey) {
    writeSettings("[Config]\r\n0=KR-P5\r\n1=KR-P5S\r\n2=  KR-P6  \r\n4=KR-P8\r\n");
    EXPECT_EQ(adjmode::ReadModelNames(), (QStringList{"KR-P5", "KR-P5S", "KR-P6"}));
    writeSettings("[Config]\r\n0=KR-P5\r\n1=\r\n2=KR-P6\r\n");
    EXPECT_EQ(adjmode::ReadModelNames(), QStringList{"KR-P5"});
    writeSettings("");
    EXPECT_TRUE(adjmode::ReadModelNames().isEmpty());
}

TEST_F(AdjModeSettings, LastSelChoosesAModelOnlyWhenItNamesOne) {
    struct Case {
        const char* text;
        int models;
        int chosen;
    };
    // Only a whole number from 0 to models − 1 picks a model. Negatives, out-of-range numbers,
    // text, an empty value, and any value when there are no models all give -1.
    const Case cases[] = {
        {"0", 3, 0},  {"2", 3, 2},  {"-1", 3, -1}, {"3", 3, -1},     {"-2", 3, -1},
        {"0", 0, -1}, {"x", 3, -1}, {"", 3, -1},   {"99999", 3, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(adjmode::LastSelIndex(QString::fromLatin1(c.text), c.models), c.chosen)
            << '"' << c.text << "\" of " << c.models;

    // Without the key the first model is chosen; with no models nothing is.
    writeSettings("[Config]\r\n0=KR-P5\r\n1=KR-P6\r\n");
    // Without a LastSel key, the first of 2 models is chosen; with 0 models, none is.
    EXPECT_EQ(adjmode::ReadLastSel(2), 0);
    EXPECT_EQ(adjmode::ReadLastSel(0), -1);
    writeSettings("[Config]\r\nLastSel=1\r\n");
    EXPECT_EQ(adjmode::ReadLastSel(2), 1);
}

TEST_F(AdjModeSettings, NumbersAndTextsWithTheirDefaults) {
    writeSettings("");
    // An empty file gives the defaults 31 and "3000". A non-number for ProductMaxCnt falls back to
    // 31, while AutoWrInterval returns its text as written.
    EXPECT_EQ(adjmode::ReadProductMaxCnt(), 31);
    EXPECT_EQ(adjmode::ReadAutoWrInterval(), QStringLiteral("3000"));
    writeSettings("[Config]\r\nProductMaxCnt=12\r\nAutoWrInterval=abc\r\n");
    EXPECT_EQ(adjmode::ReadProductMaxCnt(), 12);
    EXPECT_EQ(adjmode::ReadAutoWrInterval(), QStringLiteral("abc"));
    writeSettings("[Config]\r\nProductMaxCnt=many\r\n");
    EXPECT_EQ(adjmode::ReadProductMaxCnt(), 31);
}

TEST_F(AdjModeSettings, CompanyListHasAnEntryForEveryKey) {
    writeSettings("[CompanyName]\r\n0=  Alpha Radio  \r\n3=北方电子\r\n250=Last\r\n");
    // The list holds 251 entries for keys 0 to 250. Values are trimmed, and a missing key yields
    // its own index as text, such as "7".
    const QStringList names = adjmode::ReadCompanyNames();
    ASSERT_EQ(names.size(), 251);
    EXPECT_EQ(names[0], QStringLiteral("Alpha Radio"));
    EXPECT_EQ(names[3], QStringLiteral("北方电子"));
    EXPECT_EQ(names[7], QStringLiteral("7"));
    EXPECT_EQ(names[250], QStringLiteral("Last"));
}

TEST_F(AdjModeSettings, ProductionFoldersLieUnderTheHomeFolder) {
    const QStringList folders = adjmode::ProductionFolders();
    ASSERT_EQ(folders.size(), 4);
    EXPECT_EQ(folders[0], QDir(home()).filePath(QStringLiteral("生产文件")));
    EXPECT_EQ(folders[1], QDir(home()).filePath(QStringLiteral("生产文件/1846S系列")));
    EXPECT_EQ(folders[2], QDir(home()).filePath(QStringLiteral("生产文件/1846系列")));
    EXPECT_EQ(folders[3], QDir(home()).filePath(QStringLiteral("生产文件/1845系列")));

    // An empty list means no folder failed. A second call on folders that already exist must also
    // succeed and keep their files.
    EXPECT_TRUE(adjmode::CreateProductionFolders().isEmpty());
    for (const QString& folder : folders)
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    // Folders that exist are left alone, with what they hold.
    QFile kept(QDir(folders[2]).filePath(QStringLiteral("a.Dat6i23")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    EXPECT_TRUE(adjmode::CreateProductionFolders().isEmpty());
    EXPECT_TRUE(kept.exists());
}

TEST_F(AdjModeSettings, AFileNamedLikeAFolderCountsAsOneAndItsSubFoldersFail) {
    const QStringList folders = adjmode::ProductionFolders();
    // A plain file takes the top folder's path, so the top folder counts as present while its
    // three sub-folders fail. Each failure is reported, in order, as its path followed by ": " and
    // a reason.
    QFile blocker(folders[0]);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QStringList failures = adjmode::CreateProductionFolders();
    ASSERT_EQ(failures.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(failures[i].startsWith(folders[i + 1] + QStringLiteral(": ")))
            << failures[i].toStdString();
    EXPECT_TRUE(QFileInfo(folders[0]).isFile());
}

TEST(AdjModeRules, ReadWriteChoiceEnablesOneButton) {
    // Choice 2 enables only the first button and choice 3 only the second; any other choice
    // returns false and leaves the buttons as they were.
    adjmode::RwButtons buttons{true, true};
    EXPECT_TRUE(adjmode::RwChoice(2, &buttons));
    EXPECT_EQ(buttons, (adjmode::RwButtons{true, false}));
    EXPECT_TRUE(adjmode::RwChoice(3, &buttons));
    EXPECT_EQ(buttons, (adjmode::RwButtons{false, true}));
    for (int other : {-1, 0, 1, 4}) {
        EXPECT_FALSE(adjmode::RwChoice(other, &buttons)) << other;
        EXPECT_EQ(buttons, (adjmode::RwButtons{false, true})) << other;
    }
}

TEST(AdjModeRules, HeightSwitchCollapsesFromTheFullHeightAndGrowsFromAnyOther) {
    // Heights are in twips. From 6000 up the window collapses to 3315, and below 6000 it grows to
    // 7395, including sizes the user dragged to.
    const adjmode::HeightSwitch& design = adjmode::kDesignHeightsTwips;
    EXPECT_EQ(adjmode::NextHeight(7395, design), 3315);
    EXPECT_EQ(adjmode::NextHeight(3315, design), 7395);
    EXPECT_EQ(adjmode::NextHeight(6000, design), 3315);
    EXPECT_EQ(adjmode::NextHeight(5999, design), 7395);
    EXPECT_EQ(adjmode::NextHeight(5000, design), 7395); // dragged smaller by the user
    EXPECT_EQ(adjmode::NextHeight(9000, design), 3315); // dragged larger

    // Scaling the design pair onto itself keeps the threshold at 6000; for 200 and 600 pixels it
    // lies between the two, so toggling twice returns to 600.
    const adjmode::HeightSwitch same = adjmode::ScaledHeights(3315, 7395);
    EXPECT_EQ(same.threshold, 6000);
    const adjmode::HeightSwitch pixels = adjmode::ScaledHeights(200, 600);
    EXPECT_GT(pixels.threshold, 200);
    EXPECT_LT(pixels.threshold, 600);
    EXPECT_EQ(adjmode::NextHeight(adjmode::NextHeight(600, pixels), pixels), 600);
}

TEST(AdjModeRules, HighSpeedChoosesTheRate) {
    // High speed picks list index 8 with 19200; otherwise it is index 6 with 9600.
    EXPECT_EQ(adjmode::BaudChoiceOf(true), (adjmode::BaudChoice{8, QStringLiteral("19200")}));
    EXPECT_EQ(adjmode::BaudChoiceOf(false), (adjmode::BaudChoice{6, QStringLiteral("9600")}));
}

TEST(AdjModeRules, OnlineAdjustSendsTheTrimAsTheFirstBox) {
    // Only box index 0 sets the first flag, and the text is sent as its number: 12, 255 or 0 here.
    EXPECT_EQ(adjmode::PowerAdjustSendOf(0, QStringLiteral("12")), (adjmode::PowerAdjustSend{true, 12}));
    EXPECT_EQ(adjmode::PowerAdjustSendOf(14, QStringLiteral("255")), (adjmode::PowerAdjustSend{false, 255}));
    EXPECT_EQ(adjmode::PowerAdjustSendOf(50, QStringLiteral("0")), (adjmode::PowerAdjustSend{false, 0}));
}

// The line grows one character per 150 ms tick, pauses 4 s when whole, and starts again from one character.
TEST(ContactText, TypesOutPausesAndStartsAgain) {
    struct Step {
        int shown;
        int restartMs;
    };
    struct Case {
        int length;
        std::vector<Step> steps; // from 0 characters shown
    };
    // Each step is the result of one Next call. A whole line waits 4000 ms, then the next tick
    // shows one character and waits 150 ms; an empty line shows as one character every 150 ms.
    const Case cases[] = {
        {3, {{1, 0}, {2, 0}, {3, 4000}, {1, 150}, {2, 0}, {3, 4000}}},
        {1, {{1, 4000}, {1, 4000}}},
        {0, {{1, 150}, {1, 150}}},
    };
    for (const Case& c : cases) {
        // The shown count that each tick returns is fed into the next call.
        int16_t shown = 0;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const contacttext::Tick tick = contacttext::Next(shown, c.length);
            EXPECT_EQ(tick.shown, c.steps[i].shown) << "length " << c.length << " tick " << i;
            EXPECT_EQ(tick.restartMs, c.steps[i].restartMs) << "length " << c.length << " tick " << i;
            shown = tick.shown;
        }
    }
    EXPECT_FALSE(contacttext::Text().isEmpty());
}

} // namespace
