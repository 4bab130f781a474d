// The tone box floating over the channel grid's tone columns: placing it over a cell, highlighting the row
// it serves, and the commit of what was picked or typed into the channel table, the grid and the image.

#include "chdata/ChannelTable.h"
#include "chdata/modCtdcs.h"
#include "editor/ChannelEditRules.h"
#include "editor/EditorGridCells.h"
#include "editor/FrmChMem.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>

#include <algorithm>

using namespace modChMem;

namespace {

// The box's text as the combo box shows it: the matching item chosen, or the text as it stands.
void setBoxText(QComboBox& box, const QString& text) {
    box.setCurrentIndex(box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    box.setEditText(text);
}

} // namespace

void FrmChMem::showToneBox(int row, int col, const QString& text) {
    FlexGrid& grid = *vsfgGridCh;
    // The box lies in the grid's cell area, so the cell's place there is its own.
    const QRect cell = grid.cellRect(row, col).translated(-grid.viewport()->mapTo(&grid, QPoint(0, 0)));
    const int height = std::max(cell.height(), cboGridChCtdcs->minimumSizeHint().height());
    cboGridChCtdcs->setGeometry(cell.left(), cell.top(), cell.width(), height);
    cboGridChCtdcs->show();
    cboGridChCtdcs->raise();
    setBoxText(*cboGridChCtdcs, text);
    glngCtdcsRow = row;
    glngCtdcsCol = col;
}

void FrmChMem::HideToneBox() {
    // Forgotten before the box goes: hiding it may take the focus from it, which must commit nothing.
    glngCtdcsRow = 0;
    glngCtdcsCol = 0;
    // The keys typed next must act where the user sees them: on the grid, at its current cell (the one the
    // box stood on, or where Tab moved it). Left on the hidden box, they would change its text unseen; and
    // hiding the focused box would make Qt pass the focus on as a Tab, which the grid takes as one more
    // step.
    QWidget* const focused = cboGridChCtdcs->window()->focusWidget();
    if (vsfgGridCh->isVisible() && (focused == cboGridChCtdcs || cboGridChCtdcs->isAncestorOf(focused)))
        vsfgGridCh->setFocus(Qt::OtherFocusReason);
    cboGridChCtdcs->hide();
}

void FrmChMem::toneBoxFocusEvent(QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return;
    // The box's own drop-down list taking the focus and giving it back, or another window being
    // activated, is no entering or leaving of the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
        cboGridChCtdcs->view()->isVisible())
        return;
    if (event->type() == QEvent::FocusIn)
        cboGridChCtdcs_GotFocus();
    else
        cboGridChCtdcs_LostFocus();
}

void FrmChMem::cboGridChCtdcs_GotFocus() {
    guarded(QStringLiteral("frmChMem->cboGridChCtdcs_GotFocus"), [this] {
        FlexGrid& grid = *vsfgGridCh;
        const int r = grid.row();
        const int c = grid.col();
        const bool channelRow = r >= 1 && r <= gridcells::LastChannelRow(grid);
        if (channelRow && c == kColRxTone)
            setBoxText(*cboGridChCtdcs, gstrChCtdcs[r - 1][0]);
        else if (channelRow && c == kColTxTone)
            setBoxText(*cboGridChCtdcs, gstrChCtdcs[r - 1][1]);
        const int lastRow = gridcells::LastChannelRow(grid);
        const int lastCol = grid.cols() - 1;
        if (lastRow >= 1 && lastCol >= grid.fixedCols())
            grid.setCellBackColor(1, grid.fixedCols(), lastRow, lastCol, 0);
        grid.setBackColorSel(EditSelColor());
        if (channelRow && lastCol >= grid.fixedCols()) {
            const int32_t color = RowBackColor(r);
            grid.setCellBackColor(r, grid.fixedCols(), r, lastCol, color);
            gridcells::SetToneBoxBackColor(*cboGridChCtdcs, color);
        }
    });
}

void FrmChMem::cboGridChCtdcs_LostFocus() {
    guarded(QStringLiteral("frmChMem->cboGridChCtdcs_LostFocus"), [this] {
        FlexGrid& grid = *vsfgGridCh;
        const int currentRow = grid.row();
        if (glngCtdcsCol != kColRxTone && glngCtdcsCol != kColTxTone)
            return;
        const int row = glngCtdcsRow;
        const int col = glngCtdcsCol;
        if (row < 1 || row > gridcells::LastChannelRow(grid)) {
            HideToneBox();
            return;
        }
        auto& tones = gstrChCtdcs[row - 1];
        const int k = col == kColRxTone ? 0 : 1;
        const QString held = tones[k];

        if (const auto tone = ParseToneText(cboGridChCtdcs->currentText())) {
            setBoxText(*cboGridChCtdcs, *tone);
            tones[k] = *tone;
        } else {
            tones[k] = gstrCtdcsNone; // the box keeps the text as typed
        }
        grid.setTextMatrix(row, col, tones[k]);
        // A new decode tone sets the encode tone too. Only a new one: the box is committed whenever the user
        // merely clicked the decode cell and went on, and that must not overwrite an encode tone of its own.
        if (col == kColRxTone && tones[0] != held) {
            tones[1] = tones[0];
            grid.setTextMatrix(row, kColTxTone, grid.textMatrix(row, kColRxTone));
        }
        if (grid.textMatrix(row, kColRxFre).isEmpty())
            gridcells::ForgetChannelRow(grid, row);
        else if (grid.textMatrix(row, kColTxFre).isEmpty())
            gridcells::ForgetTransmitCells(grid, row);

        HideToneBox();
        gridcells::CommitChannels(currentRow);
    });
}
