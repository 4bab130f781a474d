// The FM-channel, two-tone and phone-book grids: what an edit stores, and what the two-tone grid shows.
#include "editor/ListGridRules.h"

#include "RuleImageFixture.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/ListGridLayouts.h"
#include "chdata/NameFields.h"

#include <QStringList>

namespace {

using test::Bytes;
using namespace listgrids;

// Fixture for the FM grid: the base test supplies the image and the byte helpers, and `cells`
// holds one text per grid row, handed to the edit handler as a whole.
class FmGrid : public test::RuleImageTest {
protected:
    void SetUp() override {
        RuleImageTest::SetUp();
        // A single space is what an empty FM row holds, so rows a test does not set read as blank;
        // the first test also shows that an empty QString is stored the same way.
        cells.fill(QStringLiteral(" "));
    }
    FmCells cells;
};

// Cells count from 0 and channels from 1: cells[0] is channel 1 at 0xE650, and cells[24] is
// channel 25 at 0xE650 + 24 × 4 = 0xE6B0, each channel being four bytes wide.
TEST_F(FmGrid, AnEditStoresEveryChannel) {
    cells[24] = QStringLiteral("108.0");
    cells[0] = QStringLiteral("87.1");
    cells[1] = QString();
    vsfgGridRadio_AfterEdit(image, cells);
    EXPECT_EQ(at(0xE6B0, 4), (Bytes{0x00, 0x00, 0x80, 0x10}));
    EXPECT_EQ(at(0xE650, 4), (Bytes{0x00, 0x00, 0x71, 0x08})); // 87.10 MHz, not 87.09999
    // Channels 2 to 24 hold either " " or an empty string, and each one must come out as four 0xFF
    // bytes.
    for (int r = 2; r <= 24; ++r)
        EXPECT_EQ(at(dataarea::fmChannel(r), 4), Bytes(4, 0xFF)) << r;
    // Twenty-five four-byte channels span exactly the 100 bytes from 0xE650, so -1 here means the
    // edit wrote nothing outside the channel block.
    EXPECT_EQ(changedOutside({{0xE650, 100}}), -1);
}

// Round trip of the whole pick list: its 212 items go into the grid one batch of kFmRows at a
// time, and each stored row must read back as the same text.
TEST_F(FmGrid, EveryListItemIsStoredAndShownAsItself) {
    const QStringList items = modRadioCh::FmList().split(QLatin1Char('|'));
    ASSERT_EQ(items.size(), 212);
    for (qsizetype i = 0; i < items.size(); i += kFmRows) {
        for (int r = 0; r < kFmRows; ++r)
            cells[r] = items.value(i + r, QStringLiteral(" "));
        vsfgGridRadio_AfterEdit(image, cells);
        for (int r = 0; r < kFmRows; ++r)
            ASSERT_EQ(modRadioCh::FmChannelText(image, r + 1), cells[r]);
    }
}

// A stored channel may carry a ten-kilohertz digit that the grid text cannot show; once the row is
// edited, the stored value becomes whatever the shown text means.
TEST_F(FmGrid, ARadiosTenKilohertzDigitsGoAtTheNextEdit) {
    put(0xE650, {0x00, 0x50, 0x85, 0x09}); // 98.55 MHz
    cells[0] = modRadioCh::FmChannelText(image, 1);
    // The display drops the last digit instead of rounding it: 98.55 is shown as "98.5", not
    // "98.6".
    EXPECT_EQ(cells[0], QStringLiteral("98.5"));
    vsfgGridRadio_AfterEdit(image, cells);
    // Writing the shown text back stores 98.50, so the 5 in the last place is lost.
    EXPECT_EQ(at(0xE650, 4), (Bytes{0x00, 0x00, 0x85, 0x09}));
}

// Converts cell text to a frequency in 10 Hz units, so "87.0" MHz is 8,700,000; no value means the
// row is stored empty.
TEST_F(FmGrid, CellTexts) {
    const struct {
        const char* text;
        std::optional<int32_t> units;
    } cases[] = {{" ", std::nullopt},  {"", std::nullopt},     {"87.0", 8700000},
                 {"88.3", 8830000},    {"107.7", 10770000},    {"abc", std::nullopt},
                 {"-1", std::nullopt}, {"1000", std::nullopt}, {"99.999999", 9999999 + 1}};
    // "99.999999" is 9,999,999.9 units and comes out as 10,000,000, so the conversion rounds to
    // the nearest unit rather than cutting off the fraction; "abc", "-1" and "1000" give no value,
    // the same as a blank cell.
    for (const auto& c : cases)
        EXPECT_EQ(FmCellFrequency(QString::fromLatin1(c.text)), c.units) << c.text;
}

// While gblnOptFilling is set, the grid is being filled from the image, so the edit handler
// returns without storing; an empty list passed to changedOutside means no byte anywhere may
// differ.
TEST_F(FmGrid, NothingIsStoredWhileTheDisplayFillsTheGrid) {
    gblnOptFilling = true;
    vsfgGridRadio_AfterEdit(image, cells);
    EXPECT_EQ(changedOutside({}), -1);
}

// Fixture for the two-tone grid. A row holds six texts: position 0 stays empty, 1 and 2 are tone
// A's frequency and time, 3 and 4 are tone B's, and 5 is the interval. Each stored entry is eight
// bytes from 0xE400: the two frequency words low byte first, a time byte after each, the interval
// byte, and a last byte that is 0x5A for an entry in use and 0xFF otherwise.
class TwoToneGrid : public test::RuleImageTest {
protected:
    // Edits row 1 to the cells (1 to 5) and returns its eight bytes; the other rows stay empty.
    Bytes edit(const TwoToneRow& row) {
        // Assigning {} empties every row, so each call stores one entry from `row` and writes
        // every other row as empty.
        cells = {};
        cells[0] = row;
        vsfgGridTwoTone_AfterEdit(image, cells);
        return at(0xE400, 8);
    }
    TwoToneCells cells{};
};

TEST_F(TwoToneGrid, FrequenciesAreCheckedAndCorrected) {
    const struct {
        const char* typed;
        const char* shown;
        Bytes word;
    } cases[] = {
        {"100", "350", {0xAC, 0x0D}},
        {"5000", "3000", {0x30, 0x75}},
        {"abc", "1500.0", {0x98, 0x3A}},
        {"1500.25", "1500.25", {0x9A, 0x3A}},
        {"1500.75", "1500.75", {0xA0, 0x3A}},
        {"350", "350", {0xAC, 0x0D}},
        {"3000", "3000", {0x30, 0x75}},
        {"-5", "350", {0xAC, 0x0D}},
        {"99999999999", "1500.0", {0x98, 0x3A}}, // too large for the conversion
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Only tone B's frequency cell is typed, so the word checked is bytes 3 and 4 of the
        // entry.
        const Bytes bytes = edit({"", "", "", QString::fromLatin1(c.typed), "", ""});
        // A clamped value keeps the typed form ("350", not "350.0"), while the fallback for
        // unreadable text is written as "1500.0".
        EXPECT_EQ(cells[0][3], QString::fromLatin1(c.shown));
        EXPECT_EQ(Bytes(bytes.begin() + 3, bytes.begin() + 5), c.word);
    }
}

// Times are in tenths of a second, so 2.5 s is 25. An empty time beside a frequency is shown and
// stored as 0.3 s. The interval gets 0.3 s when both tones are present, but stays empty, stored as
// 0xFF, for a single tone.
TEST_F(TwoToneGrid, EntriesAndTheirTimes) {
    // Read from the fixture's starting image, which each case below restores with SetUp(), so the
    // last case can expect this byte to be left alone.
    const uint8_t oldInterval = image[0xE406];
    const struct {
        TwoToneRow typed;
        TwoToneRow shown;
        Bytes stored;
    } cases[] = {
        {{"", "1000", "", "", "", ""},
         {"", "1000", "0.3", "", "", ""},
         {0x10, 0x27, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A}},
        {{"", "1000", "2.5", "2000", "10.0", "1.0"},
         {"", "1000", "2.5", "2000", "10.0", "1.0"},
         {0x10, 0x27, 25, 0x20, 0x4E, 100, 10, 0x5A}},
        {{"", "", "", "2000", "", ""},
         {"", "", "", "2000", "0.3", ""},
         {0xFF, 0xFF, 0xFF, 0x20, 0x4E, 3, 0xFF, 0x5A}},
        // The time lists are pick-only; a time that is no list item all the same counts as an empty pick.
        {{"", "1000", "x", "2000", "-1", ""},
         {"", "1000", "0.3", "2000", "0.3", "0.3"},
         {0x10, 0x27, 3, 0x20, 0x4E, 3, 3, 0x5A}},
        // Clearing both frequencies empties the times and keeps the old interval byte.
        {{"", "", "2.5", "", "1.0", "1.0"},
         {"", "", "", "", "", ""},
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, oldInterval, 0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.typed[1] + "/" + c.typed[3]).toStdString());
        // SetUp() restores a fresh image for each case, so one case's entry cannot leak into the
        // next; the first case simply runs it twice.
        SetUp();
        EXPECT_EQ(edit(c.typed), c.stored);
        EXPECT_EQ(cells[0], c.shown);
        // The 256 bytes from 0xE400 hold the entries; an edit may write any of them but nothing
        // beyond.
        EXPECT_EQ(changedOutside({{0xE400, 256}}), -1);
    }
}

// A row left empty in the grid rewrites its entry to all 0xFF, even when the image still held a
// complete entry there.
TEST_F(TwoToneGrid, AnEditRewritesEveryEntryTheGridShowsEmpty) {
    put(0xE408, {0x10, 0x27, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A});
    edit({"", "1000", "", "", "", ""});
    EXPECT_EQ(at(0xE408, 8), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// The first entry has a tone A time of 20.0 s and an interval of 3.0 s, which the time lists
// cannot show, so the display rewrites them to 1.0 s and 0.5 s. An entry whose frequencies lie
// outside 350..3000 Hz, or whose last byte is not 0x5A, shows as an empty row.
TEST_F(TwoToneGrid, TheDisplayShowsStoredEntriesAndCorrectsTimesItCannotShow) {
    put(0xE400, {0x10, 0x27, 200, 0x20, 0x4E, 7, 30, 0x5A});  // time 20.0 s, interval 3.0 s
    put(0xE408, {0x10, 0x27, 5, 0xFF, 0xFF, 0xFF, 30, 0x5A}); // tone A only
    put(0xE410, {0x44, 0x0B, 5, 0x55, 0x79, 5, 5, 0x5A});     // 2884 and 31061: not shown
    put(0xE418, {0x10, 0x27, 5, 0x20, 0x4E, 5, 5, 0xFF});     // not in use
    snapshot();
    // Every cell starts as "x", so the checks prove the display overwrote each one, including
    // those it empties.
    cells.fill({"", "x", "x", "x", "x", "x"});
    ShowTwoTone(image, cells);
    EXPECT_EQ(cells[0], (TwoToneRow{"", "1000.0", "1.0", "2000.0", "0.7", "0.5"}));
    EXPECT_EQ(at(0xE400, 8), (Bytes{0x10, 0x27, 10, 0x20, 0x4E, 7, 5, 0x5A}));
    EXPECT_EQ(cells[1], (TwoToneRow{"", "1000.0", "0.5", "", "", ""}));
    EXPECT_EQ(cells[2], (TwoToneRow{"", "", "", "", "", ""}));
    EXPECT_EQ(cells[3], (TwoToneRow{"", "", "", "", "", ""}));
    // While showing, only the two corrected bytes of the first entry may change; the tone-A-only
    // entry keeps its interval byte of 30 even though its row shows no interval.
    EXPECT_EQ(changedOutside({{0xE402, 1}, {0xE406, 1}}), -1);
    // Shown cells store what they show.
    snapshot();
    // After the edit, the first entry comes back exactly as shown, and the tone-A-only entry loses
    // its interval byte, which becomes 0xFF, because its row has no interval text.
    vsfgGridTwoTone_AfterEdit(image, cells);
    EXPECT_EQ(at(0xE400, 16),
              (Bytes{0x10, 0x27, 10, 0x20, 0x4E, 7, 5, 0x5A, 0x10, 0x27, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A}));
}

// While filling, the handler neither stores nor corrects the cell, so "abc" stays as typed.
TEST_F(TwoToneGrid, NothingIsStoredWhileTheDisplayFillsTheGrid) {
    gblnOptFilling = true;
    cells[0] = {"", "abc", "", "", "", ""};
    vsfgGridTwoTone_AfterEdit(image, cells);
    EXPECT_EQ(changedOutside({}), -1);
    EXPECT_EQ(cells[0][1], QStringLiteral("abc"));
}

// Phone-book rows run from 1 to 25; column 1 holds numbers and column 2 holds names, and the
// handler returns the text the cell should show.
class PhoneBookGrid : public test::RuleImageTest {};

// Numbers use 16 bytes per row from 0xE150, so row 25 starts at 0xE150 + 24 × 16 = 0xE2D0. Names
// use eight-byte slots from 0xE2F0, so row 25 is at 0xE2F0 + 24 × 8 = 0xE3B0, and only seven bytes
// of each slot are written. A number is trimmed at both ends, 'f' shows as '#', text past 16
// characters is cut, and unused bytes are 0xFF. A name is cut or padded to seven characters.
TEST_F(PhoneBookGrid, NumbersAndNames) {
    const struct {
        int row;
        int col;
        QString typed;
        QString shown;
        int address;
        Bytes stored;
    } cases[] = {
        {1, 1, "12 34f", "12 34#", 0xE150, join({{0x31, 0x32, 0x20, 0x33, 0x34, 0x23}, repeat(0xFF, 10)})},
        {2, 1, "  12  ", "12", 0xE160, join({{0x31, 0x32}, repeat(0xFF, 14)})},
        {25,
         1,
         "0123456789ABCD*#99",
         "0123456789ABCD*#",
         0xE2D0,
         {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x41, 0x42, 0x43, 0x44, 0x2A, 0x23}},
        {3, 1, "", "", 0xE170, repeat(0xFF, 16)},
        {1, 2, "Tom", "Tom    ", 0xE2F0, {0x1D, 0x32, 0x30, 0x3E, 0x3E, 0x3E, 0x3E}},
        {25, 2, "", "       ", 0xE3B0, repeat(0x3E, 7)},
        {2, 2, "AB\u20ACCDEFGH", "ABCDEF ", 0xE2F8, {0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Taking a snapshot before each case makes changedOutside compare against the image just
        // before this edit, not against the fixture's start.
        snapshot();
        // In the last name case, the seven-character cut counts the character missing from the
        // name table, which is then dropped; six letters remain, and the seventh byte is stored as
        // 0xFF while the cell shows a space.
        EXPECT_EQ(vsfgGridPhoneBook_AfterEdit(image, c.row, c.col, c.typed), c.shown);
        const int size = static_cast<int>(c.stored.size());
        EXPECT_EQ(at(c.address, size), c.stored);
        // A number never touches the names, a name never its slot's eighth byte or the numbers.
        EXPECT_EQ(changedOutside({{c.address, size}}), -1);
    }
}

// Column 0 is neither number nor name, so its text comes back as typed and nothing is stored;
// while filling, even the number column returns "12x" uncorrected.
TEST_F(PhoneBookGrid, OtherColumnsAndTheDisplayStoreNothing) {
    EXPECT_EQ(vsfgGridPhoneBook_AfterEdit(image, 1, 0, QStringLiteral("1")), QStringLiteral("1"));
    gblnOptFilling = true;
    EXPECT_EQ(vsfgGridPhoneBook_AfterEdit(image, 1, 1, QStringLiteral("12x")), QStringLiteral("12x"));
    EXPECT_EQ(changedOutside({}), -1);
}

// Every character the name table can encode is fed through names seven at a time, with the last
// chunk padded with spaces, and each name must come back exactly as typed; row 5 is reused because
// only the round trip matters.
TEST_F(PhoneBookGrid, EveryCharacterOfTheNameTableSurvivesAName) {
    QString characters;
    for (int code = 0; code < modChMem::kValidCharCount; ++code)
        characters += modChMem::ValidChar(code);
    for (qsizetype i = 0; i < characters.size(); i += 7) {
        const QString name = characters.mid(i, 7).leftJustified(7, QLatin1Char(' '));
        ASSERT_EQ(vsfgGridPhoneBook_AfterEdit(image, 5, kPhoneBookNameCol, name), name);
    }
}

} // namespace
