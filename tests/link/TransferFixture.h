#pragma once
// Transfers and sequences end to end: the link on the real serial control against the simulated radio,
// with the images, page selection and firmware choices reset for each test.

#include "LinkFixture.h"

#include "common/MemoryImages.h"

#include <QStringList>

#include <vector>

namespace test {

class TransferTest : public SimLinkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Fills the image and the radio's flash with two different patterns.
    void fillDistinct();
    // The frames the radio received, by command, in order.
    std::vector<int> commandsReceived() const;
    // The notes of the frames the radio received, in order ("read page 50, key 17", "hello", ...).
    QStringList framesReceived() const;
    // The pages the radio answered read frames for, in order.
    std::vector<int> pagesRead() const;
    radiosim::Bytes imagePage(int page) const;
};

// The pages in [first, last] and the extra ones, in ascending order.
std::vector<int> pages(int first, int last, std::initializer_list<int> extra = {});

} // namespace test
