#include "shell/modSoftFace.h"

#include <gtest/gtest.h>

namespace {

class TextTable : public ::testing::Test {
protected:
    void TearDown() override { gintLanguage = 0; }
    static void fill(int language) {
        gintLanguage = static_cast<int16_t>(language);
        modSoftFace::InitSoftFace();
    }
};

TEST_F(TextTable, LanguageOutsideOneToThreeFillsEnglishAndBecomesThree) {
    for (int language : {0, 4, -1, 99}) {
        fill(language);
        EXPECT_EQ(gintLanguage, 3) << language;
        EXPECT_EQ(gstrSoftFace[16], QStringLiteral("KR-P5 Radio Software"));
    }
}

TEST_F(TextTable, SampleEntriesPerLanguage) {
    const struct {
        int language;
        int index;
        QString text;
    } cases[] = {
        {3, 16, QStringLiteral("KR-P5 Radio Software")},
        {2, 16, QStringLiteral("KR-P5對講機寫頻軟體")},
        {1, 16, QStringLiteral("KR-P5对讲机写频软件")},
        {1, 20, QStringLiteral("文件(&F)")},
        {1, 68, QStringLiteral("Language has changed, you need to restart the software.")},
        {2, 68, QStringLiteral("Language has changed, you need to restart the software.")},
        {3, 718, QStringLiteral("A Grp ")},
        {3, 818, QStringLiteral("8--Emergency Alarm    ")},
        {3, 402, QString()},
        {2, 402, QStringLiteral("級")},
        {1, 829, QStringLiteral("19--")},
        {3, 829, QString()},
    };
    for (const auto& c : cases) {
        fill(c.language);
        EXPECT_EQ(gstrSoftFace[c.index], c.text) << "language " << c.language << " entry " << c.index;
    }
}

TEST_F(TextTable, NeverAssignedEntriesStayEmptyInEveryLanguage) {
    for (int language : {1, 2, 3}) {
        fill(language);
        for (int i : {55, 56, 108, 136, 137, 138, 139, 357, 358, 359})
            EXPECT_TRUE(gstrSoftFace[i].isEmpty()) << language << "/" << i;
        for (int i = 189; i <= 199; ++i)
            EXPECT_TRUE(gstrSoftFace[i].isEmpty()) << language << "/" << i;
        for (int i = 900; i <= kSoftFaceLast; ++i)
            EXPECT_TRUE(gstrSoftFace[i].isEmpty()) << language << "/" << i;
    }
}

TEST_F(TextTable, FillingTwiceGivesTheSameTable) {
    fill(2);
    const auto first = gstrSoftFace;
    modSoftFace::InitSoftFace();
    EXPECT_TRUE(first == gstrSoftFace);
}

} // namespace
