/*
 * Puts the channel table on frmChMem's grid and the band limits into its four band boxes.
 * ShowChTblGrid first decodes the image into glngChInfo and gstrChCtdcs. Each show procedure then
 * reads one channel row and writes one cell through showText or showFrequency, which skip cells
 * the grid lacks. SoftDisplay orders a full refresh: band boxes, then grid, then InitOpt. Each
 * procedure runs inside guarded, so a failure is reported under its tag and the caller continues.
 */
#include "editor/ChannelGridDisplay.h"

#include "chdata/BandLimits.h"
#include "chdata/BcdFre.h"
#include "chdata/ChInfoDefinition.h"
#include "chdata/ChRecordCodec.h"
#include "chdata/ChannelDisplay.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "common/modShowErr.h"
#include "editor/DisplayAsLoaded.h"
#include "editor/FrmChMem.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"

#include <QLineEdit>

#include <algorithm>

namespace modChMem {

namespace {

FlexGrid& channelGrid() {
    return *frmChMem().vsfgGridCh;
}

// A column the grid definition does not have is not shown; a row the grid does not have neither.
bool hasCell(const FlexGrid& grid, int row, int col) {
    // Row 0 and column 0 are excluded, so the header cells are never written.
    return row >= 1 && row < grid.rows() && col >= 1 && col < grid.cols();
}

void showText(int row, int col, const QString& text) {
    FlexGrid& grid = channelGrid();
    if (hasCell(grid, row, col))
        grid.setTextMatrix(row, col, text);
}

void showFrequency(int row, int col, int32_t frequency) {
    FlexGrid& grid = channelGrid();
    if (!hasCell(grid, row, col))
        return;
    // The text and the colour both come from the stored value, so the colour always matches the
    // frequency shown.
    grid.setTextMatrix(row, col, FreShowText(frequency));
    grid.setCellForeColor(row, col, row, col, FreColor(frequency));
}

const auto& channelRow(int n) {
    // When this raises inside a guarded caller, only that channel's display ends; loops over the
    // other channels go on.
    dataarea::channelRecord(n); // raises for a channel outside 1 to 256
    return glngChInfo[n - 1];
}

void setBandBoxes(const BandTexts& texts) {
    auto& boxes = frmChMem().txtFreBand;
    for (int i = 0; i < 4; ++i)
        boxes[i]->setText(texts[i]);
}

} // namespace

void SoftDisplay() {
    // This display stores its corrections itself.
    ForgetOwedDisplay();
    // All three steps share one guard: a failure in the band boxes also skips the grid and
    // InitOpt.
    guarded(QStringLiteral("modChMem->SoftDisplay"), [] {
        ShowFreRange();
        ShowChTblGrid();
        frmChMem().InitOpt();
    });
}

void ShowChTblGrid() {
    guarded(QStringLiteral("modChMem->ShowChTblGrid"), [] {
        // The table is read afresh: nothing the tone box held belongs to it any more.
        frmChMem().HideToneBox();
        IicDatToChInfo();
        // The count is clamped to 0 to 256 so a bad gintChCount cannot index past the table. Rows
        // beyond it keep their old text.
        const int lastChannel = std::clamp<int>(gintChCount, 0, dataarea::kChannelCount);
        for (int n = 1; n <= lastChannel; ++n) {
            // A row whose receive frequency is kNoFrequency holds no channel.
            if (glngChInfo[n - 1][kColRxFre] != kNoFrequency) {
                ChParaShow(n);
                RxFreShow(n);
                TxFreShow(n);
                CtdcsDecShow(n);
                CtdcsEncShow(n);
            } else {
                // Only the text is emptied and the colours stay. Columns the grid lacks are
                // skipped by showText.
                for (int c = 1; c <= gintChCols; ++c)
                    showText(n, c, QString());
            }
        }
    });
}

void ChParaShow(int n) {
    guarded(QStringLiteral("modChMem->ChParaShow"), [n] {
        const auto& row = channelRow(n);
        // Starts at kColFirstOption, leaving columns 1 to 4 to the frequency and tone procedures.
        for (int c = kColFirstOption; c <= std::min<int>(gintChCols, kChMaxDataCols); ++c) {
            if (c == kColName)
                ChNameCharShow(n);
            else
                showText(n, c, ChValueText(c, row[c])); // a value outside its texts shows an empty cell
        }
    });
}

void RxFreShow(int n) {
    guarded(QStringLiteral("modChMem->RxFreShow"),
            [n] { showFrequency(n, kColRxFre, channelRow(n)[kColRxFre]); });
}

void TxFreShow(int n) {
    guarded(QStringLiteral("modChMem->TxFreShow"), [n] {
        const int32_t frequency = channelRow(n)[kColTxFre];
        // A channel that does not transmit gets an empty cell, and its colour is left as it was.
        if (frequency == kNoFrequency)
            showText(n, kColTxFre, QString());
        else
            showFrequency(n, kColTxFre, frequency);
    });
}

void CtdcsDecShow(int n) {
    guarded(QStringLiteral("modChMem->CtdcsDecShow"), [n] {
        // Range check before gstrChCtdcs is indexed.
        channelRow(n);
        showText(n, kColRxTone, gstrChCtdcs[n - 1][0]);
    });
}

void CtdcsEncShow(int n) {
    guarded(QStringLiteral("modChMem->CtdcsEncShow"), [n] {
        // The encode tone text is shown only while a transmit frequency is stored.
        const bool transmits = channelRow(n)[kColTxFre] != kNoFrequency;
        showText(n, kColTxTone, transmits ? gstrChCtdcs[n - 1][1] : QString());
    });
}

void ChNameCharShow(int n) {
    guarded(QStringLiteral("modChMem->ChNameCharShow"), [n] { showText(n, kColName, ChNameText(n)); });
}

void DelOneChannel(int n) {
    guarded(QStringLiteral("modChMem->DelOneChannel"), [n] {
        ClearChannel(n);
        FrmChMem& form = frmChMem();
        FlexGrid& grid = *form.vsfgGridCh;
        // Capped by the grid's column count, because the writes below do not go through hasCell.
        const int lastCol = std::min<int>(gintChCols, grid.cols() - 1);
        // ClearChannel has already cleared the table and the image; the grid row is emptied only
        // when it lies within gintChCount and the grid.
        if (n <= gintChCount && n < grid.rows() && lastCol >= 1) {
            for (int c = 1; c <= lastCol; ++c)
                grid.setTextMatrix(n, c, QString());
            // The whole emptied row returns to the default text colour, so a channel typed in
            // later does not inherit the old band colour.
            grid.setCellForeColor(n, 1, n, lastCol, ColorNumber(gstrDefColor));
        }
        form.HideToneBox();
    });
}

void InitChTable(bool delA, bool delB) {
    guarded(QStringLiteral("modChMem->InitChTable"), [=] {
        for (int n = 1; n <= dataarea::kChannelCount; ++n)
            if (n <= dataarea::kChannelsPerGroup ? delA : delB)
                DelOneChannel(n);
    });
}

void ShowFreRange() {
    // guarded reports whether the body ran to its end. On a failure the boxes show the defaults,
    // which are not stored.
    const bool shown = guarded(QStringLiteral("modChMem->ShowFreRange"), [] {
        // A blank radio holds no limits: the defaults take the normal road, so that boxes, variables,
        // image and settings file agree.
        setBandBoxes(BandTextsFromImage().value_or(kBandDefaultTexts));
        // Each box in turn goes through the band rule, which also stores the limits.
        for (int16_t i = 0; i < 4; ++i)
            FreBandSol(i);
    });
    if (!shown)
        setBandBoxes(kBandDefaultTexts);
}

void FreBandSol(int16_t index) {
    // stored starts true so that a body failing before the store is reported only once, by the
    // guard, and not again as a missed write.
    bool stored = true;
    const bool done = guarded(QStringLiteral("modChMem->FreBandSol"), [&] {
        auto& boxes = frmChMem().txtFreBand;
        BandTexts texts;
        for (int i = 0; i < 4; ++i)
            texts[i] = boxes[i]->text();
        // All four texts go in with the changed index. The corrected set is shown in the boxes
        // before it is stored.
        texts = SolveBandTexts(texts, index);
        setBandBoxes(texts);
        stored = StoreBandLimits(texts);
    });
    if (!done)
        setBandBoxes(kBandDefaultTexts);
    else if (!stored) // the limits are in use all the same; only the settings file missed them
        modShowErr::ShowErr(QStringLiteral("modChMem->FreBandSol"));
}

} // namespace modChMem
