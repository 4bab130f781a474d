#pragma once
// Windows that can be larger than the screen: their contents scroll, and they open no larger than the free
// area of their screen, so that every control can be reached on a small laptop screen.

#include <QSize>

class QScrollArea;
class QWidget;

namespace screenfit {

// A frameless scroll area around the widget. The widget fills the area but never shrinks below its size
// hint, so its frames keep their arrangement; the area scrolls instead. The area asks for the widget's
// whole size, so a window around it opens as large as its contents want, and it may be made smaller.
QScrollArea* Scrolling(QWidget* content);

// Resizes a window to the size it asks for, bounded by the free area of its screen (its frame included),
// and moves it into that area where it reaches out of it.
void FitToScreen(QWidget* window, QSize wanted);

// Fits the window when it is first shown, when its controls have their final fonts, and again once a window
// manager has put its frame around it: to a size of the window's own, which it keeps where the screen is
// large enough, or without one to its size hint.
void FitWhenFirstShown(QWidget* window, QSize wanted = QSize());

} // namespace screenfit
