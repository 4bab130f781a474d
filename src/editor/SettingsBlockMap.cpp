/*
 * Checks at compile time that every row of the two setting tables sits at its own index, gives
 * range-checked access to those rows, and builds the offset map by walking both tables and sorting
 * the byte uses they declare.
 */
#include "editor/SettingsBlockMap.h"

#include "platform/vb.h"

#include <algorithm>

namespace settingsblock {

namespace {

// Every row sits at its own index, so the tables can be read by N.
constexpr bool rowsInOrder() {
    for (int n = 0; n < kComboCount; ++n)
        if (kComboSettings[n].n != n)
            return false;
    for (int n = 0; n < kCheckCount; ++n)
        if (kCheckSettings[n].n != n)
            return false;
    return true;
}
// Reordering, dropping or misnumbering a row fails the build, because Combo and Check index the
// tables directly by N.
static_assert(rowsInOrder());

} // namespace

const ComboSetting& Combo(int n) {
    if (n < 0 || n >= kComboCount)
        vb::raise(vb::errSubscript, QStringLiteral("Subscript out of range: cboPc(%1)").arg(n));
    return kComboSettings[n];
}

const CheckSetting& Check(int n) {
    if (n < 0 || n >= kCheckCount)
        vb::raise(vb::errSubscript, QStringLiteral("Subscript out of range: chkPc(%1)").arg(n));
    return kCheckSettings[n];
}

std::vector<ByteUse> SettingsOffsetMap() {
    std::vector<ByteUse> uses;
    // Rows of kind None are skipped, so the map holds only bytes that a control actually reads or
    // writes.
    for (const ComboSetting& c : kComboSettings)
        if (c.kind != ComboKind::None)
            uses.push_back({c.byte, c.mask, false, c.n});
    for (const CheckSetting& c : kCheckSettings) {
        if (c.kind == CheckKind::None)
            continue;
        uses.push_back({c.byte, c.mask, true, c.n});
        if (c.kind == CheckKind::Pair)
            uses.push_back({kPairLevelByte, 0xFF, true, c.n});
    }
    // Entries are ordered by byte, then by mask, so the fields of 0xEC9A come out as 0x01, 0x02,
    // 0x08, 0x10, 0x20 and so on. The sort is stable, so equal entries keep table order: combo
    // boxes come before check boxes, and chkPc(8) comes before chkPc(30) on 0xEC29.
    std::stable_sort(uses.begin(), uses.end(), [](const ByteUse& a, const ByteUse& b) {
        return a.byte != b.byte ? a.byte < b.byte : a.mask < b.mask;
    });
    return uses;
}

} // namespace settingsblock
