#pragma once
// Test support of the firmware window: the catalogue carrying the stand-in versions the build compiled in
// (or versions a test makes), the link's firmware window hook installed, and the tables reset afterwards.

#include "factory/modFlashSoft.h"
#include "support/ProgramFolderFixture.h"

#include <vector>

class QComboBox;

namespace test {

// The stand-in versions as the build compiled them in: model 102, versions 10 and 11.
std::vector<modFlashSoft::CarriedVersion> CompiledStandIn();
// Stand-in versions of model 102 with the given version numbers; the boot area of version patchedBoot (if
// any) differs from the others' at 0x1000.
std::vector<modFlashSoft::CarriedVersion> StandInOf(std::initializer_list<int> versions,
                                                    int patchedBoot = -1);

// Carries the versions, fills the catalogue afresh and installs the firmware window hook.
void CarryFirmware(std::vector<modFlashSoft::CarriedVersion> versions);
// Empties the catalogue and carries what the program carries again; the hook stays as start-up left it.
void ResetFirmware();

class FirmwareWindowTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The user picks an item of a list.
    static void choose(QComboBox* list, int index);
    // A known image, unlike any firmware load.
    static void fillImage();
};

} // namespace test
