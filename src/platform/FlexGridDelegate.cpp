#include "platform/FlexGridDelegate.h"

#include "platform/FlexGrid.h"
#include "platform/VbColor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

namespace {
const char* const kEditorFilled = "flexGridEditorFilled";
// Texts kept laid out: more than the cells of any grid on a screen; past that the store starts again.
constexpr qsizetype kMaxLaidOutTexts = 4096;
} // namespace

FlexGridComboEditor::FlexGridComboEditor(QWidget* parent) : QComboBox(parent) {
    // The list reports its choice after it has closed; a choice counts only right after the list was open.
    connect(this, &QComboBox::activated, this, [this] {
        if (listJustClosed_ || view()->isVisible()) {
            listJustClosed_ = false;
            emit chosen();
        }
    });
}

void FlexGridComboEditor::showPopup() {
    listJustClosed_ = false;
    QComboBox::showPopup();
}

void FlexGridComboEditor::hidePopup() {
    QComboBox::hidePopup();
    listJustClosed_ = true;
}

void FlexGridComboEditor::keyPressEvent(QKeyEvent* event) {
    listJustClosed_ = false;
    QComboBox::keyPressEvent(event);
}

void FlexGridComboEditor::wheelEvent(QWheelEvent* event) {
    listJustClosed_ = false;
    QComboBox::wheelEvent(event);
}

FlexGridDelegate::FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* FlexGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    const QString list = grid_->gridModel()->comboList(grid_->gridModel()->gridCol(index));
    QWidget* editor = nullptr;
    if (!list.isEmpty()) {
        auto* combo = new FlexGridComboEditor(parent);
        combo->addItems(list.split(QLatin1Char('|')));
        combo->setMaxVisibleItems(20);
        auto* self = const_cast<FlexGridDelegate*>(this);
        connect(combo, &FlexGridComboEditor::chosen, self, [self, combo] {
            emit self->commitData(combo);
            emit self->closeEditor(combo, QAbstractItemDelegate::SubmitModelCache);
        });
        editor = combo;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        editor = line;
    }
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, vb::vbColorToQColor(grid_->backColor(), Qt::white));
    editor->setPalette(palette);
    grid_->editorCreated(editor);
    return editor;
}

// Filled once, when the editor opens: a later change of the cell (its colour, say) must not overwrite what
// the user is typing.
void FlexGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (editor->property(kEditorFilled).toBool())
        return;
    editor->setProperty(kEditorFilled, true);
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int item = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        combo->setCurrentIndex(item);
        grid_->editorDataSet(item);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
        line->selectAll();
        grid_->editorDataSet(-1);
    }
}

// The grid commits its editors itself, to compare the texts and raise AfterEdit.
void FlexGridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

void FlexGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (grid_->foreColorSel() == flexgrid::kDefaultColor)
        option->palette.setBrush(QPalette::HighlightedText, option->palette.brush(QPalette::Text));
}

const QStaticText& FlexGridDelegate::laidOutText(const QString& text, const QFont& font) const {
    if (font != laidOutFont_ || laidOut_.size() >= kMaxLaidOutTexts) {
        laidOut_.clear();
        laidOutFont_ = font;
    }
    auto found = laidOut_.find(text);
    if (found == laidOut_.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        found = laidOut_.insert(text, laid);
    }
    return *found;
}

void FlexGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // The grid's cells carry a text, its alignment and colours, and nothing else (no check box, no icon, no
    // font of their own). The palette is left alone: copying it for every cell was much of the cost.
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool plain = !(option.state & QStyle::State_Editing) && !text.contains(QLatin1Char('\n')) &&
                       !text.contains(QLatin1Char('\t')) && painter->transform().isIdentity();
    if (!plain) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    cell.text = text;
    cell.features |= QStyleOptionViewItem::HasDisplay;
    if (const QVariant alignment = index.data(Qt::TextAlignmentRole); alignment.isValid())
        cell.displayAlignment = alignment.value<Qt::Alignment>();
    if (const QVariant back = index.data(Qt::BackgroundRole); back.canConvert<QBrush>())
        cell.backgroundBrush = back.value<QBrush>();

    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    painter->save();
    painter->setClipRect(cell.rect, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const bool selected = cell.state & QStyle::State_Selected;
    QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    // The view has filled the cell with its own background already; only another one needs painting.
    const QBrush& back = cell.backgroundBrush;
    const bool onViewBackground =
        back.style() == Qt::NoBrush ||
        (back.style() == Qt::SolidPattern && back.color() == cell.palette.color(group, QPalette::Base));
    if (selected || !onViewBackground)
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (!text.isEmpty()) {
        // A selected cell keeps its own text colour unless the grid has a text colour for the selection.
        QColor color;
        if (selected && grid_->foreColorSel() != flexgrid::kDefaultColor) {
            color = cell.palette.color(group, QPalette::HighlightedText);
        } else {
            const QVariant fore = index.data(Qt::ForegroundRole);
            color = fore.canConvert<QBrush>() ? fore.value<QBrush>().color()
                                              : cell.palette.color(group, QPalette::Text);
        }
        painter->setPen(color);
        painter->setFont(cell.font);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
        const QStaticText& laid = laidOutText(text, cell.font);
        const QSize size = laid.size().toSize();
        if (size.width() <= textRect.width()) {
            painter->drawStaticText(
                QStyle::alignedRect(cell.direction, cell.displayAlignment, size, textRect).topLeft(), laid);
        } else {
            const QString elided = cell.fontMetrics.elidedText(text, cell.textElideMode, textRect.width());
            painter->drawText(textRect, static_cast<int>(cell.displayAlignment) | Qt::TextSingleLine, elided);
        }
    }

    if (cell.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(cell);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup focusGroup =
            cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor =
            cell.palette.color(focusGroup, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}
