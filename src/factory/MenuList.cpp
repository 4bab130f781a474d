/*
 * Supplies the texts of the menu grid: its header and column widths per language, the drop-down
 * list of names, and the text shown for a slot's stored byte.
 */
#include "factory/MenuList.h"

#include "factory/AdjDatMap.h"

namespace modAdjMore {

void SetGridMenuFmt() {
    gstrGridMenuFmt[0] = QStringLiteral("序号|菜单列表");
    gstrGridMenuFmt[1] = QStringLiteral("600");
    gstrGridMenuFmt[2] = QStringLiteral("10400");
    gstrGridMenuFmt[20] = QStringLiteral("序號|菜單列表");
    gstrGridMenuFmt[21] = QStringLiteral("600");
    gstrGridMenuFmt[22] = QStringLiteral("11000");
    gstrGridMenuFmt[40] = QStringLiteral("No.|Menu List");
    gstrGridMenuFmt[41] = QStringLiteral("600");
    gstrGridMenuFmt[42] = QStringLiteral("11000");
}

int GridMenuBlock(int language) {
    switch (language) {
    case 2:
        return 20;
    case 3:
        return 40;
    default:
        return 0;
    }
}

QString MenuComboList() {
    QString list = QStringLiteral("无");
    // The loop stops at gintMenuNameCnt or at the array's end, whichever comes first; with a count
    // of 0 the list is "无" alone.
    for (int n = 1; n <= gintMenuNameCnt && n < static_cast<int>(gstrMenuName.size()); ++n)
        list += QLatin1Char('|') + gstrMenuName[n];
    return list;
}

QString MenuSlotText(const FlashImage& image, int slot) {
    // The field is dereferenced unchecked, so slot must be one that FieldOf knows; a negative Read
    // result means the byte names no listed name.
    const adjdat::Field field = *adjdat::FieldOf(u"vsfgGridMenu", slot);
    const int name = adjdat::Read(image, field);
    if (name >= 0)
        return gstrMenuName[name];
    // A value beyond the listed names is kept as the radio holds it, and shown so.
    const uint8_t value = image[field.address];
    return value == kMenuSlotNone ? gstrMenuName[0] : QString::number(value);
}

} // namespace modAdjMore
