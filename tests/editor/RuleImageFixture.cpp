/*
 * Prepares each rule test's own image. SetUp loads the GbkHanZi table if it is unbuilt, sets
 * language 3, writes a byte pattern over the whole image, takes it as the snapshot, and clears
 * gblnOptFilling and recorded errors. changedOutside compares the image against that snapshot.
 */
#include "RuleImageFixture.h"

#include "charset/modGbkHanZi.h"
#include "chdata/ChannelTable.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"

namespace test {

void RuleImageTest::SetUp() {
    if (gstrGbkHanZi[65].isEmpty())
        modGbkHanZi::InitGbkHanZi();
    gintLanguage = 3;
    modSoftFace::InitSoftFace();
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 7 + 3);
    snapshot();
    gblnOptFilling = false;
    modShowErr::clearRecorded();
}

void RuleImageTest::TearDown() {
    gblnOptFilling = false;
    modShowErr::clearRecorded();
}

int RuleImageTest::changedOutside(std::initializer_list<std::pair<int, int>> ranges) const {
    // Scans addresses in order, so the lowest changed address outside all ranges is returned; the
    // ranges may overlap.
    for (int a = 0; a < kFlashSize; ++a) {
        bool inside = false;
        for (const auto& [first, size] : ranges)
            inside = inside || (a >= first && a < first + size);
        if (!inside && image[a] != (*before_)[a])
            return a;
    }
    return -1;
}

Bytes RuleImageTest::join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace test
