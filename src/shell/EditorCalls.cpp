/*
 * Forwards the main window's requests to the channel editor window and its module, so callers need
 * not know the editor's members.
 */
#include "shell/EditorCalls.h"

#include "common/mdimoduMain.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/DisplayAsLoaded.h"
#include "editor/FrmChMem.h"
#include "platform/FlexGrid.h"

namespace editorcalls {

void CommitToneEdit() {
    // Commits only when the editor is loaded, so a commit never creates the window.
    if (isLoaded<FrmChMem>())
        frmChMem().cboGridChCtdcs_LostFocus();
}

void HideToneBox() {
    frmChMem().HideToneBox();
}

void SoftDisplay() {
    modChMem::SoftDisplay();
}

void ChInfoToIicDat() {
    modChMem::CommitForSaveOrWrite();
}

void ApplyLock(bool locked) {
    FrmChMem& editor = frmChMem();
    // The grid's selection colour matches its background while locked, so no selection shows.
    editor.vsfgGridCh->setBackColorSel(locked ? glngGridBackColor : glngGridSelColor);
    // Null entries of the frame list are skipped.
    for (QWidget* frame : editor.fraSysSet)
        if (frame)
            frame->setEnabled(!locked);
}

void UnloadEditor() {
    unload<FrmChMem>();
}

} // namespace editorcalls
