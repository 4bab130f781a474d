#pragma once
// The channel editor as start-up leaves it, for the tests of its channel page: the shipped settings file,
// English texts, the band colours, an empty channel table and the channel page set up over an empty image.
// Afterwards the program-wide values these tests change are put back.

#include "support/ProgramFolderFixture.h"

#include <QString>

#include <cstdint>
#include <vector>

class FlexGrid;

namespace test {

class ChannelPageTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static FlexGrid& grid();
    // The texts of the data cells of a grid row.
    static std::vector<QString> rowTexts(int row);
    // Image bytes from an address on.
    static std::vector<uint8_t> bytes(int address, int count);

    // The colours of frequencies inside band A's window and outside it.
    static const int32_t kBlue;
    static const int32_t kBrown;
};

} // namespace test
