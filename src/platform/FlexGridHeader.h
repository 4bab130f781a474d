#pragma once
// The fixed row and the fixed column of a FlexGrid. The grid sets their size itself (the fixed row's height,
// the fixed column's width), so their size hint is that size: a header view would otherwise measure up to
// 200 of its labels whenever any cell of the model changed and the grid laid itself out again, which on the
// 4096 rows of the flash grid costs more than the change itself.

#include <QHeaderView>

class FlexGridHeader final : public QHeaderView {
public:
    explicit FlexGridHeader(Qt::Orientation orientation, QWidget* parent = nullptr)
        : QHeaderView(orientation, parent) {}

    QSize sizeHint() const override;
};
