/*
 * Builds the firmware catalogues the tests use. CompiledStandIn takes the versions compiled in,
 * and StandInOf generates versions of model 102 from options. CarryFirmware clears the firmware
 * tables, sets the carried list, rebuilds the catalogue and installs the link hook. SetUp prepares
 * the soft face and limits, fills the image with a pattern and carries the compiled versions.
 * TearDown deletes the windows that wait for deletion, then ResetFirmware restores the carried
 * list and empties the tables.
 */
#include "FirmwareWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "factory/CarriedFirmware.h"
#include "factory/FrmFlashSoft.h"
#include "link/FirmwareCatalog.h"
#include "support/StandInFirmware.h"

#include <QComboBox>
#include <QCoreApplication>

namespace carried {
std::span<const Version> standinFirmware();
}

namespace test {

std::vector<modFlashSoft::CarriedVersion> CompiledStandIn() {
    return modFlashSoft::CarriedFrom(carried::standinFirmware());
}

std::vector<modFlashSoft::CarriedVersion> StandInOf(std::initializer_list<int> versions, int patchedBoot) {
    std::vector<modFlashSoft::CarriedVersion> carried;
    for (int v : versions) {
        // The stamp's first byte holds the version's two decimal digits in its two nibbles, so 11
        // gives 0x11 and 10 gives 0x10. Each version is seeded by its own number.
        standin::Options options{
            .stamp = {static_cast<uint8_t>((v / 10) * 16 + v % 10), 0x36, 0x06, 0x68, 0x66},
            .seed = static_cast<uint32_t>(v)};
        // The patched byte is the unpatched byte at 0x1000 with every bit inverted, so it always
        // differs from it.
        if (v == patchedBoot)
            options.patch[0x1000] = static_cast<uint8_t>(*standin::FirmwareByte({}, 0x1000) ^ 0xFF);
        carried.push_back({102, QStringLiteral("J5"), v, standin::FirmwareLines(options)});
    }
    return carried;
}

void CarryFirmware(std::vector<modFlashSoft::CarriedVersion> versions) {
    gvarSoftModel.clear();
    gstrSoftSign.clear();
    gstrFlashSoft.clear();
    modFlashSoft::setCarried(std::move(versions));
    modFlashSoft::InitSoftModel();
    flashsoft::InstallLinkWindow();
}

void ResetFirmware() {
    flashsoft::InstallLinkWindow(); // as start-up leaves it
    modFlashSoft::resetCarried();
    gvarSoftModel.clear();
    gstrSoftSign.clear();
    gstrFlashSoft.clear();
    gstrHexLine.fill(QString());
}

void FirmwareWindowTest::SetUp() {
    ProgramFolderTest::SetUp();
    gintLanguage = 1;
    modSoftFace::InitSoftFace();
    memimg::setLimits();
    fillImage();
    CarryFirmware(CompiledStandIn());
}

void FirmwareWindowTest::TearDown() {
    ProgramFolderTest::TearDown();
    // Deferred deletions run here, after the folder teardown and before the tables are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetFirmware();
}

void FirmwareWindowTest::choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, the signal of a user's pick, so the signal is
    // emitted by hand.
    emit list->activated(index);
}

// Each byte is (a*13 + a/256) & 0xFF, so a=1 gives 0x0D and a=256 gives 0x01.
void FirmwareWindowTest::fillImage() {
    for (int a = 0; a < kFlashSize; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>((a * 13 + a / 256) & 0xFF);
}

} // namespace test
