/*
 * Forwards the settings buttons, the VOX level boxes and the auto-dial boxes to their rule
 * functions, and shows the VOX levels and auto-dial memories from the image. Each VOX handler
 * works on a copy: the boxes' indices and tooltips are read into a VoxBoxes value, the rules
 * change that copy and the image, and the copy is written back with the boxes' signals blocked.
 * cmdPc_Click and txtAutoMem_Change return at once while gblnOptFilling is set, so text and
 * choices written by the settings display store nothing.
 */
#include "editor/SettingsCommandHandlers.h"

#include "chdata/ChannelTable.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/EditorNotifier.h"
#include "editor/FrmSetVolume.h"
#include "editor/QuietTrap.h"
#include "editor/QuietUpdates.h"
#include "editor/SettingsCommands.h"
#include "editor/SettingsTextControls.h"
#include "editor/TextCodeRules.h"
#include "editor/VoxLevelRules.h"
#include "platform/WidgetDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace settingsui {

namespace {

// Reads slots 1 to kLevelCount, matching the cboVoxCmpDat numbering; slot 0 of both arrays is left
// as VoxBoxes made it.
voxlevels::VoxBoxes voxBoxes(const SettingsTextControls& c) {
    voxlevels::VoxBoxes boxes;
    for (int i = 1; i <= voxlevels::kLevelCount; ++i) {
        boxes.item[i] = c.cboVoxCmpDat[i]->currentIndex();
        boxes.toolTip[i] = c.cboVoxCmpDat[i]->toolTip();
    }
    return boxes;
}

void showVoxBoxes(SettingsTextControls& c, const voxlevels::VoxBoxes& boxes) {
    for (int i = 1; i <= voxlevels::kLevelCount; ++i) {
        QComboBox* box = c.cboVoxCmpDat[i];
        // Writing back the rules' result raises no signals from the box, so nothing listening to
        // it reacts to a change the rules made themselves.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(boxes.item[i]);
        box->setToolTip(boxes.toolTip[i]);
    }
}

// The boxes are read before the rules run, so any level that RestoreVoxDefaults leaves alone is
// shown again exactly as it was.
void restoreVoxDefaults(SettingsTextControls& c, FlashImage& image) {
    voxlevels::VoxBoxes boxes = voxBoxes(c);
    voxlevels::RestoreVoxDefaults(image, boxes);
    showVoxBoxes(c, boxes);
}

void showVolumeDialog() {
    Dialogs::showModal(frmSetVolume());
    unload<FrmSetVolume>();
}

} // namespace

void cmdPc_Click(SettingsTextControls& c, FlashImage& image, int index) {
    if (gblnOptFilling)
        return;
    quietly("frmChMem->cmdPc_Click", [&] {
        switch (index) {
        case settingscmd::RestoreDefaults:
            emit editorNotifier().openFileRequested(settingscmd::FactoryDefaultsPath());
            break;
        case settingscmd::DeleteGroupChannels:
            // Each ticked box selects one group to delete; with neither ticked, InitChTable is
            // still called, with both flags false.
            modChMem::InitChTable(c.chkDelChA->isChecked(), c.chkDelChB->isChecked());
            break;
        case settingscmd::VoxDefaults:
            restoreVoxDefaults(c, image);
            break;
        case settingscmd::VolumeTable:
            showVolumeDialog();
            break;
        case settingscmd::AdjustAccess:
            emit editorNotifier().adjustAccessRequested();
            break;
        default:
            break;
        }
    });
}

void cboVoxCmpDat_Click(SettingsTextControls& c, FlashImage& image, int index) {
    // The copy is taken before the rule runs and shown after quietly returns. If the rule fails
    // part way, the boxes show whatever the copy held at that point.
    voxlevels::VoxBoxes boxes = voxBoxes(c);
    quietly("frmChMem->cboVoxCmpDat_Click", [&] { voxlevels::cboVoxCmpDat_Click(image, boxes, index); });
    showVoxBoxes(c, boxes);
}

void txtAutoMem_Change(SettingsTextControls& c, FlashImage& image, int index) {
    // Any index outside 0 to kAutoMemCount - 1 is ignored, as is every change raised while the
    // display is filling the boxes.
    if (gblnOptFilling || index < 0 || index >= textcode::kAutoMemCount)
        return;
    QLineEdit* box = c.txtAutoMem[index];
    // The rule returns the filtered text. That text replaces what was typed, so a character the
    // rule rejects disappears from the box.
    const QString text = textcode::txtAutoMem_Change(image, index, box->text());
    setTextQuietly(box, text);
    // The caret goes after the last character of the filtered text, so typing continues at the
    // end.
    box->setCursorPosition(static_cast<int>(text.size()));
}

void ShowVoxLevels(SettingsTextControls& c, const FlashImage& image) {
    // setCurrentIndex raises no activated signal, so showing a level does not run
    // cboVoxCmpDat_Click.
    for (int i = 1; i <= voxlevels::kLevelCount; ++i)
        c.cboVoxCmpDat[i]->setCurrentIndex(voxlevels::VoxShown(image, i));
}

void ShowAutoMem(SettingsTextControls& c, const FlashImage& image) {
    // setText raises textChanged, which reaches txtAutoMem_Change; that handler stores nothing
    // while gblnOptFilling is set, as it is throughout DisplaySettings.
    for (int i = 0; i < textcode::kAutoMemCount; ++i)
        c.txtAutoMem[i]->setText(textcode::AutoMemShown(image, i));
}

} // namespace settingsui
