/*
 * Collects the shortcuts of every item on the main window's menu bar, going down into submenus and
 * skipping empty or repeated keys, and takes those keys off the items of an MDI child's window
 * menu. The keys must be gathered after the menus have their shortcuts, and the list is handed to
 * ReleaseKeys when a child is added, as ShowEditor does.
 */
#include "shell/MenuKeys.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace shell {

namespace {

void collectKeys(const QList<QAction*>& actions, QList<QKeySequence>& keys) {
    for (const QAction* action : actions) {
        if (const QMenu* menu = action->menu())
            collectKeys(menu->actions(), keys);
        for (const QKeySequence& key : action->shortcuts())
            if (!key.isEmpty() && !keys.contains(key))
                keys.append(key);
    }
}

} // namespace

QList<QKeySequence> MenuItemKeys(const QMenuBar& bar) {
    QList<QKeySequence> keys;
    collectKeys(bar.actions(), keys);
    return keys;
}

void ReleaseKeys(QMdiSubWindow& child, const QList<QKeySequence>& keys) {
    QMenu* menu = child.systemMenu();
    if (!menu)
        return;
    for (QAction* item : menu->actions()) {
        QList<QKeySequence> kept = item->shortcuts();
        if (kept.removeIf([&](const QKeySequence& key) { return keys.contains(key); }) > 0)
            item->setShortcuts(kept);
    }
}

} // namespace shell
