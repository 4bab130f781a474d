// Automatic firmware update end to end: the write sequence against the simulated radio, with the tests'
// catalogue (the stand-in firmware as the build compiled it in) and the firmware window the write touches.

#include "FirmwareWindowFixture.h"
#include "TransferFixture.h"

#include "factory/FrmFlashSoft.h"
#include "factory/modFlashSoft.h"
#include "link/AdjModeSequences.h"
#include "link/FirmwareCatalog.h"
#include "link/HexLoader.h"
#include "link/modCommun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using radiosim::Bytes;

constexpr std::array<uint8_t, 5> kV10 = {0x10, 0x36, 0x06, 0x68, 0x66};
constexpr std::array<uint8_t, 5> kV11 = {0x11, 0x41, 0x07, 0x20, 0x66};

class AutoUpdate : public test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        test::CarryFirmware(test::CompiledStandIn());
        gblnChDatMode = true;
        gblnAutoUpdate = true;
        fillDistinct();
    }
    void TearDown() override {
        TransferTest::TearDown();
        test::ResetFirmware();
    }
    // The five stamp bytes go at kStampAddr and the model code goes in the single byte at
    // kStampAddr + 9.
    void setRadio(const std::array<uint8_t, 5>& stamp, int model) {
        sim.writeExtRam(radiosim::kStampAddr, Bytes(stamp.begin(), stamp.end()));
        sim.writeExtRam(radiosim::kStampAddr + 9, {static_cast<uint8_t>(model)});
    }
    // True when any logged command wrote a data page or a program page.
    bool anyPageSent() const {
        for (int c : commandsReceived())
            if (c == radiosim::WriteDataPage || c == radiosim::WriteProgPage)
                return true;
        return false;
    }
    // What the radio's flash must hold in a page after the firmware went out with the user's data.
    static Bytes firmwarePage(const QStringList& lines, int page) {
        // Loads the firmware lines into a zero image and returns the bytes of one page, which the
        // radio's flash page must equal.
        FlashImage image{};
        EXPECT_TRUE(modGridFlash::LoadHexLines(lines, 0xC7FF, image).ok());
        return Bytes(image.begin() + page * kFlashPageSize, image.begin() + (page + 1) * kFlashPageSize);
    }
};

TEST_F(AutoUpdate, AnOlderRadioGetsTheNewestFirmwareOnceAndThenOnlyItsData) {
    // Model 102 on stamp kV10 is older than the newest catalogued version, so the first write
    // sends both firmware and data pages and leaves the radio on kV11.
    setRadio(kV10, 102);
    const FlashImage user = gbytFlashDat;
    EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
    ASSERT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(sim.pagesWritten(), test::pages(7, 57, {59}));
    const QStringList frames = framesReceived();
    EXPECT_EQ(frames.last(), "finish after program pages, firmware stamp now 1141072066");
    EXPECT_EQ(sim.extRam(radiosim::kStampAddr, 5), Bytes(kV11.begin(), kV11.end()));

    const QStringList v11 = test::CompiledStandIn()[1].lines;
    // Pages 7 to 49 must equal the loaded firmware, and pages 50 to 57 and 59 must hold the user's
    // image unchanged.
    for (int p = 7; p <= 49; ++p)
        ASSERT_EQ(sim.flash(p * kFlashPageSize, kFlashPageSize), firmwarePage(v11, p)) << "page " << p;
    for (int p : test::pages(50, 57, {59}))
        EXPECT_EQ(sim.flash(p * kFlashPageSize, kFlashPageSize),
                  Bytes(user.begin() + p * kFlashPageSize, user.begin() + (p + 1) * kFlashPageSize))
            << "page " << p;

    // The write loaded the firmware window and left it showing what was sent.
    ASSERT_TRUE(isLoaded<FrmFlashSoft>());
    EXPECT_EQ(frmFlashSoft().cboModelSelect->currentIndex(), 102);
    EXPECT_EQ(frmFlashSoft().cboSoftVer->currentText(), "11");
    EXPECT_EQ(frmFlashSoft().txtSoftSpecial->text(), "1141072066");
    EXPECT_TRUE(frmFlashSoft().isEnabled());

    // With the stamp now kV11, the second write sends only the data pages and ends with the
    // other-pages frame.
    sim.clearLog();
    EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
    EXPECT_FALSE(gblnComErr);
    EXPECT_EQ(sim.pagesWritten(), test::pages(50, 57, {59}));
    EXPECT_EQ(framesReceived().last(), "finish after other pages");
    expectCleanProtocol();
}

TEST_F(AutoUpdate, TheTickedBoxSendsTheChosenVersionWhateverTheStamps) {
    setRadio(kV11, 102);
    FrmFlashSoft& w = frmFlashSoft();
    // The radio is already on kV11, yet with the box ticked, version row 0 is sent and the radio
    // ends on that version's stamp.
    w.SetModelIndex(102);
    w.SetVersionIndex(0);
    w.SetWrSelectSoftVer(true);
    EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
    ASSERT_FALSE(gblnComErr) << sim.describeLog();
    EXPECT_EQ(sim.pagesWritten(), test::pages(7, 57, {59}));
    EXPECT_EQ(framesReceived().last(), "finish after program pages, firmware stamp now 1036066866");
    expectCleanProtocol();
}

// Every version the tests' catalogue lists (the stand-in firmware as converted and compiled in by the
// build) goes out whole to an older radio and leaves it reporting the catalogue's stamp, so that the radio
// counts as updated.
TEST_F(AutoUpdate, EveryCataloguedVersionUpdatesAnOlderRadioEndToEnd) {
    int sent = 0;
    for (int model = firmware::kModelFirst; model <= firmware::kModelLast; ++model) {
        for (int row = firmware::kVersionRowFirst; row <= firmware::NewestVersionRow(model); ++row) {
            const QString version = gvarSoftModel(model, row);
            const QString stamp = gstrSoftSign(model, row);
            SCOPED_TRACE(QStringLiteral("model %1, version %2").arg(model).arg(version).toStdString());
            sim.clearLog();
            // Each radio starts with a stamp whose fifth byte is the model code, and with that
            // model set.
            setRadio({0x00, 0x25, 0x01, 0x00, static_cast<uint8_t>(model)}, model);
            FrmFlashSoft& w = frmFlashSoft();
            // The box is cleared before the model and version are chosen, ticked after them, and
            // cleared again after each send.
            w.SetWrSelectSoftVer(false);
            w.SetModelIndex(model);
            w.SetVersionIndex(row - firmware::kVersionRowFirst);
            w.SetWrSelectSoftVer(true);
            EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
            ASSERT_FALSE(gblnComErr) << sim.describeLog();
            EXPECT_EQ(sim.pagesWritten(), test::pages(7, 57, {59}));
            EXPECT_EQ(framesReceived().last(), "finish after program pages, firmware stamp now " + stamp);
            Bytes reported;
            // The catalogue's stamp text is ten hex digits; each pair is parsed back to a byte to
            // compare with the radio's RAM.
            for (int i = 0; i < 5; ++i)
                reported.push_back(static_cast<uint8_t>(stamp.mid(2 * i, 2).toUInt(nullptr, 16)));
            EXPECT_EQ(sim.extRam(radiosim::kStampAddr, 5), reported);
            const QStringList lines = firmware::catalog().flashSoft(model, version.toInt());
            for (int p = 7; p <= 49; ++p)
                ASSERT_EQ(sim.flash(p * kFlashPageSize, kFlashPageSize), firmwarePage(lines, p))
                    << "page " << p;
            expectCleanProtocol();
            w.SetWrSelectSoftVer(false);
            ++sent;
        }
    }
    EXPECT_EQ(sent, static_cast<int>(test::CompiledStandIn().size()));
}

TEST_F(AutoUpdate, WritesThatCannotGoAsDecidedSendNoPage) {
    const struct {
        const char* name;
        int model;
        bool ticked;
        const char* status;
    } cases[] = {
        {"a model without lines and the box ticked", 103, true,
         "Write Fail: no firmware of model 103, version -, in this program"},
        {"model code 99", 99, false,
         "Write Fail: radio model code 99 is not one of the firmware catalogue's (100 to 125)"},
    };
    // Each case must fail before any page goes out: gblnComErr is set, no page command is logged,
    // and the last status says why.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearLog();
        setRadio(kV10, c.model);
        frmFlashSoft().SetWrSelectSoftVer(c.ticked);
        shown = {};
        const FlashImage before = gbytFlashDat;
        EXPECT_TRUE(frmAdjModeLink::cmdWrite_Click());
        EXPECT_TRUE(gblnComErr);
        EXPECT_FALSE(anyPageSent()) << sim.describeLog();
        EXPECT_EQ(shown.statuses.last(), c.status);
        // Nothing of the image changed but the band limits' second place.
        FlashImage expected = before;
        // The expected image takes 16 bytes from 0xE700 and places them at 0xE960; every other
        // byte must match the image from before the write.
        std::copy_n(before.begin() + 0xE700, 16, expected.begin() + 0xE960);
        EXPECT_TRUE(gbytFlashDat == expected);
        expectCleanProtocol();
    }
}

} // namespace
