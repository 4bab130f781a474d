#pragma once
// What the shell does for other windows on the factory tools, in one place: the editor and the factory do
// not include each other.

namespace factorycalls {

// The channel editor's hidden button (frmChMem.cmdPc(4)): asks for the access code without an owner and
// shows the production window when the code is right; otherwise nothing happens.
void ChMemProductionGate();

} // namespace factorycalls
