// The firmware window's rules over the catalogue and the image, without the window.

#include "StandInVersions.h"

#include "common/MemoryImages.h"
#include "common/SettingsKeys.h"
#include "factory/FirmwareChoice.h"
#include "factory/modFlashSoft.h"
#include "link/HexLoader.h"
#include "support/ProgramFolderFixture.h"

#include <gtest/gtest.h>

namespace {

// Versions 10, 11 and 12 of model 102, from the stand-in firmware.
std::vector<modFlashSoft::CarriedVersion> threeVersions() {
    std::vector<modFlashSoft::CarriedVersion> versions;
    for (int v : {10, 11, 12}) {
        // Writes the version as two decimal digits in the stamp's first byte, so 12 becomes 1 * 16
        // + 2 = 0x12.
        const uint8_t bcd = static_cast<uint8_t>((v / 10) * 16 + v % 10);
        versions.push_back(
            {102, "J5", v,
             standin::FirmwareLines({.stamp = {bcd, 0x36, 0x06, 0x68, 0x66}, .seed = uint32_t(v)})});
    }
    return versions;
}

class FirmwareChoice : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The order matters here: the limits are set first, the catalogue globals are cleared, and
        // the three versions are carried before InitSoftModel builds the model and version lists
        // from them.
        memimg::setLimits();
        gvarSoftModel.clear();
        gstrSoftSign.clear();
        gstrFlashSoft.clear();
        modFlashSoft::setCarried(threeVersions());
        modFlashSoft::InitSoftModel();
        // A pattern that differs from byte to byte, (a * 13 + 1) mod 256, such as 1 at address 0
        // and 14 at address 1, so a byte overwritten by loading shows up.
        for (int a = 0; a < kFlashSize; ++a)
            gbytFlashDat[a] = static_cast<uint8_t>(a * 13 + 1);
    }
    void TearDown() override {
        // Clears the carried versions and the globals, so no catalogue state carries over into the
        // next test.
        modFlashSoft::resetCarried();
        gvarSoftModel.clear();
        gstrSoftSign.clear();
        gstrFlashSoft.clear();
        ProgramFolderTest::TearDown();
    }
};

TEST_F(FirmwareChoice, TheListsComeFromTheCatalogue) {
    const QStringList models = flashsoft::ModelSelectItems();
    // One entry for each code from 0 to 125. Codes without a model get a placeholder text, and
    // code 103 gets an empty one. Neither counts as a catalogue model, and neither has any
    // version.
    ASSERT_EQ(models.size(), 126);
    EXPECT_EQ(models[0], QString::fromUtf8("0--未分配"));
    EXPECT_EQ(models[57], QString::fromUtf8("57--未分配"));
    EXPECT_EQ(models[102], "J5");
    EXPECT_EQ(models[103], "");
    EXPECT_TRUE(flashsoft::IsCatalogueModel(102, "J5"));
    EXPECT_FALSE(flashsoft::IsCatalogueModel(103, ""));
    EXPECT_FALSE(flashsoft::IsCatalogueModel(57, models[57]));

    EXPECT_EQ(flashsoft::VersionTexts(102), (QStringList{"10", "11", "12"}));
    EXPECT_EQ(flashsoft::VersionTexts(103), QStringList());
    EXPECT_EQ(flashsoft::VersionTexts(57), QStringList());
}

TEST_F(FirmwareChoice, AChosenVersionReplacesTheProgramAreaAndLeavesTheDataArea) {
    const FlashImage before = gbytFlashDat;
    // The result is empty on failure, or the loaded version's stamp: the stamp bytes {0x11, 0x36,
    // 0x06, 0x68, 0x66} written as hex digits give 1136066866.
    const auto stamp = flashsoft::LoadChosenVersion(102, "11");
    ASSERT_TRUE(stamp);
    EXPECT_EQ(*stamp, "1136066866");
    const QStringList lines = threeVersions()[1].lines;
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), gstrHexLine.begin()));
    FlashImage firmware = before;
    // Loads the same lines into a copy, limited to 0xC7FF, to build the expected program area.
    ASSERT_TRUE(modGridFlash::LoadHexLines(lines, 0xC7FF, firmware).ok());
    EXPECT_TRUE(std::equal(gbytFlashDat.begin(), gbytFlashDat.begin() + 0xC800, firmware.begin()));
    // The pattern would give 1 at 0x9800, since 0x9800 is a multiple of 256, so the 0xA5 there
    // comes from the loader filling addresses that have no record.
    EXPECT_EQ(gbytFlashDat[0x9800], 0xA5); // no record there
    // The firmware has records from 0xC800 on; the user's channels, settings and adjust data stay.
    EXPECT_NE(firmware[0xC800], before[0xC800]);
    EXPECT_TRUE(std::equal(gbytFlashDat.begin() + 0xC800, gbytFlashDat.end(), before.begin() + 0xC800));
}

TEST_F(FirmwareChoice, AVersionThatCannotBeLoadedChangesNothing) {
    // Gives code 103 a name but no versions, so the load fails for lack of a version and not for
    // lack of a model.
    gvarSoftModel(103, 0) = "X";
    const FlashImage before = gbytFlashDat;
    const struct {
        int model;
        const char* version;
    } cases[] = {{57, "10"}, {103, "10"}, {102, "9"}, {102, "31"}, {102, "1x"}, {102, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " " + c.version);
        EXPECT_FALSE(flashsoft::LoadChosenVersion(c.model, c.version));
        EXPECT_TRUE(gbytFlashDat == before);
    }
}

TEST_F(FirmwareChoice, KeepingVersionsUpToTheChosenOneEmptiesTheRowsAfterIt) {
    // Keeps the rows up to the given list index, here 0, so only 10 is left; -1 empties every row.
    // Rebuilding from the carried versions restores all three.
    flashsoft::KeepVersionsUpTo(102, 0);
    EXPECT_EQ(flashsoft::VersionTexts(102), QStringList{"10"});
    modFlashSoft::InitSoftModel();
    flashsoft::KeepVersionsUpTo(102, -1);
    EXPECT_EQ(flashsoft::VersionTexts(102), QStringList());
    modFlashSoft::InitSoftModel();
    EXPECT_EQ(flashsoft::VersionTexts(102), (QStringList{"10", "11", "12"}));
    flashsoft::KeepVersionsUpTo(57, 0); // a placeholder: nothing to empty, and no failure
}

TEST(BootArea, TheVerdictNamesTheFirstDifferenceBetweenNeighbours) {
    flashsoft::BootArea a{};
    flashsoft::BootArea b{};
    b[5000] = 1;
    flashsoft::BootArea c = b;
    c[6143] = 2;
    // Neighbours are compared in order, and the first unequal pair is reported with its first
    // differing offset and the names of both versions. In {b, b, c} the first pair is equal, so
    // the second pair reports 6143.
    EXPECT_EQ(flashsoft::BootAreaVerdict({a, a}, {"10", "11"}), QString::fromUtf8("校验成功"));
    EXPECT_EQ(flashsoft::BootAreaVerdict({a, b}, {"10", "11"}),
              QString::fromUtf8("校验失败 位置:5000  版本10 11"));
    EXPECT_EQ(flashsoft::BootAreaVerdict({b, b, c}, {"10", "11", "12"}),
              QString::fromUtf8("校验失败 位置:6143  版本11 12"));
}

TEST_F(FirmwareChoice, ARememberedIndexCountsOnlyWhenItIsOneOfTheList) {
    const struct {
        const char* stored;
        std::optional<int> index;
    } cases[] = {{nullptr, 0},         {"102", 102},          {" 7 ", 7}, {"125", 125}, {"126", std::nullopt},
                 {"-1", std::nullopt}, {"abc", std::nullopt}, {"2.5", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        writeFile("torvash.def",
                  c.stored ? QByteArray("[Soft]\r\nModelSelect=") + c.stored + "\r\n" : QByteArray());
        EXPECT_EQ(flashsoft::RememberedIndex(settings::ModelSelect, 126), c.index);
    }
}

} // namespace
