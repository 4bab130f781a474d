/*
 * Joins the channel grid to the channel tables: grid row r shows entry r - 1 of glngChInfo and
 * gstrChCtdcs, and helpers that change a channel write both the table and the cells.
 * CommitChannels then encodes the tables into the image and, when the main window is loaded,
 * passes the changed address ranges to modGridFlash::SetGridFlash.
 */
#include "editor/EditorGridCells.h"

#include "chdata/BcdFre.h"
#include "chdata/ChInfoDefinition.h"
#include "chdata/ChRecordCodec.h"
#include "chdata/ChannelDisplay.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/modCtdcs.h"
#include "editor/ChannelEditRules.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "link/FrmMain.h"
#include "link/GridModules.h"
#include "platform/FlexGrid.h"
#include "platform/VbColor.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

using namespace modChMem;

namespace gridcells {

// Taking the smallest of the three keeps loops inside both the grid and the table: 200 channels in
// a grid of 150 rows give 149.
int LastChannelRow(const FlexGrid& grid) {
    return std::min({static_cast<int>(gintChCount), grid.rows() - 1, dataarea::kChannelCount});
}

int LastDataCol(const FlexGrid& grid) {
    return std::min({static_cast<int>(gintChCols), grid.cols() - 1, kChMaxDataCols});
}

void PaintRows(FlexGrid& grid, int32_t color) {
    const int lastRow = LastChannelRow(grid);
    if (lastRow >= 1)
        grid.setCellBackColor(1, 0, lastRow, grid.cols() - 1, color);
}

void SetToneBoxBackColor(QComboBox& box, int32_t color) {
    QPalette palette = box.palette();
    // A fresh QPalette supplies the default base colour when the colour is 0.
    const QColor base = color == 0 ? QPalette().color(QPalette::Base) : vb::vbColorToQColor(color);
    palette.setColor(QPalette::Base, base);
    box.setPalette(palette);
    // An editable box shows its text in a line edit, which needs the same palette to take the
    // colour.
    if (QLineEdit* edit = box.lineEdit())
        edit->setPalette(palette);
}

void ClearCell(FlexGrid& grid, int row, int col) {
    grid.setTextMatrix(row, col, QString());
    grid.setCellForeColor(row, col, row, col, ColorNumber(gstrDefColor));
}

void ShowCellFromTable(FlexGrid& grid, int row, int col) {
    const auto& channel = glngChInfo[row - 1];
    // An empty receive frequency means no channel, so the cell is blanked whatever its column.
    if (channel[kColRxFre] == kNoFrequency) {
        grid.setTextMatrix(row, col, QString());
        return;
    }
    switch (col) {
    case kColRxFre:
        RxFreShow(row);
        break;
    case kColTxFre:
        TxFreShow(row);
        break;
    case kColRxTone:
        CtdcsDecShow(row);
        break;
    case kColTxTone:
        CtdcsEncShow(row);
        break;
    case kColName:
        ChNameCharShow(row);
        break;
    default:
        grid.setTextMatrix(row, col, ChValueText(col, channel[col]));
        break;
    }
}

void ForgetChannelRow(FlexGrid& grid, int row) {
    ForgetChannel(row);
    // Column 0 keeps its row label; the table row is forgotten before the cells are cleared.
    for (int c = 1; c <= LastDataCol(grid); ++c)
        ClearCell(grid, row, c);
}

void ForgetTransmitCells(FlexGrid& grid, int row) {
    ForgetTransmit(row);
    ClearCell(grid, row, kColTxFre);
    ClearCell(grid, row, kColTxTone);
}

void NewChannel(FrmChMem& form, int row, int32_t frequencyColor) {
    FlexGrid& grid = *form.vsfgGridCh;
    const int r = row - 1;
    grid.setTextMatrix(row, kColRxTone, gstrCtdcsNone);
    gstrChCtdcs[r][0] = grid.textMatrix(row, kColRxTone);
    // Transmit fields are filled only when the transmit cell is empty. They copy the receive
    // frequency and the tone just set to none, and the transmit cell becomes current.
    if (grid.textMatrix(row, kColTxFre).isEmpty()) {
        grid.setTextMatrix(row, kColTxFre, grid.textMatrix(row, kColRxFre));
        grid.setCurrentCell(row, kColTxFre);
        grid.setCellForeColor(row, kColTxFre, row, kColTxFre, frequencyColor);
        grid.setTextMatrix(row, kColTxTone, grid.textMatrix(row, kColRxTone));
        gstrChCtdcs[r][1] = grid.textMatrix(row, kColRxTone);
        glngChInfo[r][kColTxFre] = glngChInfo[r][kColRxFre];
    }
    for (int k = kColFirstOption; k <= LastDataCol(grid); ++k) {
        // The name column holds no number in glngChInfo; a default name goes in only when the cell
        // is empty.
        if (k == kColName) {
            if (grid.textMatrix(row, kColName).isEmpty()) {
                grid.setTextMatrix(row, kColName, NewChannelName(row));
                form.ChNameEdit(static_cast<int16_t>(row));
            }
            continue;
        }
        // A default that is no number gives 0; the channel is created all the same.
        glngChInfo[r][k] = ChColDefault(k);
        grid.setTextMatrix(row, k, ChValueText(k, glngChInfo[r][k]));
    }
}

void FlashChanged(int first, int last) {
    if (isLoaded<FrmMain>())
        modGridFlash::SetGridFlash(first, last);
}

void CommitChannels(int row) {
    ChInfoToIicDat();
    // The range from kChRecordBase to 0xDFFF is flagged on every commit. A row of 1 or more also
    // flags its own record; for example, row 3 starts at kChRecordBase + 2 * kChRecordSize.
    FlashChanged(dataarea::kChRecordBase, 0xDFFF);
    if (row < 1)
        return;
    const int record = dataarea::kChRecordBase + dataarea::kChRecordSize * (row - 1);
    FlashChanged(record, record + dataarea::kChRecordSize - 1);
}

} // namespace gridcells
