#pragma once
// The keys of the main window's menu items belong to those items alone. A child window of the MDI area
// brings a window menu of its own whose close item claims Ctrl+W, the key of the Write item; two claims on
// one key make Qt run neither, so the child's menu gives up every key a menu item of the main window holds.

#include <QKeySequence>
#include <QList>

class QMdiSubWindow;
class QMenuBar;

namespace shell {

// The keys of every item of the menu bar's menus and their submenus, shown or hidden.
QList<QKeySequence> MenuItemKeys(const QMenuBar& bar);

// Takes the given keys off every item of the child's window menu; its other keys stay.
void ReleaseKeys(QMdiSubWindow& child, const QList<QKeySequence>& keys);

} // namespace shell
