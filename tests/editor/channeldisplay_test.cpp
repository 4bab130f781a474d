// Filling the channel editor from the image: the refresh of the full channel fixture, the band boxes, the
// clearing of channels and the FM channels.
#include "ChannelImageFixture.h"
#include "ChannelPageFixture.h"
#include "chdata/BandLimits.h"
#include "chdata/ChInfoDefinition.h"
#include "chdata/ChRecordCodec.h"
#include "chdata/ChannelDisplay.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/modCtdcs.h"
#include "common/MemoryImages.h"
#include "common/SettingsKeys.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "editor/ListGrids.h"
#include "editor/TextFieldDisplay.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "platform/vb.h"
#include "support/ProgramFolderFixture.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

using namespace modChMem;

// True when each byte from first to first + size - 1 of gbytFlashDat is 0xFF, as in a cleared
// record; a size of 0 gives true.
bool allFF(int first, int size) {
    return std::all_of(gbytFlashDat.begin() + first, gbytFlashDat.begin() + first + size,
                       [](uint8_t b) { return b == 0xFF; });
}

class ChannelDisplay : public test::ChannelPageTest {
protected:
    void SetUp() override {
        test::ChannelPageTest::SetUp();
        // The full channel image is built after the page is set up and before any test displays
        // it.
        fixture::BuildChannelImage();
    }
    static std::array<QString, 4> bandBoxes() {
        std::array<QString, 4> texts;
        for (int i = 0; i < 4; ++i)
            texts[i] = frmChMem().txtFreBand[i]->text();
        return texts;
    }
    static bool rowIsEmpty(int row) {
        // Column 0 is left out, so a row counts as empty when all its data cells are empty.
        for (int c = 1; c < grid().cols(); ++c)
            if (!grid().textMatrix(row, c).isEmpty())
                return false;
        return true;
    }
};

TEST_F(ChannelDisplay, TheFixtureAsTheEditorShowsIt) {
    // Row 4 has no channel. The colour painted here must survive the display, which the cell list
    // checks, so the display leaves the colour of empty rows alone.
    grid().setCellForeColor(4, 1, 4, 1, vb::RGB(1, 2, 3));
    SoftDisplay();

    EXPECT_EQ(bandBoxes(), kBandDefaultTexts);
    const struct {
        int row, col;
        const char* text;
        int32_t color; // -1: not looked at
    } cells[] = {
        {1, 1, "136", kBlue},
        {1, 2, "136", kBlue},
        {1, 3, "67.0", -1},
        {1, 4, "D023N", -1},
        {1, 10, "On", -1},
        {1, 11, "AB     ", -1},
        {1, 13, "DTMF+2-Tone", -1},
        {1, 14, "16", -1},
        {1, 15, "8", -1},
        {1, 16, "5", -1},
        {1, 17, "240 Degree", -1},
        {2, 1, "145.5", kBlue},
        {2, 2, "", -1},
        {2, 3, "None", -1},
        {2, 4, "", -1},
        {2, 7, "Narrow", -1},
        {2, 8, "Middle", -1},
        {3, 1, "173.9975", kBlue},
        {4, 1, "", vb::RGB(1, 2, 3)},
        {5, 1, "400", kBrown},
        {5, 3, "D754I", -1},
        {5, 4, "", -1},
        {5, 11, "RX ONLY", -1},
        {12, 8, "Middle", -1},
        {13, 12, "Both", -1},
        {13, 15, "32", -1},
        {13, 16, "31", -1},
        {13, 18, "On", -1},
        {129, 1, "446.00625", kBrown},
        {129, 11, "B1     ", -1},
        {256, 1, "470", kBrown},
        {256, 2, "50", kBrown},
        {256, 5, "Off", -1},
    };
    // A colour is compared only where one is given.
    for (const auto& c : cells) {
        EXPECT_EQ(grid().textMatrix(c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
        if (c.color != -1) {
            EXPECT_EQ(grid().cellForeColor(c.row, c.col), c.color) << c.row << "," << c.col;
        }
    }
    // These rows have no channel in the fixture.
    for (int absent : {4, 7, 8, 10, 11, 20, 130})
        EXPECT_TRUE(rowIsEmpty(absent)) << absent;
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();

    // A later refresh empties rows whose channel went away and fills the new ones.
    std::fill_n(gbytFlashDat.begin() + dataarea::channelRecord(1), 16, uint8_t{0xFF});
    // Only the 16-byte record is copied, so row 20 is checked for the frequency and one setting of
    // channel 3.
    std::copy_n(gbytFlashDat.begin() + dataarea::channelRecord(3), 16,
                gbytFlashDat.begin() + dataarea::channelRecord(20));
    SoftDisplay();
    EXPECT_TRUE(rowIsEmpty(1));
    EXPECT_EQ(grid().textMatrix(20, 1), QStringLiteral("173.9975"));
    EXPECT_EQ(grid().textMatrix(20, 5), QStringLiteral("Off"));
}

TEST_F(ChannelDisplay, NamesThatReadAsNumbersShowAsTheyStand) {
    for (const char* name : {"146.520", "0000001", "1234567"}) {
        // NameSlotOf gives the stored bytes of the name. Both the cell text and the model's
        // display text must keep the name exactly, with no number formatting such as dropping the
        // trailing zero of "146.520".
        const auto slot = fixture::NameSlotOf(name);
        std::copy(slot.begin(), slot.end(), gbytFlashDat.begin() + dataarea::channelName(1));
        SoftDisplay();
        EXPECT_EQ(grid().textMatrix(1, 11), QString::fromLatin1(name));
        EXPECT_EQ(grid().gridModel()->displayText(1, 11), QString::fromLatin1(name));
    }
}

TEST_F(ChannelDisplay, ABlankRadioShowsAndStoresTheDefaultLimits) {
    // The settings file first holds another fourth limit, so the test shows that the display
    // overwrites it with the default.
    settings::write(settings::FreBandFre[3], QStringLiteral("470.00000"));
    gbytFlashDat.fill(0xFF);
    SoftDisplay();
    EXPECT_EQ(bandBoxes(), kBandDefaultTexts);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(settings::readText(settings::FreBandFre[i]), kBandDefaultTexts[i]);
    EXPECT_EQ(BandTextsFromImage(), kBandDefaultTexts);
    EXPECT_EQ(glngFreBandHighB, 52000000);
    // The channel window ends 250 below the band's upper limit: 52000000 - 51999750.
    EXPECT_EQ(glngChWinHighB, 51999750);
    for (int row = 1; row <= 256; ++row)
        ASSERT_TRUE(rowIsEmpty(row)) << row;
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

// A redisplay stores the band limits four times; while they stand in the settings file that costs no write
// and at most one parse of the file, and a change made to the file on disk meanwhile is never missed.
TEST_F(ChannelDisplay, ARedisplayWithUnchangedLimitsParsesTheSettingsFileAtMostOnce) {
    // The first display stores the limits. The second must then leave the file byte for byte as it
    // was.
    SoftDisplay();
    const QByteArray stored = readFile(QStringLiteral("torvash.def"));
    ASSERT_TRUE(stored.contains("FreBandFre1=174.00000"));
    const long parses = platform::ProfileFileParses();
    SoftDisplay();
    EXPECT_LE(platform::ProfileFileParses() - parses, 1);
    EXPECT_EQ(readFile(QStringLiteral("torvash.def")), stored);

    // Another program puts another limit of the same length into the file: the display writes the image's
    // limit back.
    QByteArray changed = stored;
    // The new value has the same length, so the file differs from the stored one in content only.
    changed.replace("FreBandFre1=174.00000", "FreBandFre1=150.00000");
    writeFile(QStringLiteral("torvash.def"), changed);
    SoftDisplay();
    EXPECT_EQ(readFile(QStringLiteral("torvash.def")), stored);
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

TEST_F(ChannelDisplay, BandBoxesGoThroughTheBandRule) {
    const struct {
        std::array<QString, 4> boxes;
        int16_t index;
        std::array<QString, 4> shown;
    } cases[] = {
        {{"136", "174", "400", "470"}, 0, {"136.00000", "174.00000", "400.00000", "470.00000"}},
        {{"180", "174", "400", "470"}, 1, {"180.00000", "180.00000", "400.00000", "470.00000"}},
        {{"134", "410", "400", "520"}, 1, kBandDefaultTexts},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 4; ++i)
            frmChMem().txtFreBand[i]->setText(c.boxes[i]);
        FreBandSol(c.index);
        EXPECT_EQ(bandBoxes(), c.shown);
        EXPECT_EQ(BandTextsFromImage(), c.shown);
        EXPECT_EQ(settings::readText(settings::FreBandFre[1]), c.shown[1]);
    }
    // A settings file that cannot be written is reported; the limits are in use all the same.
    gstrSetFile = path(QStringLiteral("missing/torvash.def"));
    frmChMem().txtFreBand[3]->setText(QStringLiteral("480"));
    FreBandSol(3);
    EXPECT_EQ(glngFreBandHighB, 48000000);
    EXPECT_EQ(modShowErr::recordedTags(), QStringList{"modChMem->FreBandSol"});
}

TEST_F(ChannelDisplay, ColoursThatAreNoNumbersAndValuesWithoutTextsNeverStopADisplay) {
    // Colours that are no number show as colour 0.
    gstrBandAColor = QStringLiteral("DefColor");
    gstrDefColor = QStringLiteral("DefColor");
    SoftDisplay();
    EXPECT_EQ(grid().textMatrix(1, 1), QStringLiteral("136"));
    EXPECT_EQ(grid().cellForeColor(1, 1), 0);
    EXPECT_EQ(grid().textMatrix(1, 3), QStringLiteral("67.0"));

    DelOneChannel(1);
    EXPECT_TRUE(rowIsEmpty(1));
    EXPECT_EQ(grid().cellForeColor(1, 18), 0);
    EXPECT_TRUE(allFF(dataarea::channelRecord(1), 16));

    // glngChInfo is indexed from 0, so glngChInfo[1] belongs to row 2. Column 6's value 60 must
    // show an empty cell, and column 7's value 0 must show "Wide".
    glngChInfo[1][6] = 60; // no text of that value
    glngChInfo[1][7] = 0;
    ChParaShow(2);
    EXPECT_EQ(grid().textMatrix(2, 6), QString());
    EXPECT_EQ(grid().textMatrix(2, 7), QStringLiteral("Wide"));
    EXPECT_EQ(grid().textMatrix(2, 18), QStringLiteral("Off"));
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

TEST_F(ChannelDisplay, DeletingChannels) {
    SoftDisplay();
    const FlashImage shown = gbytFlashDat;
    // The tone editor is shown first so the test can check that the delete hides it.
    frmChMem().cboGridChCtdcs->show();
    grid().setCellForeColor(129, 1, 129, 18, kBlue);

    // Row 129's record is at 0xD000 and its name at 0xDC00. Row 130's are 16 and 8 bytes on, at
    // 0xD010 and 0xDC08.
    DelOneChannel(129);
    EXPECT_TRUE(allFF(0xD000, 16));
    EXPECT_TRUE(allFF(0xDC00, 8));
    EXPECT_TRUE(rowIsEmpty(129));
    EXPECT_EQ(grid().cellForeColor(129, 1), 0);
    EXPECT_EQ(grid().cellForeColor(129, 18), 0);
    EXPECT_FALSE(frmChMem().cboGridChCtdcs->isVisible());
    // After the delete, row 129's entry is expected to hold 0, -1 and -1.
    EXPECT_EQ((std::array{glngChInfo[128][0], glngChInfo[128][1], glngChInfo[128][2]}),
              (std::array{0, -1, -1}));
    // The row holds what the cleared record holds, so no tone or name of the deleted channel comes back.
    EXPECT_EQ(gstrChCtdcs[128][0], QStringLiteral("None"));
    EXPECT_EQ(gbytChName[128][0], 0xFF);

    DelOneChannel(130);
    EXPECT_TRUE(allFF(0xD010, 16));
    EXPECT_TRUE(allFF(0xDC08, 8));

    // Clears the first 128 channels: records from 0xC800 (128 * 16 = 0x800 bytes, ending where row
    // 129's record begins at 0xD000) and names from 0xD800 (ending at 0xDC00).
    InitChTable(true, false);
    EXPECT_TRUE(allFF(0xC800, 128 * 16));
    EXPECT_TRUE(allFF(0xD800, 128 * 8));
    ChInfoToIicDat(); // the save or write that follows keeps the deleted channels blank
    EXPECT_TRUE(allFF(0xC800, 128 * 16));
    EXPECT_TRUE(allFF(0xD800, 128 * 8));
    // Everything after channels 129 and 130, up to the name area, must be unchanged.
    EXPECT_TRUE(std::equal(shown.begin() + 0xD020, shown.begin() + 0xD800, gbytFlashDat.begin() + 0xD020));
    EXPECT_EQ(grid().textMatrix(256, 1), QStringLiteral("470"));
    EXPECT_TRUE(rowIsEmpty(1));
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

TEST_F(ChannelDisplay, ClearingAllChannelsOfASmallGrid) {
    writeFile(QStringLiteral("torvash.def"), "[ChInfo]\n5000=16\n5002=18\n");
    // Set to 1 while the forms unload so the editor can close. The editor is then rebuilt so
    // InitChMem reads the settings file written above.
    gintSoftExit = 1;
    unloadAllForms();
    gintSoftExit = 0;
    frmChMem().InitChMem();
    fixture::BuildChannelImage();
    SoftDisplay();
    EXPECT_EQ(grid().textMatrix(1, 1), QStringLiteral("136"));
    // Every entry is preset to 5, so the clear's reach shows: the first 256 entries must become -1
    // while entry 256 keeps 5.
    for (auto& row : glngChInfo)
        row[1] = row[2] = 5;
    modShowErr::clearRecorded();

    InitChTable(true, true);
    // The whole 0x1800-byte area, 256 records of 16 bytes plus 256 names of 8 bytes, must be 0xFF.
    EXPECT_TRUE(allFF(0xC800, 0xE000 - 0xC800));
    EXPECT_TRUE(std::all_of(glngChInfo.begin(), glngChInfo.begin() + 256,
                            [](const auto& row) { return row[1] == -1 && row[2] == -1; }));
    EXPECT_EQ(glngChInfo[256][1], 5);
    for (int row = 1; row <= 16; ++row)
        EXPECT_TRUE(rowIsEmpty(row)) << row;
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(",").toStdString();
}

TEST_F(ChannelDisplay, FmChannels) {
    const std::array<std::array<uint8_t, 4>, 4> entries{{
        {0x00, 0x00, 0x70, 0x08},
        {0x00, 0x0A, 0x00, 0x10}, // a nibble above 9
        {0xFF, 0xFF, 0xFF, 0xFF},
        {0x00, 0x50, 0x75, 0x08},
    }};
    // Entries 2 and 3 must show a single space, one because of the nibble above 9 and one because
    // of 0xFF. Entry 25 repeats entry 1.
    for (int i = 0; i < 4; ++i)
        std::copy(entries[i].begin(), entries[i].end(), gbytFlashDat.begin() + dataarea::fmChannel(i + 1));
    std::copy(entries[0].begin(), entries[0].end(), gbytFlashDat.begin() + dataarea::fmChannel(25));
    modRadioCh::ShowRadioCh();
    const FlexGrid& radio = *frmChMem().vsfgGridRadio;
    EXPECT_EQ(radio.textMatrix(1, 1), QStringLiteral("87.0"));
    EXPECT_EQ(radio.textMatrix(2, 1), QStringLiteral(" "));
    EXPECT_EQ(radio.textMatrix(3, 1), QStringLiteral(" "));
    EXPECT_EQ(radio.textMatrix(4, 1), QStringLiteral("87.5"));
    EXPECT_EQ(radio.textMatrix(25, 1), QStringLiteral("87.0"));
}

TEST_F(ChannelDisplay, PhoneBookEntries) {
    const auto store = [](int address, std::vector<uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), gbytFlashDat.begin() + address);
    };
    // Blanks all 25 numbers of 16 bytes and all 25 names of 8 bytes, so entry 2 stays empty.
    std::fill_n(gbytFlashDat.begin() + dataarea::kPhoneNumberBase, 25 * 16, uint8_t{0xFF});
    std::fill_n(gbytFlashDat.begin() + dataarea::kPhoneNameBase, 25 * 8, uint8_t{0xFF});
    store(dataarea::phoneBookNumber(1), {'1', '2', '#', '*'});
    store(dataarea::phoneBookName(1), {39});
    // The x is expected to be dropped, while the space and A are kept.
    store(dataarea::phoneBookNumber(25), {'1', 'x', '2', ' ', 'A'});
    const auto name = fixture::NameSlotOf("AB CD");
    std::copy_n(name.begin(), 7, gbytFlashDat.begin() + dataarea::phoneBookName(25));

    const FlexGrid& book = *frmChMem().vsfgGridPhoneBook;
    for (int n : {1, 2, 25}) {
        // Each entry is shown separately, by number and by name; entries run from 1 to 25.
        PhoneBookCallIdShow(n);
        PhoneBookNameShow(n);
    }
    EXPECT_EQ(book.textMatrix(1, 1), QStringLiteral("12#*"));
    EXPECT_EQ(book.textMatrix(1, 2), QStringLiteral("d      "));
    EXPECT_EQ(book.textMatrix(2, 1), QString());
    EXPECT_EQ(book.textMatrix(2, 2), QString());
    EXPECT_EQ(book.textMatrix(25, 1), QStringLiteral("12 A"));
    EXPECT_EQ(book.textMatrix(25, 2), QStringLiteral("AB CD  "));
    EXPECT_EQ(book.textMatrix(1, 0), QStringLiteral("1")); // the entry numbers stay

    // An entry outside the book is a failure for the caller.
    EXPECT_THROW(PhoneBookNameShow(26), vb::VbError);
    EXPECT_THROW(PhoneBookCallIdShow(0), vb::VbError);
}

} // namespace
