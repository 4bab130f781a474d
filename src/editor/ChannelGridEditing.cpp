// The channel grid's handlers: which cell may be edited and how, what a typed frequency, name or option
// does to the channel table and the image, what a double-click copies or steps, and the row colours. While
// the editor is locked they change nothing.

#include "chdata/BcdFre.h"
#include "chdata/ChInfoDefinition.h"
#include "chdata/ChRecordCodec.h"
#include "chdata/ChannelDisplay.h"
#include "chdata/ChannelTable.h"
#include "chdata/modCtdcs.h"
#include "common/mdimoduMain.h"
#include "editor/ChannelEditRules.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/EditorGridCells.h"
#include "editor/FrmChMem.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/vb.h"

#include <QComboBox>

using namespace modChMem;

namespace {

// Only the exact lock text counts as locked; any other value of gstrChLock lets edits through.
bool locked() {
    return gstrChLock == kChLocked;
}

} // namespace

// Scrolling and moving the current cell both hide the tone box, so it never stays over a cell
// other than the one it was opened for.
void FrmChMem::connectChannelGrid() {
    FlexGrid* grid = vsfgGridCh;
    connect(grid, &FlexGrid::Click, this, guardedSlot([this] { vsfgGridCh_Click(); }));
    connect(grid, &FlexGrid::DblClick, this, guardedSlot([this] { vsfgGridCh_DblClick(); }));
    connect(grid, &FlexGrid::BeforeEdit, this,
            guardedSlot([this](int row, int col, bool& cancel) { vsfgGridCh_BeforeEdit(row, col, cancel); }));
    connect(grid, &FlexGrid::AfterEdit, this,
            guardedSlot([this](int row, int col) { vsfgGridCh_AfterEdit(row, col); }));
    connect(grid, &FlexGrid::AfterScroll, this, guardedSlot([this] { vsfgGridCh_HideCtdcsCombo(); }));
    connect(grid, &FlexGrid::AfterRowColChange, this, guardedSlot([this] { vsfgGridCh_HideCtdcsCombo(); }));
    cboGridChCtdcs->installEventFilter(this);
}

void FrmChMem::vsfgGridCh_Click() {
    guarded(QStringLiteral("frmChMem->vsfgGridCh_Click:"), [this] {
        FlexGrid& grid = *vsfgGridCh;
        const int r = grid.mouseRow();
        const int c = grid.mouseCol();
        // Every row and the tone box lose an earlier click's highlight first, so in the end only
        // the clicked row is coloured.
        gridcells::PaintRows(grid, 0);
        gridcells::SetToneBoxBackColor(*cboGridChCtdcs, 0);
        grid.setBackColorSel(EditSelColor());
        // When the editor is locked or the click falls outside the channel rows, the tone box's
        // cell is forgotten and nothing else happens.
        if (locked() || r < 1 || c < 1 || r > gridcells::LastChannelRow(grid)) {
            glngCtdcsRow = 0;
            glngCtdcsCol = 0;
            return;
        }
        // A box left open over a tone cell is stored into that cell first, and then the clicked
        // cell is made current again.
        if (glngCtdcsCol == kColRxTone || glngCtdcsCol == kColTxTone) {
            cboGridChCtdcs_LostFocus();
            grid.setCurrentCell(r, c);
        }
        // Reset before the branches below. A click on a tone cell sets them again through
        // showToneBox.
        glngCtdcsRow = 0;
        glngCtdcsCol = 0;

        const int32_t rowColor = RowBackColor(r);
        // The row is coloured from column 0 to the last, so the whole row shows group A's or group
        // B's colour.
        grid.setCellBackColor(r, 0, r, grid.cols() - 1, rowColor);
        gridcells::SetToneBoxBackColor(*cboGridChCtdcs, rowColor);
        grid.setBackColorSel(EditSelColor());
        grid.setEditMode(ClickEditMode(c));
        HideToneBox();

        const auto& channel = glngChInfo[r - 1];
        if (channel[kColRxFre] == kNoFrequency) {
            // Only the receive frequency of an empty row can be typed.
            grid.setCurrentCell(r, kColRxFre);
            grid.editCell();
        } else if (c == kColRxTone) {
            grid.setCurrentCell(r, kColRxTone);
            showToneBox(r, kColRxTone, gstrChCtdcs[r - 1][0]);
        } else if (c == kColTxTone) {
            // For the encode tone of a channel that does not transmit, the transmit frequency cell
            // is made current instead, and no box opens.
            if (channel[kColTxFre] == kNoFrequency) {
                grid.setCurrentCell(r, kColTxFre);
                return;
            }
            grid.setCurrentCell(r, kColTxTone);
            showToneBox(r, kColTxTone, gstrChCtdcs[r - 1][1]);
        } else {
            // Any other column of an existing channel opens the grid's own editor.
            grid.editCell();
        }
    });
}

void FrmChMem::vsfgGridCh_BeforeEdit(int, int, bool& Cancel) {
    // Row and column come from the grid's current cell; the handler's row and column arguments are
    // not used.
    guarded(QStringLiteral("frmChMem->vsfgGridCh_BeforeEdit:"), [&] {
        // The tone box is stored into its own cell first, so an edit elsewhere cannot pick up its
        // text.
        vsfgGridCh_HideCtdcsCombo();
        FlexGrid& grid = *vsfgGridCh;
        const int r = grid.row();
        const int c = grid.col();
        // A locked grid takes no edit at all, so that no cell text changes behind the lock.
        if (locked()) {
            Cancel = true;
            return;
        }
        // Outside the channel rows, the edit proceeds without any change to the mode or list.
        if (r <= 0 || c <= 0 || r > gridcells::LastChannelRow(grid))
            return;
        grid.setEditMode(BeforeEditMode(c));
        const auto& channel = glngChInfo[r - 1];
        if (channel[kColRxFre] == kNoFrequency) {
            // An empty row allows only its receive cell; for example, an edit of its column 5 is
            // cancelled.
            Cancel = c != kColRxFre;
            return;
        }
        if (c == kColTxTone && channel[kColTxFre] == kNoFrequency) {
            Cancel = true;
            return;
        }
        // Columns whose key word IsSpecialChColumn accepts keep their editor; the others get the
        // key word's list.
        const QString keyWord = ChColItem(c, kChItemKeyWord);
        if (!IsSpecialChColumn(keyWord))
            grid.setColComboList(c, keyWord);
    });
}

void FrmChMem::vsfgGridCh_AfterEdit(int Row, int Col) {
    guarded(QStringLiteral("frmChMem->vsfgGridCh_AfterEdit"), [&] {
        FlexGrid& grid = *vsfgGridCh;
        if (Row < 1 || Col < 1 || Row > gridcells::LastChannelRow(grid) || Col > gridcells::LastDataCol(grid))
            return;
        if (locked()) {
            // When locked, the cell shows the table value again, which undoes whatever the editor
            // left in it.
            gridcells::ShowCellFromTable(grid, Row, Col);
            return;
        }
        const int R = Row - 1;
        const QString typed = grid.textMatrix(Row, Col);

        if (Col == kColName) {
            glngChInfo[R][kColEditMark] = 1;
            // ChNameEdit stores the name. Then two image ranges are marked: 0xC800 to 0xDFFF, and
            // this channel's eight-byte name slot at 0xD800 + 8 × (row − 1). Row 3, for example,
            // gives 0xD810 to 0xD817.
            ChNameEdit(static_cast<int16_t>(Row));
            gridcells::FlashChanged(0xC800, 0xDFFF);
            gridcells::FlashChanged(0xD800 + 8 * R, 0xD800 + 8 * R + 7);
            return;
        }
        if (Col != kColRxFre && Col != kColTxFre) {
            glngChInfo[R][kColEditMark] = 1;
            // Option columns store the index of the picked list item, not its text.
            glngChInfo[R][Col] = grid.comboIndex();
            gridcells::CommitChannels(Row);
            return;
        }

        if (typed.isEmpty()) {
            // Emptied: the clear of the channel, or of its transmit side.
            if (Col == kColRxFre) {
                gridcells::ForgetChannelRow(grid, Row);
                grid.setCurrentCell(Row, kColRxFre);
            } else {
                gridcells::ForgetTransmitCells(grid, Row);
            }
            gridcells::CommitChannels(Row);
            return;
        }
        const auto number = vb::parseDecimal(typed);
        if (!number) {
            // A slip of the keys ("146,5", "146.5MHz") must not delete a channel with its tones, options
            // and name: the cell shows what it held, and nothing changes.
            gridcells::ShowCellFromTable(grid, Row, Col);
            return;
        }

        // The conversion snaps, holds and windows the number, so the stored value can differ from
        // what was typed.
        const auto frequency = TypedFrequency(*number);
        if (!frequency) {
            // Neither band has a channel window: nothing can be stored, and the cell shows what it held.
            gridcells::ShowCellFromTable(grid, Row, Col);
            return;
        }
        glngChInfo[R][kColEditMark] = 1;
        // The table and the cell both take the converted value, so the cell shows the snapped
        // frequency rather than the typed text.
        glngChInfo[R][Col] = *frequency;
        const int32_t color = FreColor(*frequency);
        grid.setTextMatrix(Row, Col, FreShowText(*frequency));
        grid.setCellForeColor(Row, Col, Row, Col, color);
        if (Col == kColRxFre) {
            // A receive tone cell that is still empty marks a newly created channel, which goes to
            // NewChannel with the frequency's colour.
            if (grid.textMatrix(Row, kColRxTone).isEmpty())
                gridcells::NewChannel(*this, Row, color);
            // The cursor moves on to the transmit cell for the next entry.
            grid.setCurrentCell(Row, kColTxFre);
        } else {
            grid.setCurrentCell(Row, kColTxTone);
            // A first transmit frequency copies the receive tone into the encode tone, while a
            // tone already present stays. The current cell ends on the receive tone column.
            if (gstrChCtdcs[R][1].isEmpty())
                grid.setTextMatrix(Row, kColTxTone, grid.textMatrix(Row, kColRxTone));
            gstrChCtdcs[R][1] = grid.textMatrix(Row, kColTxTone);
            grid.setCurrentCell(Row, kColRxTone);
        }
        gridcells::CommitChannels(Row);
    });
}

void FrmChMem::vsfgGridCh_DblClick() {
    guarded(QStringLiteral("frmChMem->vsfgGridCh_DblClick:"), [this] {
        FlexGrid& grid = *vsfgGridCh;
        const int r = grid.row();
        const int c = grid.col();
        if (locked() || r <= 0 || c <= 0 || r > gridcells::LastChannelRow(grid))
            return;
        grid.setEditMode(DblClickEditMode(c));
        auto& channel = glngChInfo[r - 1];
        // Empty rows, fixed cells and the receive column take no double-click.
        if (channel[kColRxFre] == kNoFrequency || c < grid.fixedCols() || r < grid.fixedRows() ||
            c == kColRxFre)
            return;
        channel[kColEditMark] = 1;
        auto& tones = gstrChCtdcs[r - 1];
        const bool transmits = channel[kColTxFre] != kNoFrequency;
        if (c == kColTxFre) {
            // Copies receive to transmit, only where nothing transmits yet.
            if (channel[kColTxFre] >= 100)
                return;
            channel[kColTxFre] = channel[kColRxFre];
            // Frequency, text, band colour and the receive tone as encode tone are all copied, so
            // the new transmit side matches the receive side.
            grid.setTextMatrix(r, kColTxFre, grid.textMatrix(r, kColRxFre));
            grid.setCurrentCell(r, kColTxFre);
            grid.setCellForeColor(r, kColTxFre, r, kColTxFre, FreColor(channel[kColTxFre]));
            grid.setTextMatrix(r, kColTxTone, grid.textMatrix(r, kColRxTone));
            tones[1] = grid.textMatrix(r, kColRxTone);
        } else if (c == kColRxTone) {
            // Copying between the tones needs a transmit side; without one, neither tone cell
            // changes.
            if (!transmits)
                return;
            grid.setTextMatrix(r, kColRxTone, grid.textMatrix(r, kColTxTone));
            tones[0] = grid.textMatrix(r, kColTxTone);
        } else if (c == kColTxTone) {
            if (!transmits)
                return;
            grid.setTextMatrix(r, kColTxTone, grid.textMatrix(r, kColRxTone));
            tones[1] = grid.textMatrix(r, kColRxTone);
        } else if (c == kColName) {
            // Only an empty name cell gets a name: row 130 gets "CH-130", which ChNameEdit then
            // stores.
            if (!grid.textMatrix(r, kColName).isEmpty())
                return;
            grid.setTextMatrix(r, kColName, DblClickChannelName(r));
            ChNameEdit(static_cast<int16_t>(r));
        } else {
            // Columns beyond the table's data columns, and options cleared to −1, are not stepped.
            if (c > kChMaxDataCols || channel[c] == kNoValue)
                return;
            // The count comes from the column definition. With 3 values, for example, the value
            // steps 0, 1, 2, 0, and the new value's text replaces the cell.
            channel[c] = NextOptionValue(channel[c], vb::CInt(ChColItem(c, kChItemValueCount)));
            grid.setTextMatrix(r, c, ChValueText(c, channel[c]));
        }
    });
}

void FrmChMem::vsfgGridCh_HideCtdcsCombo() {
    // Whatever stands in the box belongs to the cell it was placed over; it is taken there before the box
    // goes, so that it can never be taken into another channel later.
    if (!cboGridChCtdcs->isHidden() && (glngCtdcsCol == kColRxTone || glngCtdcsCol == kColTxTone))
        cboGridChCtdcs_LostFocus();
    else
        HideToneBox();
}

void FrmChMem::ChNameEdit(int16_t iChArr) {
    guarded(QStringLiteral("frmChMem->ChNameEdit"), [&] {
        // The name is read from the grid cell, stored as codes and shown again from those codes,
        // so the cell ends as the codes give it back.
        StoreChName(iChArr, vsfgGridCh->textMatrix(iChArr, kColName));
        modChMem::ChNameCharShow(iChArr);
    });
}
