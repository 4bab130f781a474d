// On a small laptop's screen of 1366 × 768 pixels: the production window, the chip adjust window (with its
// protected frames open), the firmware window, the raw memory window and every page of the channel editor
// open within the screen, and every control the user can use can be brought into view, by choosing its tab
// and scrolling.

#include "ShellWindowFixture.h"

#include "editor/FrmChMem.h"
#include "factory/FrmAdjMode.h"
#include "factory/FrmAdjMore.h"
#include "factory/FrmFlashSoft.h"
#include "link/FrmMain.h"
#include "shell/MdifrmMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// A control the user works, not a part of another control.
bool isControl(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (qobject_cast<const QTabBar*>(parent) || qobject_cast<const QComboBox*>(parent) ||
        qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QAbstractItemView*>(parent))
        return false;
    // The scroll bars of a scroll area or a grid.
    if (parent && parent->objectName().startsWith(QLatin1String("qt_scrollarea_")))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

QString nameOf(const QWidget* w) {
    QString name = w->objectName();
    for (const QWidget* p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
        if (const auto* frame = qobject_cast<const QGroupBox*>(p))
            name = QStringLiteral("a %1 in \"%2\"")
                       .arg(QString::fromLatin1(w->metaObject()->className()), frame->title());
    return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

std::string text(const QRect& r) {
    return QStringLiteral("(%1, %2) %3 × %4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// What the user does with the scroll bars to see the whole control, or as much of it as the area can show
// from its top left corner. (QScrollArea::ensureWidgetVisible shows a text box's cursor, not the box.)
void scrollTo(QScrollArea& area, const QWidget& control) {
    const QRect r(control.mapTo(area.widget(), QPoint()), control.size());
    const QSize view = area.viewport()->size();
    const auto scroll = [](QScrollBar* bar, int first, int extent, int shown) {
        const int from = bar->value();
        if (extent > shown || first < from)
            bar->setValue(first);
        else if (first + extent > from + shown)
            bar->setValue(first + extent - shown);
    };
    scroll(area.horizontalScrollBar(), r.x(), r.width(), view.width());
    scroll(area.verticalScrollBar(), r.y(), r.height(), view.height());
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

class LaptopScreen : public test::ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->availableGeometry(), QRect(0, 0, 1366, 768));
    }

    // The window lies within the screen, and every enabled control inside `controls` that the window shows
    // (with its tab chosen) can be scrolled whole into view, or, when larger than what can be seen, to fill
    // it.
    static void expectReachable(QWidget* window, QWidget* controls) {
        settle();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window->frameGeometry()))
            << window->objectName().toStdString() << " lies at " << text(window->frameGeometry());
        int checked = 0;
        for (QWidget* control : controls->findChildren<QWidget*>()) {
            if (!isControl(control) || !control->isEnabled())
                continue;
            for (QWidget* w = control; w && w != window; w = w->parentWidget())
                if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
                    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                        tabs->setCurrentWidget(w);
            settle();
            if (!control->isVisibleTo(window))
                continue; // hidden by design: a closed protected frame, a hidden panel
            for (QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(w))
                    scrollTo(*area, *control);
            settle();
            QRect seen = window->rect();
            for (QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget())
                if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
                    seen &= QRect(area->viewport()->mapTo(window, QPoint()), area->viewport()->size());
            const QRect whole(control->mapTo(window, QPoint()), control->size());
            const QRect shown = whole & seen;
            EXPECT_TRUE(shown.width() >= std::min(whole.width(), seen.width()) &&
                        shown.height() >= std::min(whole.height(), seen.height()) && !shown.isEmpty())
                << nameOf(control).toStdString() << " at " << text(whole) << ", visible area " << text(seen);
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
};

TEST_F(LaptopScreen, TheProductionWindow) {
    startIn(1);
    FrmAdjMode& w = frmAdjMode();
    w.show();
    expectReachable(&w, &w);
}

TEST_F(LaptopScreen, TheChipAdjustWindowWithItsProtectedFramesOpen) {
    startIn(1);
    FrmAdjMore& w = frmAdjMore();
    w.show();
    for (QWidget* frame : {w.fraRxRespDev, w.fraSqlPara, w.fraReg34H, w.fraReg65H, w.fraAdjMenu})
        frame->setVisible(true);
    expectReachable(&w, &w);
}

TEST_F(LaptopScreen, TheFirmwareWindow) {
    startIn(1);
    FrmFlashSoft& w = frmFlashSoft();
    w.show();
    expectReachable(&w, &w);
}

// The raw memory window wants 1120 × 760, as much as the laptop's screen holds: wherever the window manager
// places it, its frame lies within the screen, and so do the status lines under its grids (the link's
// state, the file name and the reason of the last failure).
TEST_F(LaptopScreen, TheRawMemoryWindow) {
    startIn(1);
    FrmMain& w = frmMain();
    w.ShowComReason(QStringLiteral("The port could not be opened."));
    w.move(40, 40); // where a window manager that cascades its windows puts it
    w.show();
    expectReachable(&w, &w);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QLabel* line : {w.lblComStatus, w.lblFileName, w.lblComReason}) {
        const QRect at(line->mapToGlobal(QPoint()), line->size());
        EXPECT_TRUE(line->isVisible() && screen.contains(at)) << text(at);
    }
}

// On a screen with room for it, the raw memory window opens at its own size.
TEST_F(LaptopScreen, TheRawMemoryWindowKeepsItsSizeOnALargeScreen) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the large screen is one the offscreen platform is told of";
    startIn(1);
    QScreen* monitor = QGuiApplication::screens().value(1);
    ASSERT_TRUE(monitor);
    ASSERT_EQ(monitor->availableGeometry().size(), QSize(1920, 1080));
    FrmMain& w = frmMain();
    w.setScreen(monitor);
    w.move(monitor->availableGeometry().topLeft() + QPoint(40, 40));
    w.show();
    settle();
    EXPECT_EQ(w.size(), QSize(1120, 760));
    EXPECT_TRUE(monitor->availableGeometry().contains(w.frameGeometry())) << text(w.frameGeometry());
}

class LaptopEditor : public LaptopScreen, public ::testing::WithParamInterface<int> {};

TEST_P(LaptopEditor, EveryPageOfTheChannelEditor) {
    startIn(GetParam());
    expectReachable(&mdifrmMain(), &frmChMem());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LaptopEditor, ::testing::Values(1, 2, 3));

// Not run by default: shows each window on the screen, one after the other, for KR_SHOTS_HOLD_MS each (run
// with -platform xcb on a display of 1366 × 768 and take screenshots of the display meanwhile). Each
// window's name is printed when it is shown.
TEST_F(LaptopScreen, DISABLED_EachWindowOnTheScreen) {
    const int hold = qEnvironmentVariableIntValue("KR_SHOTS_HOLD_MS");
    const auto present = [hold](QWidget& window, const char* name) {
        window.show();
        window.raise();
        settle();
        std::printf("SHOW %s\n", name);
        std::fflush(stdout);
        QTest::qWait(hold);
    };
    startIn(3);
    FrmChMem& editor = frmChMem();
    for (int page = 0; page < 5; ++page) {
        editor.sstabSetMode->setCurrentIndex(page);
        present(mdifrmMain(), qPrintable(QStringLiteral("editor-page%1").arg(page)));
    }
    FrmAdjMode& production = frmAdjMode();
    present(production, "production");
    production.cmdAdjPwr->click();
    present(production, "production-collapsed");
    production.hide();
    FrmAdjMore& chip = frmAdjMore();
    for (QWidget* frame : {chip.fraRxRespDev, chip.fraSqlPara, chip.fraReg34H, chip.fraReg65H})
        frame->setVisible(true);
    present(chip, "chip-tab0-top");
    auto* page0 = qobject_cast<QScrollArea*>(chip.sstabAdjMore->widget(0));
    page0->verticalScrollBar()->setValue(page0->verticalScrollBar()->maximum());
    present(chip, "chip-tab0-bottom");
    chip.sstabAdjMore->setCurrentIndex(1);
    present(chip, "chip-tab1");
    chip.hide();
    present(frmFlashSoft(), "firmware");
    frmFlashSoft().hide();
    frmMain().ShowComReason(QStringLiteral("The port could not be opened."));
    present(frmMain(), "raw");
}

} // namespace
