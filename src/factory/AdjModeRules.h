#pragma once
// The production window's rules apart from its controls: the read/write choice, the height switch, the
// high-speed choice and what the online power adjust sends.

#include <QString>

#include <cstdint>

namespace adjmode {

// The read/write choice (optRwSort): which of "R" and "写入" a choice enables. Other members choose
// nothing and change nothing.
constexpr int kOptRead = 2;
constexpr int kOptWrite = 3;
struct RwButtons {
    bool read;
    bool write;
    bool operator==(const RwButtons&) const = default;
};
// Empty for a member that chooses nothing.
bool RwChoice(int index, RwButtons* buttons);

// The height switch (cmdAdjPwr): from a height at or above the threshold the window shrinks to show the top
// panel alone; from any other height it grows to its full height. The design's heights are outer heights
// in twips; a window whose panels came out at another size scales them to its own.
struct HeightSwitch {
    int collapsed;
    int full;
    int threshold;
};
constexpr HeightSwitch kDesignHeightsTwips = {3315, 7395, 6000};
int NextHeight(int current, const HeightSwitch& heights);
// The design's switch for a window whose collapsed and full heights are these: the threshold keeps its
// place between them.
HeightSwitch ScaledHeights(int collapsed, int full);

// The high-speed box (chkBps): the entry of the baud list and its rate.
struct BaudChoice {
    int16_t index;
    QString rate;
    bool operator==(const BaudChoice&) const = default;
};
BaudChoice BaudChoiceOf(bool ticked);

// What online adjust sends for a power-table list: the frequency trim (list 0) as the first box, the
// others not; the level is the number the list shows.
struct PowerAdjustSend {
    bool firstBox;
    uint8_t level;
    bool operator==(const PowerAdjustSend&) const = default;
};
PowerAdjustSend PowerAdjustSendOf(int index, const QString& shown);

} // namespace adjmode
