// The keys of the main window's menu items reach their items whichever child window holds the focus, and no
// other part of the program claims them.

#include "ShellWindowFixture.h"

#include "common/mdimoduMain.h"
#include "editor/FrmChMem.h"
#include "link/modCommun.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "shell/MdifrmMain.h"
#include "shell/QtTranslations.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>

#include <map>

namespace {

// Qt's warnings while a test runs, such as the one for two claims on one key.
QStringList gWarnings;
// The handler that was in place before the test; warnings are passed on to it, and TearDown
// reinstalls it.
QtMessageHandler gPreviousHandler = nullptr;

// Records only warnings, but every message still reaches the previous handler when there is one.
void recordWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg)
        gWarnings.append(message);
    if (gPreviousHandler)
        gPreviousHandler(type, context, message);
}

// The items a user can see in the menu bar, submenus included, that carry a key.
void collectShortcutItems(const QList<QAction*>& actions, QList<QAction*>& items) {
    // Hidden items and whole hidden menus are skipped, so a hidden item's key is never collected.
    // Submenus are walked depth-first, which keeps menu order.
    for (QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        if (QMenu* menu = action->menu())
            collectShortcutItems(menu->actions(), items);
        else if (!action->shortcut().isEmpty())
            items.append(action);
    }
}

// The main window is made active and waited for, because window-context shortcuts fire only in the
// active window.
class MenuShortcuts : public test::ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        startIn(3);
        QApplication::setActiveWindow(&w());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
        gWarnings.clear();
        // Installed after startup, so only warnings raised by the test itself are recorded.
        gPreviousHandler = qInstallMessageHandler(recordWarning);
    }
    void TearDown() override {
        qInstallMessageHandler(gPreviousHandler);
        // Cleared here, so a test that stops at a failed assertion does not leave later tests
        // blocked by the busy flag.
        gblnComBusy = false;
        ShellWindowTest::TearDown();
    }
    MdifrmMain& w() { return mdifrmMain(); }

    QList<QAction*> shortcutItems() {
        QList<QAction*> items;
        collectShortcutItems(w().menuBar()->actions(), items);
        return items;
    }
};

TEST_F(MenuShortcuts, EveryKeyOfAShownItemWorksFromInsideTheEditor) {
    const QList<QAction*> items = shortcutItems();
    QList<QKeySequence> keys;
    for (QAction* item : items)
        keys.append(item->shortcut());
    // Only five visible keys; hidden items such as Print with Ctrl+P are not among them.
    ASSERT_EQ(keys,
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::CTRL | Qt::Key_O),
                                   QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_R),
                                   QKeySequence(Qt::CTRL | Qt::Key_W)}));

    // Counts triggers per item, so a key that fired the wrong item, or two items, shows in the
    // map.
    std::map<QAction*, int> triggered;
    for (QAction* item : items)
        QObject::connect(item, &QAction::triggered, item, [&triggered, item] { ++triggered[item]; });

    // While a transfer runs each of these commands only says so, which shows that the key reached it.
    gblnComBusy = true;
    FrmChMem& editor = frmChMem();
    const struct {
        const char* name;
        QWidget* widget;
    } holders[] = {
        {"channel grid", editor.vsfgGridCh},
        {"band box", editor.txtFreBand[0]},
    };
    for (const auto& holder : holders) {
        for (QAction* item : items) {
            SCOPED_TRACE(std::string(holder.name) + " " + item->objectName().toStdString());
            triggered.clear();
            dialogs().reset();
            dialogs().queueAnswer(Dialogs::vbOK);
            holder.widget->setFocus();
            // Without this focus the key would go elsewhere and prove nothing.
            ASSERT_EQ(QApplication::focusWidget(), holder.widget);
            // Each of these keys is a single chord, so the first entry is the whole key.
            const QKeyCombination key = item->shortcut()[0];
            QTest::keyClick(holder.widget, key.key(), key.keyboardModifiers());
            EXPECT_EQ(triggered[item], 1);
            EXPECT_EQ(triggered.size(), 1u);
            EXPECT_EQ(dialogs().messageTexts(), QStringList{QStringLiteral("Communicating,wait a minute")});
        }
    }

    // The same from the editor that a cell edit opens on the grid.
    FlexGrid& grid = *editor.vsfgGridCh;
    for (QAction* item : items) {
        SCOPED_TRACE("cell editor " + item->objectName().toStdString());
        // Opens an in-cell editor, a child widget that could swallow the key before the menu sees
        // it.
        grid.setCurrentCell(1, 1);
        grid.setFocus();
        grid.editCell();
        QWidget* cellEditor = grid.cellEditor();
        ASSERT_NE(cellEditor, nullptr);
        cellEditor->setFocus();
        triggered.clear();
        dialogs().reset();
        dialogs().queueAnswer(Dialogs::vbOK);
        const QKeyCombination key = item->shortcut()[0];
        QTest::keyClick(cellEditor, key.key(), key.keyboardModifiers());
        EXPECT_EQ(triggered[item], 1);
        EXPECT_EQ(triggered.size(), 1u);
        // Closes the cell editor, so the next item starts again from the grid.
        grid.finishEditing();
    }
    // Qt warns with "Ambiguous" when two shortcuts share a key in one context; no such warning may
    // appear.
    EXPECT_TRUE(gWarnings.filter(QStringLiteral("Ambiguous")).isEmpty())
        << gWarnings.join('\n').toStdString();
}

TEST_F(MenuShortcuts, NoOtherActionOrShortcutClaimsTheirKeys) {
    const QList<QAction*> items = shortcutItems();
    QList<QKeySequence> keys;
    for (QAction* item : items)
        keys.append(item->shortcut());
    // True when any of the given sequences equals one of the menu keys.
    const auto claims = [&](const QList<QKeySequence>& sequences) {
        for (const QKeySequence& sequence : sequences)
            if (keys.contains(sequence))
                return true;
        return false;
    };
    const auto expectNoOtherClaim = [&] {
        // Searches the actions and QShortcut children of every top-level window, not only the main
        // window.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (QAction* action : top->findChildren<QAction*>()) {
                if (items.contains(action))
                    continue;
                EXPECT_FALSE(claims(action->shortcuts()))
                    << action->objectName().toStdString() << " " << action->text().toStdString() << " of "
                    << top->objectName().toStdString();
            }
            for (QShortcut* shortcut : top->findChildren<QShortcut*>())
                EXPECT_FALSE(claims(shortcut->keys())) << shortcut->objectName().toStdString();
        }
    };
    expectNoOtherClaim();
    // Qt's texts of another language, as a language switch brings them, give no key back.
    shell::UseQtTexts(1);
    // Lets the events of the language change run before checking again.
    QCoreApplication::processEvents();
    expectNoOtherClaim();
}

} // namespace
