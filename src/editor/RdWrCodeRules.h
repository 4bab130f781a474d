#pragma once
// The read/write code boxes of the hidden panel: txtRdWrCode edits the radio's read/write code in the image,
// txtNewRdWrCode a new code that the program keeps in its own buffer. Each stores its text by the character
// code rule and then shows the stored code again; when that changes the text, the box's change handler runs
// again on the shown text, which these rules do themselves.

#include "chdata/RadioCodeFields.h"
#include "common/MemoryImages.h"

#include <QString>

namespace rdwrcode {

// txtRdWrCode_Change with the box's new text: stores it and leaves in `text` what the box shows then.
// Only an edit stores: while the settings display fills the controls (gblnOptFilling) it does nothing, so
// showing a radio's code never rewrites it. A failure is reported as "frmChMem->txtRdWrCode_Change".
void txtRdWrCode_Change(FlashImage& image, QString& text);

// txtNewRdWrCode_Change with the box's new text, over the new code's buffer (gbytNewRdWrCode); the image is
// not touched. A failure is reported as "frmChMem->txtNewRdWrCode_Change".
void txtNewRdWrCode_Change(modChMem::NewRdWrCodeBuffer& buffer, QString& text);

} // namespace rdwrcode
