#include "platform/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace screenfit {

namespace {

// Holds its widget at the widget's size hint, stretched to fill the area; the widget never shrinks below
// its hint, so a frame keeps its arrangement and the area scrolls instead.
class ScrollingArea final : public QScrollArea {
public:
    QSize sizeHint() const override {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame, frame);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A frame shown or hidden inside changes what the widget wants.
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            fitWidget();
            updateGeometry();
        }
        return QScrollArea::eventFilter(watched, event);
    }
    // Also runs when the viewport changes size, as the scroll bars come and go.
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        fitWidget();
    }

private:
    void fitWidget() {
        if (QWidget* w = widget())
            w->resize(w->sizeHint().expandedTo(viewport()->size()));
    }
};

// The room the window manager's frame takes around the window.
QSize frameOf(const QWidget* window) {
    return window->frameGeometry().size() - window->size();
}

// Fits its window at the window's first show, to the given size or, without one, to the window's size
// hint. A window manager puts its frame around a window only after the window is shown, so the first fit
// may not know the frame: should the frame turn out otherwise before the window is first on the screen,
// the window is fitted again. Then the helper goes.
class FirstShowFit final : public QObject {
public:
    FirstShowFit(QWidget* window, QSize wanted) : QObject(window), window_(window), wanted_(wanted) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == window_ && type == QEvent::Show) {
            window_->removeEventFilter(this);
            fit();
            // The platform's window, made for the show, hears of the frame.
            if (QWindow* handle = window_->windowHandle())
                handle->installEventFilter(this);
            else
                deleteLater();
        } else if (watched == window_->windowHandle() &&
                   (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose)) {
            const bool framed = frameOf(window_) != frame_;
            if (framed)
                fit();
            // Later changes of the frame (a maximised window without one) are the user's doing.
            if (framed || (type == QEvent::Expose && window_->windowHandle()->isExposed())) {
                watched->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

private:
    void fit() {
        frame_ = frameOf(window_);
        FitToScreen(window_, wanted_.isValid() ? wanted_ : window_->sizeHint());
    }

    QWidget* window_;
    QSize wanted_;
    QSize frame_;
};

} // namespace

QScrollArea* Scrolling(QWidget* content) {
    auto* area = new ScrollingArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    return area;
}

void FitToScreen(QWidget* window, QSize wanted) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize most = area.size() - (window->frameGeometry().size() - window->size());
    QSize size = wanted.boundedTo(most);
    // Cut in one direction, the contents scroll in it, and their scroll bar takes room from the other.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    if (size.height() < wanted.height())
        size.setWidth(std::min(most.width(), wanted.width() + bar));
    if (size.width() < wanted.width())
        size.setHeight(std::min(most.height(), wanted.height() + bar));
    window->resize(size.expandedTo(window->minimumSize()));
    const QRect placed = window->frameGeometry();
    const int left =
        std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() - placed.width() + 1));
    const int top =
        std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() - placed.height() + 1));
    if (left != placed.left() || top != placed.top())
        window->move(left, top);
}

void FitWhenFirstShown(QWidget* window, QSize wanted) {
    new FirstShowFit(window, wanted);
}

} // namespace screenfit
