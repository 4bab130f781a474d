#pragma once
// Paints a FlexGrid's cells and creates its editors: a drop-down list for a column that has one, otherwise a
// line edit. The editor shows the cell's text as stored, not as the display format shows it.

#include <QComboBox>
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class FlexGrid;

// A drop-down list that reports a choice made in its open list, so that choosing commits the edit at once,
// while stepping through the items with the keys of the closed box does not.
class FlexGridComboEditor : public QComboBox {
    Q_OBJECT
public:
    explicit FlexGridComboEditor(QWidget* parent);
    void showPopup() override;
    void hidePopup() override;

signals:
    void chosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool listJustClosed_ = false;
};

class FlexGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit FlexGridDelegate(FlexGrid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // A cell of one line of text, the grids' every cell, is painted as the style paints it, with its text
    // laid out once and kept: laying out the text of each of the hundreds of cells on every paint made a
    // full grid's paint cost several milliseconds.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const QStaticText& laidOutText(const QString& text, const QFont& font) const;

    FlexGrid* grid_;
    mutable QHash<QString, QStaticText> laidOut_;
    mutable QFont laidOutFont_;
};
