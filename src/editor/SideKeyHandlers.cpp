/*
 * Applies the side-key and read/write code rules to the window's controls. A list click reads the
 * picked row, stores it and reselects it under the busy flag. ShowSideKeys refills each list with
 * signals blocked, then selects the image's item. The code boxes store through the rdwrcode rules
 * and show the result quietly.
 */
#include "editor/SideKeyHandlers.h"

#include "editor/QuietUpdates.h"
#include "editor/RdWrCodeRules.h"
#include "editor/SettingsTextControls.h"
#include "editor/SideKeyRules.h"
#include "link/modCommun.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace settingsui {

void listSk_Click(SettingsTextControls& c, FlashImage& image, int key) {
    // The rollback sets the busy flag and resets it on every exit, so the selection changes below
    // re-enter this handler and return at once.
    if (sidekeys::gintKeySkBusy || key < 0 || key >= sidekeys::kSideKeyCount)
        return;
    const QScopedValueRollback busy(sidekeys::gintKeySkBusy, true);
    QListWidget* list = c.sideKeyLists()[key];
    const int item = list->currentRow();
    list->clearSelection();
    sidekeys::SideKeyPicked(image, key, item);
    // Row -1 (nothing selected) stores nothing and leaves the list unselected.
    if (item >= 0)
        list->setCurrentRow(item, QItemSelectionModel::ClearAndSelect);
}

void ShowSideKeys(SettingsTextControls& c, FlashImage& image) {
    const auto lists = c.sideKeyLists();
    for (int key = 0; key < sidekeys::kSideKeyCount; ++key) {
        QListWidget* list = lists[key];
        {
            // Emptying the list is no pick: the item it had selected must not be stored over the image's.
            const QSignalBlocker quiet(list);
            list->clear();
            list->addItems(sidekeys::SideKeyItems(key));
        }
        // This selection is not blocked, so it raises itemSelectionChanged and listSk_Click stores
        // the same item again.
        list->setCurrentRow(sidekeys::SideKeyShown(image, key), QItemSelectionModel::ClearAndSelect);
    }
}

void txtRdWrCode_Change(SettingsTextControls& c, FlashImage& image) {
    QString text = c.txtRdWrCode->text();
    rdwrcode::txtRdWrCode_Change(image, text);
    // Set quietly, so showing the text as it stands after the rule does not raise this handler
    // again.
    setTextQuietly(c.txtRdWrCode, text);
}

void txtNewRdWrCode_Change(SettingsTextControls& c) {
    QString text = c.txtNewRdWrCode->text();
    rdwrcode::txtNewRdWrCode_Change(gbytNewRdWrCode, text);
    setTextQuietly(c.txtNewRdWrCode, text);
}

void chkNewRdWrCode_Click(SettingsTextControls& c) {
    const bool ticked = c.chkNewRdWrCode->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.lblNewRdWrCode, c.txtNewRdWrCode, c.lblRdWrCodeHint[1]})
        w->setVisible(ticked);
}

} // namespace settingsui
