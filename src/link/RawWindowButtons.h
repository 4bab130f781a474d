#pragma once
// The transfer buttons of the raw memory window (frmMain), as plain procedures: the window's buttons call
// them, and so do the read and write sequences, which never need the window itself. Each runs its transfer
// over the pages selected in gblnFlashPageSel or the ranges chosen in gLinkControls; the outcome is in
// gblnComErr. False when another run holds the link.

#include "link/modCommun.h"

namespace frmMainLink {

inline bool cmdReadFlash_Click() {
    return modCommun::ComReadFlash();
}
inline bool cmdWriteFlash_Click() {
    return modCommun::ComWriteFlash();
}
inline bool cmdRdInRam_Click() {
    return modCommun::ComReadInRam();
}
inline bool cmdWrInRam_Click() {
    return modCommun::ComWriteInRam();
}
inline bool cmdRdExtRam_Click() {
    return modCommun::ComReadExtRam();
}
inline bool cmdWrExtRam_Click() {
    return modCommun::ComWriteExtRam();
}

} // namespace frmMainLink
