/*
 * Tests the settings file through the raw ReadIni and WriteIni helpers and through the settings
 * key table built on them. Each test writes a file into the fixture's program folder, copies the
 * shipped one, or leaves none. It then reads keys back and checks how texts are cut to a buffer or
 * limit, how numbers are rounded and bounded, and when defaults take over. Write failures are
 * provoked by pointing gstrSetFile into a folder that does not exist, and the test checks that the
 * callers get false rather than an exception.
 */
#include "common/SettingsKeys.h"
#include "common/modMain.h"
#include "platform/TextCodec.h"
#include "platform/vb.h"
#include "support/ProgramFolderFixture.h"

#include <QFile>

namespace {

class SettingsFile : public test::ProgramFolderTest {};

TEST_F(SettingsFile, ReadIniNumbersWithDefaults) {
    writeFile(QStringLiteral("torvash.def"), "[Soft]\n"
                                             "Two=2\n"
                                             "Empty=\n"
                                             "Letters=abc\n"
                                             "Big=99999999999\n"
                                             "Half=2.5\n"
                                             "Neg=-17\n");
    // Each case gives a key, its default text, the buffer size handed to ReadIni and the number
    // expected back. The two "Big" cases differ only in size. With 200 the whole 11-digit value is
    // read and overflows 32 bits, so the default 0 comes back. With 5 only four characters
    // survive, since one place is kept for the terminator, so "9999" is read and fits.
    const struct {
        const char* key;
        const char* def;
        int size;
        int32_t expected;
    } cases[] = {
        {"Missing", "1", 5, 1},                         // automatic update on when the key is missing
        {"Two", "1", 5, 2},                             // "2" is a number that is not 1: off, for the caller
        {"Empty", "1", 5, 1},                           // empty gives the default
        {"Letters", "1", 5, 1},                         // not a number: the default, not a failure
        {"Big", "0", 200, 0},                           // overflows 32 bits: the default
        {"Big", "0", 5, 9999},                          // cut to the buffer first
        {"Half", "0", 10, 2},                           // half to even
        {"Neg", "0", 10, -17},  {"Letters", "x", 5, 0}, // neither value nor default a number
    };
    // The failure message names the size as well as the key because the same key appears more than
    // once with different buffer sizes.
    for (const auto& c : cases)
        EXPECT_EQ(modMain::ReadIni(QStringLiteral("Soft"), QString::fromLatin1(c.key),
                                   QString::fromLatin1(c.def), c.size, gstrSetFile),
                  c.expected)
            << c.key << " size " << c.size;
}

TEST_F(SettingsFile, KeyTableReadsWithLimitsAndFallsBackOnBadNumbers) {
    writeFile(QStringLiteral("torvash.def"), "[Setting]\n"
                                             "FirRun=100\n"
                                             "Language=12345678\n"
                                             "COM=3.5\n"
                                             "VolumeMode=x1\n"
                                             "ChsFont=黑体\n"
                                             "[Config]\n"
                                             "com=16\n"
                                             "AutoWrInterval=70000\n");
    // readInt applies each key's own limit before parsing. FirRun's limit keeps two characters, so
    // "100" becomes "10" and then the number 10.
    EXPECT_EQ(settings::readInt(settings::FirRun), 10); // "100" cut to "10"
    EXPECT_EQ(settings::readText(settings::Language), QStringLiteral("12345678"));
    // readText and readInt disagree on purpose here. The text keeps all eight digits, but the
    // number must fit 16 bits, so the key's default 2 comes back instead.
    EXPECT_EQ(settings::readInt(settings::Language), 2);   // overflows 16 bits: the default
    // 3.5 lies exactly halfway and rounds to the even neighbour 4, as "Half=2.5" read as 2 in the
    // test above.
    EXPECT_EQ(settings::readInt(settings::SettingCom), 4); // 3.5 rounds to even
    EXPECT_EQ(settings::readInt(settings::VolumeMode), 0); // not a number: the default
    EXPECT_EQ(settings::readInt(settings::ConfigCom), 16); // keys regardless of case
    // The stored 70000 is not returned: the read yields 3000.
    EXPECT_EQ(settings::readInt(settings::AutoWrInterval), 3000);
    EXPECT_EQ(settings::readText(settings::ChsFont), QStringLiteral("黑体"));
    // withDefault replaces only the fallback text, so a value present in the file still wins over
    // the new default 1.
    EXPECT_EQ(settings::readInt(settings::FirRun.withDefault(QStringLiteral("1"))), 10);
}

TEST_F(SettingsFile, MissingFileGivesEveryDefault) {
    // The keys whose defaults must come back unchanged when no settings file exists at all.
    const SettingKey keys[] = {
        settings::FirRun,
        settings::Language,
        settings::EngFont,
        settings::ChsFont,
        settings::SettingCom,
        settings::ModelType,
        settings::ModelRange,
        settings::OverColor,
        settings::DefColor,
        settings::CtcDcsMax,
        settings::FreBandFre[0],
        settings::FreBandFre[1],
        settings::FreBandFre[2],
        settings::FreBandFre[3],
        settings::ChannelLock,
        settings::VolumeMode,
        settings::Tm,
        settings::ConfigCom,
        settings::LastSel,
        settings::ProductMaxCnt,
        settings::AutoWrInterval,
        settings::Update,
        settings::ModelSelect,
        settings::SoftFileAddr,
    };
    for (const SettingKey& key : keys) {
        // A default longer than its key's limit, as measured by platform::ansiWidth, would be cut
        // by the key's own read. The first check therefore guards the second.
        EXPECT_LE(platform::ansiWidth(key.defaultText), key.limit) << key.key.toStdString();
        EXPECT_EQ(settings::readText(key), key.defaultText) << key.key.toStdString();
    }
    EXPECT_EQ(settings::readText(settings::DefColor), QStringLiteral("0")); // a colour number: black
    EXPECT_EQ(settings::readInt(settings::FirRun.withDefault(QStringLiteral("1"))), 1);
    // Reading a missing key never creates the file, so a first read leaves the folder as it was.
    EXPECT_FALSE(QFile::exists(gstrSetFile));
}

TEST_F(SettingsFile, CompanyNamesDefaultToTheirNumber) {
    writeFile(QStringLiteral("torvash.def"), "[CompanyName]\n7=Seven Ltd\n");
    QStringList names;
    // The loop includes kCompanyNameLast, so it covers indexes 0 through 250, which is the 251
    // names counted below.
    for (int i = 0; i <= settings::kCompanyNameLast; ++i)
        names.append(settings::readText(settings::companyName(i)));
    EXPECT_EQ(names.size(), 251);
    EXPECT_EQ(names[0], QStringLiteral("0"));
    EXPECT_EQ(names[7], QStringLiteral("Seven Ltd"));
    EXPECT_EQ(names[250], QStringLiteral("250"));
}

TEST_F(SettingsFile, WritesReportFailureToTheCaller) {
    EXPECT_TRUE(modMain::WriteIni(QStringLiteral("Soft"), QStringLiteral("Update"), QStringLiteral("0"),
                                  gstrSetFile));
    EXPECT_EQ(modMain::ReadIni(QStringLiteral("Soft"), QStringLiteral("Update"), QStringLiteral("1"), 5,
                               gstrSetFile),
              0);
    EXPECT_TRUE(settings::write(settings::ChannelLock, QStringLiteral("ShowLock")));
    EXPECT_EQ(settings::readText(settings::ChannelLock), QStringLiteral("ShowLock"));
    // Only the two keys written appear, in the order they were written, each under its own section
    // with "\n" line ends. The read of Update in between did not add anything.
    EXPECT_EQ(readFile(QStringLiteral("torvash.def")),
              QByteArray("[Soft]\nUpdate=0\n[Setting]\nChannelLock=ShowLock\n"));

    // With the folder missing, both the key-table write and the raw WriteIni report false, and
    // neither creates the folder.
    gstrSetFile = path(QStringLiteral("missing-folder/torvash.def"));
    EXPECT_FALSE(settings::write(settings::ChannelLock, QStringLiteral("ShowNo")));
    EXPECT_FALSE(modMain::WriteIni(QStringLiteral("Soft"), QStringLiteral("Update"), QStringLiteral("0"),
                                   gstrSetFile));
}

TEST_F(SettingsFile, ShippedSettingsFileStartsANewInstallation) {
    // The shipped file must mark a first run with FirRun 1. Its colour and band texts must also
    // parse, so a new installation starts from valid values rather than defaults.
    copyShipped(QStringLiteral("torvash.def"));
    EXPECT_EQ(settings::readInt(settings::FirRun), 1);
    EXPECT_EQ(settings::readInt(settings::ConfigCom), 1);
    EXPECT_EQ(settings::readText(settings::ChannelLock), QStringLiteral("ShowNo"));
    EXPECT_TRUE(vb::colorNumberFromText(settings::readText(settings::DefColor)).has_value());
    for (const auto& band : settings::FreBandFre)
        EXPECT_TRUE(vb::parseDecimal(settings::readText(band)).has_value()) << band.key.toStdString();
}

} // namespace
