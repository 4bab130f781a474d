/*
 * Checks ReadChInfo, which fills the channel table's definition from the language's block in the
 * settings file's ChInfo section, or from a built-in copy when that section is missing. The
 * definition holds the row count, row height, column count, header format, column widths and up to
 * 50 items for each of 200 columns. It also checks the accessors for an option column: item 0 is
 * the drop-down list, item 1 the value count, item 2 the default, and the value texts start at
 * item 3. The fixture sets language 3 before each test.
 */
#include "chdata/ChInfoDefinition.h"

#include "chdata/ChRecordCodec.h"
#include "chdata/ChannelTable.h"
#include "common/modMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "platform/TextCodec.h"
#include "support/ProgramFolderFixture.h"

#include <QFile>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace {

using namespace modChMem;

// The values each option column holds in the record, by its bits.
const std::map<int, int> kValuesByColumn{{5, 2},  {6, 2},   {7, 2},   {8, 3},   {9, 2},  {10, 2}, {12, 4},
                                         {13, 4}, {14, 16}, {15, 32}, {16, 32}, {17, 4}, {18, 2}};

// Holds a copy of every global that ReadChInfo sets, so two reads can be compared whole with ==.
struct Definition {
    int16_t count, rowHeight, cols;
    QString format;
    std::array<int16_t, 51> widths;
    std::array<std::array<QString, 50>, 200> items;
    bool operator==(const Definition&) const = default;
};

Definition current() {
    return {gintChCount, gintChRowHeight, gintChCols, gstrChFormat, gintChColWidth, gstrChColItem};
}

class ChInfo : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        test::ProgramFolderTest::SetUp();
        // Language 3 reads keys from 5000 and language 2 from 3000. Within a block, +0 is the row
        // count, +1 the row height, +2 the column count and +3 the format; widths start at +100,
        // and column c's items at +200 + 50 × (c − 1).
        gintLanguage = 3;
    }
    // A settings file whose "ChInfo" section holds the given lines.
    void writeChInfo(const QStringList& lines) {
        writeFile(QStringLiteral("torvash.def"), (QStringLiteral("[Setting]\nLanguage=3\n[ChInfo]\n") +
                                                  lines.join(QLatin1Char('\n')) + QLatin1Char('\n'))
                                                     .toUtf8());
    }
};

TEST_F(ChInfo, ShippedDefinitionFitsTheRecordInEveryLanguage) {
    copyShipped(QStringLiteral("torvash.def"));
    std::array<Definition, 4> read;
    for (int16_t language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        gintLanguage = language;
        ReadChInfo();
        read[language] = current();
        EXPECT_EQ(gintChCount, 256);
        EXPECT_EQ(gintChCols, 18);
        EXPECT_GT(gintChRowHeight, 0);
        // The format holds one header more than there are data columns, because column 0 counts
        // too; the widths likewise run from 0 to gintChCols.
        EXPECT_EQ(gstrChFormat.split(QLatin1Char('|')).size(), gintChCols + 1);
        EXPECT_LE(platform::ansiWidth(gstrChFormat), 199);
        for (int k = 0; k <= gintChCols; ++k)
            EXPECT_GE(gintChColWidth[k], 600) << k;
        // Columns 1 to 4 and 11 carry a key word in item 0 instead of a value list.
        const std::map<int, QString> special{
            {1, kKeyRxFre}, {2, kKeyTxFre}, {3, kKeyCtcssDcsDec}, {4, kKeyCtcssDcsEnc}, {11, kKeyChName}};
        for (const auto& [c, key] : special)
            EXPECT_EQ(ChColItem(c, 0), key) << c;
        for (const auto& [c, values] : kValuesByColumn) {
            SCOPED_TRACE(c);
            QStringList texts;
            for (int v = 0; v < values; ++v)
                texts << ChValueText(c, v);
            EXPECT_FALSE(texts.contains(QString()));
            EXPECT_TRUE(ChValueText(c, values).isEmpty()); // the list ends with the record's values
            EXPECT_EQ(ChColItem(c, 0), texts.join(QLatin1Char('|'))); // the drop-down list is the value texts
            EXPECT_EQ(ChColItem(c, 1), QString::number(values));
            EXPECT_LT(ChColDefault(c), values);
        }
    }
    // The languages differ in their texts, and in column widths where the English headers are longer.
    for (int c = 1; c <= 18; ++c)
        for (int i : {1, 2})
            EXPECT_EQ(read[1].items[c - 1][i], read[3].items[c - 1][i]) << c;
    // Items 1 and 2 of each column match between languages 1 and 3 (checked above), and languages
    // 1 and 2 share their column widths.
    EXPECT_EQ(read[1].widths, read[2].widths);
    EXPECT_TRUE(read[3].format.startsWith(QStringLiteral("No.|Rx Freq|Tx Freq|")));
    EXPECT_TRUE(read[1].format.startsWith(QStringLiteral("序号|接收频率|")));
    EXPECT_TRUE(read[2].format.startsWith(QStringLiteral("序號|接收頻率|")));
    // Column 5's first value text in language 2.
    EXPECT_EQ(read[2].items[4][3], QStringLiteral("關"));
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
}

TEST_F(ChInfo, CompiledInCopyStandsInForAMissingSection) {
    copyShipped(QStringLiteral("torvash.def"));
    std::array<Definition, 4> shipped;
    for (int16_t language : {1, 2, 3}) {
        gintLanguage = language;
        ReadChInfo();
        shipped[language] = current();
    }
    // The section can be missing in two ways, a file without ChInfo or no file at all; in both,
    // each language must equal what the shipped file gives.
    for (const char* file : std::initializer_list<const char*>{"[Setting]\nLanguage=1\n", nullptr}) {
        if (file)
            writeFile(QStringLiteral("torvash.def"), file);
        else
            QFile::remove(gstrSetFile);
        for (int16_t language : {1, 2, 3}) {
            gintLanguage = language;
            ReadChInfo();
            EXPECT_TRUE(ChInfoUsesBuiltIn());
            EXPECT_TRUE(current() == shipped[language]) << language;
        }
    }
    EXPECT_FALSE(QFile::exists(gstrSetFile)); // reading never creates the file
}

TEST_F(ChInfo, ReaderRules) {
    struct Case {
        const char* what;
        int16_t language;
        QStringList lines;
        std::function<void()> check;
    };
    const std::vector<Case> cases{
        {"language 2 reads its own block",
         2,
         {"5000=20", "3000=30", "3001=250", "3002=2", "3003=a|b|c", "3100=700", "3101=800", "3102=900",
          "3200=RxFre", "3201=*EndOfThisItem*", "3250=x|y", "3251=2", "3252=1", "3253=x", "3254=y",
          "3255=*EndOfThisItem*"},
         [] {
             EXPECT_EQ(gintLanguage, 2);
             EXPECT_EQ(gintChCount, 30);
             EXPECT_EQ(gintChRowHeight, 250);
             EXPECT_EQ(gintChCols, 2);
             EXPECT_EQ(gstrChFormat, QStringLiteral("a|b|c"));
             EXPECT_EQ((std::array{gintChColWidth[0], gintChColWidth[1], gintChColWidth[2]}),
                       (std::array<int16_t, 3>{700, 800, 900}));
             // The marker at 3201 ends column 1 right after its key word, so item 1 is empty.
             EXPECT_EQ(ChColItem(1, 0), QStringLiteral("RxFre"));
             EXPECT_EQ(ChColItem(1, 1), QString());
             // Column 2's items are the list, a count of 2, a default of 1, and then the value
             // texts from item 3.
             EXPECT_EQ(ChValueText(2, 1), QStringLiteral("y"));
             EXPECT_EQ(ChColDefault(2), 1);
         }},
        {"a language outside 1 to 3 reads the English block and becomes 3",
         7,
         {"5000=40", "1000=10", "3000=20"},
         [] {
             // Any language outside 1 to 3 reads the 5000 block, so the 1000 and 3000 keys are
             // ignored.
             EXPECT_EQ(gintLanguage, 3);
             EXPECT_EQ(gintChCount, 40);
         }},
        {"a value longer than its limit is cut, then counts are clamped",
         3,
         {"5000=12345", "5001=12345", "5002=12345"},
         [] {
             EXPECT_EQ(gintChCount, 256);      // 1234, clamped to the image's 256 records
             EXPECT_EQ(gintChRowHeight, 1234); // no clamp: the cut alone
             EXPECT_EQ(gintChCols, 20);        // 1234, clamped to the table's 20 data columns
         }},
        {"missing keys take their defaults",
         3,
         {},
         [] {
             EXPECT_EQ(gintChCount, 16);
             EXPECT_EQ(gintChRowHeight, 240);
             EXPECT_EQ(gintChCols, 9);
             // The format has ten fields: one for each of the nine columns, plus column 0.
             EXPECT_EQ(gstrChFormat, QStringLiteral("0|0|0|0|0|0|0|0|0|0"));
             EXPECT_EQ(gintChColWidth[9], 1000);
             // Every missing item reads "0": 50 items a column, each column read on.
             for (int c = 1; c <= 9; ++c)
                 EXPECT_EQ(ChColItem(c, 49), QStringLiteral("0")) << c;
         }},
        {"a key that is not a number takes its default and reading goes on",
         3,
         {"5000=abc", "5001=", "5002=3.5", "5100=wide", "5101=1E3", "5200=*EndOfThisItem*"},
         [] {
             // A key that is empty or is no number takes its default and the read goes on; 1E3
             // counts as no number for a width.
             EXPECT_EQ(gintChCount, 16);
             EXPECT_EQ(gintChRowHeight, 240);
             EXPECT_EQ(gintChCols, 4); // 3.5 rounds half to even
             EXPECT_EQ(gintChColWidth[0], 1000);
             EXPECT_EQ(gintChColWidth[1], 1000);
             EXPECT_EQ(ChColItem(1, 0), QString()); // the marker at item 0: no items, no key word
             EXPECT_EQ(ChColItem(2, 0), QStringLiteral("0"));
         }},
        {"counts outside their ranges are clamped",
         3,
         {"5000=0", "5002=-4", "5200=a|b", "5201=9", "5202=5", "5203=a", "5204=b", "5205=*EndOfThisItem*"},
         [] {
             // 0 rows and −4 columns are raised to 1. Column 1 claims 9 values but lists two, so
             // its count becomes 2 and its default of 5 becomes 1, the last value.
             EXPECT_EQ(gintChCount, 1);
             EXPECT_EQ(gintChCols, 1);
             EXPECT_EQ(ChColItem(1, 1), QStringLiteral("2")); // two value texts
             EXPECT_EQ(ChColItem(1, 2), QStringLiteral("1")); // the last of them
         }},
        {"a negative or non-numeric default and count are brought within the list",
         3,
         {"5002=2", "5200=a", "5201=x", "5202=-2", "5203=a", "5204=*EndOfThisItem*", "5250=b", "5251=3",
          "5252=zz", "5253=*EndOfThisItem*"},
         [] {
             // In column 1, a count that is no number and a default of −2 both become 0. Column 2
             // has no value texts, so its count of 3 and its default become 0.
             EXPECT_EQ(ChColItem(1, 1), QStringLiteral("0"));
             EXPECT_EQ(ChColItem(1, 2), QStringLiteral("0"));
             EXPECT_EQ(ChColItem(2, 1), QStringLiteral("0")); // no value texts at all
             EXPECT_EQ(ChColDefault(2), 0);
         }},
        {"items are stored without surrounding spaces; a full list leaves the next column its own key", 3,
         [] {
             // Fills all 50 items of column 1 with no end marker; column 2 still starts at 5250.
             QStringList lines{"5002=2", "5200=  spaced out  "};
             for (int i = 1; i < 50; ++i)
                 lines << QStringLiteral("%1=%2").arg(5200 + i).arg(i);
             lines << "5250=second"
                   << "5251=*EndOfThisItem*";
             return lines;
         }(),
         [] {
             EXPECT_EQ(ChColItem(1, 0), QStringLiteral("spaced out"));
             EXPECT_EQ(ChColItem(1, 49), QStringLiteral("49"));
             EXPECT_EQ(ChColItem(2, 0), QStringLiteral("second"));
             EXPECT_EQ(ChColItem(2, 1), QString());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts a stale item in the last column; each read must clear all items, which
        // ChColItem(200, 7) checks below.
        gstrChColItem[199][7] = QStringLiteral("left from an earlier read");
        writeChInfo(c.lines);
        gintLanguage = c.language;
        ReadChInfo();
        // A ChInfo section in the file, even one with no keys, means the built-in copy is not
        // used.
        EXPECT_FALSE(ChInfoUsesBuiltIn());
        c.check();
        EXPECT_EQ(ChColItem(200, 7), QString());
        EXPECT_TRUE(modShowErr::recordedTags().isEmpty())
            << modShowErr::recordedTags().join(",").toStdString();
    }
}

// ChColItem(c, i) reads gstrChColItem[c − 1][i]; here column 5 lists Off and On from item 3 and
// has the default "x".
TEST_F(ChInfo, OptionTextsAndDefaultsOutsideTheListAreEmptyOrZero) {
    gstrChColItem[4] = {QStringLiteral("Off|On"), QStringLiteral("2"), QStringLiteral("x"),
                        QStringLiteral("Off"), QStringLiteral("On")};
    EXPECT_EQ(ChValueText(5, 0), QStringLiteral("Off"));
    EXPECT_EQ(ChValueText(5, 1), QStringLiteral("On"));
    // Negative values, and values past the two listed texts, give empty text; this includes 47,
    // whose item would lie past item 49.
    for (int v : {-1, -3, 2, 46, 47, 1000})
        EXPECT_EQ(ChValueText(5, v), QString()) << v;
    // The default text "x" is no number, so it reads as 0.
    EXPECT_EQ(ChColDefault(5), 0);
    // Columns 0 and 201 lie outside 1 to 200 and give empty text.
    EXPECT_EQ(ChColItem(0, 0), QString());
    EXPECT_EQ(ChColItem(201, 0), QString());
}

} // namespace
