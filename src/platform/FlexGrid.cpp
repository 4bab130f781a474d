/*
 * Presents a QTableView as a VB-style grid addressed by grid rows and columns. An optional fixed
 * row 0 is drawn by the horizontal header, an optional fixed column 0 by the vertical header, and
 * cell (0, 0) by the view's corner button, so data cell (r, c) lies in view row r - fixedRows()
 * and view column c - fixedCols(). FlexGridModel holds texts, colours, alignments and per-column
 * settings. FlexGrid checks indices, converts twips to pixels, keeps the current cell (fixed cells
 * included, which have no model index) and turns Qt mouse, key and scroll events into VB-style
 * signals through raiseEvent. Editing runs openEditor, the delegate's editor, then commitData and
 * closeEditor, which raises AfterEdit; shape changes and cell moves call finishEditing first so an
 * open editor commits to its own cell.
 */
#include "platform/FlexGrid.h"

#include "platform/ErrorTrap.h"
#include "platform/FlexGridDelegate.h"
#include "platform/FlexGridFormat.h"
#include "platform/FlexGridHeader.h"
#include "platform/VbColor.h"
#include "platform/vb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace {

constexpr int kDefaultColWidthTwips = 960;
constexpr int kHeaderTextPadding = 8; // pixels around a header text whose width the format string sets

// Packs Qt buttons into VB's button mask: left 1, right 2, middle 4, so a left and right press
// together gives 3.
int vbButton(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// Packs modifiers into VB's shift mask: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
int vbShift(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// Key codes as the windows' key handlers know them; 0 for keys they have no code for.
int vbKeyCode(int key) {
    // Qt's codes for letters and digits equal their ASCII codes (Key_A is 65), so they pass
    // through unchanged; F1 to F12 become 112 to 123, so F5 gives 116.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    // The remaining keys take fixed values; both tab keys give 9 and both Enter keys give 13.
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

// Thin wrapper over vb::vbColorToQColor; each caller passes the colour the palette or a Qt default
// would give as the fallback.
QColor toQColor(int32_t color, const QColor& fallback) {
    return vb::vbColorToQColor(color, fallback);
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent)
    : QTableView(parent), model_(new FlexGridModel(this)), delegate_(new FlexGridDelegate(this)) {
    // The grid's own header classes are installed before setModel, so the model attaches to these
    // headers.
    setHorizontalHeader(new FlexGridHeader(Qt::Horizontal, this));
    setVerticalHeader(new FlexGridHeader(Qt::Vertical, this));
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Every opening of an editor passes through edit(), which applies the edit mode and BeforeEdit.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Tab moves between cells; closeEditor turns Tab out of an editor into a plain commit instead.
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(true);

    // The default column width comes from 960 twips. The row height is at least 240 twips, or the
    // font's line height plus 4 pixels if that is larger. The fixed row and column start at these
    // same sizes.
    defaultColWidth_ = vb::twipsToPixels(kDefaultColWidthTwips);
    defaultRowHeight_ = std::max(vb::twipsToPixels(240), fontMetrics().height() + 4);
    fixedColWidth_ = defaultColWidth_;
    fixedRowHeight_ = defaultRowHeight_;
    // Headers can be neither clicked nor resized by the user. Their viewports get mouse tracking
    // and this grid as event filter, so presses and moves over the fixed row and column reach the
    // pointer handlers and cellAt.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
        header->viewport()->setMouseTracking(true);
        header->viewport()->installEventFilter(this);
    }
    horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
    // The fixed row is the horizontal header, so its height is the fixed row height; the fixed
    // column is the vertical header, so its width is the fixed column width.
    horizontalHeader()->setFixedHeight(fixedRowHeight_);
    verticalHeader()->setFixedWidth(fixedColWidth_);
    viewport()->setMouseTracking(true);

    // The corner shows cell (0, 0); the view's own corner button selects nothing in single selection.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    // Without a corner button, cellRect gives an empty rectangle for (0, 0) and paintCorner never
    // runs.
    if (corner_)
        corner_->installEventFilter(this);
    // The corner is drawn by paintCorner rather than by the view, so it is repainted when the
    // model reports that cell (0, 0) changed.
    connect(model_, &FlexGridModel::cornerChanged, this, [this] {
        if (corner_)
            corner_->update();
    });

    // Starting colours come from the inherited palette: text, base and active highlight. The area
    // beside the cells starts as the cell back colour.
    const QPalette palette = this->palette();
    foreColor_ = vb::qColorToVbColor(palette.color(QPalette::Text));
    backColor_ = vb::qColorToVbColor(palette.color(QPalette::Base));
    backColorBkg_ = backColor_;
    backColorSel_ = vb::qColorToVbColor(palette.color(QPalette::Active, QPalette::Highlight));
    applyPalette();

    // The starting shape is 2 rows by 2 columns with one fixed row and one fixed column. The fixed
    // counts drop to 0 before the resize and rise to 1 after it, so at no step do they exceed the
    // row and column counts.
    model_->setFixedRows(0);
    model_->setRows(2);
    model_->setCols(2);
    model_->setFixedRows(1);
    model_->setFixedCols(1);

    // Each scroll bar move calls emitScrollIfMoved. The reported top row and left column start at
    // the current ones, so the first AfterScroll carries a real old position.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emitScrollIfMoved(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emitScrollIfMoved(); });
    reportedTopRow_ = topRow();
    reportedLeftCol_ = leftCol();
}

FlexGrid::~FlexGrid() = default;

// Runs a signal emission through guarded with the untrapped-handler tag; whether the handler
// succeeded is not returned.
template <typename Body> void FlexGrid::raiseEvent(Body&& body) {
    guarded(kUntrappedHandlerTag, std::forward<Body>(body));
}

// ---- checks ----

void FlexGrid::checkRow(int row) const {
    // Grid rows are 0 to rows() - 1, fixed ones included; with 5 rows, row 5 raises errSubscript
    // "grid row 5 outside 0 to 4".
    if (row < 0 || row >= rows())
        vb::raise(vb::errSubscript, QStringLiteral("grid row %1 outside 0 to %2").arg(row).arg(rows() - 1));
}

void FlexGrid::checkCol(int col) const {
    if (col < 0 || col >= cols())
        vb::raise(vb::errSubscript,
                  QStringLiteral("grid column %1 outside 0 to %2").arg(col).arg(cols() - 1));
}

// The row is checked before the column, so a cell wrong in both reports the row.
void FlexGrid::checkCell(int row, int col) const {
    checkRow(row);
    checkCol(col);
}

// ---- shape ----

void FlexGrid::setRows(int rows) {
    // A count below the fixed rows raises errInvalidCall; zero rows is allowed when there is no
    // fixed row.
    if (rows < fixedRows())
        vb::raise(vb::errInvalidCall, QStringLiteral("grid row count %1 below the fixed rows").arg(rows));
    // Commits an open editor before the model changes shape, while its cell still exists.
    finishEditing();
    model_->setRows(rows);
    // A fixed current cell past the new last row is stale; reportCurrent drops it and reports what
    // the view's current index gives instead.
    if (fixedCurrent_ && fixedCurrent_->row >= rows)
        reportCurrent(currentCell());
}

void FlexGrid::setCols(int cols) {
    if (cols < fixedCols())
        vb::raise(vb::errInvalidCall,
                  QStringLiteral("grid column count %1 below the fixed columns").arg(cols));
    finishEditing();
    model_->setCols(cols);
    if (fixedCurrent_ && fixedCurrent_->col >= cols)
        reportCurrent(currentCell());
}

void FlexGrid::setFixedRows(int fixedRows) {
    // Only 0 or 1 fixed rows are accepted, and 1 needs at least one row.
    if (fixedRows < 0 || fixedRows > 1 || fixedRows > rows())
        vb::raise(vb::errInvalidCall, QStringLiteral("grid fixed rows %1").arg(fixedRows));
    finishEditing();
    model_->setFixedRows(fixedRows);
    // The horizontal header is the fixed row, so it shows only when there is one; updateGeometries
    // lays the viewport out again around it.
    horizontalHeader()->setVisible(fixedRows == 1);
    updateGeometries();
    // The grid coordinates of the view's current index shift by one when the fixed count changes,
    // so the current cell is reported again.
    reportCurrent(currentCell());
}

void FlexGrid::setFixedCols(int fixedCols) {
    if (fixedCols < 0 || fixedCols > 1 || fixedCols > cols())
        vb::raise(vb::errInvalidCall, QStringLiteral("grid fixed columns %1").arg(fixedCols));
    finishEditing();
    model_->setFixedCols(fixedCols);
    // As for rows, with the vertical header standing for the fixed column.
    verticalHeader()->setVisible(fixedCols == 1);
    updateGeometries();
    reportCurrent(currentCell());
}

void FlexGrid::addItem(const QString& item, int row) {
    // A negative row appends. Otherwise the new row goes in at that position, which may be
    // anything from the first data row to rows() for the end; with 1 fixed row and 4 rows, 1 to 4
    // are accepted.
    const int at = row < 0 ? rows() : row;
    if (at < fixedRows() || at > rows())
        vb::raise(vb::errSubscript,
                  QStringLiteral("grid row %1 to add outside %2 to %3").arg(at).arg(fixedRows()).arg(rows()));
    finishEditing();
    model_->insertGridRow(at);
    // Tab-separated fields fill columns from 0, and fields beyond the last column are dropped, so
    // three fields into 2 columns set only columns 0 and 1.
    const QStringList texts = item.split(QLatin1Char('\t'));
    for (int c = 0; c < cols() && c < texts.size(); ++c)
        model_->setText(at, c, texts[c]);
}

void FlexGrid::setFormatString(const QString& format) {
    formatString_ = format;
    const FlexGridFormat parsed = parseFlexGridFormat(format);
    // The column part writes row 0: each item's text, its alignment when it gives one, and a width
    // that fits the text.
    if (!parsed.columns.empty()) {
        // A grid with no rows gets one so that row 0 exists. The column count becomes the item
        // count, but never drops below the fixed columns.
        if (rows() == 0)
            setRows(1);
        const int count = static_cast<int>(parsed.columns.size());
        setCols(std::max(count, fixedCols()));
        for (int c = 0; c < count; ++c) {
            const auto& column = parsed.columns[static_cast<size_t>(c)];
            model_->setText(0, c, column.text);
            if (column.alignment)
                model_->setAlignment(c, *column.alignment);
            // The width is the text's advance in the grid's font plus 8 pixels on each side,
            // stored through twips; a label 40 pixels wide gives 56 pixels. Empty items keep their
            // width.
            if (!column.text.isEmpty()) {
                const int width = fontMetrics().horizontalAdvance(column.text) + 2 * kHeaderTextPadding;
                setColWidthTwips(c, vb::pixelsToTwips(width));
            }
        }
    }
    // The row part writes column 0. It grows the rows to the item count but never shrinks them,
    // and adds a column if there is none.
    if (parsed.hasRowPart) {
        const int count = static_cast<int>(parsed.rowHeaders.size());
        if (cols() == 0)
            setCols(1);
        if (rows() < count)
            setRows(count);
        // Item 0 of the row part belongs to the corner, which the column part names when it has one.
        for (int r = parsed.columns.empty() ? 0 : 1; r < count; ++r)
            model_->setText(r, 0, parsed.rowHeaders[static_cast<size_t>(r)]);
    }
}

// ---- cells ----

QString FlexGrid::textMatrix(int row, int col) const {
    // Reads any cell by grid coordinates, fixed ones included; out of range raises errSubscript.
    checkCell(row, col);
    return model_->text(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    checkCell(row, col);
    model_->setText(row, col, text);
}

void FlexGrid::setColumnTexts(int col, int firstRow, const QStringList& texts) {
    checkCell(firstRow, col);
    // The texts must fit between firstRow and the last row: with 10 rows, 3 texts from row 8
    // raise, since only rows 8 and 9 remain. An empty list passes.
    if (texts.size() > rows() - firstRow)
        vb::raise(vb::errSubscript, QStringLiteral("%1 grid texts from row %2 beyond the last row %3")
                                        .arg(texts.size())
                                        .arg(firstRow)
                                        .arg(rows() - 1));
    model_->setColumnTexts(col, firstRow, texts);
}

FlexGrid::Cell FlexGrid::currentCell() const {
    // A fixed current cell takes precedence, since fixed cells have no model index for the view to
    // hold.
    if (fixedCurrent_)
        return *fixedCurrent_;
    const QModelIndex index = currentIndex();
    // No current index yields an empty Cell; callers treat a negative row as no current cell.
    if (!index.isValid())
        return {};
    return {model_->gridRow(index), model_->gridCol(index)};
}

int FlexGrid::row() const {
    return currentCell().row;
}

int FlexGrid::col() const {
    return currentCell().col;
}

QString FlexGrid::text() const {
    const Cell cell = currentCell();
    // With no current cell, this raises errInvalidCall rather than errSubscript.
    if (cell.row < 0)
        vb::raise(vb::errInvalidCall, QStringLiteral("the grid has no current cell"));
    return model_->text(cell.row, cell.col);
}

void FlexGrid::setText(const QString& text) {
    const Cell cell = currentCell();
    if (cell.row < 0)
        vb::raise(vb::errInvalidCall, QStringLiteral("the grid has no current cell"));
    model_->setText(cell.row, cell.col, text);
}

int32_t FlexGrid::cellForeColor(int row, int col) const {
    checkCell(row, col);
    return model_->foreColor(row, col);
}

int32_t FlexGrid::cellBackColor(int row, int col) const {
    checkCell(row, col);
    return model_->backColor(row, col);
}

// With no current cell, checkCell raises errSubscript.
int32_t FlexGrid::cellForeColor() const {
    const Cell cell = currentCell();
    return cellForeColor(cell.row, cell.col);
}

int32_t FlexGrid::cellBackColor() const {
    const Cell cell = currentCell();
    return cellBackColor(cell.row, cell.col);
}

void FlexGrid::setCellForeColor(int32_t color) {
    const Cell cell = currentCell();
    setCellForeColor(cell.row, cell.col, cell.row, cell.col, color);
}

void FlexGrid::setCellBackColor(int32_t color) {
    const Cell cell = currentCell();
    setCellBackColor(cell.row, cell.col, cell.row, cell.col, color);
}

// Corners may come in any order: (5, 3) and (2, 1) colour rows 2 to 5 in columns 1 to 3. Both
// corners are checked first, so a bad corner changes nothing.
void FlexGrid::setCellForeColor(int row1, int col1, int row2, int col2, int32_t color) {
    checkCell(row1, col1);
    checkCell(row2, col2);
    model_->setForeColor(std::min(row1, row2), std::min(col1, col2), std::max(row1, row2),
                         std::max(col1, col2), color);
}

void FlexGrid::setCellBackColor(int row1, int col1, int row2, int col2, int32_t color) {
    checkCell(row1, col1);
    checkCell(row2, col2);
    // A back colour of 0 is stored as flexgrid::kDefaultColor, the value paintCorner treats as no
    // colour of the cell's own; fore colours keep 0 as given.
    model_->setBackColor(std::min(row1, row2), std::min(col1, col2), std::max(row1, row2),
                         std::max(col1, col2), color == 0 ? flexgrid::kDefaultColor : color);
}

void FlexGrid::setTextSource(TextReader reader, TextWriter writer) {
    // Commits an open editor first, so its text goes through the writer that was in place when it
    // opened.
    finishEditing();
    model_->setTextSource(std::move(reader), std::move(writer));
}

void FlexGrid::refresh() {
    model_->refresh();
}

// ---- columns and rows ----

int FlexGrid::colWidthTwips(int col) const {
    checkCol(col);
    // Fixed columns share one width, kept in fixedColWidth_ and shown as the vertical header's
    // width. Data column c is header section c - fixedCols(), so with one fixed column, column 3
    // is section 2.
    if (col < fixedCols())
        return vb::pixelsToTwips(fixedColWidth_);
    return vb::pixelsToTwips(horizontalHeader()->sectionSize(col - fixedCols()));
}

void FlexGrid::setColWidthTwips(int col, int twips) {
    checkCol(col);
    // A negative width restores the default column width; other values are converted from twips to
    // pixels.
    const int pixels = twips < 0 ? defaultColWidth_ : vb::twipsToPixels(twips);
    if (col < fixedCols()) {
        fixedColWidth_ = pixels;
        verticalHeader()->setFixedWidth(pixels);
        // updateGeometries moves the viewport to match the new header width.
        updateGeometries();
    } else {
        horizontalHeader()->resizeSection(col - fixedCols(), pixels);
    }
}

int FlexGrid::rowHeightTwips(int row) const {
    checkRow(row);
    // The fixed row height is the horizontal header's height; data rows are vertical header
    // sections offset by fixedRows().
    if (row < fixedRows())
        return vb::pixelsToTwips(fixedRowHeight_);
    return vb::pixelsToTwips(verticalHeader()->sectionSize(row - fixedRows()));
}

void FlexGrid::setRowHeightTwips(int row, int twips) {
    checkRow(row);
    // A negative height restores the default row height.
    const int pixels = twips < 0 ? defaultRowHeight_ : vb::twipsToPixels(twips);
    if (row < fixedRows()) {
        fixedRowHeight_ = pixels;
        horizontalHeader()->setFixedHeight(pixels);
        updateGeometries();
    } else {
        verticalHeader()->resizeSection(row - fixedRows(), pixels);
    }
}

int FlexGrid::colAlignment(int col) const {
    checkCol(col);
    return model_->alignment(col);
}

void FlexGrid::setColAlignment(int col, int alignment) {
    checkCol(col);
    // Alignment must lie between AlignLeftTop and AlignGeneral; data types, formats and combo
    // lists below are stored without checks.
    if (alignment < AlignLeftTop || alignment > AlignGeneral)
        vb::raise(vb::errInvalidCall, QStringLiteral("grid alignment %1").arg(alignment));
    model_->setAlignment(col, alignment);
}

int FlexGrid::colDataType(int col) const {
    checkCol(col);
    return model_->dataType(col);
}

void FlexGrid::setColDataType(int col, int type) {
    checkCol(col);
    model_->setDataType(col, type);
}

QString FlexGrid::colFormat(int col) const {
    checkCol(col);
    return model_->format(col);
}

void FlexGrid::setColFormat(int col, const QString& format) {
    checkCol(col);
    model_->setFormat(col, format);
}

QString FlexGrid::colComboList(int col) const {
    checkCol(col);
    return model_->comboList(col);
}

void FlexGrid::setColComboList(int col, const QString& list) {
    checkCol(col);
    model_->setComboList(col, list);
}

// ---- look ----

// The grid's colours belong to its cells and to the area beside and below them. The grid widget itself keeps
// the palette it inherits, and so do its headers and scroll bars: a palette of their own, even one of the
// same colours, is one the style has not seen, so the style would paint them afresh into the pixmap cache
// under new keys, and a window of grids opened again and again would fill that cache.
void FlexGrid::applyPalette() {
    // Builds the cell palette from the widget's own palette. The selection colour is set for both
    // the active and inactive groups, so a selection keeps its colour when focus leaves the grid.
    QPalette cells = palette();
    const QColor selection = toQColor(backColorSel_, cells.color(QPalette::Active, QPalette::Highlight));
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        cells.setColor(group, QPalette::Highlight, selection);
        // The selected text colour is set only when one was given; otherwise the style's
        // highlighted text colour stays.
        if (foreColorSel_ != flexgrid::kDefaultColor)
            cells.setColor(group, QPalette::HighlightedText, toQColor(foreColorSel_, Qt::white));
    }
    // Base is the area beside the cells. The viewport gets it only when it differs, so repeated
    // calls with the same colour do not give the viewport a new palette.
    const QColor area = toQColor(backColorBkg_, Qt::white);
    cells.setColor(QPalette::Base, area);
    cellPalette_ = cells;
    QPalette beside = viewport()->palette();
    if (beside.color(QPalette::Base) != area) {
        beside.setColor(QPalette::Base, area);
        viewport()->setPalette(beside);
    }
    viewport()->update();
    // The cell fore and back colours go to the model as its default colours.
    model_->setDefaultColors(toQColor(foreColor_, Qt::black), toQColor(backColor_, Qt::white));
}

void FlexGrid::initViewItemOption(QStyleOptionViewItem* option) const {
    QTableView::initViewItemOption(option);
    // Every item is painted with cellPalette_, which carries the selection colours, instead of the
    // widget's inherited palette.
    option->palette = cellPalette_;
}

void FlexGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // The inherited palette changed (another desktop theme): the cells take its other colours.
    if (event->type() == QEvent::PaletteChange)
        applyPalette();
}

// Each colour setter stores its value and then rebuilds the cell palette, the viewport palette and
// the model defaults.
void FlexGrid::setForeColor(int32_t color) {
    foreColor_ = color;
    applyPalette();
}

void FlexGrid::setBackColor(int32_t color) {
    backColor_ = color;
    applyPalette();
}

void FlexGrid::setBackColorBkg(int32_t color) {
    backColorBkg_ = color;
    applyPalette();
}

void FlexGrid::setBackColorSel(int32_t color) {
    backColorSel_ = color;
    applyPalette();
}

void FlexGrid::setForeColorSel(int32_t color) {
    foreColorSel_ = color;
    applyPalette();
}

double FlexGrid::fontSize() const {
    return font().pointSizeF();
}

void FlexGrid::setFontSize(double points) {
    // Rejects zero, negative and NaN sizes, since NaN also fails the > 0 test.
    if (!(points > 0))
        vb::raise(vb::errInvalidCall, QStringLiteral("grid font size %1").arg(points));
    QFont font = this->font();
    font.setPointSizeF(points);
    setFont(font);
}

// ---- current cell, mouse, places and scrolling ----

void FlexGrid::setRow(int row) {
    // Keeps the current column. With no current cell, it uses the first data column, or the last
    // column when there is no data column: 1 fixed column and 1 column gives min(1, 0) = 0.
    const int c = col() >= 0 ? col() : std::min(fixedCols(), cols() - 1);
    setCurrentCell(row, c);
}

void FlexGrid::setCol(int col) {
    // Keeps the current row, falling back to the first data row in the same way.
    const int r = row() >= 0 ? row() : std::min(fixedRows(), rows() - 1);
    setCurrentCell(r, col);
}

void FlexGrid::setCurrentCell(int row, int col) {
    checkCell(row, col);
    // An open editor belongs to the old current cell: it is committed while that cell is still current.
    finishEditing();
    // Fixed cells have no index. They are kept in fixedCurrent_ and the view's selection is
    // cleared, so no data cell shows as selected.
    const QModelIndex index = model_->indexOf(row, col);
    if (index.isValid()) {
        fixedCurrent_.reset();
        // The program's selection does not scroll (a range is coloured cell by cell); showCell() scrolls.
        const bool autoScrolls = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        setAutoScroll(autoScrolls);
        // If the index changed, currentChanged has already reported it and this call finds nothing
        // new. It matters when the index was already current but a fixed cell was the current one.
        reportCurrent(currentCell());
    } else {
        fixedCurrent_ = Cell{row, col};
        selectionModel()->clear();
        reportCurrent(*fixedCurrent_);
    }
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // A data cell made current by the user or the view replaces any fixed current cell.
    if (current.isValid())
        fixedCurrent_.reset();
    reportCurrent(currentCell());
}

void FlexGrid::reportCurrent(Cell now) {
    // A fixed current cell left outside the grid by a shrink is dropped, and the view's current
    // index is reported instead.
    if (fixedCurrent_ && (fixedCurrent_->row >= rows() || fixedCurrent_->col >= cols())) {
        fixedCurrent_.reset();
        now = currentCell();
    }
    // AfterRowColChange is raised only when the cell differs from the last one reported, and
    // carries the old and new row and column.
    if (now.row == reportedCurrent_.row && now.col == reportedCurrent_.col)
        return;
    const Cell old = std::exchange(reportedCurrent_, now);
    raiseEvent([&] { emit AfterRowColChange(old.row, old.col, now.row, now.col); });
}

QRect FlexGrid::cellRect(int row, int col) const {
    checkCell(row, col);
    const bool fixedRow = row < fixedRows();
    const bool fixedCol = col < fixedCols();
    // Cell (0, 0) is the corner button's rectangle, or an empty rectangle without one. Each part
    // is placed in its own viewport and then mapped into this widget's coordinates.
    if (fixedRow && fixedCol)
        return corner_ ? corner_->geometry() : QRect();
    // A cell in the fixed row is its horizontal header section; cells in the fixed column are
    // vertical header sections.
    if (fixedRow) {
        const QHeaderView* header = horizontalHeader();
        const int section = col - fixedCols();
        const QRect rect(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                         header->height());
        return rect.translated(header->viewport()->mapTo(this, QPoint(0, 0)));
    }
    if (fixedCol) {
        const QHeaderView* header = verticalHeader();
        const int section = row - fixedRows();
        const QRect rect(0, header->sectionViewportPosition(section), header->width(),
                         header->sectionSize(section));
        return rect.translated(header->viewport()->mapTo(this, QPoint(0, 0)));
    }
    // The whole cell with its grid line, as the widths and heights count it.
    const int dataRow = row - fixedRows();
    const int dataCol = col - fixedCols();
    const QRect rect(columnViewportPosition(dataCol), rowViewportPosition(dataRow), columnWidth(dataCol),
                     rowHeight(dataRow));
    return rect.translated(viewport()->mapTo(this, QPoint(0, 0)));
}

// Gives the position and size of the current cell in twips, measured from the grid widget's
// top-left, or 0 when there is no current cell.
int FlexGrid::cellLeft() const {
    const Cell cell = currentCell();
    return cell.row < 0 ? 0 : vb::pixelsToTwips(cellRect(cell.row, cell.col).left());
}

int FlexGrid::cellTop() const {
    const Cell cell = currentCell();
    return cell.row < 0 ? 0 : vb::pixelsToTwips(cellRect(cell.row, cell.col).top());
}

int FlexGrid::cellWidth() const {
    const Cell cell = currentCell();
    return cell.row < 0 ? 0 : vb::pixelsToTwips(cellRect(cell.row, cell.col).width());
}

int FlexGrid::cellHeight() const {
    const Cell cell = currentCell();
    return cell.row < 0 ? 0 : vb::pixelsToTwips(cellRect(cell.row, cell.col).height());
}

void FlexGrid::showCell(int row, int col) {
    checkCell(row, col);
    updateGeometries(); // the scroll ranges of rows added just now
    // A fixed row or column never scrolls: only the other direction has to move.
    const int dataRow = row < fixedRows() ? std::max(topRow(), fixedRows()) : row;
    const int dataCol = col < fixedCols() ? std::max(leftCol(), fixedCols()) : col;
    // For fixed row 0 with top row 7, the target row is 7, so only the column moves. min() keeps
    // the target inside the grid; an invalid index scrolls nothing.
    const QModelIndex index = model_->indexOf(std::min(dataRow, rows() - 1), std::min(dataCol, cols() - 1));
    if (index.isValid())
        scrollTo(index, QAbstractItemView::EnsureVisible);
}

int FlexGrid::topRow() const {
    // rowAt(0) is the view row at the viewport's top, and adding fixedRows() gives the grid row,
    // so view row 4 with one fixed row is grid row 5. With no data row shown, the first data row
    // number is returned.
    const int first = rowAt(0);
    return first < 0 ? fixedRows() : first + fixedRows();
}

void FlexGrid::setTopRow(int row) {
    checkRow(row);
    updateGeometries();
    // A fixed row asks for the first data row. The column is the current left column, so only
    // vertical scrolling is requested.
    const QModelIndex index = model_->indexOf(std::max(row, fixedRows()), std::max(leftCol(), fixedCols()));
    if (index.isValid())
        scrollTo(index, QAbstractItemView::PositionAtTop);
}

int FlexGrid::leftCol() const {
    const int first = columnAt(0);
    return first < 0 ? fixedCols() : first + fixedCols();
}

void FlexGrid::emitScrollIfMoved() {
    // Runs for either scroll bar. AfterScroll carries the old and new top row and left column, and
    // only a pair differing from the last reported one raises it.
    const int top = topRow();
    const int left = leftCol();
    if (top == reportedTopRow_ && left == reportedLeftCol_)
        return;
    const int oldTop = std::exchange(reportedTopRow_, top);
    const int oldLeft = std::exchange(reportedLeftCol_, left);
    raiseEvent([&] { emit AfterScroll(oldTop, oldLeft, top, left); });
}

// ---- mouse ----

FlexGrid::Cell FlexGrid::cellAt(QWidget* source, const QPoint& pos) const {
    // Maps a point in one of the grid's widgets to a grid cell: data cells through the view's
    // index, header sections to row 0 or column 0 with the fixed offsets added, and the corner to
    // (0, 0). Anything else gives an empty Cell.
    if (source == viewport()) {
        const QModelIndex index = indexAt(pos);
        return index.isValid() ? Cell{model_->gridRow(index), model_->gridCol(index)} : Cell{};
    }
    if (source == horizontalHeader()->viewport()) {
        const int section = horizontalHeader()->logicalIndexAt(pos.x());
        return section < 0 ? Cell{} : Cell{0, section + fixedCols()};
    }
    if (source == verticalHeader()->viewport()) {
        const int section = verticalHeader()->logicalIndexAt(pos.y());
        return section < 0 ? Cell{} : Cell{section + fixedRows(), 0};
    }
    if (source == corner_)
        return {0, 0};
    return {};
}

void FlexGrid::trackMouse(QWidget* source, QMouseEvent* event) {
    // mouseRow_ and mouseCol_ follow each press, move, release and double-click, including those
    // outside any cell.
    const Cell cell = cellAt(source, event->position().toPoint());
    mouseRow_ = cell.row;
    mouseCol_ = cell.col;
}

void FlexGrid::pointerPressed(QWidget* source, QMouseEvent* event) {
    trackMouse(source, event);
    // Remembered so that a release raises Click only after a left press on the grid.
    leftPressed_ = event->button() == Qt::LeftButton;
    // Coordinates are reported in twips relative to this widget, whichever child widget received
    // the event.
    const QPoint at = source->mapTo(this, event->position().toPoint());
    raiseEvent([&] {
        emit MouseDown(vbButton(event->button()), vbShift(event->modifiers()), vb::pixelsToTwips(at.x()),
                       vb::pixelsToTwips(at.y()));
    });
}

void FlexGrid::pointerMoved(QWidget* source, QMouseEvent* event) {
    trackMouse(source, event);
    const QPoint at = source->mapTo(this, event->position().toPoint());
    raiseEvent([&] {
        emit MouseMove(vbButton(event->buttons()), vbShift(event->modifiers()), vb::pixelsToTwips(at.x()),
                       vb::pixelsToTwips(at.y()));
    });
}

void FlexGrid::pointerReleased(QWidget* source, QMouseEvent* event) {
    trackMouse(source, event);
    // Click needs a left release that follows a left press; the flag is cleared here, so one press
    // gives at most one Click.
    if (event->button() != Qt::LeftButton || !std::exchange(leftPressed_, false))
        return;
    // A release outside the widget that got the press raises nothing.
    if (!source->rect().contains(event->position().toPoint()))
        return;
    // The click time and inClick_ let openEditor mark an editor opened by the Click handler, so a
    // quick second press on it can count as a double-click.
    lastClickTime_ = event->timestamp();
    inClick_ = true;
    raiseEvent([&] { emit Click(); });
    inClick_ = false;
}

void FlexGrid::pointerDoubleClicked(QWidget* source, QMouseEvent* event) {
    trackMouse(source, event);
    // The release that ends a double-click is no click of its own.
    leftPressed_ = false;
    if (event->button() != Qt::LeftButton)
        return;
    // DblClick is raised before any editor opens, for headers and the corner too. Only a data cell
    // that is current after the press opens an editor, and only when the edit mode allows
    // double-clicks.
    raiseEvent([&] { emit DblClick(); });
    if (source != viewport())
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index == currentIndex() && !isEditing())
        openEditor(index, DoubleClicked, event, true);
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    // Commits an open editor before the press moves the current cell away from it.
    finishEditing();
    QTableView::mousePressEvent(event);
    pointerPressed(viewport(), event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    QTableView::mouseMoveEvent(event);
    pointerMoved(viewport(), event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    pointerReleased(viewport(), event);
}

// The second press of a double-click makes its cell current as a press does, then raises DblClick instead
// of a second Click; with edit mode 2 it opens the editor.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // QTableView's own double-click handling is not called, and edit() refuses DoubleClicked, so
    // editors open here only through pointerDoubleClicked.
    if (indexAt(event->position().toPoint()) != currentIndex()) {
        finishEditing();
        QTableView::mousePressEvent(event);
    }
    pointerDoubleClicked(viewport(), event);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                       type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    // For events on the open editor, a press that completes a double-click begun by Click is
    // consumed; the rest go to the view's filter.
    if (watched == editor_ && editor_) {
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
            editorPressedAsDoubleClick(static_cast<QMouseEvent*>(event)))
            return true;
        return QTableView::eventFilter(watched, event);
    }
    // The corner button's own painting is replaced by paintCorner, which draws cell (0, 0) as a
    // header section.
    if (watched == corner_) {
        if (type == QEvent::Paint) {
            paintCorner(corner_);
            return true;
        }
    }
    auto* source = qobject_cast<QWidget*>(watched);
    // Mouse events on the header viewports and the corner go to the same pointer handlers as the
    // cell area; a press there commits an open editor first.
    if (mouse && source &&
        (watched == corner_ || watched == horizontalHeader()->viewport() ||
         watched == verticalHeader()->viewport())) {
        auto* mouseEvent = static_cast<QMouseEvent*>(event);
        switch (type) {
        case QEvent::MouseButtonPress:
            finishEditing();
            pointerPressed(source, mouseEvent);
            break;
        case QEvent::MouseMove:
            pointerMoved(source, mouseEvent);
            break;
        case QEvent::MouseButtonRelease:
            pointerReleased(source, mouseEvent);
            break;
        default:
            pointerDoubleClicked(source, mouseEvent);
            break;
        }
        // The corner button would select the whole grid.
        return watched == corner_;
    }
    return QTableView::eventFilter(watched, event);
}

void FlexGrid::paintCorner(QAbstractButton* corner) {
    // Draws the corner as a lone raised header section. Text and colours appear only when there is
    // both a fixed row and a fixed column, taken from cell (0, 0) and column 0's alignment.
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.state |= QStyle::State_Enabled | QStyle::State_Raised;
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    if (fixedRows() > 0 && fixedCols() > 0) {
        option.text = model_->text(0, 0);
        option.textAlignment = flexgrid::qtAlignment(model_->alignment(0), false);
        const int32_t back = model_->backColor(0, 0);
        // Colours the cell has of its own replace the style's button and window colours;
        // default-marked colours leave the style's look.
        if (back != flexgrid::kDefaultColor) {
            option.palette.setColor(QPalette::Button, toQColor(back, option.palette.color(QPalette::Button)));
            option.palette.setColor(QPalette::Window, toQColor(back, option.palette.color(QPalette::Window)));
        }
        const int32_t fore = model_->foreColor(0, 0);
        if (fore != flexgrid::kDefaultColor)
            option.palette.setColor(QPalette::ButtonText,
                                    toQColor(fore, option.palette.color(QPalette::ButtonText)));
    }
    QStylePainter painter(corner);
    painter.drawControl(QStyle::CE_Header, option);
}

// ---- keys ----

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    // Keys with a VB code raise KeyDown before the view handles them; keys mapped to 0 skip
    // KeyDown and go straight on.
    if (int code = vbKeyCode(event->key())) {
        raiseEvent([&] { emit KeyDown(code, vbShift(event->modifiers())); });
        if (code == 0) {
            event->accept();
            return;
        }
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter opens the current cell's editor when none is open, subject to the edit mode, and does
    // not move to another row.
    if (enter && !isEditing() && currentIndex().isValid()) {
        openEditor(currentIndex(), EditKeyPressed, nullptr, true);
        event->accept();
        return;
    }
    // Arrows, Tab and typing go to the view; typing reaches edit() as AnyKeyPressed.
    QTableView::keyPressEvent(event);
}

// Typing into a cell that may not be edited does nothing; it does not jump to a cell starting with the key.
void FlexGrid::keyboardSearch(const QString&) {}

// ---- editing ----

void FlexGrid::setEditMode(int mode) {
    // Modes from EditNone to EditKeyboardMouse are accepted; modeAllows reads the stored mode.
    if (mode < EditNone || mode > EditKeyboardMouse)
        vb::raise(vb::errInvalidCall, QStringLiteral("grid edit mode %1").arg(mode));
    editMode_ = mode;
}

bool FlexGrid::isEditing() const {
    // Both are needed: editor_ is set by editorCreated, and the view's state shows the editor is
    // still open.
    return editor_ && state() == QAbstractItemView::EditingState;
}

int FlexGrid::comboIndex() const {
    return comboIndex_;
}

bool FlexGrid::modeAllows(EditTrigger trigger) const {
    // EditKeyboard allows key triggers only, and EditKeyboardMouse adds double-clicks. Any other
    // mode lets the user open no editor, while the program still can.
    switch (editMode_) {
    case EditKeyboard:
        return trigger == EditKeyPressed || trigger == AnyKeyPressed;
    case EditKeyboardMouse:
        return trigger == EditKeyPressed || trigger == AnyKeyPressed || trigger == DoubleClicked;
    default:
        return false;
    }
}

bool FlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A re-entry while openEditor is inside QTableView::edit goes straight to the base class, so
    // BeforeEdit is not raised twice.
    if (openingEditor_)
        return QTableView::edit(index, trigger, event);
    // AllEditTriggers, as QAbstractItemView::edit(index) passes it, ignores the edit mode; key
    // triggers come from the user and are checked.
    switch (trigger) {
    case AllEditTriggers:
        return openEditor(index, trigger, event, false);
    case EditKeyPressed:
    case AnyKeyPressed:
        return openEditor(index, trigger, event, true);
    case DoubleClicked:
        return false; // mouseDoubleClickEvent raises DblClick first, then opens
    default:
        return QTableView::edit(index, trigger, event);
    }
}

bool FlexGrid::openEditor(const QModelIndex& index, EditTrigger trigger, QEvent* event, bool byUser) {
    // Nothing opens on an invalid index or while an editor is already open.
    if (!index.isValid() || isEditing())
        return false;
    const Cell cell{model_->gridRow(index), model_->gridCol(index)};
    bool cancel = false;
    // BeforeEdit runs before the edit mode is checked and may set cancel through the reference.
    raiseEvent([&] { emit BeforeEdit(cell.row, cell.col, cancel); });
    if (cancel || (byUser && !modeAllows(trigger)))
        return false;
    // The handler may have reshaped the grid or opened an editor itself.
    if (cell.row >= rows() || cell.col >= cols() || isEditing())
        return false;
    // The index is rebuilt from grid coordinates because the handler may have reshaped the grid.
    const QModelIndex target = model_->indexOf(cell.row, cell.col);
    if (!target.isValid())
        return false;
    QString oldText;
    // The old text is read under guarded; a failed read opens nothing.
    if (!guarded(kUntrappedHandlerTag, [&] { oldText = model_->text(cell.row, cell.col); }))
        return false;
    // Stores the edit state for commitData and closeEditor: the cell and its text at opening,
    // whether Click opened it, and the flags that allow one commit and one AfterEdit.
    editCell_ = cell;
    editOldText_ = oldText;
    editorFromClick_ = inClick_;
    editCommitted_ = false;
    afterEditPending_ = false;
    openingEditor_ = true;
    const bool opened =
        QTableView::edit(target, byUser ? trigger : AllEditTriggers, byUser ? event : nullptr);
    openingEditor_ = false;
    // If the base opened nothing, any editor_ recorded on the way is cleared, so isEditing stays
    // false.
    if (!opened)
        editor_ = nullptr;
    return opened;
}

void FlexGrid::editCell() {
    // A fixed current cell cannot be edited, and nothing happens without a current cell.
    if (fixedCurrent_)
        return;
    QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    if (isEditing()) {
        // An editor already open on the current cell stays open. One open elsewhere commits first,
        // and the current index is read again after the commit.
        if (editCell_.row == model_->gridRow(index) && editCell_.col == model_->gridCol(index))
            return;
        finishEditing();
        index = currentIndex();
    }
    openEditor(index, AllEditTriggers, nullptr, false);
}

void FlexGrid::editorCreated(QWidget* editor) {
    // Records the editor and watches its mouse events for editorPressedAsDoubleClick.
    editor_ = editor;
    editor->installEventFilter(this);
}

void FlexGrid::editorDataSet(int comboIndex) {
    // The combo index as the editor was filled; comboIndex() returns it until commitData updates
    // it.
    comboIndex_ = comboIndex;
}

// A click whose Click handler opened the editor, followed at once by a second press on that editor, is a
// double-click on the cell: the editor goes away unchanged and DblClick runs.
bool FlexGrid::editorPressedAsDoubleClick(QMouseEvent* event) {
    // One-shot: the first left press on an editor opened by Click ends the chance, whether or not
    // that press counts.
    if (!editorFromClick_ || event->button() != Qt::LeftButton)
        return false;
    editorFromClick_ = false;
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // A press earlier than the click, or later than the double-click interval, is an ordinary
    // press. With a 400 ms interval, a click at 1000 and a press at 1300 are 300 apart and count.
    // The first test also keeps the unsigned subtraction from wrapping.
    if (event->timestamp() < lastClickTime_ || event->timestamp() - lastClickTime_ > interval)
        return false;
    // The editor closes without a commit or AfterEdit, and the next release raises no Click.
    cancelEditing();
    leftPressed_ = false;
    raiseEvent([&] { emit DblClick(); });
    return true;
}

void FlexGrid::commitData(QWidget* editor) {
    // Editors that are not the grid's own go to the base class.
    if (editor != editor_ || !editor_) {
        QTableView::commitData(editor);
        return;
    }
    // Only the first commit of an editing session counts, so a second call during the same close
    // does nothing.
    if (std::exchange(editCommitted_, true))
        return;
    QString newText = editOldText_;
    // A combo with no selected item keeps the old text. A line edit gives its text and resets
    // comboIndex_ to -1. Any other editor keeps the old text.
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        comboIndex_ = combo->currentIndex();
        if (comboIndex_ >= 0)
            newText = combo->itemText(comboIndex_);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        comboIndex_ = -1;
        newText = line->text();
    }
    // Unchanged text writes nothing and leaves afterEditPending_ false, so no AfterEdit follows.
    if (newText == editOldText_)
        return;
    const Cell cell = editCell_;
    // A cell that left the grid while the editor was open is dropped.
    if (cell.row >= rows() || cell.col >= cols())
        return;
    // AfterEdit is owed only when the write succeeded.
    afterEditPending_ = guarded(kUntrappedHandlerTag, [&] { model_->setText(cell.row, cell.col, newText); });
}

void FlexGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor != editor_ || !editor_) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // Tab commits and stays on the cell: AfterEdit reads the edited cell as the current one.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
        hint = QAbstractItemDelegate::SubmitModelCache;
    // The filter is removed and editor_ cleared before the base closes the editor, so isEditing is
    // false from here on.
    editor->removeEventFilter(this);
    editor_ = nullptr;
    editorFromClick_ = false;
    QTableView::closeEditor(editor, hint);
    const Cell cell = editCell_;
    // AfterEdit comes after the editor is gone, once per commit that wrote text.
    if (std::exchange(afterEditPending_, false))
        raiseEvent([&] { emit AfterEdit(cell.row, cell.col); });
}

void FlexGrid::finishEditing() {
    // Commits, then closes; called before reshaping, moving the current cell or swapping the text
    // source.
    if (!isEditing())
        return;
    QWidget* editor = editor_;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
}

void FlexGrid::cancelEditing() {
    if (!isEditing())
        return;
    // Cancelling drops any pending AfterEdit and closes with a revert, without calling commitData.
    afterEditPending_ = false;
    closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
}
