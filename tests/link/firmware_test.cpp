// The write sequence's firmware decision against the simulated radio, with a stand-in catalogue: when
// pages 7 to 49 go, what the image keeps, and the writes that are refused before any page is sent.

#include "StandInCatalog.h"
#include "TransferFixture.h"

#include "link/AdjModeSequences.h"
#include "link/FirmwareCatalog.h"
#include "link/modCommun.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace modCommun;
using radiosim::Bytes;
using test::StandInCatalog;

// Stamps of model 102's two catalogue versions "10" and "11". Their hex text is the catalogue's
// stamp string, e.g. kV11 reads 1141072066.
constexpr std::array<uint8_t, 5> kV10 = {0x10, 0x36, 0x06, 0x68, 0x66};
constexpr std::array<uint8_t, 5> kV11 = {0x11, 0x41, 0x07, 0x20, 0x66};

// The firmware window as the write sequence sees it: its box, and the models it was told to show.
class RecordingWindow final : public firmware::FirmwareWindow {
public:
    // Counts each look at the chosen-version box and answers with ticked. A test can then both set
    // the box and check that the sequence asked at most once.
    bool writeChosenVersion() override {
        ++touches;
        return ticked;
    }
    // Records each model whose newest version the sequence told the window to choose.
    void chooseNewest(int model) override { chosen.push_back(model); }

    bool ticked = false;
    int touches = 0;
    std::vector<int> chosen;
};

class FirmwareWrite : public test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        catalog.setName(102, "J5");
        catalog.addVersion(102, "10", "1036066866", {.stamp = kV10});
        // Version "11" is model 102's newest, so an update sends its stamp. Its adjustMark 0x20
        // makes the radio keep the firmware's adjust data.
        catalog.addVersion(102, "11", "1141072066", {.stamp = kV11, .adjustMark = 0x20});
        catalog.setName(103, "no versions");
        // withLines false gives version 3 no firmware lines, so the write fails with "no firmware
        // of model 104, version 3".
        catalog.addVersion(104, "3", "0341010168",
                           {.stamp = {0x03, 0x41, 0x01, 0x01, 0x68}, .withLines = false});
        // The catalogue's stamp and the one its firmware carries disagree.
        catalog.addVersion(105, "5", "0541010169", {.stamp = {0x05, 0x41, 0x01, 0x02, 0x69}});
        // The catalogue lists model 102's firmware under model 107: the check of the lines refuses it.
        catalog.addVersion(107, "7", "0741010166", {.stamp = {0x07, 0x41, 0x01, 0x01, 0x66}});
        // adjustMark 0x21 makes the write send the image's own adjust data and tables in place of
        // the firmware's.
        catalog.addVersion(106, "2", "024101016A",
                           {.stamp = {0x02, 0x41, 0x01, 0x01, 0x6A}, .adjustMark = 0x21});
        firmware::setCatalog(&catalog);
        firmware::setWindow(&window);
        // In channel-data mode a data-only write sends pages 50 to 57 and 59. Without it, pages 58
        // and 62 also go.
        gblnChDatMode = true;
        gblnAutoUpdate = true;
    }

    // Puts the five stamp bytes at kStampAddr and the model code nine bytes after them in the
    // simulated radio's external RAM, where the write sequence reads them.
    void setRadio(const std::array<uint8_t, 5>& stamp, int model) {
        sim.writeExtRam(radiosim::kStampAddr, Bytes(stamp.begin(), stamp.end()));
        sim.writeExtRam(radiosim::kStampAddr + 9, {static_cast<uint8_t>(model)});
    }
    // The image as the sequence leaves it when it sends nothing: the band limits copied, nothing else.
    FlashImage imageWithBandLimitsCopied() const {
        // The sequence copies 16 bytes from 0xE700 to 0xE960 even when no page is sent. Comparing
        // against this copy therefore catches any other change to the image.
        FlashImage image = gbytFlashDat;
        std::copy_n(image.begin() + 0xE700, 16, image.begin() + 0xE960);
        return image;
    }
    // True when any data-page or program-page command reached the simulator. A refusal must be
    // decided before any such frame.
    bool anyPageFrame() const {
        const auto commands = commandsReceived();
        return std::any_of(commands.begin(), commands.end(), [](int c) {
            return c == radiosim::WriteDataPage || c == radiosim::WriteProgPage;
        });
    }

    StandInCatalog catalog;
    RecordingWindow window;
};

// The three ways a write ends: data pages only, firmware plus data pages, or refused before any
// page.
enum class Outcome { DataPages, Firmware, Refused };

TEST_F(FirmwareWrite, TheDecisionFollowsTheStampsTheCatalogueAndTheChosenVersionBox) {
    struct Case {
        const char* name;
        int model;
        std::array<uint8_t, 5> radioStamp;
        bool autoUpdate;
        bool writeChosenVersion;
        uint8_t modelFlag;
        Outcome outcome;
        const char* refusal;
    };
    const Case cases[] = {
        {"automatic update off", 102, kV10, false, true, 0x00, Outcome::DataPages, nullptr},
        {"equal stamps", 102, kV11, true, false, 0x00, Outcome::DataPages, nullptr},
        {"an older radio", 102, kV10, true, false, 0x00, Outcome::Firmware, nullptr},
        {"stamps differing only in the last four digits",
         102,
         {0x11, 0x41, 0x07, 0x00, 0x00},
         true,
         false,
         0x00,
         Outcome::DataPages,
         nullptr},
        {"a newer radio",
         102,
         {0x12, 0x41, 0x07, 0x20, 0x66},
         true,
         false,
         0x00,
         Outcome::DataPages,
         nullptr},
        {"version byte 0x64: no valid stamp",
         102,
         {0x64, 0x41, 0x07, 0x20, 0x66},
         true,
         false,
         0x00,
         Outcome::Firmware,
         nullptr},
        {"month 0: no valid stamp",
         102,
         {0x11, 0x40, 0x07, 0x20, 0x66},
         true,
         false,
         0x00,
         Outcome::Firmware,
         nullptr},
        {"day 32: no valid stamp",
         102,
         {0x11, 0x41, 0x20, 0x20, 0x66},
         true,
         false,
         0x00,
         Outcome::Firmware,
         nullptr},
        {"accepted by its model flag: stamp not counted", 102, kV11, true, false, 0xFF, Outcome::Firmware,
         nullptr},
        {"a model without versions", 103, kV10, true, false, 0x00, Outcome::DataPages, nullptr},
        {"the chosen-version box with equal stamps", 102, kV11, true, true, 0x00, Outcome::Firmware, nullptr},
        {"the chosen-version box, a model without versions", 103, kV10, true, true, 0x00, Outcome::Refused,
         "Write Fail: no firmware of model 103, version -, in this program"},
        {"no lines for the version",
         104,
         {0x02, 0x41, 0x01, 0x01, 0x68},
         true,
         false,
         0x00,
         Outcome::Refused,
         "Write Fail: no firmware of model 104, version 3, in this program"},
        {"firmware without the catalogue's stamp",
         105,
         {0x04, 0x41, 0x01, 0x01, 0x69},
         true,
         false,
         0x00,
         Outcome::Refused,
         "Write Fail: the firmware loaded for model 105 carries the stamp 0541010269, not 0541010169"},
        {"firmware made for another model",
         107,
         {0x06, 0x41, 0x01, 0x01, 0x6B},
         true,
         false,
         0x00,
         Outcome::Refused,
         "Write Fail: the firmware of model 107, version 7, cannot be sent: the stamp 0741010166 is of model "
         "code 102, not 107"},
        {"a model code below the catalogue", 99, kV10, true, false, 0x00, Outcome::Refused,
         "Write Fail: radio model code 99 is not one of the firmware catalogue's (100 to 125)"},
        {"a model code above the catalogue", 126, kV10, true, false, 0x00, Outcome::Refused,
         "Write Fail: radio model code 126 is not one of the firmware catalogue's (100 to 125)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearLog();
        // Each case starts from an erased radio flash, a fresh stamp, model code and flag, a reset
        // window and status list, and a newly filled image. This keeps every row independent of
        // the rows before it.
        sim.writeFlash(0, Bytes(kFlashSize, 0xFF));
        setRadio(c.radioStamp, c.model);
        sim.setModelFlag(c.modelFlag);
        gblnAutoUpdate = c.autoUpdate;
        window = {};
        window.ticked = c.writeChosenVersion;
        shown = {};
        fillDistinct();
        const FlashImage unchanged = imageWithBandLimitsCopied();

        EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
        // The catalogue and the model flag are consulted only with automatic update on.
        const bool consulted = c.autoUpdate && c.model >= 100 && c.model <= 125;
        EXPECT_EQ(sim.received(radiosim::ReadMem), consulted ? 3 : 2);
        // Only then is the firmware window touched, once.
        EXPECT_EQ(window.touches, consulted ? 1 : 0);
        const QStringList frames = framesReceived();
        switch (c.outcome) {
        case Outcome::DataPages:
            EXPECT_FALSE(gblnComErr) << sim.describeLog();
            // A data-only write sends pages 50 to 57 and 59, then ends with a hello and the finish
            // frame, and the image keeps everything but the band-limit copy.
            EXPECT_EQ(sim.pagesWritten(), test::pages(50, 57, {59}));
            EXPECT_EQ(frames.mid(frames.size() - 2), (QStringList{"hello", "finish after other pages"}));
            EXPECT_TRUE(gbytFlashDat == unchanged);
            EXPECT_TRUE(window.chosen.empty());
            break;
        case Outcome::Firmware: {
            EXPECT_FALSE(gblnComErr) << sim.describeLog();
            // A firmware write sends pages 7 to 57 and 59. The radio's flash then matches the
            // image page by page, and the window has been told to choose model 102's newest
            // version.
            EXPECT_EQ(sim.pagesWritten(), test::pages(7, 57, {59}));
            // The program pages end the write without a hello before the finish.
            EXPECT_EQ(frames.last(), "finish after program pages, firmware stamp now 1141072066");
            EXPECT_TRUE(frames[frames.size() - 2].startsWith("write page 59,"));
            EXPECT_EQ(window.chosen, std::vector<int>{102});
            for (int p : test::pages(7, 57, {59}))
                EXPECT_EQ(sim.flash(p * kFlashPageSize, kFlashPageSize), imagePage(p)) << "page " << p;
            // The program area now holds the firmware; channel data and settings are the user's.
            EXPECT_EQ(firmware::ImageStamp(), "1141072066");
            EXPECT_EQ(gbytFlashDat[0x1C00], *StandInCatalog::firmwareByte({.stamp = kV11}, 0x1C00));
            EXPECT_EQ(gbytFlashDat[0x1D00], 0xA5);
            EXPECT_TRUE(std::equal(gbytFlashDat.begin() + 0xC800, gbytFlashDat.begin() + 0xE800,
                                   unchanged.begin() + 0xC800));
            EXPECT_TRUE(std::equal(gbytFlashDat.begin() + 0xEC00, gbytFlashDat.begin() + 0xF000,
                                   unchanged.begin() + 0xEC00));
            break;
        }
        case Outcome::Refused:
            // A refusal sets the error, sends no page, shows the refusal as the last status,
            // leaves the image as it was and closes the port.
            EXPECT_TRUE(gblnComErr);
            EXPECT_FALSE(anyPageFrame()) << sim.describeLog();
            EXPECT_EQ(shown.statuses.last(), c.refusal);
            EXPECT_TRUE(gbytFlashDat == unchanged);
            EXPECT_FALSE(comCommun().portOpen());
            break;
        }
        // Checked for every row, whichever outcome it has.
        expectCleanProtocol();
    }
}

// After the firmware write the radio's external RAM holds kV11's stamp. The second write then sees
// equal stamps and sends only the data pages.
TEST_F(FirmwareWrite, AfterAFirmwareWriteTheRadioReportsTheNewStampAndTheNextWriteSendsNone) {
    setRadio(kV10, 102);
    fillDistinct();
    EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
    ASSERT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(sim.extRam(radiosim::kStampAddr, 5), Bytes(kV11.begin(), kV11.end()));

    sim.clearLog();
    EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
    EXPECT_FALSE(gblnComErr);
    EXPECT_EQ(sim.pagesWritten(), test::pages(50, 57, {59}));
    expectCleanProtocol();
}

TEST_F(FirmwareWrite, TheAdjustDataStayTheFirmwaresUnlessTheImageMarksThemAsItsOwn) {
    struct Case {
        const char* name;
        int model;
        std::array<uint8_t, 5> radioStamp;
        bool firmwareAdjustData; // what ends up in 0xE800 to 0xEBFF and 0xF800 to 0xFBFF
    };
    const Case cases[] = {
        {"firmware with 0x20 at 0xE907", 102, kV10, true},
        {"firmware with 0x21 at 0xE907", 106, {0x01, 0x41, 0x01, 0x01, 0x6A}, false},
    };
    // Pages 7 to 59 plus 62 are sent, which covers both the adjust data at 0xE800 and the tables
    // at 0xF800.
    gblnChDatMode = false; // the production window's write also sends pages 58 and 62
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearLog();
        setRadio(c.radioStamp, c.model);
        fillDistinct();
        const FlashImage before = imageWithBandLimitsCopied();
        EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
        ASSERT_FALSE(gblnComErr) << sim.describeLog();
        EXPECT_EQ(sim.pagesWritten(), test::pages(7, 59, {62}));
        const Bytes radioAdjust = sim.flash(0xE900, 16);
        const Bytes radioTables = sim.flash(0xF800, 16);
        // With mark 0x20 at 0xE907, the radio receives the firmware's bytes at 0xE900 and 0xF800,
        // and the image takes the mark. Bytes past the firmware's 16-byte record keep the image's
        // values. With mark 0x21, the radio receives the image's own bytes.
        if (c.firmwareAdjustData) {
            const StandInCatalog::Firmware v11 = {.stamp = kV11, .adjustMark = 0x20};
            for (int a = 0; a < 16; ++a) {
                EXPECT_EQ(radioAdjust[a], *StandInCatalog::firmwareByte(v11, 0xE900 + a));
                EXPECT_EQ(radioTables[a], *StandInCatalog::firmwareByte(v11, 0xF800 + a));
            }
            EXPECT_EQ(gbytFlashDat[0xE907], 0x20);
            EXPECT_EQ(gbytFlashDat[0xE910], before[0xE910]); // beyond the firmware's record
        } else {
            EXPECT_EQ(radioAdjust, Bytes(before.begin() + 0xE900, before.begin() + 0xE910));
            EXPECT_EQ(radioTables, Bytes(before.begin() + 0xF800, before.begin() + 0xF810));
        }
        for (int p : test::pages(7, 59, {62}))
            EXPECT_EQ(sim.flash(p * kFlashPageSize, kFlashPageSize), imagePage(p)) << "page " << p;
        expectCleanProtocol();
    }
}

// RadioStampText writes the five bytes as ten hex digits, or ten zeros when the month or day byte
// is out of range. StampValue reads at most the first six hex digits and stops at the first other
// character. "1036066866" gives 0x103606, "10G606" gives 0x10 and "" gives 0. This is why stamps
// that differ only in their last four digits count as equal.
TEST(StampRules, TheRadiosStampAndItsValue) {
    using frmAdjModeLink::RadioStampText;
    using frmAdjModeLink::StampValue;
    EXPECT_EQ(RadioStampText({0x10, 0x36, 0x06, 0x68, 0x66}), "1036066866");
    EXPECT_EQ(RadioStampText({0x63, 0x2C, 0x1F, 0x00, 0x00}), "632C1F0000"); // the highest that count
    EXPECT_EQ(RadioStampText({0x10, 0x24, 0x06, 0x68, 0x66}), "0000000000"); // month byte below 0x25
    EXPECT_EQ(RadioStampText({0x10, 0x3D, 0x06, 0x68, 0x66}), "0000000000"); // month 13
    EXPECT_EQ(RadioStampText({0x10, 0x36, 0x00, 0x68, 0x66}), "0000000000"); // day 0
    EXPECT_EQ(StampValue("1036066866"), 0x103606u);
    EXPECT_EQ(StampValue("1036"), 0x1036u);
    EXPECT_EQ(StampValue("10G606"), 0x10u);
    EXPECT_EQ(StampValue(""), 0u);
}

} // namespace
