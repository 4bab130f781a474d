/*
 * Converts between image bytes and control states, choosing the conversion by the kind in each
 * setting's row. The show functions read a setting and may write corrections back into the image.
 * The store functions write only the setting's own bits. StoreCombo also returns follow-ups from
 * kComboCouplings, which the caller must carry out, including any further StoreCombo calls they
 * ask for. The helpers showMapped and mappedValue handle the mapped kinds and must remain inverses
 * of each other for every position.
 */
#include "editor/SettingsCodec.h"

#include "chdata/VolumeTable.h"
#include "platform/vb.h"

#include <algorithm>

namespace settingsblock {

namespace {

// Isolates the lowest set bit of the mask, for example 0x0C gives 0x04 and 0x03 gives 0x01.
uint8_t lowBit(uint8_t mask) {
    return static_cast<uint8_t>(mask & -mask);
}

void setBits(FlashImage& image, int byte, uint8_t mask, uint8_t bits) {
    // Clears the masked bits and then ORs in only the masked part of `bits`, so other settings
    // that share the byte, such as those on 0xEC9A, keep their values.
    image[byte] = static_cast<uint8_t>((image[byte] & ~mask) | (bits & mask));
}

int showMapped(FlashImage& image, const ComboSetting& c) {
    // This is a reference, so each rewrite below changes the image directly.
    uint8_t& b = image[c.byte];
    switch (c.kind) {
    case ComboKind::GroupMode:
        // The low bit wins when both bits are set. With mask 0x0C, a byte of 0x0C or 0x04 shows 1,
        // 0x08 shows 0 and 0x00 shows 2. No value is rewritten here.
        if (b & lowBit(c.mask))
            return 1;
        return (b & c.mask) ? 0 : 2;
    case ComboKind::Bit:
        return (b & c.mask) ? 1 : 0;
    case ComboKind::NonZero:
        if (b == 0)
            return 0;
        b = 1;
        return 1;
    case ComboKind::StunGroupCode: {
        const auto* code = std::find(kStunGroupCodes.begin(), kStunGroupCodes.end(), b);
        if (code != kStunGroupCodes.end())
            return static_cast<int>(code - kStunGroupCodes.begin()) + 1;
        b = 0;
        return 0;
    }
    case ComboKind::StunType:
        if (b == 1)
            return 1;
        b = 0;
        return 0;
    case ComboKind::MenuSort:
        // A value such as 7 shows 1 but stays in the image until the box is stored, which then
        // writes 0.
        return b == 1 ? 0 : b == 2 ? 2 : 1;
    default:
        return kNoSelection;
    }
}

uint8_t mappedValue(const ComboSetting& c, int p) {
    switch (c.kind) {
    case ComboKind::GroupMode: {
        const uint8_t low = lowBit(c.mask);
        const uint8_t high = static_cast<uint8_t>(c.mask & ~low);
        // With mask 0x03, position 0 stores 0x02, position 1 stores 0x01, and any other position
        // stores 0.
        return p == 0 ? high : p == 1 ? low : 0;
    }
    case ComboKind::Bit:
        return p == 1 ? c.mask : 0;
    case ComboKind::NonZero:
    case ComboKind::StunType:
        return p == 1 ? 1 : 0;
    case ComboKind::StunGroupCode:
        // A position outside 1 to 6 stores 0, the same value that showing rewrites an unknown code
        // to.
        return p >= 1 && p <= static_cast<int>(kStunGroupCodes.size()) ? kStunGroupCodes[p - 1] : 0;
    case ComboKind::MenuSort:
        return p == 0 ? 1 : p == 2 ? 2 : 0;
    default:
        return 0;
    }
}

} // namespace

void ApplyRangeCheck(FlashImage& image, int n) {
    const ComboSetting& c = Combo(n);
    // This returns early for None rows, whose byte field is 0, so offset 0 is never touched.
    if (c.kind == ComboKind::None || c.max == kNoRangeCheck)
        return;
    // For example, in row 4 (max 20, reset 2), a byte of 25 becomes 2.
    if (image[c.byte] > c.max)
        image[c.byte] = static_cast<uint8_t>(c.reset);
}

int ShowCombo(FlashImage& image, int n) {
    const ComboSetting& c = Combo(n);
    switch (c.kind) {
    case ComboKind::None:
        return kNoSelection;
    case ComboKind::Position:
        // The check runs before the read, so the returned position reflects the corrected byte.
        ApplyRangeCheck(image, n);
        // Only the unchecked three-item lists can hold a value without an item; it is kept for the radio.
        return image[c.byte] < c.items ? image[c.byte] : kNoSelection;
    case ComboKind::VolumeStep:
        return modChMem::GetVolumeSeq(image[c.byte]);
    default:
        return showMapped(image, c);
    }
}

bool ShowCheck(FlashImage& image, int n) {
    const CheckSetting& c = Check(n);
    switch (c.kind) {
    case CheckKind::None:
        return false;
    case CheckKind::Byte:
        return image[c.byte] != 0;
    case CheckKind::ByteRewritten:
        if (image[c.byte] == 0)
            return false;
        image[c.byte] = 1;
        return true;
    case CheckKind::Bit:
        return (image[c.byte] & c.mask) != 0;
    case CheckKind::Pair: {
        // Any mark other than 0x99, not only 0xAA, shows as cleared. Only the level byte is
        // rewritten.
        const bool ticked = image[kPairMarkByte] == kPairMarkTicked;
        image[kPairLevelByte] = ticked ? kPairLevelTicked : kPairLevelCleared;
        return ticked;
    }
    }
    return false;
}

std::vector<FollowUp> StoreCombo(FlashImage& image, int n, int position) {
    const ComboSetting& c = Combo(n);
    // A None row returns before the selection test, so storing one without a selection raises
    // nothing.
    if (c.kind == ComboKind::None)
        return {};
    if (position < 0)
        vb::raise(vb::errInvalidCall, QStringLiteral("cboPc(%1) has no selection").arg(n));
    switch (c.kind) {
    case ComboKind::Position:
        // Positions above 255 raise an error instead of being truncated.
        if (position > 0xFF)
            vb::raise(vb::errOverflow, QStringLiteral("Overflow"));
        image[c.byte] = static_cast<uint8_t>(position);
        break;
    case ComboKind::VolumeStep:
        if (position >= static_cast<int>(gbytVolumeTbl.size()))
            vb::raise(vb::errSubscript,
                      QStringLiteral("Subscript out of range: volume step %1").arg(position));
        image[c.byte] = gbytVolumeTbl[position];
        break;
    default:
        setBits(image, c.byte, c.mask, mappedValue(c, position));
        break;
    }
    std::vector<FollowUp> followUps;
    // For example, storing box 35 at position 4 yields {EnableWhenNotZero, 36, 1}. Storing box 46
    // at position 7 yields {SelectSamePosition, 47, 7}, and the window then stores 47 itself.
    for (const ComboCoupling& k : kComboCouplings) {
        if (k.source != n)
            continue;
        followUps.push_back(
            {k.rule, k.target, k.rule == CouplingRule::EnableWhenNotZero ? int(position != 0) : position});
    }
    return followUps;
}

void StoreCheck(FlashImage& image, int n, bool ticked) {
    const CheckSetting& c = Check(n);
    switch (c.kind) {
    case CheckKind::None:
        return;
    case CheckKind::Byte:
    case CheckKind::ByteRewritten:
        image[c.byte] = ticked ? 1 : 0;
        return;
    case CheckKind::Bit:
        setBits(image, c.byte, c.mask, ticked ? c.mask : 0);
        return;
    case CheckKind::Pair:
        // Both bytes are written here, whereas showing rewrites only the level byte.
        image[kPairMarkByte] = ticked ? kPairMarkTicked : kPairMarkCleared;
        image[kPairLevelByte] = ticked ? kPairLevelTicked : kPairLevelCleared;
        return;
    }
}

bool StunTypeEnabled(const QString& stunCodeText) {
    // This counts UTF-16 code units, so "12" gives false and "123" gives true.
    return stunCodeText.size() >= kStunCodeMinLength;
}

} // namespace settingsblock
