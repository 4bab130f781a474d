// The stand-in firmware against a validator of every structural fact the catalogue's firmware image has,
// and the validator against images that break one fact each.

#include "common/MemoryImages.h"
#include "link/HexLoader.h"
#include "support/StandInFirmware.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// An inclusive address range; defaulted equality lets whole lists be compared.
struct Range {
    int first;
    int last;
    bool operator==(const Range&) const = default;
};

// Runs of contiguous loaded addresses, inclusive and rising, that StructureProblems must rebuild
// exactly from merged records.
const std::vector<Range> kStretches = {
    {0x0000, 0x0002}, {0x0029, 0x0038}, {0x007B, 0x007C}, {0x0080, 0x00A1}, {0x0200, 0x02C4},
    {0x0300, 0x075C}, {0x0A00, 0x12E8}, {0x1500, 0x5FC6}, {0x6000, 0x94A8}, {0xA000, 0xC727},
    {0xC800, 0xE78D}, {0xE800, 0xE84F}, {0xE890, 0xE891}, {0xE900, 0xEC60}, {0xEC80, 0xECA9},
    {0xECD0, 0xECFF}, {0xF000, 0xF87F}, {0xFC00, 0xFFFF},
};

// Clips each stretch to the window and adds its length when positive. Stretch 0x0000–0x0002 in
// window 0x0000–0x17FF adds 3; a stretch wholly outside adds 0.
int loadedIn(const std::vector<Range>& stretches, int first, int last) {
    int count = 0;
    for (const Range& r : stretches)
        count += std::max(0, std::min(r.last, last) - std::max(r.first, first) + 1);
    return count;
}

// Every fact of the firmware's shape that the lines break, one text each; empty when they have them all.
QStringList StructureProblems(const QStringList& lines, const QString& stamp) {
    // Every broken fact is added rather than stopping at the first, so the list is empty only when
    // all hold.
    QStringList problems;
    const auto problem = [&](const QString& text) { problems.append(text); };
    if (lines.size() != 3735)
        problem(QStringLiteral("%1 lines, not 3735").arg(lines.size()));
    if (lines.isEmpty() || lines.last() != ":00000001FF")
        problem(QStringLiteral("the last line is not the end record"));

    static const QRegularExpression record(QStringLiteral("^:([0-9A-F]{2})+$"));
    int full = 0;
    int total = 0;
    int previousEnd = 0;
    std::vector<Range> stretches;
    std::vector<int> addresses;
    // Every line but the last is checked as data; the last must be the end record.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines[i];
        // A record with no data has 11 characters: colon, count, two address bytes, type and
        // checksum. One with 16 data bytes has 43.
        if (!record.match(line).hasMatch() || line.size() < 11 || line.size() > 43) {
            problem(QStringLiteral("line %1 is not an upper-case record of 11 to 43 characters").arg(i));
            continue;
        }
        std::vector<int> bytes;
        for (int c = 1; c < line.size(); c += 2)
            bytes.push_back(line.mid(c, 2).toInt(nullptr, 16));
        const int count = bytes[0];
        const int address = bytes[1] * 256 + bytes[2];
        int sum = 0;
        for (int b : bytes)
            sum += b;
        // Sound means count plus 5 bytes, type 0, 1 to 16 data bytes, and all bytes including the
        // checksum summing to a multiple of 256.
        if (static_cast<int>(bytes.size()) != count + 5 || bytes[3] != 0 || count < 1 || count > 16 ||
            sum % 256)
            problem(QStringLiteral("line %1 is not a sound data record of 1 to 16 bytes").arg(i));
        // previousEnd is one past the last byte of the line before, so any record below or
        // overlapping it is reported.
        if (address < previousEnd)
            problem(QStringLiteral("line %1 is not above the line before it").arg(i));
        // A record starting just after the current stretch extends it; any gap starts a new
        // stretch.
        if (!stretches.empty() && stretches.back().last + 1 == address)
            stretches.back().last = address + count - 1;
        else
            stretches.push_back({address, address + count - 1});
        previousEnd = address + count;
        full += count == 16 ? 1 : 0;
        total += count;
        addresses.push_back(address);
    }
    if (full != 3593)
        problem(QStringLiteral("%1 records of 16 bytes, not 3593").arg(full));
    if (total != 58613)
        problem(QStringLiteral("%1 bytes loaded, not 58613").arg(total));
    if (stretches != kStretches)
        problem(QStringLiteral("the address stretches differ"));
    // The four windows must hold 4418, 1024, 40856 and 12315 bytes, which sum to the 58613 checked
    // above. The window 0x9800–0x9FFF must hold none.
    if (loadedIn(stretches, 0x0000, 0x17FF) != 4418 || loadedIn(stretches, 0x1800, 0x1BFF) != 1024 ||
        loadedIn(stretches, 0x1C00, 0xC7FF) != 40856 || loadedIn(stretches, 0xC800, 0xFFFF) != 12315 ||
        loadedIn(stretches, 0x9800, 0x9FFF) != 0)
        problem(QStringLiteral("the boot area, page 6, pages 7 to 49 or the data area hold other counts"));
    if (lines.value(0).left(7) != ":030000")
        problem(QStringLiteral("the first record does not load 3 bytes at 0000"));
    if (lines.size() < 2 || lines[lines.size() - 2].left(7) != ":03FFFD")
        problem(QStringLiteral("the last record does not load 3 bytes at FFFD"));
    // Characters 9 to 18 of the record loaded at 0x1C20 are its first five data bytes, compared as
    // text with the stamp.
    if (!lines.value(348).startsWith(":101C2000") || lines.value(348).mid(9, 10) != stamp)
        problem(QStringLiteral("line 348 is not the stamp record with %1").arg(stamp));
    if (addresses.size() < 2002 || addresses[2000] != 0x81A7 || addresses[2001] != 0x81B7)
        problem(QStringLiteral("lines 2000 and 2001 do not load at 81A7 and 81B7"));
    return problems;
}

TEST(StandInFirmware, HasEveryFactOfTheCataloguesFirmware) {
    const QStringList lines = standin::FirmwareLines();
    EXPECT_EQ(StructureProblems(lines, "1036066866"), QStringList());
    // Deterministic, and the stamp is the option's.
    EXPECT_EQ(standin::FirmwareLines(), lines);
    const QStringList v11 = standin::FirmwareLines({.stamp = {0x11, 0x41, 0x07, 0x20, 0x66}, .seed = 2});
    EXPECT_EQ(StructureProblems(v11, "1141072066"), QStringList());
    EXPECT_NE(v11, lines);

    // The HEX loader takes it; the image carries the stamp, the adjust mark and what FirmwareByte says.
    FlashImage image{};
    // Version byte 0x10 lands at 0x1C20 and code byte 0x66 at 0x1C24. 0x9800, in the empty window,
    // keeps 0xA5.
    ASSERT_TRUE(modGridFlash::LoadHexLines(lines, 0xC7FF, image).ok());
    EXPECT_EQ(image[0x1C20], 0x10);
    EXPECT_EQ(image[0x1C24], 0x66);
    EXPECT_EQ(image[0xE907], 0x20);
    EXPECT_EQ(image[0x9800], 0xA5);
    // Addresses at stretch ends hold what FirmwareByte gives for default options. 0x0003, past the
    // first stretch, has no byte.
    for (int a : {0x0000, 0x0A00, 0x17FF, 0x5FC6, 0xC727, 0xFFFF})
        EXPECT_EQ(image[a], *standin::FirmwareByte({}, a)) << a;
    EXPECT_FALSE(standin::FirmwareByte({}, 0x0003).has_value());
}

TEST(StandInFirmware, VersionsShareTheBootAreaUnlessItIsPatched) {
    FlashImage v10{};
    FlashImage v11{};
    FlashImage patched{};
    ASSERT_TRUE(modGridFlash::LoadHexLines(standin::FirmwareLines(), 0xFFFF, v10).ok());
    ASSERT_TRUE(modGridFlash::LoadHexLines(standin::FirmwareLines({.seed = 2}), 0xFFFF, v11).ok());
    ASSERT_TRUE(
        modGridFlash::LoadHexLines(standin::FirmwareLines({.patch = {{0x1000, 0x00}}}), 0xFFFF, patched)
            .ok());
    // The first 0x1800 bytes match across seeds while the rest differ. A patch at 0x1000 makes
    // that the first differing address.
    EXPECT_TRUE(std::equal(v10.begin(), v10.begin() + 0x1800, v11.begin()));
    EXPECT_FALSE(std::equal(v10.begin() + 0x1800, v10.end(), v11.begin() + 0x1800));
    const auto differs = std::mismatch(v10.begin(), v10.end(), patched.begin());
    EXPECT_EQ(differs.first - v10.begin(), 0x1000);
}

TEST(StandInFirmware, TheValidatorCatchesEachBrokenFact) {
    using Change = std::function<void(QStringList&)>;
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"a line missing", [](QStringList& l) { l.removeAt(100); }},
        {"a checksum wrong",
         [](QStringList& l) { l[5].replace(l[5].size() - 1, 1, l[5].endsWith('0') ? "1" : "0"); }},
        {"lower case", [](QStringList& l) { l[7] = l[7].toLower(); }},
        {"two records swapped", [](QStringList& l) { l.swapItemsAt(10, 11); }},
        {"another stamp", [](QStringList& l) { l[348].replace(9, 2, "11"); }},
        {"an end record inside", [](QStringList& l) { l[3000] = ":00000001FF"; }},
        {"no end record", [](QStringList& l) { l.removeLast(); }},
    };
    // Each change starts from fresh default lines and must produce at least one problem.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = standin::FirmwareLines();
        c.change(lines);
        EXPECT_FALSE(StructureProblems(lines, "1036066866").isEmpty());
    }
}

} // namespace
