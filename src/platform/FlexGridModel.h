#pragma once
// The cells behind a FlexGrid: texts, text and back colours per cell, and the column attributes that decide
// how a cell is shown (alignment, display format) and edited (drop-down list). Coordinates are the grid's
// own, fixed rows and columns included; the Qt model exposes only the non-fixed cells, and the fixed row and
// column through its header data, so that they stay in place while the cells scroll.
//
// A grid too large to hold as texts (the flash image's 4096 rows) takes a text source: its non-fixed cells
// are then read from and written to the source, and nothing is stored for them.

#include "platform/FlexGridTypes.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using TextReader = std::function<QString(int row, int col)>;
    using TextWriter = std::function<void(int row, int col, const QString& text)>;

    explicit FlexGridModel(QObject* parent = nullptr);

    // Shape. Callers check the ranges; fixed counts are 0 or 1 and never above the row or column count.
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setRows(int rows);
    void setCols(int cols);
    void setFixedRows(int fixedRows);
    void setFixedCols(int fixedCols);
    void insertGridRow(int row); // an empty row at row, the rows from there moving down

    // Cells, by grid coordinates.
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // Texts of one column from firstRow down, one per row, with a single change notice: labelling thousands
    // of rows one by one would announce each label to the header on its own.
    void setColumnTexts(int col, int firstRow, const QStringList& texts);
    QString displayText(int row, int col) const; // with the column's display format
    int32_t foreColor(int row, int col) const;   // flexgrid::kDefaultColor when the cell has none
    int32_t backColor(int row, int col) const;
    void setForeColor(int row1, int col1, int row2, int col2, int32_t color);
    void setBackColor(int row1, int col1, int row2, int col2, int32_t color);

    // Columns.
    QString comboList(int col) const { return columns_[col].comboList; }
    void setComboList(int col, const QString& list) { columns_[col].comboList = list; }
    int alignment(int col) const { return columns_[col].alignment; }
    void setAlignment(int col, int alignment);
    int dataType(int col) const { return columns_[col].dataType; }
    void setDataType(int col, int type) { columns_[col].dataType = type; }
    QString format(int col) const { return columns_[col].format; }
    void setFormat(int col, const QString& format);

    // The grid-wide colours a cell without its own takes, and the tool tip every cell shows.
    void setDefaultColors(const QColor& fore, const QColor& back);
    void setToolTipText(const QString& text) { toolTip_ = text; }
    QString toolTipText() const { return toolTip_; }

    // Text source of the non-fixed cells; empty functions return to stored texts. A reader must not throw
    // while the grid paints: a failure there shows an empty cell. Without a writer, writes are dropped.
    void setTextSource(TextReader reader, TextWriter writer);
    bool hasTextSource() const { return static_cast<bool>(reader_); }
    // The source changed: every non-fixed cell shows afresh. The fixed cells do not come from the source, so
    // the headers are not told, and do not measure their labels again.
    void refresh();

    // Between grid coordinates and the Qt model's indexes (invalid for fixed cells).
    QModelIndex indexOf(int row, int col) const;
    int gridRow(const QModelIndex& index) const { return index.row() + fixedRows_; }
    int gridCol(const QModelIndex& index) const { return index.column() + fixedCols_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void cornerChanged(); // the fixed cell (0, 0), which neither header shows

private:
    // A row's vectors grow only as far as its last set cell, so that untouched rows cost nothing.
    struct Row {
        std::vector<QString> text;
        std::vector<int32_t> fore;
        std::vector<int32_t> back;
    };
    struct Column {
        QString comboList;
        int alignment = flexgrid::AlignGeneral;
        int dataType = 0;
        QString format;
    };

    QVariant cellData(int row, int col, int role) const;
    QString storedText(int row, int col) const;
    void storeText(int row, int col, const QString& text);
    void notifyChanged(int row1, int col1, int row2, int col2);
    void setColor(std::vector<int32_t> Row::*member, int row1, int col1, int row2, int col2, int32_t color);

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<Row> cells_;
    std::vector<Column> columns_;
    TextReader reader_;
    TextWriter writer_;
    QColor defaultFore_;
    QColor defaultBack_;
    QString toolTip_;
};
