#pragma once
// Puts the texts of the UI text table onto the main window: menu captions, toolbar captions, the title and
// the three status panels.

#include <utility>
#include <vector>

class MdifrmMain;
class QAction;

namespace mdimoduMain {

void SetSoftFace();

// The menus and menu items of the main window that take a caption from the UI text table, with its entry.
std::vector<std::pair<QAction*, int>> MenuCaptionEntries(MdifrmMain& w);

} // namespace mdimoduMain
