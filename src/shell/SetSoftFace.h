#pragma once
// Puts the texts of the UI text table onto the main window: menu captions, toolbar captions, the title and
// the three status panels.

namespace mdimoduMain {

void SetSoftFace();

} // namespace mdimoduMain
