// The chip adjust window's menu grid: one row per menu slot, the slot's menu name chosen from a drop-down
// list and stored in the slot's byte at once.

#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "factory/AdjDatMap.h"
#include "factory/ChipWindowSetup.h"
#include "factory/FrmAdjMore.h"
#include "factory/MenuList.h"
#include "platform/FlexGrid.h"

namespace {

constexpr int kMenuRowTwips = 260;

} // namespace

namespace modAdjMore {

void InitGridMenu() {
    SetGridMenuFmt();
    const int block = GridMenuBlock(gintLanguage);
    FlexGrid& grid = *frmAdjMore().vsfgGridMenu;
    grid.setCols(1);
    grid.setRows(1);
    grid.setFormatString(gstrGridMenuFmt[block]);
    grid.setCols(2);
    grid.setRowHeightTwips(0, kMenuRowTwips);
    for (int r = 1; r <= kMenuSlots; ++r) {
        grid.addItem(QString::number(r));
        grid.setRowHeightTwips(r, kMenuRowTwips);
    }
    grid.setColAlignment(0, FlexGrid::AlignCenterCenter);
    grid.setColAlignment(1, FlexGrid::AlignLeftBottom);
    grid.setColWidthTwips(0, gstrGridMenuFmt[block + 1].toInt());
    grid.setColWidthTwips(1, gstrGridMenuFmt[block + 2].toInt());
    grid.setColComboList(1, MenuComboList());
    grid.setCurrentCell(1, 1);
    grid.setFontSize(10);
}

void ShowGridMenu() {
    FlexGrid& grid = *frmAdjMore().vsfgGridMenu;
    for (int r = 1; r <= grid.rows() - 1 && r <= kMenuSlots; ++r)
        grid.setTextMatrix(r, 1, MenuSlotText(gbytFlashDat, r));
}

} // namespace modAdjMore

void FrmAdjMore::vsfgGridMenu_AfterEdit(int row, int /*col*/) {
    const std::optional<adjdat::Field> slot = adjdat::FieldOf(u"vsfgGridMenu", row);
    if (!slot)
        return;
    adjdat::Write(gbytFlashDat, *slot, vsfgGridMenu->comboIndex());
}
