#pragma once
// The grid control of the windows: a table of cell texts and colours with one fixed header row and one fixed
// label column, an editor opened on the current cell (a line edit, or a drop-down list where the column has
// one), and the events the windows handle. Coordinates count the fixed row and column: cell (1, 1) is the
// first cell below the header and beside the labels. Sizes are in twips, colours are colour numbers (red in
// the low byte). Every method that takes a cell raises a subscript failure for a cell outside the grid.
//
// Editing: the user opens the editor by typing, F2 or Enter (edit mode 1 or 2) or by a double-click on the
// current cell (edit mode 2); the program opens it with editCell() whatever the mode. BeforeEdit runs first
// and may cancel; its handler may also set the edit mode and the column's drop-down list for the cell at
// hand, which then apply. Enter, leaving the cell or choosing from the drop-down list commits the editor;
// Escape discards it. AfterEdit runs once the editor is closed and only when the committed text differs from
// what the cell held; texts written by the program never raise it. When a Click handler has opened the
// editor, a second press on it within the double-click time is the double-click on the cell: the editor
// closes unchanged and DblClick runs.
//
// Selecting a cell from the program does not scroll; showCell() and setTopRow() do. Anything a window places
// over a cell (a floating drop-down) should hide on AfterScroll and AfterRowColChange.
//
// Events are Qt signals named as the windows' handlers expect them. Handlers run directly (never queued), so
// a handler can set BeforeEdit's cancel and KeyDown's key code (0 swallows the key). A failure that escapes a
// handler is reported under the default handler tag and goes no further.

#include "platform/FlexGridModel.h"
#include "platform/FlexGridTypes.h"

#include <QAbstractItemDelegate>
#include <QPointer>
#include <QTableView>

#include <cstdint>
#include <optional>

class FlexGridDelegate;
class QAbstractButton;

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    using enum flexgrid::Alignment;
    using enum flexgrid::EditMode;
    using enum flexgrid::DataType;
    using TextReader = FlexGridModel::TextReader;
    using TextWriter = FlexGridModel::TextWriter;

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Shape. A new grid has 2 rows, 2 columns, one fixed row and one fixed column.
    int rows() const { return model_->rows(); }
    void setRows(int rows); // at least fixedRows()
    int cols() const { return model_->cols(); }
    void setCols(int cols); // at least fixedCols()
    int fixedRows() const { return model_->fixedRows(); }
    void setFixedRows(int fixedRows); // 0 or 1
    int fixedCols() const { return model_->fixedCols(); }
    void setFixedCols(int fixedCols); // 0 or 1
    // Inserts a row at row (-1 appends) whose cells from column 0 take the tab-separated texts of item.
    void addItem(const QString& item, int row = -1);
    // Column headers, alignments and widths in one text; see FlexGridFormat.h. The column part sets the
    // column count, the header texts, the alignments it marks and widths that fit the header texts; a row
    // part labels the rows of column 0, adding rows where it lists more.
    void setFormatString(const QString& format);
    QString formatString() const { return formatString_; }

    // Cells.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The texts of one column from firstRow down, one a row, as one change: the way to label many rows.
    // Raises for a column or first row outside the grid and for more texts than rows below firstRow.
    void setColumnTexts(int col, int firstRow, const QStringList& texts);
    QString text() const; // of the current cell; raises when there is none
    void setText(const QString& text);
    int32_t cellForeColor(int row, int col) const; // flexgrid::kDefaultColor for the grid's own
    int32_t cellBackColor(int row, int col) const;
    int32_t cellForeColor() const; // of the current cell
    void setCellForeColor(int32_t color);
    void setCellForeColor(int row1, int col1, int row2, int col2, int32_t color);
    int32_t cellBackColor() const;
    // A back colour of 0 returns the cells to the grid's own back colour.
    void setCellBackColor(int32_t color);
    void setCellBackColor(int row1, int col1, int row2, int col2, int32_t color);
    // The non-fixed cells read from and write to the given functions instead of stored texts, for grids too
    // large to copy (the flash image). refresh() shows them afresh after the source has changed. Cell
    // colours stay stored per cell.
    void setTextSource(TextReader reader, TextWriter writer);
    // The source changed: the non-fixed cells show it afresh; the header rows and columns stay as they are.
    void refresh();

    // Columns and rows. A negative width or height restores the default.
    int colWidthTwips(int col) const;
    void setColWidthTwips(int col, int twips);
    int rowHeightTwips(int row) const;
    void setRowHeightTwips(int row, int twips);
    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    int colDataType(int col) const;
    void setColDataType(int col, int type);
    QString colFormat(int col) const; // display format of the numbers in the column ("###.#")
    void setColFormat(int col, const QString& format);
    QString colComboList(int col) const; // drop-down list of the column's editor, items separated by '|'
    void setColComboList(int col, const QString& list);

    // The grid's own colours, font size and the tool tip of its cells.
    int32_t foreColor() const { return foreColor_; }
    void setForeColor(int32_t color);
    int32_t backColor() const { return backColor_; }
    void setBackColor(int32_t color);
    int32_t backColorBkg() const { return backColorBkg_; } // the area beside and below the cells
    void setBackColorBkg(int32_t color);
    int32_t backColorSel() const { return backColorSel_; } // back colour of the current cell
    void setBackColorSel(int32_t color);
    int32_t foreColorSel() const { return foreColorSel_; } // kDefaultColor keeps the cell's own
    void setForeColorSel(int32_t color);
    double fontSize() const;
    void setFontSize(double points);
    QString toolTipText() const { return model_->toolTipText(); }
    void setToolTipText(const QString& text) { model_->setToolTipText(text); }

    // The current cell (-1, -1 when there is none), the cell under the mouse at its last event (-1 over no
    // cell), the place of a cell, and scrolling.
    int row() const;
    void setRow(int row);
    int col() const;
    void setCol(int col);
    void setCurrentCell(int row, int col);
    int mouseRow() const { return mouseRow_; }
    int mouseCol() const { return mouseCol_; }
    QRect cellRect(int row, int col) const; // pixels, in the grid's own coordinates
    int cellLeft() const;                   // twips, of the current cell, in the grid's own coordinates
    int cellTop() const;
    int cellWidth() const;
    int cellHeight() const;
    void showCell(int row, int col);
    int topRow() const;
    void setTopRow(int row);
    int leftCol() const;

    // Editing.
    int editMode() const { return editMode_; }
    void setEditMode(int mode); // 0, 1 or 2
    void editCell();            // opens the editor on the current cell, BeforeEdit permitting
    bool isEditing() const;
    void finishEditing();   // commits an open editor
    int comboIndex() const; // the drop-down item chosen in the last edit, -1 when none
    QWidget* cellEditor() const { return isEditing() ? editor_.data() : nullptr; }

    FlexGridModel* gridModel() const { return model_; }
    // The palette the cells are painted with: the grid's colours over the inherited palette.
    const QPalette& cellPalette() const { return cellPalette_; }

signals:
    void Click();
    void DblClick();
    void BeforeEdit(int row, int col, bool& cancel);
    void AfterEdit(int row, int col);
    void KeyDown(int& keyCode, int shift);
    // Buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x and y in twips from the grid's
    // corner.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    // The cells moved under anything placed over them.
    void AfterScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol);

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void changeEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyboardSearch(const QString& search) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FlexGridDelegate;
    struct Cell {
        int row = -1;
        int col = -1;
    };

    void checkCell(int row, int col) const;
    void checkCol(int col) const;
    void checkRow(int row) const;
    Cell currentCell() const;
    Cell cellAt(QWidget* source, const QPoint& pos) const;
    void trackMouse(QWidget* source, QMouseEvent* event);
    void reportCurrent(Cell now);
    void emitScrollIfMoved();
    void pointerPressed(QWidget* source, QMouseEvent* event);
    void pointerMoved(QWidget* source, QMouseEvent* event);
    void pointerReleased(QWidget* source, QMouseEvent* event);
    void pointerDoubleClicked(QWidget* source, QMouseEvent* event);
    bool openEditor(const QModelIndex& index, EditTrigger trigger, QEvent* event, bool byUser);
    bool modeAllows(EditTrigger trigger) const;
    void editorCreated(QWidget* editor);
    void editorDataSet(int comboIndex);
    bool editorPressedAsDoubleClick(QMouseEvent* event);
    void cancelEditing();
    void applyPalette();
    void paintCorner(QAbstractButton* corner);
    template <typename Body> void raiseEvent(Body&& body);

    FlexGridModel* model_;
    FlexGridDelegate* delegate_;
    QPalette cellPalette_;
    QAbstractButton* corner_ = nullptr;
    QString formatString_;
    int editMode_ = flexgrid::EditNone;
    int comboIndex_ = -1;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    std::optional<Cell> fixedCurrent_; // a fixed cell made current by the program
    Cell reportedCurrent_;
    int reportedTopRow_ = -1;
    int reportedLeftCol_ = -1;
    int fixedRowHeight_ = 0; // pixels
    int fixedColWidth_ = 0;
    int defaultRowHeight_ = 0;
    int defaultColWidth_ = 0;
    int32_t foreColor_ = 0;
    int32_t backColor_ = 0;
    int32_t backColorBkg_ = 0;
    int32_t backColorSel_ = 0;
    int32_t foreColorSel_ = flexgrid::kDefaultColor;

    // Mouse and editor state.
    bool leftPressed_ = false;
    bool inClick_ = false;
    quint64 lastClickTime_ = 0;
    bool openingEditor_ = false;
    QPointer<QWidget> editor_;
    Cell editCell_;
    QString editOldText_;
    bool editorFromClick_ = false;
    bool editCommitted_ = false;
    bool afterEditPending_ = false;
};
