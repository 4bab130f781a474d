/*
 * Checks how the radio data templates are made and loaded. The text description must parse to the
 * compiled-in payload, and each shipped template must be exactly what MakeTemplateFile makes from
 * that payload and its seed. LoadTemplate must leave gbytFlashDat as a blank data area, falling
 * back to the built-in payload when the file is missing or refused. ParsePayloadDescription
 * refusals and the build tool's refusal of special file nodes are checked too.
 */
#include "chdata/DataTemplates.h"

#include "chdata/BcdFre.h"
#include "chdata/DataAreaMap.h"
#include "chdata/PayloadDescription.h"
#include "chdata/VolumeTable.h"
#include "common/MemoryImages.h"
#include "support/ProgramFolderFixture.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>

#include <vector>

namespace {

using namespace datatemplate;
using namespace dataarea;

// Gives an empty array when the shipped file cannot be opened, so the comparisons fail instead of
// reading nothing.
QByteArray shipped(const QString& name) {
    QFile file(QDir(QStringLiteral(KR_SHIPPED_DIR)).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True when every byte of gbytFlashDat in [first, first + size) equals value; a size of 0 gives
// true.
bool allBytes(int first, int size, uint8_t value) {
    return std::all_of(gbytFlashDat.begin() + first, gbytFlashDat.begin() + first + size,
                       [value](uint8_t b) { return b == value; });
}

class DataTemplates : public test::ProgramFolderTest {
protected:
    // The load hook is cleared so that a lambda holding a local of one test is not called after
    // that test ends.
    void TearDown() override {
        modAdjMode::setDatFileLoadedHook({});
        test::ProgramFolderTest::TearDown();
    }
};

// Three steps are checked: the description parses to BuiltInPayload, each shipped file is rebuilt
// byte for byte from that payload and its seed, and both files decode back to it. The two seeds
// give different files with the same content.
TEST_F(DataTemplates, ShippedFilesAreMadeReproduciblyFromTheDescription) {
    QFile description(
        QDir(QStringLiteral(KR_RESOURCES_DIR)).filePath(QStringLiteral("templates/radio-defaults.txt")));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    const ParsedPayload parsed = ParsePayloadDescription(QString::fromUtf8(description.readAll()));
    ASSERT_TRUE(parsed.payload) << parsed.error.toStdString();
    EXPECT_EQ(*parsed.payload, BuiltInPayload()) << "the compiled-in payload is the description's";

    const QByteArray dhcpqec = shipped(kDefaultTemplateFile);
    const QByteArray defRadioSet = shipped(kFactoryDefaultsFile);
    EXPECT_EQ(dhcpqec, MakeTemplateFile(BuiltInPayload(), kDefaultTemplateSeed));
    EXPECT_EQ(defRadioSet, MakeTemplateFile(BuiltInPayload(), kFactoryDefaultsSeed));
    EXPECT_NE(dhcpqec, defRadioSet);
    EXPECT_EQ(modAdjMode::DecodeDatFile(dhcpqec), BuiltInPayload());
    EXPECT_EQ(modAdjMode::DecodeDatFile(defRadioSet), BuiltInPayload());
}

TEST_F(DataTemplates, TheTemplateLoadsAsABlankDataArea) {
    for (const QString& name : {kDefaultTemplateFile, kFactoryDefaultsFile}) {
        copyShipped(name);
        // Filling with 0x33 first makes any byte the load leaves unwritten show up as 0x33.
        gbytFlashDat.fill(0x33);
        const TemplateLoad load = LoadTemplate(path(name));
        ASSERT_EQ(load.source, TemplateSource::File) << load.fileResult.detail.toStdString();

        // Empty lists and texts: no channel, name, DTMF code, phone-book entry, two-tone row, message, FM
        // channel, power-on message, password or read/write code.
        EXPECT_TRUE(allBytes(kChRecordBase, kChannelCount * kChRecordSize, 0xFF));
        EXPECT_TRUE(allBytes(kChNameBase, kChannelCount * kNameSlotSize, 0xFF));
        // From 0xE000, 0x140 bytes reach 0xE13F: the auto-dial memories, both PTT IDs, the ID
        // code, the stun code and the gaps between them.
        EXPECT_TRUE(allBytes(kAutoMemBase, 0x140, 0xFF)); // auto-dial memories to the stun code
        // Runs up to 0xE3B7, taking in the phone-book numbers, the gap at 0xE2E0-0xE2EF and the
        // names.
        EXPECT_TRUE(allBytes(kPhoneNumberBase, 0xE3B8 - kPhoneNumberBase, 0xFF));
        EXPECT_TRUE(allBytes(kTwoToneBase, kTwoToneCount * kTwoToneRecordSize, 0xFF));
        EXPECT_TRUE(allBytes(kMessageLineBase, 2 * kMessageLineSize, 0xFF));
        EXPECT_TRUE(allBytes(kFmChannelBase, kFmChannelCount * 4, 0xFF));
        EXPECT_TRUE(allBytes(kPowerOnMsgBase, 2 * kNameLength, 0xFF));
        EXPECT_TRUE(allBytes(kPowerOnCodeAddr, 7, 0xFF));
        EXPECT_TRUE(allBytes(kFullResetCodeAddr, 7, 0xFF));
        EXPECT_TRUE(allBytes(kRdWrCodeAddr, kRdWrCodeBlankSize, 0xFF));

        // The default band limits, the defaults of the VOX and volume levels and of the check-box pair.
        const int32_t limits[] = {13400000, 17400000, 40000000, 52000000};
        // Each limit is read as a 4-byte BCD frequency both at its own address and in the copy,
        // which uses the same 4-byte spacing.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(modChMem::ReadBcdFre(gbytFlashDat, bandLimit(i)), limits[i]);
            EXPECT_EQ(modChMem::ReadBcdFre(gbytFlashDat, kBandLimitCopyAddr + 4 * i), limits[i]);
        }
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(gbytFlashDat[voxLevel(i)], 180 - 10 * i) << i;
        const uint8_t volumes[] = {0, 69, 148, 120, 227, 79, 185, 156, 173, 175, 253};
        for (int i = 0; i <= 10; ++i)
            EXPECT_EQ(gbytFlashDat[volumeLevel(i)], volumes[i]) << i;
        EXPECT_EQ(gbytFlashDat[kVolumeTableFlagAddr], kVolumeTableInUse);
        EXPECT_EQ(gbytFlashDat[kSupportAllCtdcsLowAddr], 15);
        EXPECT_EQ(gbytFlashDat[kSupportAllCtdcsHighAddr], 170);
        EXPECT_EQ(gbytFlashDat[kCrystalAddr], 0xC0);

        // Numbered settings at their reset values; the rest of the settings block 0.
        const std::vector<std::pair<int, uint8_t>> resets{
            {0xEC01, 4},   {0xEC03, 4},   {0xEC05, 5},   {0xEC07, 4},   {0xEC08, 1},   {0xEC0C, 2},
            {0xEC1D, 3},   {0xEC21, 7},   {0xEC2D, 40},  {0xEC2E, 242}, {0xEC2F, 242}, {0xEC31, 10},
            {0xEC37, 250}, {0xEC3E, 250}, {0xEC41, 4},   {0xEC44, 17},  {0xEC45, 15},  {0xEC46, 2},
            {0xEC49, 30},  {0xEC4E, 3},   {0xEC58, 10},  {0xEC5F, 250}, {0xEC99, 255}, {0xEC9B, 150},
            {0xEC9C, 150}, {0xEC9F, 10},  {0xECA2, 0xC0}};
        // Every byte of the settings block is checked: the listed addresses must hold their reset
        // value and any other address must hold 0.
        for (int a = kSettingsBlockFirst; a <= kSettingsBlockLast; ++a) {
            const auto it =
                std::find_if(resets.begin(), resets.end(), [a](const auto& r) { return r.first == a; });
            EXPECT_EQ(gbytFlashDat[a], it == resets.end() ? 0 : it->second) << std::hex << a;
        }
        for (int a :
             {kStunGroupCodeAddr, kStunTypeAddr, kTwoToneVolumeAddr, kModelAddr, kTxAniAddr, 0xE712, 0xE715})
            EXPECT_EQ(gbytFlashDat[a], 0) << std::hex << a;
        // The rest of page 59 after the settings block is 0xFF. Pages 60 and 61 keep the 0x33
        // fill, so the load never writes them.
        EXPECT_TRUE(allBytes(0xECA6, 0xF000 - 0xECA6, 0xFF));
        EXPECT_TRUE(allBytes(0xF000, 0x800, 0x33)) << "pages 60 and 61 are not part of the data area";
    }
}

// Both a missing file and a file of the right size that is all zero bytes fall back to the
// built-in payload, each with its own status. The count of 2 shows the hook runs once per load
// even on fallback.
TEST_F(DataTemplates, AMissingOrRefusedTemplateGivesTheBuiltInPayload) {
    int loads = 0;
    modAdjMode::setDatFileLoadedHook([&] { ++loads; });
    writeFile(QStringLiteral("zero.def"), QByteArray(modAdjMode::kDatFileSize, '\0'));
    const struct {
        QString name;
        modAdjMode::DatFileStatus why;
    } cases[] = {{QStringLiteral("absent.def"), modAdjMode::DatFileStatus::Missing},
                 {QStringLiteral("zero.def"), modAdjMode::DatFileStatus::BadTables}};
    for (const auto& c : cases) {
        gbytFlashDat.fill(0x33);
        const TemplateLoad load = LoadTemplate(path(c.name));
        EXPECT_EQ(load.source, TemplateSource::BuiltIn);
        EXPECT_EQ(load.fileResult.status, c.why);
        EXPECT_EQ(payloadFromImage(gbytFlashDat), BuiltInPayload());
        // The fallback, too, leaves page 60 untouched.
        EXPECT_EQ(gbytFlashDat[0xF000], 0x33);
    }
    EXPECT_EQ(loads, 2);
    // Falling back does not create the missing file.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("absent.def"))));
}

TEST(PayloadDescription, RefusesWhatItCannotTakeLiterally) {
    // The two ranges cover the whole payload; later lines override single bytes. A line with
    // several values fills consecutive addresses: 0xE721 gets 170, 0xE722 gets 160, and 0xE723
    // keeps 0 from the range.
    const QString full = QStringLiteral("0xC800-0xEFFF 0\n0xF800-0xFBFF 0xFF\n");
    const ParsedPayload ok =
        ParsePayloadDescription(full + QStringLiteral("0xE721 170 160 # VOX\n0xF800 1\n"));
    ASSERT_TRUE(ok.payload) << ok.error.toStdString();
    EXPECT_EQ((*ok.payload)[payloadIndex(0xE721)], 170);
    EXPECT_EQ((*ok.payload)[payloadIndex(0xE722)], 160);
    EXPECT_EQ((*ok.payload)[payloadIndex(0xE723)], 0);
    EXPECT_EQ((*ok.payload)[payloadIndex(0xF800)], 1);
    EXPECT_EQ((*ok.payload)[payloadIndex(0xF801)], 0xFF);

    const struct {
        QString text;
        const char* error;
    } bad[] = {
        {QStringLiteral("0xC800-0xEFFF 0\n"), "0xf800 is not given"},
        {full + QStringLiteral("0xF000 1\n"), "line 3: 0xf000 is outside the data area"},
        {full + QStringLiteral("0xEFFF 1 2\n"), "line 3: 0xf000 is outside the data area"},
        {full + QStringLiteral("0xE700 256\n"), "line 3: bad value \"256\""},
        {full + QStringLiteral("0xE700 -1\n"), "line 3: bad value \"-1\""},
        {full + QStringLiteral("0xE700-0xE701 1 2\n"), "line 3: a range takes exactly one value"},
        {full + QStringLiteral("0xE701-0xE700 1\n"), "line 3: the range ends before it starts"},
        {full + QStringLiteral("E700 1\n"), "line 3: bad address \"E700\""},
        {full + QStringLiteral("0xE700\n"), "line 3: an address needs at least one value"},
    };
    for (const auto& b : bad) {
        const ParsedPayload parsed = ParsePayloadDescription(b.text);
        EXPECT_FALSE(parsed.payload) << b.error;
        EXPECT_EQ(parsed.error, QString::fromLatin1(b.error));
    }
}

// The build step that makes the templates refuses a description or a template path that is not a plain file,
// and leaves it as it is.
class TemplatesToolOnNode : public test::SpecialNodeTest {};

// The tool is run twice. First it is given the node as the description: it must exit with 1, name
// the node and write no template. Then a node is made at the output path itself: it must be
// refused there too, no FIFO may be opened, and both nodes must be left in place.
TEST_P(TemplatesToolOnNode, RefusesWhatIsNotAPlainFile) {
    const QString tool = QStringLiteral(KR_TOOLS_DIR "/kr_make_data_templates");
    const QString out = path(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkdir(out));
    const QString target = QDir(out).filePath(kDefaultTemplateFile);
    const auto refusal = [&](const QString& at) {
        return at + QStringLiteral(": ") + platform::nodeName(nodeKind()) +
               QStringLiteral(", not a plain file");
    };
    const test::FifoWatch watch = this->watch({target});

    const test::ToolRun reading = test::runTool(tool, {nodePath(), out});
    EXPECT_EQ(reading.exitCode, 1);
    EXPECT_TRUE(reading.errors.contains(refusal(nodePath()))) << reading.errors.toStdString();
    EXPECT_FALSE(QFile::exists(target));

    ASSERT_TRUE(makeNode(target));
    const test::ToolRun writing =
        test::runTool(tool, {QStringLiteral(KR_RESOURCES_DIR "/templates/radio-defaults.txt"), out});
    EXPECT_EQ(writing.exitCode, 1);
    EXPECT_TRUE(writing.errors.contains(refusal(target))) << writing.errors.toStdString();
    EXPECT_FALSE(watch.opened()) << "opened a FIFO";
    EXPECT_TRUE(nodeKept());
    EXPECT_TRUE(nodeKept(target));
}

// Creates the parameterised test with the special node kinds.
KR_INSTANTIATE_SPECIAL_NODES(TemplatesToolOnNode);

} // namespace
