/*
 * Moves bytes between the memory images and the raw window's three grids. RamGrid bundles a grid
 * with its image, its snapshot of cell texts and its editable addresses, so the internal-RAM and
 * external-RAM functions share the same helpers. A RAM edit reads every editable cell, and
 * rawgrid::TakeRamEdits checks them against the last snapshot. Refused cells are put back and
 * reported in one message, after which the caller takes a new snapshot. For Flash, the typed cell
 * waits in typedFlashCell until GridFlashToSave stores it. ShowFlashChange marks in red the
 * addresses that differ from the previous image.
 */
#include "link/GridModules.h"

#include "common/MemoryImages.h"
#include "link/FrmMain.h"
#include "link/LinkNotifier.h"
#include "link/RawGridText.h"
#include "link/RawWindowTexts.h"

#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/vb.h"

#include <QPlainTextEdit>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr int32_t kBlack = 0;
const int32_t kRed = vb::RGB(255, 0, 0);

// A grid of bytes and the image it shows.
struct RamGrid {
    FlexGrid* grid;
    std::span<uint8_t> image;
    std::span<QString> snapshot;
    int first; // first address shown and edited
    int last;
};

RamGrid inRam() {
    return {frmMain().vsfgGridInRam, gbytInRamDat, gstrGridInRamTxt, memimg::kInRamFirAddr,
            memimg::kInRamLastAddr};
}

RamGrid extRam() {
    return {frmMain().vsfgGridExtRam, gbytExtRamDat, gstrGridExtRamTxt, 0, memimg::kExtRamLastAddr};
}

void showRange(const RamGrid& g, int32_t first, int32_t last) {
    // Clamps the range to the image. Example: a 256-byte image and the range -5 to 300 draw 0 to
    // 255. A first past last draws nothing.
    const int32_t from = std::max<int32_t>(first, 0);
    const int32_t to = std::min<int32_t>(last, static_cast<int32_t>(g.image.size()) - 1);
    for (int32_t a = from; a <= to; ++a) {
        const rawgrid::Cell cell = rawgrid::CellOf(a);
        g.grid->setTextMatrix(cell.row, cell.col, rawgrid::ByteText(g.image[a]));
    }
}

QString addressList(const std::vector<int>& addresses) {
    QStringList shown;
    for (int a : addresses)
        shown.append(QStringLiteral("0x") + vb::Hex(static_cast<uint32_t>(a)));
    return shown.join(QStringLiteral(", "));
}

void refuseValues(const std::vector<int>& addresses) {
    if (addresses.empty())
        return;
    Dialogs::MsgBox(rawtext::cellValueTooLarge(addressList(addresses)),
                    Dialogs::vbOKOnly + Dialogs::vbExclamation, rawtext::messageTitle());
}

void takeEdits(const RamGrid& g) {
    // The vector is as long as the image so that index equals address; cells outside first to last
    // stay empty.
    std::vector<QString> cells(g.image.size());
    for (int a = g.first; a <= g.last; ++a) {
        const rawgrid::Cell cell = rawgrid::CellOf(a);
        cells[static_cast<size_t>(a)] = g.grid->textMatrix(cell.row, cell.col);
    }
    const rawgrid::RamEdits edits = rawgrid::TakeRamEdits(cells, g.snapshot, g.image, g.first, g.last);
    // Stored cells are redrawn from the image, so they show the byte as ByteText writes it rather
    // than as it was typed.
    for (int a : edits.stored)
        showRange(g, a, a);
    // A refused cell goes back to what it showed before the edit; the image keeps its byte.
    for (int a : edits.refused) {
        const rawgrid::Cell cell = rawgrid::CellOf(a);
        g.grid->setTextMatrix(cell.row, cell.col, g.snapshot[static_cast<size_t>(a)]);
    }
    // One message lists every refused address, such as "0x31, 0x40"; with none refused there is no
    // message.
    refuseValues(edits.refused);
}

void takeSnapshot(const RamGrid& g) {
    // Records every editable cell's text, which takeEdits later checks against and uses to restore
    // refused cells.
    for (int a = g.first; a <= g.last; ++a) {
        const rawgrid::Cell cell = rawgrid::CellOf(a);
        g.snapshot[static_cast<size_t>(a)] = g.grid->textMatrix(cell.row, cell.col);
    }
}

// The text typed into a Flash cell, until the after-edit step takes it.
struct TypedCell {
    int address;
    QString text;
};
// Holds at most one cell; a second TypedFlashCell call before the after-edit step replaces the
// first.
std::optional<TypedCell> typedFlashCell;

} // namespace

namespace modGridInRam {

void SetGridInRam(int32_t first, int32_t last) {
    showRange(inRam(), first, last);
}

void GridInRamToSave() {
    takeEdits(inRam());
}

void GetGridInRamTxt() {
    takeSnapshot(inRam());
}

} // namespace modGridInRam

namespace modGridExtRam {

void SetGridExtRam(int32_t first, int32_t last) {
    showRange(extRam(), first, last);
}

void GridExtRamToSave() {
    takeEdits(extRam());
}

void GetGridExtRamTxt() {
    takeSnapshot(extRam());
}

} // namespace modGridExtRam

namespace modGridFlash {

void TypedFlashCell(int address, const QString& text) {
    // Addresses outside the flash image are dropped.
    if (address >= 0 && address < kFlashSize)
        typedFlashCell = TypedCell{address, text};
}

void SetGridFlash(int32_t, int32_t) {
    // The range arguments are not used; the whole Flash grid is refreshed.
    frmMain().vsfgGridFlash->refresh();
}

void GridFlashToSave() {
    // The exchange empties the hold, so each typed cell is taken only once. A blank cell changes
    // nothing. A value CellByte refuses is redrawn and reported, and the image keeps its byte.
    const std::optional<TypedCell> typed = std::exchange(typedFlashCell, std::nullopt);
    if (!typed || rawgrid::CellIsBlank(typed->text))
        return;
    const auto value = rawgrid::CellByte(typed->text);
    if (!value) {
        SetGridFlash(typed->address, typed->address);
        refuseValues({typed->address});
        return;
    }
    gbytFlashDat[static_cast<size_t>(typed->address)] = *value;
    SetGridFlash(typed->address, typed->address);
    emit LinkNotifier::instance().flashEdited();
}

void ShowFlashChange() {
    const std::vector<int> changed = rawgrid::TakeFlashChanges(gbytFlashDat, gbytFlashDatPrev);
    if (changed.empty())
        return;
    FrmMain& w = frmMain();
    FlexGrid* g = w.vsfgGridFlash;
    // Every cell turns black first, so only this round's changes stay red. The last changed
    // address then becomes current, is scrolled into view and gets its tip.
    g->setCellForeColor(1, 1, g->rows() - 1, g->cols() - 1, kBlack);
    for (int a : changed) {
        const rawgrid::Cell cell = rawgrid::CellOf(a);
        g->setCellForeColor(cell.row, cell.col, cell.row, cell.col, kRed);
    }
    SetGridFlash(0, glngFlashLastAddr);
    const rawgrid::Cell last = rawgrid::CellOf(changed.back());
    g->setCurrentCell(last.row, last.col);
    g->showCell(last.row, last.col);
    w.GridFlashCellTipHint(last.row, last.col);
}

} // namespace modGridFlash
