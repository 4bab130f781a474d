/*
 * Fills the channel editor's controls from the grid definition and the tone list. SetChGrid
 * rebuilds the grid from a single cell, adds one labelled row per channel, colours the labels,
 * formats frequency and offset columns, then sets the font and lets columnfit widen columns and
 * raise rows to fit what ChannelColumnTexts says each column can show. Tone columns are measured
 * from the tone box's items as they stand, so GenCtdcsList must fill the box before SetChGrid for
 * those columns to fit their tones.
 */
#include "editor/ChannelGridSetup.h"

#include "chdata/ChInfoDefinition.h"
#include "chdata/modCtdcs.h"
#include "common/modSoftFace.h"
#include "editor/ColumnFit.h"
#include "editor/FrmChMem.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/VbColor.h"
#include "platform/vb.h"

#include <QComboBox>
#include <QRadioButton>

#include <algorithm>

namespace modChMem {

namespace {

constexpr int kGroupSize = 128;
const int32_t kGroupAColor = vb::RGB(0, 0, 255);
const int32_t kGroupBColor = vb::RGB(255, 0, 255);

// Each group is numbered from 1: row 5 gives "5 A", row 128 "128 A", row 129 "1 B".
QString rowLabel(int row) {
    return row <= kGroupSize ? QStringLiteral("%1 A").arg(row) : QStringLiteral("%1 B").arg(row - kGroupSize);
}

// Both text roles of the palette are set, so the label takes the colour whichever role the style
// draws it with.
void setButtonTextColor(QRadioButton* button, int32_t colorNumber) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::WindowText, vb::vbColorToQColor(colorNumber));
    palette.setColor(QPalette::ButtonText, vb::vbColorToQColor(colorNumber));
    button->setPalette(palette);
}

} // namespace

void ChInfoInitFace() {
    guarded(QStringLiteral("modChMem->ChInfoInitFace:"), [] {
        FrmChMem& form = frmChMem();
        form.setWindowTitle(gstrSoftFace[382]);
        form.vsfgGridCh->setBackColorBkg(vb::RGB(247, 247, 247));
    });
}

void SetChGrid() {
    guarded(QStringLiteral("modChMem->SetChGrid:"), [] {
        FrmChMem& form = frmChMem();
        FlexGrid& grid = *form.vsfgGridCh;
        // Cutting the grid to one row and one column first drops the earlier layout, so the rows
        // added below are the only channel rows.
        grid.setCols(1);
        grid.setRows(1);
        grid.setFormatString(gstrChFormat);
        grid.setCols(gintChCols + 1);
        grid.setRowHeightTwips(0, gintChRowHeight);
        for (int i = 1; i <= gintChCount; ++i) {
            grid.addItem(rowLabel(i), i);
            grid.setRowHeightTwips(i, gintChRowHeight);
        }

        // The last row comes from the grid, so with no channels (lastRow 0) nothing is coloured;
        // with 200 channels, rows 1 to 128 turn blue and rows 129 to 200 magenta.
        const int lastRow = grid.rows() - 1;
        if (lastRow >= 1)
            grid.setCellForeColor(1, 0, std::min(lastRow, kGroupSize), 0, kGroupAColor);
        if (lastRow > kGroupSize)
            grid.setCellForeColor(kGroupSize + 1, 0, lastRow, 0, kGroupBColor);
        setButtonTextColor(form.optFreBand[0], kGroupAColor);
        setButtonTextColor(form.optFreBand[1], kGroupBColor);

        for (int c = 0; c <= gintChCols; ++c) {
            grid.setColAlignment(c, FlexGrid::AlignCenterCenter);
            grid.setColWidthTwips(c, gintChColWidth[c]);
        }
        for (int c = 1; c <= gintChCols; ++c) {
            const QString key = ChColItem(c, kChItemKeyWord);
            if (key == kKeyRxFre || key == kKeyTxFre) {
                grid.setColDataType(c, FlexGrid::DataTypeDecimal);
                grid.setColFormat(c, QStringLiteral("###.#####"));
            } else if (key == kKeyOffset) {
                grid.setColDataType(c, FlexGrid::DataTypeDecimal);
                grid.setColFormat(c, QStringLiteral("#0.00000"));
            }
            // The name column ("CHNAME") gets no number format: a name that reads as a number would show
            // rounded and padded ("146.520" as "00147", "0000001" as "00001") instead of as it stands.
        }
        if (lastRow >= 1)
            grid.setCurrentCell(1, 1);
        // The font is set before fitting because WidenToFit and FitRowHeights measure in the
        // grid's current font.
        grid.setFontSize(10);
        for (int c = 0; c <= gintChCols; ++c)
            columnfit::WidenToFit(grid, c, ChannelColumnTexts(c));
        columnfit::FitRowHeights(grid);
    });
}

// The column's keyword chooses the texts: a frequency column gives the ten texts "000.00000" to
// "999.99999", and an empty tone box gives no texts.
QStringList ChannelColumnTexts(int c) {
    if (c == 0) {
        QStringList labels;
        for (int row = 1; row <= gintChCount; ++row)
            labels << rowLabel(row);
        return labels;
    }
    const QString key = ChColItem(c, kChItemKeyWord);
    if (key == kKeyRxFre || key == kKeyTxFre)
        return columnfit::DigitPatternTexts(QStringLiteral("000.00000"));
    if (key == kKeyOffset)
        return columnfit::DigitPatternTexts(QStringLiteral("00.00000"));
    if (key == kKeyCtcssDcsDec || key == kKeyCtcssDcsEnc) {
        const QComboBox& box = *frmChMem().cboGridChCtdcs;
        QStringList tones;
        for (int i = 0; i < box.count(); ++i)
            tones << box.itemText(i);
        return tones;
    }
    if (key == kKeyChName)
        return columnfit::NameTexts();
    QStringList values;
    // Value texts are read from kChItemFirstText on and stop at the first empty one, so any item
    // after a gap is left out.
    for (int i = kChItemFirstText; i < kChItemCount && !ChColItem(c, i).isEmpty(); ++i)
        values << ChColItem(c, i);
    return values;
}

} // namespace modChMem

namespace modCtdcs {

// The box is cleared and the items are appended in order, so a second call replaces the list
// rather than adding to it.
void GenCtdcsList() {
    guarded(QStringLiteral("modCtdcs->GenCtdcsList"), [] {
        const QStringList items = GenCtdcsListItems();
        QComboBox& box = *frmChMem().cboGridChCtdcs;
        box.clear();
        for (const QString& item : items)
            box.insertItem(box.count(), item);
    });
}

} // namespace modCtdcs
