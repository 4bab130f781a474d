/*
 * Maps the production window's control states to decisions with no widgets involved: which
 * read/write buttons to enable, the next window height, the baud entry, and what online power
 * adjust sends.
 */
#include "factory/AdjModeRules.h"

#include "platform/vb.h"

namespace adjmode {

bool RwChoice(int index, RwButtons* buttons) {
    switch (index) {
    case kOptRead:
        *buttons = {true, false};
        return true;
    case kOptWrite:
        *buttons = {false, true};
        return true;
    default:
        return false;
    }
}

int NextHeight(int current, const HeightSwitch& heights) {
    return current >= heights.threshold ? heights.collapsed : heights.full;
}

HeightSwitch ScaledHeights(int collapsed, int full) {
    const HeightSwitch& d = kDesignHeightsTwips;
    const int threshold = collapsed + static_cast<int>(static_cast<long long>(full - collapsed) *
                                                       (d.threshold - d.collapsed) / (d.full - d.collapsed));
    return {collapsed, full, threshold};
}

BaudChoice BaudChoiceOf(bool ticked) {
    return ticked ? BaudChoice{8, QStringLiteral("19200")} : BaudChoice{6, QStringLiteral("9600")};
}

PowerAdjustSend PowerAdjustSendOf(int index, const QString& shown) {
    return {index == 0, vb::CByte(shown)};
}

} // namespace adjmode
