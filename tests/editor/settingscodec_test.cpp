// The numbered settings over an image: the map's consistency with the settings block, showing (range
// checks and rewrites) and storing for each kind, and the couplings between boxes.
#include "chdata/VolumeTable.h"
#include "editor/SettingsBlockMap.h"
#include "editor/SettingsCodec.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace settingsblock;

using Bytes = std::vector<std::pair<int, uint8_t>>;

// Random bytes, or their complement, so that every bit beside a setting's own is seen both set and clear.
const FlashImage& noise(bool complement) {
    // Both images are built once, on first use, from a fixed seed, so every run sees the same
    // noise; each byte keeps the low eight bits of a draw, and the second image is the bitwise
    // complement of the first.
    static const std::array<FlashImage, 2> images = [] {
        std::array<FlashImage, 2> m;
        std::mt19937 random(20240601);
        for (int i = 0; i < kFlashSize; ++i) {
            m[0][i] = static_cast<uint8_t>(random());
            m[1][i] = static_cast<uint8_t>(~m[0][i]);
        }
        return m;
    }();
    return images[complement ? 1 : 0];
}

// A heap copy that the test may change, while noise() stays as the reference.
std::unique_ptr<FlashImage> noisyImage(bool complement) {
    return std::make_unique<FlashImage>(noise(complement));
}

// The bytes where two images differ in the pages of the channel data and the settings, as (offset, byte of
// `after`). Every setting lives there.
Bytes differences(const FlashImage& before, const FlashImage& after) {
    // 0xE000..0xEFFF is 4096 bytes; a byte rewritten with its old value counts as no change.
    Bytes changed;
    for (int i = 0xE000; i <= 0xEFFF; ++i)
        if (before[i] != after[i])
            changed.emplace_back(i, after[i]);
    return changed;
}

class SettingsCodec : public ::testing::Test {
protected:
    static void SetUpTestSuite() { modChMem::InitVolumeTbl(); }
};

// Masks for each byte are gathered from the settings map, the other named bytes, the unnamed bits
// and the wholly unnamed ranges. Each byte's masks must OR to 0xFF and be disjoint, except at
// 0xEC29, which two check boxes share. Every byte of the block must appear, and the bytes mapped
// outside it must be exactly the ten listed.
TEST_F(SettingsCodec, MapCoversEveryBitOfTheBlockOnceSaveTheSharedAniByte) {
    std::map<int, std::vector<uint8_t>> masks;
    for (const ByteUse& use : SettingsOffsetMap())
        masks[use.byte].push_back(use.mask);
    for (const OtherNamedByte& b : kOtherNamedBytes)
        masks[b.byte].push_back(b.mask);
    for (const UnnamedBits& b : kUnnamedBits)
        masks[b.byte].push_back(b.mask);
    for (const ByteRange& r : kUnnamedBlockBytes)
        for (int b = r.first; b <= r.last; ++b)
            masks[b].push_back(0xFF);

    for (const auto& [byte, list] : masks) {
        SCOPED_TRACE(QString::number(byte, 16).toStdString());
        int covered = 0;
        bool overlap = false;
        for (uint8_t m : list) {
            // Overlap is tested before the mask is added, so a bit counts twice only if two masks
            // both hold it.
            overlap |= (covered & m) != 0;
            covered |= m;
        }
        EXPECT_EQ(covered, 0xFF);
        EXPECT_EQ(overlap, byte == 0xEC29); // "Ani" on the hidden panel and on the DTMF page
    }
    for (int byte = kBlockFirst; byte <= kBlockLast; ++byte)
        EXPECT_TRUE(masks.count(byte)) << std::hex << byte;
    std::set<int> outside;
    for (const auto& [byte, list] : masks)
        if (byte < kBlockFirst || byte > kBlockLast)
            outside.insert(byte);
    EXPECT_EQ(outside, (std::set<int>{0xE146, 0xE149, 0xE602, 0xE711, 0xE712, 0xE713, 0xE714, 0xE715, 0xE72B,
                                      0xE72C}));
}

// A range check lets positions 0 to max through, so the list needs max + 1 items and the reset
// value must be one of them.
TEST_F(SettingsCodec, EveryListHoldsEveryValueTheRangeCheckLetsThrough) {
    for (const ComboSetting& c : kComboSettings) {
        SCOPED_TRACE(c.n);
        if (c.max != kNoRangeCheck) {
            EXPECT_EQ(c.items, c.max + 1);
            EXPECT_LE(c.reset, c.max);
        }
        EXPECT_EQ(c.kind == ComboKind::None, c.items == 0);
    }
}

// One showing case: a combo or check box, the bytes set before showing and the bytes expected
// after; an `after` entry equal to its `before` asserts that the show leaves the byte as it was.
struct ShowCase {
    const char* kind;
    int n;
    bool check;
    Bytes before;
    int shown; // position, or 1/0 for a check box
    Bytes after;
};

// Out-of-range positions are reset to a value set per setting: 0xFF at 0xEC0C becomes 2, and 251
// at 0xEC2D becomes 40. A byte with no range check stays as it is, and a value with no item shows
// nothing. Mapped kinds translate without rewriting: a volume byte of 16 is position 10, and menu
// sort shows 0 and 7 as position 1 but 1 as 0. A nonzero byte ticks a check box, and for some
// boxes is rewritten to 1. The pair's level byte becomes 5 when ticked and 15 when not.
TEST_F(SettingsCodec, ShowingCorrectsAndRewritesPerKind) {
    const ShowCase cases[] = {
        {"position, above max", 4, false, {{0xEC0C, 0xFF}}, 2, {{0xEC0C, 2}}},
        {"position, above max", 5, false, {{0xEC43, 11}}, 0, {{0xEC43, 0}}},
        {"position, above max", 30, false, {{0xEC45, 200}}, 15, {{0xEC45, 15}}},
        {"position, above max", 29, false, {{0xEC44, 40}}, 17, {{0xEC44, 17}}},
        {"position, above max", 45, false, {{0xEC2D, 251}}, 40, {{0xEC2D, 40}}},
        {"position, at max", 45, false, {{0xEC2D, 250}}, 250, {{0xEC2D, 250}}},
        {"position, above max", 26, false, {{0xEC9B, 151}}, 150, {{0xEC9B, 150}}},
        {"position, outside the block", 40, false, {{0xEC5C, 129}}, 0, {{0xEC5C, 0}}},
        {"position, no check", 34, false, {{0xE712, 0xFF}}, 255, {{0xE712, 0xFF}}},
        {"position, no check", 20, false, {{0xEC14, 2}}, 2, {{0xEC14, 2}}},
        {"position, no item", 20, false, {{0xEC14, 3}}, -1, {{0xEC14, 3}}},
        {"position, no item", 24, false, {{0xEC48, 0xFF}}, -1, {{0xEC48, 0xFF}}},
        {"volume step", 57, false, {{0xE602, 16}}, 10, {{0xE602, 16}}},
        {"volume step", 75, false, {{0xEC98, 208}}, 117, {{0xEC98, 208}}},
        {"group mode", 11, false, {{0xEC92, 0x0F}}, 1, {{0xEC92, 0x0F}}},
        {"group mode", 12, false, {{0xEC92, 0x0F}}, 1, {{0xEC92, 0x0F}}},
        {"group mode", 11, false, {{0xEC92, 0xF2}}, 0, {{0xEC92, 0xF2}}},
        {"group mode", 12, false, {{0xEC92, 0x0B}}, 0, {{0xEC92, 0x0B}}},
        {"group mode", 12, false, {{0xEC92, 0xF3}}, 2, {{0xEC92, 0xF3}}},
        {"bit", 28, false, {{0xEC9A, 0x08}}, 1, {{0xEC9A, 0x08}}},
        {"bit", 38, false, {{0xE711, 0xFB}}, 0, {{0xE711, 0xFB}}},
        {"zero or one", 33, false, {{0xEC5D, 5}}, 1, {{0xEC5D, 1}}},
        {"zero or one", 39, false, {{0xEC5E, 0}}, 0, {{0xEC5E, 0}}},
        {"stun group code", 52, false, {{0xE146, 0x45}}, 0, {{0xE146, 0}}},
        {"stun group code", 52, false, {{0xE146, 0x2A}}, 5, {{0xE146, 0x2A}}},
        {"stun group code", 52, false, {{0xE146, 0x23}}, 6, {{0xE146, 0x23}}},
        {"stun type", 53, false, {{0xE149, 1}}, 1, {{0xE149, 1}}},
        {"stun type", 53, false, {{0xE149, 7}}, 0, {{0xE149, 0}}},
        {"menu sort", 76, false, {{0xECA5, 0}}, 1, {{0xECA5, 0}}},
        {"menu sort", 76, false, {{0xECA5, 7}}, 1, {{0xECA5, 7}}},
        {"menu sort", 76, false, {{0xECA5, 1}}, 0, {{0xECA5, 1}}},
        {"menu sort", 76, false, {{0xECA5, 2}}, 2, {{0xECA5, 2}}},
        {"stores nothing", 58, false, {{0xEC58, 0xFF}}, -1, {{0xEC58, 0xFF}}},
        {"byte, rewritten", 2, true, {{0xEC1B, 7}}, 1, {{0xEC1B, 1}}},
        {"byte, rewritten", 2, true, {{0xEC1B, 0}}, 0, {{0xEC1B, 0}}},
        {"byte", 29, true, {{0xEC2C, 7}}, 1, {{0xEC2C, 7}}},
        {"byte", 30, true, {{0xEC29, 0}}, 0, {{0xEC29, 0}}},
        {"bit", 5, true, {{0xEC9A, 0x20}}, 1, {{0xEC9A, 0x20}}},
        {"bit", 36, true, {{0xECA0, 0x7F}}, 0, {{0xECA0, 0x7F}}},
        {"pair", 37, true, {{0xE72C, 0x12}, {0xE72B, 0}}, 0, {{0xE72C, 0x12}, {0xE72B, 15}}},
        {"pair", 37, true, {{0xE72C, 0x99}, {0xE72B, 0}}, 1, {{0xE72C, 0x99}, {0xE72B, 5}}},
        {"pair", 37, true, {{0xE72C, 0xAA}, {0xE72B, 0xFF}}, 0, {{0xE72C, 0xAA}, {0xE72B, 15}}},
        {"stores nothing", 14, true, {{0xEC14, 0xFF}}, 0, {{0xEC14, 0xFF}}},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " " << (c.check ? "chkPc" : "cboPc") << "(" << c.n << ")");
        auto image = std::make_unique<FlashImage>();
        for (auto [offset, value] : c.before)
            (*image)[offset] = value;
        const FlashImage before = *image;
        // ShowCheck returns a bool, turned into 1 or 0 to compare with `shown`.
        const int shown = c.check ? int(ShowCheck(*image, c.n)) : ShowCombo(*image, c.n);
        EXPECT_EQ(shown, c.shown);
        FlashImage expected = before;
        for (auto [offset, value] : c.after)
            expected[offset] = value;
        // Comparing the two difference lists catches both a write that was not expected and an
        // expected rewrite that did not happen.
        EXPECT_EQ(differences(before, *image), differences(before, expected));
    }
}

// A store may change only the setting's own bits (and the level byte of the pair).
bool onlyOwnBits(const FlashImage& before, const FlashImage& after, int byte, uint8_t mask, bool pair) {
    for (auto [offset, value] : differences(before, after)) {
        if (pair && offset == kPairLevelByte)
            continue;
        // XOR of the new and old byte leaves only the flipped bits; any flipped bit outside the
        // mask, or a change at another offset, fails.
        if (offset != byte || ((value ^ before[offset]) & ~mask) != 0)
            return false;
    }
    return true;
}

// Each position is stored twice, over the noise and over its complement, so every neighbouring bit
// is seen both set and clear; i / 2 is the position and i % 2 picks the image. After the store,
// showing must give back the same position without rewriting anything.
TEST_F(SettingsCodec, StoreThenShowGivesTheChosenPositionAndTouchesOnlyItsOwnBits) {
    for (const ComboSetting& c : kComboSettings) {
        for (int i = 0; i < 2 * c.items; ++i) {
            const int p = i / 2;
            SCOPED_TRACE(testing::Message() << "cboPc(" << c.n << ") position " << p);
            auto image = noisyImage(i % 2);
            StoreCombo(*image, c.n, p);
            ASSERT_TRUE(onlyOwnBits(noise(i % 2), *image, c.byte, c.mask, false));
            const FlashImage stored = *image;
            ASSERT_EQ(ShowCombo(*image, c.n), p);
            ASSERT_EQ(differences(stored, *image), Bytes{});
        }
    }
    for (const CheckSetting& c : kCheckSettings) {
        if (c.kind == CheckKind::None)
            continue;
        // Variants 0 and 1 tick the box and variants 2 and 3 clear it, each over both noise
        // images.
        for (int variant = 0; variant < 4; ++variant) {
            const bool ticked = variant < 2;
            SCOPED_TRACE(testing::Message() << "chkPc(" << c.n << ") ticked " << ticked);
            auto image = noisyImage(variant % 2);
            StoreCheck(*image, c.n, ticked);
            ASSERT_TRUE(onlyOwnBits(noise(variant % 2), *image, c.byte, c.mask, c.kind == CheckKind::Pair));
            const FlashImage stored = *image;
            ASSERT_EQ(ShowCheck(*image, c.n), ticked);
            ASSERT_EQ(differences(stored, *image), Bytes{});
        }
    }
}

// Storing group B over 0x0F gives 0x0B, and the store for group A then keeps that change, giving
// 0x08.
TEST_F(SettingsCodec, StoredValuesOfTheMappedKinds) {
    auto image = std::make_unique<FlashImage>();
    FlashImage& m = *image;
    m[0xEC92] = 0x0F;
    StoreCombo(m, 12, 0); // "CH" for group B
    EXPECT_EQ(m[0xEC92], 0x0B);
    StoreCombo(m, 11, 2); // "CH+Frequency" for group A
    EXPECT_EQ(m[0xEC92], 0x08);
    StoreCombo(m, 76, 1); // "Normal"
    EXPECT_EQ(m[0xECA5], 0);
    // Position 4 of the stun group code stores 0x44, and volume position 10 stores 16, the reverse
    // of showing.
    StoreCombo(m, 52, 4);
    EXPECT_EQ(m[0xE146], 0x44);
    StoreCombo(m, 57, 10);
    EXPECT_EQ(m[0xE602], 16);
    // Ticking 37 writes both bytes of the pair.
    StoreCheck(m, 37, true);
    EXPECT_EQ(m[0xE72C], 0x99);
    EXPECT_EQ(m[0xE72B], 5);
    StoreCheck(m, 30, true); // "Ani" on the DTMF page, shown by the hidden box as well
    EXPECT_EQ(m[0xEC29], 1);
    EXPECT_TRUE(ShowCheck(m, 8));
}

// Boxes of kind None return no follow-ups and write nothing, whatever the position or tick.
TEST_F(SettingsCodec, BoxesThatStoreNothingChangeNothing) {
    auto image = noisyImage(false);
    for (const ComboSetting& c : kComboSettings)
        if (c.kind == ComboKind::None) {
            for (int p : {0, 1, 255})
                EXPECT_TRUE(StoreCombo(*image, c.n, p).empty());
        }
    for (const CheckSetting& c : kCheckSettings)
        if (c.kind == CheckKind::None)
            for (bool ticked : {true, false})
                StoreCheck(*image, c.n, ticked);
    EXPECT_EQ(differences(noise(false), *image), Bytes{});
}

// A position of -1 for every storing combo, combo 77, check box -1 and showing check box 41 each
// throw VbError, and the image must be unchanged after all of them, so each call fails before
// writing.
TEST_F(SettingsCodec, AStoreWithoutSelectionOrOutsideTheFamiliesFailsAndWritesNothing) {
    auto image = noisyImage(true);
    for (const ComboSetting& c : kComboSettings)
        if (c.kind != ComboKind::None) {
            EXPECT_THROW(StoreCombo(*image, c.n, -1), vb::VbError) << c.n;
        }
    EXPECT_THROW(StoreCombo(*image, 77, 0), vb::VbError);
    EXPECT_THROW(StoreCheck(*image, -1, true), vb::VbError);
    EXPECT_THROW(ShowCheck(*image, 41), vb::VbError);
    EXPECT_EQ(differences(noise(true), *image), Bytes{});
}

// Storing 46 writes only its own byte and returns one follow-up asking for position 12 to be
// selected in combo 47, while 47 itself returns none. Combo 35 returns an enable follow-up for 36,
// carrying 1 for any nonzero position and 0 for position 0, and leaves 36's byte at 0xE714 alone.
TEST_F(SettingsCodec, Couplings) {
    auto image = std::make_unique<FlashImage>();
    FlashImage& m = *image;
    m[0xEC2F] = 7;
    auto followUps = StoreCombo(m, 46, 12);
    EXPECT_EQ(m[0xEC2E], 12);
    EXPECT_EQ(m[0xEC2F], 7); // the interval is stored by its own box, once the window selected it there
    ASSERT_EQ(followUps.size(), 1u);
    EXPECT_EQ(followUps[0].rule, CouplingRule::SelectSamePosition);
    EXPECT_EQ(followUps[0].combo, 47);
    EXPECT_EQ(followUps[0].value, 12);
    EXPECT_TRUE(StoreCombo(m, 47, 30).empty());
    EXPECT_EQ(m[0xEC2E], 12);

    m[0xE714] = 9;
    for (int p : {0, 1, 255}) {
        followUps = StoreCombo(m, 35, p);
        ASSERT_EQ(followUps.size(), 1u);
        EXPECT_EQ(followUps[0].rule, CouplingRule::EnableWhenNotZero);
        EXPECT_EQ(followUps[0].combo, 36);
        EXPECT_EQ(followUps[0].value, p != 0 ? 1 : 0);
    }
    EXPECT_EQ(m[0xE714], 9);

    // An empty code and "12" leave the stun type box disabled, while "12#" enables it.
    EXPECT_FALSE(StunTypeEnabled(QString()));
    EXPECT_FALSE(StunTypeEnabled(QStringLiteral("12")));
    EXPECT_TRUE(StunTypeEnabled(QStringLiteral("12#")));
}

} // namespace
