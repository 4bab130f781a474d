/*
 * Turns a map field's kind into a Qt widget and back: CreateControl builds a combo box, check box
 * or scroll bar, and the other three functions switch on the same kind and cast the widget to that
 * class. So the control passed in must be the one created for that same field. Grid rows and
 * fields without a control get no widget, -1 as a value, and no signal connection.
 */
#include "factory/AdjFieldControls.h"

#include "platform/ErrorTrap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

namespace adjfield {

using adjdat::Kind;

QWidget* CreateControl(const adjdat::Field& field, QWidget* parent) {
    switch (field.row->kind) {
    case Kind::List: {
        auto* list = new QComboBox(parent);
        list->addItems(adjdat::ListItems(field));
        // addItems on an empty combo box selects item 0; resetting to -1 leaves nothing chosen
        // until the refresh shows the image.
        list->setCurrentIndex(-1);
        // The window's style sheet makes the popup a plain list, which is what lets this 20-row
        // limit apply.
        list->setMaxVisibleItems(20);
        list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return list;
    }
    case Kind::Check:
        return new QCheckBox(field.text(), parent);
    case Kind::Scroll: {
        auto* bar = new QScrollBar(Qt::Horizontal, parent);
        bar->setRange(0, field.row->maxValue);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        // Without tracking, valueChanged comes only on release, so dragging stores one value
        // rather than every step passed.
        bar->setTracking(false);
        bar->setMinimumWidth(110);
        return bar;
    }
    case Kind::GridRow:
    case Kind::NoControl:
        break;
    }
    return nullptr;
}

int ControlValue(const adjdat::Field& field, const QWidget* control) {
    switch (field.row->kind) {
    case Kind::List:
        return static_cast<const QComboBox*>(control)->currentIndex();
    case Kind::Check:
        return static_cast<const QCheckBox*>(control)->isChecked() ? 1 : 0;
    case Kind::Scroll:
        return static_cast<const QScrollBar*>(control)->value();
    case Kind::GridRow:
    case Kind::NoControl:
        break;
    }
    return -1;
}

bool SetControlValue(const adjdat::Field& field, QWidget* control, int value) {
    switch (field.row->kind) {
    case Kind::List:
        static_cast<QComboBox*>(control)->setCurrentIndex(value);
        // setCurrentIndex never emits activated, so only a list needs its caller to run the
        // handler; check boxes and scroll bars signal on their own, but only when the value
        // actually changes.
        return true;
    case Kind::Check:
        static_cast<QCheckBox*>(control)->setChecked(value != 0);
        break;
    case Kind::Scroll:
        static_cast<QScrollBar*>(control)->setValue(value);
        break;
    case Kind::GridRow:
    case Kind::NoControl:
        break;
    }
    return false;
}

void OnChange(const adjdat::Field& field, QWidget* control, QObject* context, std::function<void()> run) {
    const auto slot = guardedSlot(std::move(run));
    switch (field.row->kind) {
    case Kind::List:
        // activated fires for the user's choice even when the same entry is chosen again, and
        // never for a change made by the program.
        QObject::connect(static_cast<QComboBox*>(control), &QComboBox::activated, context, slot);
        break;
    case Kind::Check:
        QObject::connect(static_cast<QCheckBox*>(control), &QCheckBox::toggled, context, slot);
        break;
    case Kind::Scroll:
        QObject::connect(static_cast<QScrollBar*>(control), &QScrollBar::valueChanged, context, slot);
        break;
    case Kind::GridRow:
    case Kind::NoControl:
        break;
    }
}

} // namespace adjfield
