#include "charset/modGbkHanZi.h"

#include <QList>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace modGbkHanZi;

// The search as the editor's text boxes were written: from code 0 upward, the first equal entry.
int linearScan(const QString& text) {
    for (int code = 0; code < kCodeCount; ++code)
        if (gstrGbkHanZi[code] == text)
            return code;
    return kNoCode;
}

class RadioCharacterCodes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitGbkHanZi(); }
};

TEST_F(RadioCharacterCodes, TableContentByCode) {
    const struct {
        int code;
        QString text;
    } cases[] = {
        {0, QStringLiteral(" ")},
        {31, QStringLiteral(" ")},
        {32, QStringLiteral(" ")},
        {33, QStringLiteral("!")},
        {34, QStringLiteral(" ")},
        {35, QStringLiteral("#")},
        {65, QStringLiteral("A")},
        {126, QStringLiteral("~")},
        {127, QStringLiteral(" ")},
        {128, QString()},
        {999, QString()},
        {1000, QString(QChar(0x4E00))},
        {21901, QString(QChar(0x9FA5))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gstrGbkHanZi[c.code], c.text) << c.code;
        EXPECT_EQ(CodeText(static_cast<uint16_t>(c.code)), c.text) << c.code;
    }
    EXPECT_EQ(CodeText(21902), QString());
    EXPECT_EQ(CodeText(0xFFFF), QString());

    int filled = 0;
    int spaces = 0;
    for (const QString& entry : gstrGbkHanZi) {
        EXPECT_LE(entry.size(), 1);
        filled += entry.isEmpty() ? 0 : 1;
        spaces += entry == QStringLiteral(" ") ? 1 : 0;
    }
    EXPECT_EQ(filled, 21030);
    EXPECT_EQ(spaces, 35);
}

TEST_F(RadioCharacterCodes, LowestCodeEqualsTheLinearScanForEveryBasicPlaneCharacter) {
    // One pass from code 0 that keeps the first code of each text is the scan for all characters at once.
    std::vector<int> firstCode(0x10000, kNoCode);
    for (int code = kCodeCount - 1; code >= 0; --code)
        if (gstrGbkHanZi[code].size() == 1)
            firstCode[gstrGbkHanZi[code].at(0).unicode()] = code;
    for (int u = 0; u <= 0xFFFF; ++u)
        ASSERT_EQ(LowestCode(QString(QChar(static_cast<char16_t>(u)))), firstCode[u])
            << "U+" << std::hex << u;

    // And the literal scan itself, over the borders of every range and texts that are not one character.
    QList<QString> samples = {QString(), QStringLiteral("ab"), QString::fromUcs4(U"\U00020000")};
    for (int u : {0,   1,      9,      31,     32,     33,     34,     35,     126,    127,   128,
                  255, 0x3000, 0x4DFF, 0x4E00, 0x4E01, 0x7000, 0x9FA5, 0x9FA6, 0xFF0C, 0xFFFF})
        samples.append(QString(QChar(static_cast<char16_t>(u))));
    for (const QString& text : samples)
        EXPECT_EQ(LowestCode(text), linearScan(text));
}

TEST_F(RadioCharacterCodes, SearchExamples) {
    const struct {
        char16_t c;
        int code;
    } cases[] = {{u' ', 0},       {u'A', 65},       {u'a', 97},      {0x4E00, 1000},    {0x9FA5, 21901},
                 {u'"', kNoCode}, {u'\t', kNoCode}, {0x7F, kNoCode}, {0x9FA6, kNoCode}, {0xFF0C, kNoCode}};
    for (const auto& c : cases)
        EXPECT_EQ(LowestCode(QString(QChar(c.c))), c.code) << int(c.c);
    // Searching each entry's own text finds the code again, except for the extra space entries.
    for (int code = 0; code < kCodeCount; ++code) {
        if (gstrGbkHanZi[code].isEmpty())
            continue;
        const bool extraSpace = (code >= 1 && code <= 32) || code == 34 || code == 127;
        ASSERT_EQ(LowestCode(gstrGbkHanZi[code]), extraSpace ? 0 : code) << code;
    }
}

TEST_F(RadioCharacterCodes, BuildingAgainGivesTheSameTable) {
    const auto before = gstrGbkHanZi;
    InitGbkHanZi();
    EXPECT_TRUE(before == gstrGbkHanZi);
}

} // namespace
