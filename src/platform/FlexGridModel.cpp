/*
 * Keeps a grid's texts, per-cell colours and per-column alignment and format in grid coordinates,
 * fixed row and column included, and shows Qt only the non-fixed cells, the fixed row and column
 * becoming header data. Each row's text and colour vectors reach only as far as something was
 * stored; reads past their end give an empty text or kDefaultColor. A reader and writer, once set,
 * take the place of the stored texts of non-fixed cells. Every change ends in notifyChanged, which
 * turns a grid rectangle into dataChanged, headerDataChanged and cornerChanged; no method here
 * checks grid coordinates itself.
 */
#include "platform/FlexGridModel.h"

#include "platform/VbColor.h"
#include "platform/vb.h"

#include <algorithm>
#include <exception>

using flexgrid::kDefaultColor;

FlexGridModel::FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// Qt rows are grid rows less the fixed ones, so the range is shifted: with one fixed row, growing
// from 2 to 5 rows inserts Qt rows 1 to 3. The store changes between begin and end, as Qt
// requires.
void FlexGridModel::setRows(int rows) {
    if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_ - fixedRows_, rows - fixedRows_ - 1);
        cells_.resize(static_cast<size_t>(rows));
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows(QModelIndex(), rows - fixedRows_, rows_ - fixedRows_ - 1);
        cells_.resize(static_cast<size_t>(rows));
        rows_ = rows;
        endRemoveRows();
    }
}

void FlexGridModel::setCols(int cols) {
    // Growing leaves each row's vectors short; shrinking trims any that reach past the new count,
    // so the texts and colours of removed columns do not come back when columns are added again.
    if (cols > cols_) {
        beginInsertColumns(QModelIndex(), cols_ - fixedCols_, cols - fixedCols_ - 1);
        columns_.resize(static_cast<size_t>(cols));
        cols_ = cols;
        endInsertColumns();
    } else if (cols < cols_) {
        beginRemoveColumns(QModelIndex(), cols - fixedCols_, cols_ - fixedCols_ - 1);
        const auto keep = static_cast<size_t>(cols);
        for (Row& row : cells_) {
            for (auto* vector : {&row.fore, &row.back})
                if (vector->size() > keep)
                    vector->resize(keep);
            if (row.text.size() > keep)
                row.text.resize(keep);
        }
        columns_.resize(keep);
        cols_ = cols;
        endRemoveColumns();
    }
}

// Row 0 turning fixed is, to the Qt model, the removal of its first row (and the reverse an insertion): every
// other index keeps its cell, and the views keep the sizes of the other rows.
void FlexGridModel::setFixedRows(int fixedRows) {
    if (fixedRows > fixedRows_) {
        beginRemoveRows(QModelIndex(), 0, fixedRows - fixedRows_ - 1);
        fixedRows_ = fixedRows;
        endRemoveRows();
    } else if (fixedRows < fixedRows_) {
        beginInsertRows(QModelIndex(), 0, fixedRows_ - fixedRows - 1);
        fixedRows_ = fixedRows;
        endInsertRows();
    }
    // Header texts come from grid row 0 only while a row is fixed, so every horizontal section is
    // refreshed whichever way the count changed.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void FlexGridModel::setFixedCols(int fixedCols) {
    if (fixedCols > fixedCols_) {
        beginRemoveColumns(QModelIndex(), 0, fixedCols - fixedCols_ - 1);
        fixedCols_ = fixedCols;
        endRemoveColumns();
    } else if (fixedCols < fixedCols_) {
        beginInsertColumns(QModelIndex(), 0, fixedCols_ - fixedCols - 1);
        fixedCols_ = fixedCols;
        endInsertColumns();
    }
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void FlexGridModel::insertGridRow(int row) {
    // The new Row is empty, so its cells read as empty texts and default colours; a row inserted
    // at fixedRows_ becomes Qt row 0.
    beginInsertRows(QModelIndex(), row - fixedRows_, row - fixedRows_);
    cells_.insert(cells_.begin() + row, Row{});
    ++rows_;
    endInsertRows();
}

QString FlexGridModel::storedText(int row, int col) const {
    const auto& texts = cells_[static_cast<size_t>(row)].text;
    return static_cast<size_t>(col) < texts.size() ? texts[static_cast<size_t>(col)] : QString();
}

QString FlexGridModel::text(int row, int col) const {
    // Fixed cells always use stored texts, so headers stay as set when a source supplies the rest.
    if (reader_ && !isFixed(row, col))
        return reader_(row, col);
    return storedText(row, col);
}

void FlexGridModel::storeText(int row, int col, const QString& text) {
    // With a source, a non-fixed write goes to the writer alone and is dropped when there is no
    // writer.
    if (reader_ && !isFixed(row, col)) {
        if (writer_)
            writer_(row, col, text);
        return;
    }
    auto& texts = cells_[static_cast<size_t>(row)].text;
    if (static_cast<size_t>(col) >= texts.size()) {
        // An empty text past the vector's end equals what a read there returns, so the vector is
        // not grown for it.
        if (text.isEmpty())
            return;
        texts.resize(static_cast<size_t>(col) + 1);
    }
    texts[static_cast<size_t>(col)] = text;
}

void FlexGridModel::setText(int row, int col, const QString& text) {
    storeText(row, col, text);
    notifyChanged(row, col, row, col);
}

void FlexGridModel::setColumnTexts(int col, int firstRow, const QStringList& texts) {
    // Texts past the last row are left out: with 10 rows, firstRow 8 and 5 texts, only rows 8 and
    // 9 are written, and one notification covers both.
    const int count = std::min(static_cast<int>(texts.size()), rows_ - firstRow);
    if (count <= 0)
        return;
    for (int i = 0; i < count; ++i)
        storeText(firstRow + i, col, texts[i]);
    notifyChanged(firstRow, col, firstRow + count - 1, col);
}

QString FlexGridModel::displayText(int row, int col) const {
    QString shown = text(row, col);
    const QString& pattern = columns_[static_cast<size_t>(col)].format;
    // A display format applies to numbers only; any other text shows as it stands.
    if (!pattern.isEmpty() && !isFixed(row, col))
        if (const auto number = vb::parseDecimal(shown))
            shown = vb::Format(*number, pattern);
    return shown;
}

int32_t FlexGridModel::foreColor(int row, int col) const {
    const auto& colors = cells_[static_cast<size_t>(row)].fore;
    return static_cast<size_t>(col) < colors.size() ? colors[static_cast<size_t>(col)] : kDefaultColor;
}

int32_t FlexGridModel::backColor(int row, int col) const {
    const auto& colors = cells_[static_cast<size_t>(row)].back;
    return static_cast<size_t>(col) < colors.size() ? colors[static_cast<size_t>(col)] : kDefaultColor;
}

void FlexGridModel::setForeColor(int row1, int col1, int row2, int col2, int32_t color) {
    setColor(&Row::fore, row1, col1, row2, col2, color);
}

void FlexGridModel::setBackColor(int row1, int col1, int row2, int col2, int32_t color) {
    setColor(&Row::back, row1, col1, row2, col2, color);
}

void FlexGridModel::setColor(std::vector<int32_t> Row::*member, int row1, int col1, int row2, int col2,
                             int32_t color) {
    // A row whose vector ends before col1 is skipped when the colour is the default, since its
    // cells read as default already; otherwise the vector is padded with defaults. Example: a
    // vector of size 2 set red over columns 4 to 5 becomes size 6, columns 2 and 3 default.
    const auto first = static_cast<size_t>(col1);
    const auto last = static_cast<size_t>(col2);
    for (int r = row1; r <= row2; ++r) {
        auto& colors = cells_[static_cast<size_t>(r)].*member;
        if (colors.size() <= last) {
            if (color == kDefaultColor && colors.size() <= first)
                continue;
            colors.resize(last + 1, kDefaultColor);
        }
        std::fill(colors.begin() + static_cast<std::ptrdiff_t>(first),
                  colors.begin() + static_cast<std::ptrdiff_t>(last) + 1, color);
    }
    notifyChanged(row1, col1, row2, col2);
}

void FlexGridModel::setAlignment(int col, int alignment) {
    columns_[static_cast<size_t>(col)].alignment = alignment;
    // The range starts at row 0 so that the header row's alignment refreshes as well.
    notifyChanged(0, col, rows_ - 1, col);
}

void FlexGridModel::setFormat(int col, const QString& format) {
    columns_[static_cast<size_t>(col)].format = format;
    notifyChanged(0, col, rows_ - 1, col);
}

void FlexGridModel::setDefaultColors(const QColor& fore, const QColor& back) {
    defaultFore_ = fore;
    defaultBack_ = back;
    // Fixed cells never take these colours (see cellData), so refreshing the non-fixed cells
    // suffices.
    refresh();
}

void FlexGridModel::setTextSource(TextReader reader, TextWriter writer) {
    reader_ = std::move(reader);
    writer_ = std::move(writer);
    refresh();
}

void FlexGridModel::refresh() {
    notifyChanged(fixedRows_, fixedCols_, rows_ - 1, cols_ - 1);
}

void FlexGridModel::notifyChanged(int row1, int col1, int row2, int col2) {
    if (row1 > row2 || col1 > col2)
        return;
    // Example, one fixed row and column: rectangle (0,0)-(3,2) gives dataChanged over Qt
    // (0,0)-(2,1), horizontal sections 0-1, vertical sections 0-2 and cornerChanged. A rectangle
    // inside the fixed row alone gives dataRow2 -1 and no dataChanged.
    const int dataRow1 = std::max(row1, fixedRows_) - fixedRows_;
    const int dataCol1 = std::max(col1, fixedCols_) - fixedCols_;
    const int dataRow2 = row2 - fixedRows_;
    const int dataCol2 = col2 - fixedCols_;
    if (dataRow1 <= dataRow2 && dataCol1 <= dataCol2)
        emit dataChanged(index(dataRow1, dataCol1), index(dataRow2, dataCol2));
    if (row1 < fixedRows_ && dataCol1 <= dataCol2)
        emit headerDataChanged(Qt::Horizontal, dataCol1, dataCol2);
    if (col1 < fixedCols_ && dataRow1 <= dataRow2)
        emit headerDataChanged(Qt::Vertical, dataRow1, dataRow2);
    if (row1 < fixedRows_ && col1 < fixedCols_)
        emit cornerChanged();
}

QModelIndex FlexGridModel::indexOf(int row, int col) const {
    if (isFixed(row, col))
        return QModelIndex();
    return index(row - fixedRows_, col - fixedCols_);
}

int FlexGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_ - fixedRows_;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_ - fixedCols_;
}

QVariant FlexGridModel::cellData(int row, int col, int role) const {
    const bool fixed = isFixed(row, col);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Painting must go on when a text source fails; the program's own reads see the failure.
        try {
            return role == Qt::DisplayRole ? displayText(row, col) : text(row, col);
        } catch (const std::exception&) {
            return QString();
        }
    case Qt::ForegroundRole: {
        const int32_t color = foreColor(row, col);
        if (color != kDefaultColor)
            return vb::vbColorToQColor(color, defaultFore_);
        // A fixed cell without a colour of its own returns nothing, so the header keeps its own
        // palette; other cells get defaultFore_ when it is valid.
        return fixed || !defaultFore_.isValid() ? QVariant() : QVariant(defaultFore_);
    }
    case Qt::BackgroundRole: {
        const int32_t color = backColor(row, col);
        if (color != kDefaultColor)
            return vb::vbColorToQColor(color, defaultBack_);
        return fixed || !defaultBack_.isValid() ? QVariant() : QVariant(defaultBack_);
    }
    case Qt::TextAlignmentRole: {
        bool numeric = false;
        // Only a general column asks whether the text is a number; a failing source counts as not
        // numeric.
        if (columns_[static_cast<size_t>(col)].alignment == flexgrid::AlignGeneral) {
            try {
                numeric = vb::parseDecimal(text(row, col)).has_value();
            } catch (const std::exception&) {
            }
        }
        return QVariant::fromValue(
            flexgrid::qtAlignment(columns_[static_cast<size_t>(col)].alignment, numeric));
    }
    case Qt::ToolTipRole:
        return toolTip_.isEmpty() ? QVariant() : QVariant(toolTip_);
    default:
        return QVariant();
    }
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    // checkIndex refuses an index from another model or outside the table, which then reads as no
    // data.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    return cellData(gridRow(index), gridCol(index), role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        // Horizontal section s shows grid cell (0, s + fixedCols_): with one fixed column, section
        // 0 is grid column 1. Without a fixed row the header has no text.
        if (fixedRows_ == 0 || section < 0 || section >= columnCount())
            return QVariant();
        return cellData(0, section + fixedCols_, role);
    }
    if (fixedCols_ == 0 || section < 0 || section >= rowCount())
        return QVariant();
    return cellData(section + fixedRows_, 0, role);
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every cell is editable as far as Qt knows; whether an editor opens is decided by the view.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool FlexGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // Goes through setText, so a text source's writer and the change notice apply as for the
    // program's own writes.
    setText(gridRow(index), gridCol(index), value.toString());
    return true;
}
