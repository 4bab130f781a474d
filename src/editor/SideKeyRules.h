#pragma once
// The four side-key lists: a function for each of the radio's two side keys on a short and a long press,
// stored as the chosen item's index in one byte of the settings block. Item k of every list reads UI text
// 811 + k; the two long-press lists have two items more than the short-press ones.

#include "common/MemoryImages.h"

#include <QStringList>

#include <array>

namespace sidekeys {

enum SideKey : int { Sk1Short, Sk1Long, Sk2Short, Sk2Long };
constexpr int kSideKeyCount = 4;

struct SideKeyEntry {
    const char* name; // the list's control name
    int itemCount;
    int address;
    int captionText; // UI text of the label lblKeySk beside the list
};

inline constexpr std::array<SideKeyEntry, kSideKeyCount> kSideKeys{{
    {"listSk1Short", 16, 0xEC24, 431},
    {"listSk1Long", 18, 0xEC25, 432},
    {"listSk2Short", 16, 0xEC26, 433},
    {"listSk2Long", 18, 0xEC27, 434},
}};
constexpr int kFirstItemText = 811;

// True while a list's click handler runs, so that the clicks its own selection changes raise do nothing.
inline bool gintKeySkBusy = false;

// The items of a list in the current UI language.
QStringList SideKeyItems(int key);

// Stores the item picked in a list. An item outside the list (nothing selected) stores nothing.
void SideKeyPicked(FlashImage& image, int key, int item);

// The item a list shows of the image: its byte, or item 0 when the byte is beyond the list, in which case
// the byte is rewritten as 0.
int SideKeyShown(FlashImage& image, int key);

} // namespace sidekeys
