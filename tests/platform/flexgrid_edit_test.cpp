// The grid control's editing and events: how an editor opens and commits, the drop-down lists, and the
// mouse, key and scroll events in the order the windows' handlers rely on.
#include "common/modShowErr.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/vb.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Each test gets a shown grid of 6 rows and 4 columns with (1,1) current. Row 0 and column 0 are
// the fixed header and label cells, as the tests on fixed cells below rely on.
class FlexGridEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The grid must be shown so that cell rectangles, viewport mapping and key focus behave as
        // on screen; every mouse position below is computed from this layout.
        grid.resize(600, 400);
        grid.setRows(6);
        grid.setCols(4);
        grid.show();
        grid.setCurrentCell(1, 1);
    }

    // The middle of a cell, in the coordinates of the widget that shows it.
    QPoint inViewport(int row, int col) const {
        // cellRect is in the grid's own coordinates. Subtracting the viewport's offset inside the
        // grid, which is the width of the label column and the height of the header row, gives a
        // point the viewport itself receives.
        return grid.cellRect(row, col).center() - grid.viewport()->mapTo(&grid, QPoint(0, 0));
    }
    void commitWithEnter() {
        // Return goes to the editor widget, not to the grid, because the open editor holds the
        // focus.
        QTest::keyClick(grid.cellEditor(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits on its queued call
    }
    // Mouse events as the window system delivers them, with their times (QTest spaces its own apart).
    static void sendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, quint64 timestamp) {
        // Press and double-click report the left button as held; release and move report no held
        // buttons.
        const bool down = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        // A move reports no changing button, and every other event type reports the left button.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, target->mapToGlobal(pos), button, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        // The caller's timestamp decides whether two presses fall within the double-click
        // interval.
        event.setTimestamp(timestamp);
        QApplication::sendEvent(target, &event);
    }

    FlexGrid grid;
};

// A printable key on the current cell raises BeforeEdit once for that cell and opens a line editor
// that holds only the typed character. Enter then commits and raises AfterEdit while the edited
// cell is still the current one.
TEST_F(FlexGridEditTest, TypingOpensTheEditorThroughBeforeEditAndEnterCommitsWithAfterEdit) {
    grid.setEditMode(FlexGrid::EditKeyboard);
    grid.setTextMatrix(1, 1, QStringLiteral("old"));
    QList<QPoint> before;
    QObject::connect(&grid, &FlexGrid::BeforeEdit,
                     [&](int row, int col, bool&) { before << QPoint(col, row); });
    QString textSeenAfterEdit;
    int afterEdits = 0;
    QObject::connect(&grid, &FlexGrid::AfterEdit, [&](int row, int col) {
        ++afterEdits;
        EXPECT_EQ(row, 1);
        EXPECT_EQ(col, 1);
        textSeenAfterEdit = grid.text(); // the edited cell is still the current one
    });
    // The digit 1 both opens the editor and becomes its first character, so the text after typing
    // 45.5 is 145.5.
    QTest::keyClick(&grid, Qt::Key_1);
    ASSERT_TRUE(grid.isEditing());
    EXPECT_EQ(before, QList<QPoint>{QPoint(1, 1)});
    auto* line = qobject_cast<QLineEdit*>(grid.cellEditor());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("1")); // the key replaces the old text
    QTest::keyClicks(line, QStringLiteral("45.5"));
    commitWithEnter();
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(afterEdits, 1);
    EXPECT_EQ(textSeenAfterEdit, QStringLiteral("145.5"));
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("145.5"));
}

// Each case gives an edit mode and whether a key, F2 and a double-click open the editor in it:
// mode 0 opens on none of them, mode 1 on a key and F2, and mode 2 on all three.
TEST_F(FlexGridEditTest, EditModeDecidesWhichUserActionsOpenTheEditor) {
    grid.setTextMatrix(1, 1, QStringLiteral("x"));
    quint64 time = 1000;
    const auto doubleClick = [&] {
        // Each double-click starts 10000 time units after the previous one, so its first press is
        // never paired with the last press of the previous case.
        time += 10000;
        // Press, release, double-click, release is the sequence the window system delivers for one
        // double-click; the timestamps are one apart.
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                          QEvent::MouseButtonRelease})
            sendMouse(grid.viewport(), type, inViewport(1, 1), time++);
    };
    const struct {
        int mode;
        bool byKey;
        bool byF2;
        bool byDoubleClick;
    } cases[] = {{0, false, false, false}, {1, true, true, false}, {2, true, true, true}};
    for (const auto& c : cases) {
        grid.setEditMode(c.mode);
        QTest::keyClick(&grid, Qt::Key_A);
        EXPECT_EQ(grid.isEditing(), c.byKey) << "mode " << c.mode;
        // An open editor is closed with Escape before the next action, so that each action starts
        // from a closed editor.
        if (grid.isEditing())
            QTest::keyClick(grid.cellEditor(), Qt::Key_Escape);
        QTest::keyClick(&grid, Qt::Key_F2);
        EXPECT_EQ(grid.isEditing(), c.byF2) << "mode " << c.mode;
        if (grid.isEditing())
            QTest::keyClick(grid.cellEditor(), Qt::Key_Escape);
        doubleClick();
        EXPECT_EQ(grid.isEditing(), c.byDoubleClick) << "mode " << c.mode;
        if (grid.isEditing())
            QTest::keyClick(grid.cellEditor(), Qt::Key_Escape);
        // A typed A opened the editor in modes 1 and 2, but Escape discarded it each time, so the
        // cell still reads "x".
        EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("x")) << "Escape discards";
    }
}

TEST_F(FlexGridEditTest, BeforeEditCanCancelOrSetTheModeForTheCellAtHand) {
    grid.setEditMode(FlexGrid::EditNone);
    bool cancel = false;
    int modeToSet = FlexGrid::EditNone;
    // The handler sets both the edit mode and the cancel flag on every BeforeEdit. The grid reads
    // both only after the handler returns, so what the handler sets decides the edit at hand.
    QObject::connect(&grid, &FlexGrid::BeforeEdit, [&](int, int, bool& cancelEdit) {
        grid.setEditMode(modeToSet);
        cancelEdit = cancel;
    });
    // The handler leaves the mode at EditNone, so the key raises BeforeEdit but opens nothing.
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_FALSE(grid.isEditing());
    modeToSet = FlexGrid::EditKeyboard;
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_TRUE(grid.isEditing()) << "the mode set by the handler applies to this edit";
    QTest::keyClick(grid.cellEditor(), Qt::Key_Escape);

    cancel = true;
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_FALSE(grid.isEditing());
    // editCell from code raises BeforeEdit too, and it obeys the cancel flag.
    grid.editCell();
    EXPECT_FALSE(grid.isEditing()) << "the program's edit is cancelled as well";
    // Both cancelled edits left (1,1) empty, so the typed A never reached the cell.
    EXPECT_EQ(grid.textMatrix(1, 1), QString());
}

// editCell opens the editor even in EditNone, and it is still subject to BeforeEdit's cancel flag.
TEST_F(FlexGridEditTest, ProgramOpensTheEditorWhateverTheModeAndGuardedHandlersCanCancel) {
    grid.setEditMode(FlexGrid::EditNone);
    grid.setCurrentCell(2, 3);
    grid.editCell();
    ASSERT_TRUE(grid.isEditing());
    grid.editCell(); // again on the same cell: the open editor stays
    EXPECT_TRUE(grid.isEditing());
    QTest::keyClick(grid.cellEditor(), Qt::Key_Escape);

    // A window's handler wrapped in its error trap still sets the cancel flag.
    QObject::connect(&grid, &FlexGrid::BeforeEdit,
                     guardedSlot(QStringLiteral("frmTest->Grid_BeforeEdit:"),
                                 [](int row, int, bool& cancel) { cancel = row == 2; }));
    // On (2,3) the guarded handler sets cancel because the row is 2. On (3,3) it leaves the flag
    // false, so the editor opens.
    grid.editCell();
    EXPECT_FALSE(grid.isEditing());
    grid.setCurrentCell(3, 3);
    grid.editCell();
    EXPECT_TRUE(grid.isEditing());
    QTest::keyClick(grid.cellEditor(), Qt::Key_Escape);
    // Fixed cells have no editor.
    grid.setCurrentCell(0, 2);
    // (0,2) is in the header row, so editCell opens nothing there.
    grid.editCell();
    EXPECT_FALSE(grid.isEditing());
}

// A commit of unchanged text, an Escape, and the program's setTextMatrix and setText all leave
// AfterEdit unraised.
TEST_F(FlexGridEditTest, AfterEditOnlyForAChangedTextAndNeverForTheProgramsWrites) {
    QSignalSpy after(&grid, &FlexGrid::AfterEdit);
    grid.setTextMatrix(1, 1, QStringLiteral("same"));
    // The editor opens on "same"; committing it without typing leaves the text as it was, so no
    // AfterEdit follows.
    grid.editCell();
    commitWithEnter();
    EXPECT_EQ(after.count(), 0);
    grid.editCell();
    QTest::keyClick(grid.cellEditor(), Qt::Key_Escape);
    EXPECT_EQ(after.count(), 0);
    grid.setTextMatrix(1, 2, QStringLiteral("written"));
    grid.setText(QStringLiteral("written too"));
    EXPECT_EQ(after.count(), 0);
}

TEST_F(FlexGridEditTest, MovingTheCurrentCellCommitsTheEditorWhileItsCellIsCurrent) {
    QSignalSpy after(&grid, &FlexGrid::AfterEdit);
    QString currentTextInHandler;
    QObject::connect(&grid, &FlexGrid::AfterEdit, [&] { currentTextInHandler = grid.text(); });
    grid.editCell();
    QTest::keyClicks(grid.cellEditor(), QStringLiteral("typed"));
    // Moving the current cell commits the open editor first. The AfterEdit handler then runs while
    // (1,1) is still current, so grid.text() returns the typed text.
    grid.setCurrentCell(4, 2);
    ASSERT_EQ(after.count(), 1);
    // The first argument of the signal is the edited row, 1, not the new current row, 4.
    EXPECT_EQ(after.at(0).at(0).toInt(), 1);
    EXPECT_EQ(currentTextInHandler, QStringLiteral("typed"));
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("typed"));
    EXPECT_EQ(grid.row(), 4);
}

TEST_F(FlexGridEditTest, TabCommitsAndStaysOnTheEditedCell) {
    QSignalSpy after(&grid, &FlexGrid::AfterEdit);
    grid.editCell();
    QTest::keyClicks(grid.cellEditor(), QStringLiteral("t"));
    // Tab commits like Enter, but the current column stays at 1 instead of moving on.
    QTest::keyClick(grid.cellEditor(), Qt::Key_Tab);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(after.count(), 1);
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("t"));
    EXPECT_EQ(grid.col(), 1);
}

TEST_F(FlexGridEditTest, AFailingHandlerIsReportedAndGoesNoFurther) {
    modShowErr::clearRecorded();
    // The exception thrown in this handler is caught during the commit and recorded; the committed
    // text still stays in the cell.
    QObject::connect(&grid, &FlexGrid::AfterEdit, [] { throw std::runtime_error("handler failed"); });
    grid.editCell();
    QTest::keyClicks(grid.cellEditor(), QStringLiteral("v"));
    EXPECT_NO_THROW(commitWithEnter());
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("v"));
    // Exactly one record is made, and it carries the tag for a handler that has no error trap of
    // its own.
    EXPECT_EQ(modShowErr::recordedTags(), QStringList{kUntrappedHandlerTag});
}

TEST_F(FlexGridEditTest, DropDownListEditsGiveTheChosenPosition) {
    // The items are separated by "|", so "0.3|0.4||10.0" gives four items with an empty third one
    // at index 2.
    grid.setColComboList(2, QStringLiteral("0.3|0.4||10.0"));
    grid.setCurrentCell(1, 2);
    grid.editCell();
    auto* combo = qobject_cast<QComboBox*>(grid.cellEditor());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(2), QString()); // two separators make an empty item
    EXPECT_EQ(combo->currentIndex(), 2);      // which an empty cell holds
    EXPECT_EQ(grid.comboIndex(), 2);
    QSignalSpy after(&grid, &FlexGrid::AfterEdit);
    // Choosing item 3 writes its text "10.0" into the cell, and comboIndex reports that position.
    combo->setCurrentIndex(3);
    commitWithEnter();
    EXPECT_EQ(after.count(), 1);
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("10.0"));
    EXPECT_EQ(grid.comboIndex(), 3);

    // A cell whose text is an item opens on that item; one whose text is none opens on none.
    grid.setTextMatrix(1, 2, QStringLiteral("0.4"));
    grid.editCell();
    EXPECT_EQ(qobject_cast<QComboBox*>(grid.cellEditor())->currentIndex(), 1);
    EXPECT_EQ(grid.comboIndex(), 1);
    commitWithEnter();
    // Reopening on "0.4" and committing without a change raises no further AfterEdit.
    EXPECT_EQ(after.count(), 1);
    grid.setTextMatrix(1, 2, QStringLiteral("0.45"));
    grid.editCell();
    commitWithEnter();
    // "0.45" matches no item, so the list opens on no item and comboIndex is -1. The unchanged
    // commit keeps the cell's text and raises no AfterEdit.
    EXPECT_EQ(grid.comboIndex(), -1);
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("0.45"));
    EXPECT_EQ(after.count(), 1);
}

TEST_F(FlexGridEditTest, ChoosingFromTheOpenListCommitsAtOnce) {
    grid.setColComboList(1, QStringLiteral("无|A|B"));
    QSignalSpy after(&grid, &FlexGrid::AfterEdit);
    grid.editCell();
    auto* combo = qobject_cast<QComboBox*>(grid.cellEditor());
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    combo->view()->setCurrentIndex(combo->model()->index(1, 0));
    // Return in the open list's view chooses item 1 and commits at once, without a separate Enter
    // to the editor.
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_FALSE(grid.isEditing());
    ASSERT_EQ(after.count(), 1);
    EXPECT_EQ(grid.comboIndex(), 1);
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("A"));
}

TEST_F(FlexGridEditTest, ListSetByBeforeEditMakesTheEditorADropDown) {
    QObject::connect(&grid, &FlexGrid::BeforeEdit,
                     [&](int, int col, bool&) { grid.setColComboList(col, QStringLiteral("Off|On")); });
    // The list set by the BeforeEdit handler already applies to the editor being opened, so that
    // editor is a drop-down.
    grid.editCell();
    EXPECT_NE(qobject_cast<QComboBox*>(grid.cellEditor()), nullptr);
}

// Each handler adds a line to order, so the test checks the sequence of events as well as the cell
// each one sees.
TEST_F(FlexGridEditTest, ClickMakesTheCellCurrentThenRaisesMouseDownAndClick) {
    QStringList order;
    int mouseDownButton = 0;
    QObject::connect(
        &grid, &FlexGrid::AfterRowColChange, [&](int oldRow, int oldCol, int newRow, int newCol) {
            order
                << QStringLiteral("RowColChange %1,%2>%3,%4").arg(oldRow).arg(oldCol).arg(newRow).arg(newCol);
        });
    QObject::connect(&grid, &FlexGrid::MouseDown, [&](int button, int, double, double) {
        mouseDownButton = button;
        order << QStringLiteral("MouseDown %1,%2").arg(grid.row()).arg(grid.col());
    });
    QObject::connect(&grid, &FlexGrid::Click, [&] {
        order << QStringLiteral("Click %1,%2 mouse %3,%4")
                     .arg(grid.row())
                     .arg(grid.col())
                     .arg(grid.mouseRow())
                     .arg(grid.mouseCol());
    });
    // The click on (3,2) first moves the current cell from (1,1), so MouseDown and Click already
    // see (3,2). The button number 1 stands for the left button.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inViewport(3, 2));
    EXPECT_EQ(order, (QStringList{QStringLiteral("RowColChange 1,1>3,2"), QStringLiteral("MouseDown 3,2"),
                                  QStringLiteral("Click 3,2 mouse 3,2")}));
    EXPECT_EQ(mouseDownButton, 1);

    // A click on the header row or the label column reports its fixed cell and leaves the current cell.
    order.clear();
    // The header cell's centre is converted into the coordinates of the horizontal header's
    // viewport, which receives clicks on the header row.
    const QPoint header =
        grid.cellRect(0, 2).center() - grid.horizontalHeader()->viewport()->mapTo(&grid, QPoint(0, 0));
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, header);
    const QPoint label =
        grid.cellRect(4, 0).center() - grid.verticalHeader()->viewport()->mapTo(&grid, QPoint(0, 0));
    QTest::mouseClick(grid.verticalHeader()->viewport(), Qt::LeftButton, {}, label);
    // Clicks on fixed cells leave the current cell at (3,2); only mouseRow and mouseCol report the
    // fixed cell that was clicked.
    EXPECT_EQ(order, (QStringList{QStringLiteral("MouseDown 3,2"), QStringLiteral("Click 3,2 mouse 0,2"),
                                  QStringLiteral("MouseDown 3,2"), QStringLiteral("Click 3,2 mouse 4,0")}));

    // Below the last row there is no cell.
    order.clear();
    // A point 3 pixels above the viewport's bottom edge lies below the last of the six rows, so
    // mouseRow and mouseCol are -1.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(5, grid.viewport()->height() - 3));
    EXPECT_EQ(order, (QStringList{QStringLiteral("MouseDown 3,2"), QStringLiteral("Click 3,2 mouse -1,-1")}));
}

TEST_F(FlexGridEditTest, DoubleClickRaisesDblClickInsteadOfASecondClick) {
    QSignalSpy clicks(&grid, &FlexGrid::Click);
    QSignalSpy doubleClicks(&grid, &FlexGrid::DblClick);
    grid.setEditMode(FlexGrid::EditKeyboardMouse);
    bool editingDuringDblClick = true;
    QObject::connect(&grid, &FlexGrid::DblClick, [&] { editingDuringDblClick = grid.isEditing(); });
    // All four events carry the same timestamp, so the second press is surely within the
    // double-click interval.
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                      QEvent::MouseButtonRelease})
        sendMouse(grid.viewport(), type, inViewport(2, 2), 5000);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubleClicks.count(), 1);
    // The DblClick handler ran while the editor was still closed; EditKeyboardMouse opened it only
    // after the handler returned.
    EXPECT_FALSE(editingDuringDblClick) << "DblClick runs before the editor opens";
    EXPECT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.row(), 2);
}

// A Click handler opens the editor on the clicked cell; the second press of a double-click then lands on
// that editor. It still counts as a double-click on the cell, and the editor goes away unchanged.
TEST_F(FlexGridEditTest, SecondPressOnAnEditorOpenedByTheClickIsADoubleClick) {
    // This Click handler opens the editor on the clicked cell, so the next press lands on the
    // editor rather than on the viewport.
    QObject::connect(&grid, &FlexGrid::Click, [&] { grid.editCell(); });
    QSignalSpy doubleClicks(&grid, &FlexGrid::DblClick);
    QSignalSpy after(&grid, &FlexGrid::AfterEdit);
    const QPoint cell = inViewport(2, 3);
    // The platform's double-click interval: a second press at half of it counts as a double-click,
    // and one at the interval plus 1 does not.
    const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    quint64 time = 100000;

    sendMouse(grid.viewport(), QEvent::MouseButtonPress, cell, time);
    sendMouse(grid.viewport(), QEvent::MouseButtonRelease, cell, time + 50);
    ASSERT_TRUE(grid.isEditing());
    QWidget* editor = grid.cellEditor();
    sendMouse(editor, QEvent::MouseButtonPress, editor->rect().center(), time + 50 + interval / 2);
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_FALSE(grid.isEditing());
    // The double-click closed the editor without committing, so no AfterEdit is raised.
    EXPECT_EQ(after.count(), 0);

    // A press that comes later is an ordinary press inside the editor.
    time += 10000;
    sendMouse(grid.viewport(), QEvent::MouseButtonPress, cell, time);
    sendMouse(grid.viewport(), QEvent::MouseButtonRelease, cell, time + 50);
    ASSERT_TRUE(grid.isEditing());
    editor = grid.cellEditor();
    sendMouse(editor, QEvent::MouseButtonPress, editor->rect().center(), time + 50 + interval + 1);
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_TRUE(grid.isEditing());
}

TEST_F(FlexGridEditTest, MouseMoveReportsTheCellUnderThePointerInTwips) {
    QSignalSpy moves(&grid, &FlexGrid::MouseMove);
    // A window shows a tip for the cell under the pointer.
    QObject::connect(&grid, &FlexGrid::MouseMove, [&] {
        // For the cell (4,3) the number is 4*16+3 = 67, which arg writes in decimal, so the tip
        // reads "0x67".
        grid.setToolTipText(QStringLiteral("0x%1").arg(grid.mouseRow() * 16 + grid.mouseCol()));
    });
    const QPoint at = inViewport(4, 3);
    sendMouse(grid.viewport(), QEvent::MouseMove, at, 1000);
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(grid.mouseRow(), 4);
    EXPECT_EQ(grid.mouseCol(), 3);
    // Twips are measured from the grid's origin, not from the viewport's, so the point is mapped
    // into grid coordinates before converting.
    const QPoint inGrid = grid.viewport()->mapTo(&grid, at);
    EXPECT_EQ(moves.last().at(2).toDouble(), vb::pixelsToTwips(inGrid.x()));
    EXPECT_EQ(moves.last().at(3).toDouble(), vb::pixelsToTwips(inGrid.y()));
    EXPECT_EQ(grid.row(), 1) << "moving the mouse does not change the current cell";
    // The tip set during MouseMove lands on the cell under the pointer, (4,3), not on the current
    // cell (1,1).
    EXPECT_EQ(grid.gridModel()->data(grid.gridModel()->indexOf(4, 3), Qt::ToolTipRole).toString(),
              QStringLiteral("0x67"));
}

TEST_F(FlexGridEditTest, KeyDownSeesKeyCodesAndCanSwallowThem) {
    int swallowed = -1;
    QList<int> codes;
    // keyCode is passed by reference; a handler that sets it to 0 swallows the key, so the grid
    // does not act on it.
    QObject::connect(&grid, &FlexGrid::KeyDown, [&](int& keyCode, int shift) {
        codes << keyCode << shift;
        if (keyCode == swallowed)
            keyCode = 0;
    });
    // Down from row 1 moves to row 2; the handler receives code 40 with shift 0.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.row(), 2);
    swallowed = 40;
    // The Shift press arrives first as code 16 with shift 1, then Down as 40 with shift 1. That
    // Down is swallowed, so the row stays 2.
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.row(), 2);
    // Control arrives as 17 with shift 2, then F2 as 113 with shift 2.
    QTest::keyClick(&grid, Qt::Key_F2, Qt::ControlModifier);
    // The modifier keys come first, as keys of their own.
    EXPECT_EQ(codes, (QList<int>{40, 0, 16, 1, 40, 1, 17, 2, 113, 2}));
}

TEST_F(FlexGridEditTest, ScrollingRaisesAfterScrollWithOldAndNewTopLeftCells) {
    // 500 rows are enough for the grid to scroll.
    grid.setRows(500);
    QSignalSpy scrolls(&grid, &FlexGrid::AfterScroll);
    grid.setTopRow(100);
    ASSERT_EQ(scrolls.count(), 1);
    // The arguments are the old top row, old left column, new top row and new left column: from
    // (1,1) to (100,1).
    EXPECT_EQ(scrolls.at(0), (QList<QVariant>{1, 1, 100, 1}));
    EXPECT_EQ(grid.topRow(), 100);
    // showCell scrolls back up until row 2 is the top row, which raises the second AfterScroll.
    grid.showCell(2, 1);
    EXPECT_EQ(grid.topRow(), 2);
    EXPECT_EQ(scrolls.count(), 2);
    grid.setCurrentCell(400, 2); // selecting is no scrolling
    EXPECT_EQ(grid.topRow(), 2);
    EXPECT_EQ(scrolls.count(), 2);
    // Down moves from row 400 to 401 and scrolls the grid until that row is in view, so the top
    // row ends up above 300.
    QTest::keyClick(&grid, Qt::Key_Down); // the user's moves keep the current cell in view
    EXPECT_EQ(grid.row(), 401);
    EXPECT_GT(grid.topRow(), 300);
}

TEST_F(FlexGridEditTest, CurrentCellChangesAreReportedOnceEach) {
    QSignalSpy changes(&grid, &FlexGrid::AfterRowColChange);
    // Making the current cell current again raises no AfterRowColChange.
    grid.setCurrentCell(1, 1); // already current
    EXPECT_EQ(changes.count(), 0);
    grid.setRow(3);
    grid.setCol(2);
    // The program may make a fixed cell current; text() then returns that header cell's empty
    // text.
    grid.setCurrentCell(0, 2); // a fixed cell, as the program may make current
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_EQ(grid.text(), QString());
    ASSERT_EQ(changes.count(), 3);
    // Each change is reported once, as old row, old column, new row, new column: (1,1) to (3,1),
    // then to (3,2), then to (0,2).
    EXPECT_EQ(changes.at(0), (QList<QVariant>{1, 1, 3, 1}));
    EXPECT_EQ(changes.at(1), (QList<QVariant>{3, 1, 3, 2}));
    EXPECT_EQ(changes.at(2), (QList<QVariant>{3, 2, 0, 2}));
}

} // namespace
