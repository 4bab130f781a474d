/*
 * Tests the profile reader and writer on a t.ini in the fixture folder. Reads follow the Windows
 * profile API: section and key lookup ignores case, a missing entry gives the default, and the
 * size limit counts ANSI bytes with each Chinese character as two. Writes must leave every byte
 * they do not change as it was. They keep the file's line ends and its encoding (UTF-8, GBK, or
 * UTF-16 in either byte order), refuse entries that would read back as other keys, and leave the
 * file untouched when the value is already there.
 */
#include "platform/IniFile.h"
#include "platform/TextCodec.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <sys/stat.h>

#include <tuple>
#include <vector>

using platform::GetPrivateProfileString;
using platform::ReadProfileString;
using platform::WritePrivateProfileString;

namespace {

// UTF-8 as it stands, a leading U+FEFF included (QString::fromUtf8 would drop it).
QString text(const char* utf8) {
    // Used for section, key, default and value alike, so a case can pass a U+FEFF-led name through
    // the same path as plain text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8));
}

class ProfileStrings : public test::ProgramFolderTest {
protected:
    QString ini() const { return path(QStringLiteral("t.ini")); }
    // size is the buffer size in bytes with the terminator included, so at most size-1 bytes come
    // back.
    QString read(const char* section, const char* key, const char* def, int size) {
        return ReadProfileString(text(section), text(key), text(def), size, ini());
    }
};

// Lines before any section and lines without '=' are skipped. A line splits at its first '=',
// which is why Eq reads a=b. Spaces around key and value are trimmed, and a lone opening quote is
// kept as text. '[ setting ]' counts as a second Setting section.
TEST_F(ProfileStrings, ReadingRule) {
    writeFile(QStringLiteral("t.ini"), "junk=before any section\n"
                                       "[Setting]\n"
                                       "Language=12345678\n"
                                       "Long=123456789\n"
                                       "FirRun=100\n"
                                       "Two=10\n"
                                       "Empty=\n"
                                       "Spaced =   padded value   \n"
                                       "Quoted=\"  lead and trail  \"\n"
                                       "HalfQuote=\"open\n"
                                       "Dup=first\n"
                                       "dup=second\n"
                                       "Eq=a=b\n"
                                       "no equals sign here\n"
                                       "[ setting ]\n"
                                       "Other=from the second section of that name\n"
                                       "[Soft]\n"
                                       "Update=2\n");
    const struct {
        const char* section;
        const char* key;
        const char* def;
        int size;
        const char* expected;
    } cases[] = {
        {"Setting", "Language", "2", 9, "12345678"}, // eight digits come back whole
        {"Setting", "Long", "2", 9, "12345678"},     // a ninth is cut
        {"Setting", "FirRun", "2", 3, "10"},         // "100" cut to "10"
        {"Setting", "Two", "2", 3, "10"},
        {"Setting", "Empty", "dflt", 9, ""},            // present but empty: empty, not the default
        {"Setting", "Missing", "dflt", 9, "dflt"},      // missing: the default
        {"Setting", "Missing", "123456789", 5, "1234"}, // the default is cut too
        {"SETTING", "LANGUAGE", "2", 9, "12345678"},    // sections and keys regardless of case
        {"Setting", "Spaced", "", 30, "padded value"},
        {"Setting", "Quoted", "", 30, "lead and trail  "}, // quotes removed; the reader trims only the front
        {"Setting", "HalfQuote", "", 30, "\"open"},
        {"Setting", "Dup", "", 30, "first"}, // first duplicate wins
        {"Setting", "Eq", "", 30, "a=b"},
        {"Setting", "Other", "dflt", 30, "dflt"}, // only the first section of a name is read
        {"Setting", "junk", "dflt", 30, "dflt"},
        {"Soft", "Update", "1", 5, "2"},
        {"NoSuch", "Update", "1", 5, "1"},
        {"Setting", "Language", "2", 1, ""}, // a one-byte buffer holds only the terminator
    };
    // toStdString makes a failing case print its text readably.
    for (const auto& c : cases)
        EXPECT_EQ(read(c.section, c.key, c.def, c.size).toStdString(), c.expected)
            << c.section << "/" << c.key << " size " << c.size;
}

TEST_F(ProfileStrings, MissingFileReadsDefaultsAndIsNotCreated) {
    EXPECT_EQ(read("Setting", "Language", "2", 9), QStringLiteral("2"));
    EXPECT_FALSE(QFile::exists(ini()));
}

// The public API takes the same buffer rule: size 4 keeps 3 characters, abcdef giving abc. Size 0
// leaves no room, so the result is empty.
TEST_F(ProfileStrings, ApiResultIsCutToBufferMinusOne) {
    writeFile(QStringLiteral("t.ini"), "[S]\nk=abcdef\n");
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), {}, 4, ini()),
              QStringLiteral("abc"));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), {}, 0, ini()), QString());
}

TEST_F(ProfileStrings, LimitsCountChineseCharactersAsTwoBytes) {
    writeFile(QStringLiteral("t.ini"), "[Setting]\nChsFont=宋体\nName=一二三四五\n");
    EXPECT_EQ(read("Setting", "ChsFont", "", 30), QStringLiteral("宋体"));
    EXPECT_EQ(read("Setting", "ChsFont", "", 5), QStringLiteral("宋体")); // 4 bytes fit in 5
    EXPECT_EQ(read("Setting", "ChsFont", "", 4), QStringLiteral("宋"));   // a character is never split
    // A buffer of 8 allows 7 bytes: three characters take 6, and a fourth would need 8.
    EXPECT_EQ(read("Setting", "Name", "", 8), QStringLiteral("一二三"));
}

TEST_F(ProfileStrings, GbkFileIsRead) {
    // "[Setting]\nChsFont=宋体\n" as a Chinese Windows system writes it.
    writeFile(QStringLiteral("t.ini"),
              QByteArray("[Setting]\r\nChsFont=\xCB\xCE\xCC\xE5\r\nEngFont=Arial\r\n"));
    // Bytes that are not valid UTF-8 make the whole file read as GBK, and the CRLF ends are
    // stripped, so values carry no CR.
    EXPECT_EQ(read("Setting", "ChsFont", "", 30), QStringLiteral("宋体"));
    EXPECT_EQ(read("Setting", "EngFont", "", 30), QStringLiteral("Arial"));
}

TEST_F(ProfileStrings, EveryLineOfAGbkFileReadsAsGbk) {
    // "模" is C4 A3 in GBK, a pair that on its own would also pass for UTF-8 ("ģ"); the file as a whole is
    // GBK, so every line of it is.
    writeFile(QStringLiteral("t.ini"),
              QByteArray("[CompanyName]\r\n0=\xCB\xCE\xCC\xE5\r\n1=\xC4\xA3\r\n[\xC4\xA3]\r\nk=v\r\n"));
    EXPECT_EQ(read("CompanyName", "1", "", 100), QStringLiteral("模"));
    EXPECT_EQ(read("模", "k", "", 100), QStringLiteral("v"));
    // The new value is encoded in GBK as well, and the new key goes after the section's last key,
    // before the next header, with the file's CRLF ends.
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("CompanyName"), QStringLiteral("2"),
                                          QStringLiteral("模"), ini()));
    EXPECT_EQ(
        readFile(QStringLiteral("t.ini")),
        QByteArray(
            "[CompanyName]\r\n0=\xCB\xCE\xCC\xE5\r\n1=\xC4\xA3\r\n2=\xC4\xA3\r\n[\xC4\xA3]\r\nk=v\r\n"));
}

// The rewrite keeps the same length and may land in the same second, so size and time alone cannot
// show the change. Each read must see the new bytes, and a removed file falls back to the default.
TEST_F(ProfileStrings, ReadsAreNeverStale) {
    writeFile(QStringLiteral("t.ini"), "[S]\nk=1\n");
    EXPECT_EQ(read("S", "k", "", 9), QStringLiteral("1"));
    writeFile(QStringLiteral("t.ini"), "[S]\nk=2\n"); // same size, same second
    EXPECT_EQ(read("S", "k", "", 9), QStringLiteral("2"));
    QFile::remove(ini());
    EXPECT_EQ(read("S", "k", "gone", 9), QStringLiteral("gone"));
}

// ReadProfileStringFromText parses bytes in memory under the same rules, checked against read on
// identical bytes. The cases cover trimming, quotes, cut sizes, a missing key and a missing
// section. ProfileSectionExists ignores case and is false for a missing file.
TEST_F(ProfileStrings, SectionPresenceAndInMemoryTextReadLikeAFile) {
    const QByteArray text = "[Setting]\nLanguage=12345678\n[ChInfo]\n5000=  16  \n5003=\"a|b\"\n";
    writeFile(QStringLiteral("t.ini"), text);
    EXPECT_TRUE(platform::ProfileSectionExists(QStringLiteral("chinfo"), ini()));
    EXPECT_FALSE(platform::ProfileSectionExists(QStringLiteral("Soft"), ini()));
    EXPECT_FALSE(platform::ProfileSectionExists(QStringLiteral("Setting"), path(QStringLiteral("none.ini"))));
    const struct {
        const char* section;
        const char* key;
        int size;
    } cases[] = {{"ChInfo", "5000", 5},
                 {"ChInfo", "5003", 30},
                 {"Setting", "Language", 5},
                 {"ChInfo", "5001", 5},
                 {"Other", "5000", 5}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::ReadProfileStringFromText(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                                      QStringLiteral("dflt"), c.size, text),
                  read(c.section, c.key, "dflt", c.size))
            << c.section << "/" << c.key;
}

// A new file gets LF ends and no mark. A key for an existing section is appended after that
// section's last key, and the header keeps its first spelling even when written as 'setting'.
TEST_F(ProfileStrings, WriteCreatesFileSectionAndKey) {
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Setting"), QStringLiteral("FirRun"),
                                          QStringLiteral("1"), ini()));
    EXPECT_EQ(readFile(QStringLiteral("t.ini")), QByteArray("[Setting]\nFirRun=1\n"));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Soft"), QStringLiteral("Update"),
                                          QStringLiteral("0"), ini()));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("setting"), QStringLiteral("Language"),
                                          QStringLiteral("3"), ini()));
    EXPECT_EQ(readFile(QStringLiteral("t.ini")),
              QByteArray("[Setting]\nFirRun=1\nLanguage=3\n[Soft]\nUpdate=0\n"));
}

// Replacing a value keeps the key's leading spaces, its spelling and any space before '=', but
// drops spaces after '=' and any quotes. An appended key goes after the section's last non-blank
// line, and an unterminated last line gets a line end first. A new section goes at the end with
// the file's line-end style.
TEST_F(ProfileStrings, WriteKeepsEveryOtherByte) {
    const struct {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    } cases[] = {
        {"replace in place, key spelling kept",
         "; head\r\n[Setting]\r\n  language = 2\r\nB=x\r\n\r\n[Soft]\r\nU=1", "Setting", "Language", "3",
         "; head\r\n[Setting]\r\n  language =3\r\nB=x\r\n\r\n[Soft]\r\nU=1"},
        {"replace a quoted value", "[S]\nk=\"old\"\nz=1\n", "S", "K", "new", "[S]\nk=new\nz=1\n"},
        {"append to a section before the blank line", "[A]\na=1\n\n[B]\nb=2\n", "A", "n", "v",
         "[A]\na=1\nn=v\n\n[B]\nb=2\n"},
        {"append to the last section without a final line end", "[A]\na=1", "A", "n", "v", "[A]\na=1\nn=v\n"},
        {"append to an empty section", "[A]\n[B]\n", "a", "n", "v", "[A]\nn=v\n[B]\n"},
        {"append a section with the file's line ends", "[A]\r\na=1\r\n", "B", "n", "v",
         "[A]\r\na=1\r\n[B]\r\nn=v\r\n"},
        {"append a section after a file without a final line end", "[A]\na=1", "B", "n", "v",
         "[A]\na=1\n[B]\nn=v\n"},
        {"only the first duplicate changes", "[A]\nk=1\nk=2\n[A]\nk=3\n", "A", "k", "9",
         "[A]\nk=9\nk=2\n[A]\nk=3\n"},
        {"an empty value", "[A]\nk=1\n", "A", "k", "", "[A]\nk=\n"},
    };
    for (const auto& c : cases) {
        writeFile(QStringLiteral("t.ini"), c.before);
        ASSERT_TRUE(WritePrivateProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                              QString::fromUtf8(c.value), ini()))
            << c.name;
        EXPECT_EQ(readFile(QStringLiteral("t.ini")).toStdString(), std::string(c.after)) << c.name;
    }
}

// Keys of a row that a write must leave reading as they did.
struct KeyReading {
    const char* section;
    const char* key;
    const char* value; // nullptr: missing
};

// Each case writes one key, reads it back, then reads each listed neighbour, which must still read
// as before. A last line ending in a lone CR must not merge with the added line. A key led by
// U+FEFF must not make a plain k appear. A U+FEFF at the start of the file is a mark, while one
// inside the file belongs to its key, so writing k adds a separate key.
TEST_F(ProfileStrings, WriteLeavesEveryOtherKeyReadingAsBefore) {
    const struct {
        const char* name;
        QByteArray before;
        const char* section;
        const char* key;
        const char* value;
        std::vector<KeyReading> others;
    } cases[] = {
        {"a last line that ends in a bare CR", "[S]\nK=1\r", "S", "K2", "v", {{"S", "K", "1"}}},
        {"a CR-ended last line under CRLF line ends",
         "[S]\r\nA=0\r\nK=1\r",
         "S",
         "K2",
         "v",
         {{"S", "A", "0"}, {"S", "K", "1"}}},
        {"a new section after a bare CR", "[S]\nK=1\r", "T", "k", "v", {{"S", "K", "1"}}},
        // "你好" and "时" in GBK; "时" alone (CA B1) would pass for UTF-8 "ʱ".
        {"a GBK file whose only non-UTF-8 bytes are replaced",
         "[S]\nA=\xC4\xE3\xBA\xC3\nB=\xCA\xB1",
         "S",
         "A",
         "hello",
         {{"S", "B", "时"}}},
        {"a U+FEFF at the start of a key",
         "[S]\nA=1\n",
         "S",
         "\xEF\xBB\xBFk",
         "v",
         {{"S", "A", "1"}, {"S", "k", nullptr}}},
        {"a U+FEFF at the start of a line of the file",
         "\xEF\xBB\xBF[S]\nA=1\n\xEF\xBB\xBFk=1\n",
         "S",
         "k",
         "2",
         {{"S", "A", "1"}, {"S", "\xEF\xBB\xBFk", "1"}}},
        {"names are taken trimmed",
         "[Setting]\nLanguage=2\nB=x\n",
         " Setting ",
         " Language ",
         "3",
         {{"Setting", "B", "x"}}},
    };
    for (const auto& c : cases) {
        writeFile(QStringLiteral("t.ini"), c.before);
        ASSERT_TRUE(WritePrivateProfileString(text(c.section), text(c.key), text(c.value), ini())) << c.name;
        // Read with the same untrimmed or mark-led names the write used.
        EXPECT_EQ(read(c.section, c.key, "missing", 100).toStdString(), c.value) << c.name;
        for (const auto& other : c.others)
            EXPECT_EQ(read(other.section, other.key, "missing", 100).toStdString(),
                      other.value ? other.value : "missing")
                << c.name << ": " << other.key;
    }
}

// Replacing A's GBK bytes leaves only B's pair, which alone would also read as UTF-8. So the
// writer puts a mark in front of the file that keeps it read as GBK. The next write keeps that
// mark and still encodes in GBK, and B still reads as before.
TEST_F(ProfileStrings, GbkFileKeepsItsEncodingWhenAWriteLeavesItLookingLikeUtf8) {
    writeFile(QStringLiteral("t.ini"), "[S]\r\nA=\xC4\xE3\xBA\xC3\r\nB=\xCA\xB1\r\n");
    ASSERT_TRUE(
        WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("hello"), ini()));
    EXPECT_EQ(readFile(QStringLiteral("t.ini")),
              QByteArray("\x84\x31\x95\x33[S]\r\nA=hello\r\nB=\xCA\xB1\r\n"));
    ASSERT_TRUE(
        WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("时"), ini()));
    EXPECT_EQ(readFile(QStringLiteral("t.ini")),
              QByteArray("\x84\x31\x95\x33[S]\r\nA=hello\r\nB=\xCA\xB1\r\nC=\xCA\xB1\r\n"));
    EXPECT_EQ(read("S", "B", "", 100), QStringLiteral("时"));

    // Plain ASCII means the same in both, so it needs no mark.
    writeFile(QStringLiteral("t.ini"), "[S]\nA=\xC4\xE3\nB=x\n");
    ASSERT_TRUE(
        WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("y"), ini()));
    EXPECT_EQ(readFile(QStringLiteral("t.ini")), QByteArray("[S]\nA=y\nB=x\n"));
}

// A UTF-8 mark stays a mark when a byte further on is not UTF-8: the first section is found, a write keeps
// the mark, and should the write take away the only such byte, the file's GBK reading still holds.
TEST_F(ProfileStrings, AUtf8MarkIsNeverTextWhateverFollowsIt) {
    writeFile(QStringLiteral("t.ini"), "\xEF\xBB\xBF[Setting]\r\n; \xFF\r\nLanguage=1\r\n");
    EXPECT_EQ(read("Setting", "Language", "x", 9), QStringLiteral("1"));
    EXPECT_TRUE(platform::ProfileSectionExists(QStringLiteral("Setting"), ini()));
    // Both entries go in one rewrite: Language is replaced in place and COM follows it with the
    // file's CRLF. The mark and the comment line's byte stay as they were.
    ASSERT_TRUE(platform::WritePrivateProfileStrings(
        {{QStringLiteral("Setting"), QStringLiteral("Language"), QStringLiteral("3")},
         {QStringLiteral("Setting"), QStringLiteral("COM"), QStringLiteral("4")}},
        ini()));
    EXPECT_EQ(readFile(QStringLiteral("t.ini")),
              QByteArray("\xEF\xBB\xBF[Setting]\r\n; \xFF\r\nLanguage=3\r\nCOM=4\r\n"));

    // "\xC3\xA9" is one character in UTF-8 and another in GBK, read as GBK while "\xFF" stands.
    writeFile(QStringLiteral("t.ini"), "\xEF\xBB\xBF[S]\nA=\xC3\xA9\nB=\xFF\n");
    // A's reading is captured rather than spelled out, since only its staying the same is checked.
    const QString gbkReading = read("S", "A", "", 100);
    ASSERT_TRUE(
        WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("x"), ini()));
    EXPECT_EQ(read("S", "A", "", 100), gbkReading);
    EXPECT_EQ(read("S", "B", "", 100), QStringLiteral("x"));
}

// identity takes inode and modification time in nanoseconds from stat. Writes of values already
// present, matched ignoring case, must change neither.
TEST_F(ProfileStrings, WriteOfTheValueAlreadyThereLeavesTheFileAlone) {
    const QByteArray before("[Setting]\r\nFreBandFre0=136.00000\r\n[Soft]\r\nUpdate=0\r\n");
    writeFile(QStringLiteral("t.ini"), before);
    const auto identity = [this] {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(ini()).constData(), &st), 0);
        return std::tuple(st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    };
    const auto was = identity();
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("setting"), QStringLiteral("FREBANDFRE0"),
                                          QStringLiteral("136.00000"), ini()));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Soft"), QStringLiteral("Update"),
                                          QStringLiteral("0"), ini()));
    EXPECT_EQ(identity(), was);
    EXPECT_EQ(readFile(QStringLiteral("t.ini")), before);
    EXPECT_EQ(read("Setting", "FreBandFre0", "", 15), QStringLiteral("136.00000"));
    EXPECT_EQ(read("Soft", "Update", "", 5), QStringLiteral("0"));

    // A new value is written as before.
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Soft"), QStringLiteral("Update"),
                                          QStringLiteral("1"), ini()));
    // A real change gives the path a new inode, so the file is replaced rather than rewritten in
    // place.
    EXPECT_NE(std::get<0>(identity()), std::get<0>(was));
    EXPECT_EQ(read("Soft", "Update", "", 5), QStringLiteral("1"));
    EXPECT_EQ(read("Setting", "FreBandFre0", "", 15), QStringLiteral("136.00000"));
}

// Several writes in one rewrite leave the bytes that the same writes one after another leave.
TEST_F(ProfileStrings, SeveralWritesInOneRewriteEndAsTheWritesOneByOne) {
    using platform::ProfileEntry;
    // Runs each field through text, so UTF-8 literals become ProfileEntry values.
    const auto entry = [](const char* section, const char* key, const char* value) {
        return ProfileEntry{text(section), text(key), text(value)};
    };
    const struct {
        const char* name;
        const char* before; // nullptr: no file
        QList<ProfileEntry> entries;
    } cases[] = {
        {"a new file", nullptr, {entry("A", "k", "1"), entry("B", "k", "2"), entry("a", "j", "3")}},
        {"replace and append under CRLF",
         "[Setting]\r\nFreBandFre0=134.00000\r\nB=x\r\n\r\n[Soft]\r\nU=1",
         {entry("Setting", "FreBandFre0", "136.00000"), entry("Setting", "FreBandFre1", "174.00000"),
          entry("Soft", "V", "2"), entry("New", "k", "v")}},
        {"the same key twice", "[S]\nk=1\n", {entry("S", "k", "2"), entry("S", "K", "3")}},
        {"values already there and one that is not",
         "[S]\nA=1\nB=2\n",
         {entry("S", "A", "1"), entry("S", "B", "9"), entry("S", "A", "1")}},
        {"a GBK file that loses its only GBK bytes, then gets GBK again",
         "[S]\r\nA=\xC4\xE3\xBA\xC3\r\nB=\xCA\xB1\r\n",
         {entry("S", "A", "hello"), entry("S", "C", "时")}},
        {"a last line that ends in a bare CR", "[S]\nK=1\r", {entry("S", "K2", "v"), entry("T", "k", "v")}},
    };
    for (const auto& c : cases) {
        // Resets to the case's bytes, or to no file when before is null, so both runs start alike.
        // The batch must then leave exactly the bytes the single writes left.
        const auto start = [&] {
            QFile::remove(ini());
            if (c.before)
                writeFile(QStringLiteral("t.ini"), c.before);
        };
        start();
        for (const ProfileEntry& e : c.entries)
            ASSERT_TRUE(WritePrivateProfileString(e.section, e.key, e.value, ini())) << c.name;
        const QByteArray oneByOne = readFile(QStringLiteral("t.ini"));
        start();
        ASSERT_TRUE(platform::WritePrivateProfileStrings(c.entries, ini())) << c.name;
        EXPECT_EQ(readFile(QStringLiteral("t.ini")).toStdString(), oneByOne.toStdString()) << c.name;
    }

    // One entry that cannot stand on a line refuses them all.
    const QByteArray before("[S]\nA=1\n");
    writeFile(QStringLiteral("t.ini"), before);
    // The second value holds a line end that would read as A=3. The whole batch is refused, and
    // the valid first entry is not written either.
    EXPECT_FALSE(
        platform::WritePrivateProfileStrings({entry("S", "A", "2"), entry("S", "B", "2\nA=3")}, ini()));
    EXPECT_EQ(readFile(QStringLiteral("t.ini")), before);
}

// Reads and unchanged writes of a file share one parse of it, and still see every change made on disk.
TEST_F(ProfileStrings, UnchangedWritesCostNoParseAndAreNeverStale) {
    writeFile(QStringLiteral("t.ini"), "[S]\nA=1\nB=1\n");
    EXPECT_EQ(read("S", "A", "", 9), QStringLiteral("1"));
    // ProfileFileParses counts file parses. After the read has parsed t.ini, four unchanged
    // batches and the read after them must not add a parse.
    const long parses = platform::ProfileFileParses();
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(platform::WritePrivateProfileStrings(
            {{QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("1")},
             {QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("1")}},
            ini()));
    EXPECT_EQ(read("S", "B", "", 9), QStringLiteral("1"));
    EXPECT_EQ(platform::ProfileFileParses(), parses);

    // Another program changes a value (same size, same second): a write keeps that change.
    writeFile(QStringLiteral("t.ini"), "[S]\nA=1\nB=2\n");
    ASSERT_TRUE(
        WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("1"), ini()));
    EXPECT_EQ(readFile(QStringLiteral("t.ini")), QByteArray("[S]\nA=1\nB=2\n"));
    ASSERT_TRUE(
        WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("3"), ini()));
    EXPECT_EQ(readFile(QStringLiteral("t.ini")), QByteArray("[S]\nA=3\nB=2\n"));
    EXPECT_EQ(read("S", "A", "", 9), QStringLiteral("3"));
}

// Each case would put a line end into a name or value, an '=' into a key, a key that starts with
// '[' once trimmed, or a ']' into a section name. Any of these would read back as another section
// or key, so each write returns false and the file stays byte for byte.
TEST_F(ProfileStrings, WriteThatWouldReadAsOtherKeysIsRefused) {
    const QByteArray before("[S]\nA=1\n");
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"S", "B", "2\nA=3"}, {"S", "B", "2\r"},  {"S", "A=", "2"},     {"S", " [T", "2"},
        {"S]x", "B", "2"},    {"S\nT", "B", "2"}, {"S", "B\r\nA", "2"},
    };
    for (const auto& c : cases) {
        writeFile(QStringLiteral("t.ini"), before);
        EXPECT_FALSE(WritePrivateProfileString(text(c.section), text(c.key), text(c.value), ini()))
            << c.section << "/" << c.key << "=" << c.value;
        EXPECT_EQ(readFile(QStringLiteral("t.ini")), before) << c.section << "/" << c.key << "=" << c.value;
    }
}

// The value is encoded in GBK, matching the rest of the file, and the line keeps its CRLF end.
TEST_F(ProfileStrings, WriteIntoGbkFileStaysGbk) {
    const QByteArray before("[Setting]\r\nChsFont=\xCB\xCE\xCC\xE5\r\nName=x\r\n");
    writeFile(QStringLiteral("t.ini"), before);
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Setting"), QStringLiteral("Name"),
                                          QStringLiteral("黑体"), ini()));
    EXPECT_EQ(readFile(QStringLiteral("t.ini")),
              QByteArray("[Setting]\r\nChsFont=\xCB\xCE\xCC\xE5\r\nName=\xBA\xDA\xCC\xE5\r\n"));
    EXPECT_EQ(read("Setting", "Name", "", 30), QStringLiteral("黑体"));
}

// A settings file saved as "Unicode" by a Windows editor: UTF-16 after its byte-order mark, in either byte
// order. Writes keep the mark and the byte order, and every key they do not write reads as before.
TEST_F(ProfileStrings, Utf16FilesAreReadAndWrittenInTheirOwnEncoding) {
    using platform::TextEncoding;
    const QString before =
        QStringLiteral("[Setting]\r\nChsFont=宋体\r\nLanguage=1\r\n\r\n[Soft]\r\nUpdate=1\r\n");
    const struct {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
        QString after;
    } writes[] = {
        {"replace in place", "setting", "LANGUAGE", "3",
         QStringLiteral("[Setting]\r\nChsFont=宋体\r\nLanguage=3\r\n\r\n[Soft]\r\nUpdate=1\r\n")},
        {"append to a section", "Setting", "ChsName", "黑体",
         QStringLiteral(
             "[Setting]\r\nChsFont=宋体\r\nLanguage=1\r\nChsName=黑体\r\n\r\n[Soft]\r\nUpdate=1\r\n")},
        {"append a section", "Config", "COM", "2", before + QStringLiteral("[Config]\r\nCOM=2\r\n")},
    };
    const std::vector<KeyReading> others = {{"Setting", "ChsFont", "宋体"},
                                            {"Setting", "Language", "1"},
                                            {"Soft", "Update", "1"},
                                            {"Config", "COM", nullptr}};
    for (const auto& [encoding, mark] :
         {std::pair(TextEncoding::Utf16Le, "\xFF\xFE"), std::pair(TextEncoding::Utf16Be, "\xFE\xFF")}) {
        // Builds the file as the byte-order mark followed by the text encoded in the case's byte
        // order.
        const auto file = [&](const QString& text) {
            return QByteArray(mark) + platform::encodeText(text, encoding);
        };
        for (const auto& w : writes) {
            SCOPED_TRACE(std::string(mark[0] == '\xFF' ? "LE: " : "BE: ") + w.name);
            writeFile(QStringLiteral("t.ini"), file(before));
            for (const auto& other : others)
                EXPECT_EQ(read(other.section, other.key, "missing", 100).toStdString(),
                          other.value ? other.value : "missing");
            EXPECT_TRUE(platform::ProfileSectionExists(QStringLiteral("Soft"), ini()));

            ASSERT_TRUE(WritePrivateProfileString(text(w.section), text(w.key), text(w.value), ini()));
            EXPECT_EQ(readFile(QStringLiteral("t.ini")), file(w.after));
            EXPECT_EQ(read(w.section, w.key, "missing", 100).toStdString(), w.value);
            for (const auto& other : others) {
                // Skips a neighbour whose key the write just replaced, such as Language, since its
                // reading has changed.
                if (QString::fromUtf8(other.key).compare(QString::fromUtf8(w.key), Qt::CaseInsensitive) !=
                    0) {
                    EXPECT_EQ(read(other.section, other.key, "missing", 100).toStdString(),
                              other.value ? other.value : "missing")
                        << other.key;
                }
            }
        }
        // Several writes in one rewrite end as the writes one by one.
        writeFile(QStringLiteral("t.ini"), file(before));
        ASSERT_TRUE(platform::WritePrivateProfileStrings(
            {{QStringLiteral("Setting"), QStringLiteral("Language"), QStringLiteral("3")},
             {QStringLiteral("Config"), QStringLiteral("COM"), QStringLiteral("2")}},
            ini()));
        EXPECT_EQ(readFile(QStringLiteral("t.ini")),
                  file(QStringLiteral("[Setting]\r\nChsFont=宋体\r\nLanguage=3\r\n\r\n[Soft]\r\nUpdate=1\r\n"
                                      "[Config]\r\nCOM=2\r\n")));

        // A file of nothing but its mark gets its first section right after the mark.
        writeFile(QStringLiteral("t.ini"), mark);
        // With no lines to copy from, the new section uses LF ends and starts straight after the
        // mark.
        ASSERT_TRUE(
            WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"), ini()));
        EXPECT_EQ(readFile(QStringLiteral("t.ini")), file(QStringLiteral("[S]\nk=v\n")));

        // A file cut inside its last character is read, but not written: what a write added after the odd
        // byte would be read in the wrong pairs.
        const QByteArray cut = file(QStringLiteral("[S]\r\nk=1\r\nz=2")).chopped(1);
        writeFile(QStringLiteral("t.ini"), cut);
        EXPECT_EQ(read("S", "k", "", 100), QStringLiteral("1"));
        EXPECT_FALSE(
            WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("3"), ini()));
        EXPECT_EQ(readFile(QStringLiteral("t.ini")), cut);
    }
}

// The write fails, and nothing is created, when the path's folder does not exist or when the path
// names a directory.
TEST_F(ProfileStrings, FailedWriteIsReportedAndChangesNothing) {
    const QString missingFolder = path(QStringLiteral("no/such/folder/t.ini"));
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"),
                                           missingFolder));
    EXPECT_FALSE(QFile::exists(missingFolder));

    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("adir")));
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"),
                                           path(QStringLiteral("adir"))));
}

// A file the reader refuses would read as all defaults and refuse every later write: such a write is refused.
TEST_F(ProfileStrings, WriteThatWouldOutgrowTheReadersBoundIsRefused) {
    const QByteArray head("[Setting]\nLanguage=1\n;");
    // before is one byte under 100 short of the bound: the head, a comment line of filler, and a
    // line end, so max-99 bytes. Tail with 200 v's adds 206 bytes and would pass the bound.
    const QByteArray before =
        head + QByteArray(platform::kProfileFileMaxSize - head.size() - 100, 'c') + QByteArray("\n");
    writeFile(QStringLiteral("t.ini"), before);
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("Setting"), QStringLiteral("Tail"),
                                           QString(200, QLatin1Char('v')), ini()));
    EXPECT_EQ(readFile(QStringLiteral("t.ini")), before);
    EXPECT_EQ(read("Setting", "Language", "x", 9), QStringLiteral("1"));

    // Up to the bound itself it is written.
    const QString fits(platform::kProfileFileMaxSize - before.size() - QByteArray("Tail=\n").size(), u'v');
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Setting"), QStringLiteral("Tail"), fits, ini()));
    EXPECT_EQ(QFileInfo(ini()).size(), platform::kProfileFileMaxSize);
    EXPECT_EQ(read("Setting", "Language", "x", 9), QStringLiteral("1"));
}

TEST(TextCodec, AnsiWidthAndCut) {
    // Each CJK character counts 2, so ab宋体 is 6. A cut keeps the longest prefix within the width:
    // ab宋 for 5, and ab for 3.
    EXPECT_EQ(platform::ansiWidth(QStringLiteral("ab宋体")), 6);
    EXPECT_EQ(platform::cutToAnsiWidth(QStringLiteral("ab宋体"), 5), QStringLiteral("ab宋"));
    EXPECT_EQ(platform::cutToAnsiWidth(QStringLiteral("ab宋体"), 3), QStringLiteral("ab"));
    const QString astral = QString::fromUcs4(U"a\U00020000b");
    // A character outside the BMP counts 4 here, giving 1+4+1. At width 4 it no longer fits after
    // a.
    EXPECT_EQ(platform::ansiWidth(astral), 6);
    EXPECT_EQ(platform::cutToAnsiWidth(astral, 4), QStringLiteral("a")); // the pair is never split
}

} // namespace
