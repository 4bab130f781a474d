/*
 * Copies the twelve box texts and the stun combo state into a TextBoxes and runs the rule on it.
 * It then writes the outcome back quietly, because the rule already re-runs itself for any box it
 * changes.
 */
#include "editor/TextSettingsHandlers.h"

#include "editor/QuietTrap.h"
#include "editor/QuietUpdates.h"
#include "editor/SettingsTextControls.h"
#include "editor/TextCodeRules.h"

#include <QLineEdit>

namespace settingsui {

void txtPc_Change(SettingsTextControls& c, FlashImage& image, int index) {
    textcode::TextBoxes boxes;
    for (int i = 0; i < textcode::kTextBoxCount; ++i)
        boxes.text[i] = c.txtPc[i]->text();
    // Without a combo the state starts false and is never written back.
    boxes.stunTypeEnabled = c.cboStunType && ownEnabled(c.cboStunType);
    quietly("frmChMem->txtPc_Change", [&] { textcode::txtPc_Change(image, boxes, index); });
    for (int i = 0; i < textcode::kTextBoxCount; ++i)
        setTextQuietly(c.txtPc[i], boxes.text[i]);
    if (c.cboStunType)
        c.cboStunType->setEnabled(boxes.stunTypeEnabled);
    // A DTMF box gets its filtered text set anew, so the cursor goes to the end for typing on.
    if (index >= 0 && index < textcode::kTextBoxCount &&
        textcode::kTextBoxes[index].kind == textcode::BoxKind::Dtmf)
        c.txtPc[index]->setCursorPosition(static_cast<int>(c.txtPc[index]->text().size()));
}

void ShowDtmfCodes(SettingsTextControls& c, const FlashImage& image) {
    for (int i = 0; i < textcode::kTextBoxCount; ++i)
        if (textcode::kTextBoxes[i].kind == textcode::BoxKind::Dtmf)
            c.txtPc[i]->setText(textcode::TextBoxShown(image, i));
}

} // namespace settingsui
