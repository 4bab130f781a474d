/*
 * Sets up the channel-page fixture on top of the program-folder fixture, and gives its tests the
 * grid, a row's cell texts and a run of image bytes. SetUp copies in the shipped settings file,
 * sets the program-wide options and clears the names, tones and image. It calls InitChMem last, so
 * the page is built over that state. TearDown runs the base teardown with gintSoftExit at 1, then
 * restores the options.
 */
#include "ChannelPageFixture.h"

#include "chdata/ChannelDisplay.h"
#include "chdata/ChannelTable.h"
#include "chdata/modCtdcs.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modSoftFace.h"
#include "editor/FrmChMem.h"
#include "platform/FlexGrid.h"
#include "platform/vb.h"

namespace test {

const int32_t ChannelPageTest::kBlue = vb::RGB(0, 0, 255);
const int32_t ChannelPageTest::kBrown = vb::RGB(192, 64, 0);

void ChannelPageTest::SetUp() {
    ProgramFolderTest::SetUp();
    copyShipped(QStringLiteral("torvash.def"));
    gintLanguage = 3;
    gintSoftExit = 0;
    gstrChLock = QStringLiteral("ShowNo");
    modSoftFace::InitSoftFace();
    gstrBandAColor = QString::number(kBlue);
    gstrBandBColor = QString::number(kBrown);
    gstrDefColor = QStringLiteral("0");
    modChMem::ClearChNames();
    for (auto& tones : gstrChCtdcs)
        tones = {QString(), QString()};
    gbytFlashDat.fill(0);
    frmChMem().InitChMem();
}

void ChannelPageTest::TearDown() {
    gintSoftExit = 1; // lets the editor window close
    ProgramFolderTest::TearDown();
    // Back to 0 once the base teardown has run with it at 1.
    gintSoftExit = 0;
    gstrChLock = QStringLiteral("ShowNo");
    gstrBandAColor = QStringLiteral("16711680");
    gstrBandBColor = QStringLiteral("16576");
    gstrDefColor = QStringLiteral("0");
    gstrCtdcsNone.clear();
}

FlexGrid& ChannelPageTest::grid() {
    return *frmChMem().vsfgGridCh;
}

std::vector<QString> ChannelPageTest::rowTexts(int row) {
    std::vector<QString> texts;
    // Starts at column 1 and leaves out column 0, so rowTexts(r)[0] holds column 1.
    for (int c = 1; c < grid().cols(); ++c)
        texts.push_back(grid().textMatrix(row, c));
    return texts;
}

std::vector<uint8_t> ChannelPageTest::bytes(int address, int count) {
    // address + count must not pass the end of gbytFlashDat; nothing here checks it.
    return std::vector<uint8_t>(gbytFlashDat.begin() + address, gbytFlashDat.begin() + address + count);
}

} // namespace test
