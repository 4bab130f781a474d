/*
 * Brings both adjust windows in line with the flash image: the image is corrected first, then
 * every control of the production window and the chip window is set from its field, and the menu
 * grid is shown last. Each production control, once set, runs its handler, so the image ends up
 * holding what the controls show. ConnectAdjDatShow ties the refresh to file loads and to edits of
 * the image.
 */
#include "factory/AdjDatShow.h"

#include "factory/AdjDatMap.h"
#include "factory/ChipWindowSetup.h"
#include "factory/FrmAdjMode.h"
#include "factory/FrmAdjMore.h"
#include "factory/modAdjMode.h"

#include "chdata/DatFile.h"
#include "common/MemoryImages.h"
#include "common/ScopeExit.h"
#include "link/LinkNotifier.h"
#include "link/LinkStart.h"
#include "platform/ErrorTrap.h"

#include <QCheckBox>
#include <QComboBox>

namespace modAdjMode {

namespace {

using adjdat::Field;

Field fieldOf(const char* control, int index = -1) {
    return *adjdat::FieldOf(QString::fromLatin1(control), index);
}

void show(FrmAdjMode& window, const char* control, int index = -1) {
    const Field field = fieldOf(control, index);
    window.SetControlValue(field, adjdat::Read(gbytFlashDat, field));
}

// A company index beyond the list leaves the choice as it was.
void showCompany(FrmAdjMode& window) {
    const Field field = fieldOf("cboCompanName");
    const int company = adjdat::Read(gbytFlashDat, field);
    // Read gives -1 for bytes it cannot show, and an index past the last item is possible too;
    // either way the list keeps whatever it showed before.
    if (company >= 0 && company <= window.cboCompanName->count() - 1)
        window.SetControlValue(field, company);
}

} // namespace

void AdjDatShow() {
    // With the switch off, nothing is corrected or shown and the image stays untouched.
    if (!gblnTm)
        return;
    gblnAdjDatShowing = true;
    const ScopeExit done([] { gblnAdjDatShowing = false; });

    // Both windows exist before the first control is set; the production window's load sets up the chip
    // window's lists and menu grid.
    FrmAdjMode& mode = frmAdjMode();
    FrmAdjMore& more = frmAdjMore();
    // The corrections come before any control reads its bytes, so every control shows the
    // corrected value.
    adjdat::CorrectForRefresh(gbytFlashDat);

    showCompany(mode);
    mode.chkBps->setChecked(false);
    // Setting 0 unticks the high-speed box, and its handler stores 150 (the unticked value) into
    // the high-speed byte, whatever the image held.
    mode.SetControlValue(fieldOf("chkBpsHlPara"), 0);
    // Members 0 to 50 are the 51 table bytes 0xF800 to 0xF832; each one's handler rewrites the
    // table's sum.
    for (int n = 0; n <= 50; ++n)
        show(mode, "cboPwrAdj", n);

    // Grid rows have no control of their own and are left to ShowGridMenu at the end.
    for (const Field& field : adjdat::FieldsOf(adjdat::Owner::frmAdjMore))
        if (field.row->kind != adjdat::Kind::GridRow)
            more.ShowField(field);

    show(mode, "chkRadioFre");
    for (int i = 0; i < 3; ++i)
        show(mode, "cboFreBand", i);
    showCompany(mode);
    show(mode, "cboCryFre");

    modAdjMore::ShowGridMenu();
}

void ConnectAdjDatShow() {
    // The load hook is replaced on every call, but the edit signal is connected only once, so
    // repeated calls never run the refresh twice per edit.
    setDatFileLoadedHook([] { AdjDatShow(); });
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    LinkNotifier& notifier = LinkNotifier::instance();
    QObject::connect(&notifier, &LinkNotifier::flashEdited, &notifier, guardedSlot([] { AdjDatShow(); }));
}

} // namespace modAdjMode
