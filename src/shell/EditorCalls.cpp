#include "shell/EditorCalls.h"

#include "chdata/ChRecordCodec.h"
#include "common/mdimoduMain.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "platform/FlexGrid.h"

#include <QComboBox>

namespace editorcalls {

void CommitToneEdit() {
    // The editor's tone box handler (frmChMem.cboGridChCtdcs_LostFocus) comes with the editor's editing
    // handlers; until then no tone can be half-typed, so there is nothing to commit.
}

void HideToneBox() {
    frmChMem().cboGridChCtdcs->hide();
}

void SoftDisplay() {
    modChMem::SoftDisplay();
}

void ChInfoToIicDat() {
    modChMem::ChInfoToIicDat();
}

void ApplyLock(bool locked) {
    FrmChMem& editor = frmChMem();
    editor.vsfgGridCh->setBackColorSel(locked ? glngGridBackColor : glngGridSelColor);
    for (QWidget* frame : editor.fraSysSet)
        if (frame)
            frame->setEnabled(!locked);
}

void UnloadEditor() {
    unload<FrmChMem>();
}

} // namespace editorcalls
