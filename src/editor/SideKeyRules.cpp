/*
 * Looks up each side-key list in kSideKeys, raising a subscript error for any key outside 0 to 3.
 * It reads the items from consecutive UI texts, and stores or reads the picked index in the list's
 * image byte.
 */
#include "editor/SideKeyRules.h"

#include "common/modSoftFace.h"
#include "platform/vb.h"

namespace sidekeys {

namespace {

const SideKeyEntry& entryOf(int key) {
    if (key < 0 || key >= kSideKeyCount)
        vb::raise(vb::errSubscript, QStringLiteral("side-key list %1").arg(key));
    return kSideKeys[key];
}

} // namespace

QStringList SideKeyItems(int key) {
    QStringList items;
    for (int k = 0; k < entryOf(key).itemCount; ++k)
        items << gstrSoftFace[kFirstItemText + k];
    return items;
}

void SideKeyPicked(FlashImage& image, int key, int item) {
    const SideKeyEntry& list = entryOf(key);
    if (item < 0 || item >= list.itemCount)
        return;
    image[list.address] = static_cast<uint8_t>(item);
}

int SideKeyShown(FlashImage& image, int key) {
    const SideKeyEntry& list = entryOf(key);
    // For example, byte 17 under listSk1Short (16 items) is rewritten as 0.
    if (image[list.address] >= list.itemCount)
        image[list.address] = 0;
    return image[list.address];
}

} // namespace sidekeys
