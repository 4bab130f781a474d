#include "platform/FlexGridDelegate.h"

#include "platform/FlexGrid.h"
#include "platform/VbColor.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
const char* const kEditorFilled = "flexGridEditorFilled";
}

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
