// The catalogue over the firmware the build compiled in: the stand-in versions, converted by the program's
// converter and compiled by the build's own step, come back line for line; the rows, stamps and line table
// follow from them.

#include "FirmwareLines.h"
#include "StandInVersions.h"

#include "factory/CarriedFirmware.h"
#include "factory/modFlashSoft.h"
#include "link/FirmwareCatalog.h"
#include "link/HexLoader.h"

#include <gtest/gtest.h>

namespace carried {
std::span<const Version> standinFirmware();
}

namespace {

class CarriedCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        gvarSoftModel.clear();
        gstrSoftSign.clear();
        gstrFlashSoft.clear();
        modFlashSoft::setCarried(modFlashSoft::CarriedFrom(carried::standinFirmware()));
        modFlashSoft::InitSoftModel();
    }
    void TearDown() override {
        modFlashSoft::resetCarried();
        gvarSoftModel.clear();
        gstrSoftSign.clear();
        gstrFlashSoft.clear();
    }
};

TEST_F(CarriedCatalogue, TheBuildGivesBackTheConvertedLinesExactly) {
    const auto table = carried::standinFirmware();
    const auto versions = test::StandInVersions();
    ASSERT_EQ(table.size(), versions.size());
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(versions[i].name.toStdString());
        EXPECT_EQ(table[i].model, 102);
        EXPECT_STREQ(table[i].name, "J5");
        const QStringList expected = standin::FirmwareLines(versions[i].options);
        ASSERT_EQ(table[i].lineCount, expected.size());
        for (int l = 0; l < table[i].lineCount; ++l)
            ASSERT_EQ(QString::fromLatin1(table[i].lines[l]), expected[l]) << "line " << l;
    }
    EXPECT_EQ(table[0].version, 10);
    EXPECT_EQ(table[1].version, 11);
}

TEST_F(CarriedCatalogue, RowsAndStampsComeFromTheCarriedVersions) {
    EXPECT_EQ(gvarSoftModel(102, 0), "J5");
    EXPECT_EQ(gvarSoftModel(102, 1), "102");
    EXPECT_EQ(gvarSoftModel(102, 2), "10");
    EXPECT_EQ(gvarSoftModel(102, 3), "11");
    EXPECT_EQ(gvarSoftModel(102, 4), "");
    EXPECT_EQ(gstrSoftSign(102, 2), "1036066866");
    EXPECT_EQ(gstrSoftSign(102, 3), "1141072066");
    EXPECT_EQ(gvarSoftModel(103, 0), "");
    EXPECT_EQ(firmware::NewestStamp(102), "1141072066");
    EXPECT_EQ(firmware::NewestStamp(103), "");

    // Emptied rows come back; other rows stay as they are.
    gvarSoftModel(102, 3).clear();
    gvarSoftModel(102, 5) = "other";
    EXPECT_EQ(firmware::NewestStamp(102), "1036066866");
    modFlashSoft::InitSoftModel();
    EXPECT_EQ(gvarSoftModel(102, 3), "11");
    EXPECT_EQ(gvarSoftModel(102, 5), "other");

    // The write sequence's lines come from the carried firmware, whatever rows the window emptied.
    gvarSoftModel(102, 3).clear();
    EXPECT_EQ(firmware::catalog().flashSoft(102, 11),
              standin::FirmwareLines(test::StandInVersions()[1].options));
    EXPECT_TRUE(firmware::catalog().flashSoft(102, 9).isEmpty());
}

TEST_F(CarriedCatalogue, WithoutCarriedFirmwareModel102HasItsNameAndNoVersion) {
    gvarSoftModel.clear();
    gstrSoftSign.clear();
    modFlashSoft::setCarried({});
    modFlashSoft::InitSoftModel();
    EXPECT_EQ(gvarSoftModel(102, 0), "J5");
    EXPECT_EQ(gvarSoftModel(102, 1), "102");
    EXPECT_EQ(gvarSoftModel(102, 2), "");
    EXPECT_EQ(firmware::NewestStamp(102), "");
    EXPECT_EQ(firmware::LoadNewestVersion(102).problem, firmware::LoadOutcome::NoVersion);
}

// A carried version whose lines the catalogue could not send is not listed: neither the firmware window
// nor a write finds it.
TEST_F(CarriedCatalogue, OnlyVersionsTheCatalogueCanSendAreListed) {
    const QStringList v10 = standin::FirmwareLines();
    QStringList overwritten = standin::FirmwareLines({.stamp = {0x11, 0x41, 0x07, 0x20, 0x66}});
    overwritten.insert(overwritten.size() - 1, test::hexRecord(0x1C20, {0x12, 0x41, 0x07, 0x20, 0x66}));
    QStringList lowerCase = standin::FirmwareLines({.stamp = {0x12, 0x4A, 0x07, 0x20, 0x66}});
    lowerCase[348] = lowerCase[348].left(9) + lowerCase[348].mid(9).toLower();
    gvarSoftModel.clear();
    gstrSoftSign.clear();
    modFlashSoft::setCarried(
        {{102, "J5", 10, v10}, {102, "J5", 11, overwritten}, {102, "J5", 12, lowerCase}});
    modFlashSoft::InitSoftModel();
    EXPECT_EQ(gvarSoftModel(102, 2), "10");
    EXPECT_EQ(gvarSoftModel(102, 3), "");
    EXPECT_EQ(firmware::NewestStamp(102), "1036066866");

    gstrHexLine.fill("older");
    modFlashSoft::FlashSoftToHexLine(102, 11);
    EXPECT_TRUE(std::all_of(gstrHexLine.begin(), gstrHexLine.end(), [](auto& l) { return l.isEmpty(); }));
}

TEST_F(CarriedCatalogue, FlashSoftToHexLineFillsTheLineTable) {
    gstrHexLine.fill("older");
    modFlashSoft::FlashSoftToHexLine(102, 10);
    const QStringList v10 = standin::FirmwareLines();
    EXPECT_EQ(gstrHexLine[0], v10[0]);
    EXPECT_TRUE(gstrHexLine[0].startsWith(":03000000"));
    EXPECT_EQ(gstrHexLine[348], ":101C20001036066866" + v10[348].mid(19));
    EXPECT_EQ(gstrHexLine[3734], ":00000001FF");
    EXPECT_TRUE(
        std::all_of(gstrHexLine.begin() + 3735, gstrHexLine.end(), [](auto& l) { return l.isEmpty(); }));

    // A version or model without lines empties the whole table; the model's own lines are stored all the
    // same.
    gstrFlashSoft.clear();
    for (const auto& [model, version] : {std::pair{102, 9}, std::pair{100, 10}}) {
        gstrHexLine.fill("older");
        modFlashSoft::FlashSoftToHexLine(static_cast<int16_t>(model), static_cast<int16_t>(version));
        EXPECT_TRUE(std::all_of(gstrHexLine.begin(), gstrHexLine.end(), [](auto& l) { return l.isEmpty(); }));
    }
    EXPECT_EQ(gstrFlashSoft(102, 11, 3734), ":00000001FF");

    // Outside the catalogue's bounds nothing is copied.
    gstrHexLine.fill("older");
    EXPECT_THROW(modFlashSoft::FlashSoftToHexLine(99, 10), std::exception);
    EXPECT_THROW(modFlashSoft::FlashSoftToHexLine(102, 31), std::exception);
    EXPECT_EQ(gstrHexLine[0], "older");
}

} // namespace
