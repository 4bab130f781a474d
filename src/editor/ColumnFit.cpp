/*
 * Measures texts in the fonts a FlexGrid draws with and grows column widths and row heights, which
 * are held in twips, until they fit, converting to pixels through vb for each comparison. Callers
 * pass candidate texts, from the helpers below, whose widest member stands for the widest value a
 * column can show.
 */
#include "editor/ColumnFit.h"

#include "chdata/DataAreaMap.h"
#include "chdata/NameFields.h"
#include "platform/FlexGrid.h"
#include "platform/vb.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace columnfit {

namespace {

// A text is laid out in fractions of a pixel and elided when it needs the smallest part more than its room.
constexpr int kRounding = 2;

// Room beside a cell's text: the view's text margin on both sides and the grid line.
int cellPadding(const FlexGrid& grid) {
    // With a focus frame margin of 1 pixel this gives 2 * (1 + 1) + 1 + 2 = 8 pixels.
    return 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1 + kRounding;
}

// Room beside a header's text: the header margin on both sides and the section's frame.
int headerPadding(const QHeaderView& header) {
    // With a header margin of 4 pixels this gives 2 * 4 + 4 + 2 = 14.
    return 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) + 4 + kRounding;
}

// The widest fractional advance is rounded up to whole pixels; an empty list gives 0.
int widest(const QFont& font, const QStringList& texts) {
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (const QString& text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    return static_cast<int>(std::ceil(width));
}

} // namespace

void WidenToFit(FlexGrid& grid, int col, const QStringList& texts) {
    const QHeaderView& columnHeader = *grid.horizontalHeader();
    const QHeaderView& rowHeader = *grid.verticalHeader();
    // The header text is row 0 of the column. Texts of fixed columns are measured in the row
    // header's font and padding, and all other columns in the cell font.
    int needed = widest(columnHeader.font(), {grid.textMatrix(0, col)}) + headerPadding(columnHeader);
    if (col < grid.fixedCols())
        needed = std::max(needed, widest(rowHeader.font(), texts) + headerPadding(rowHeader));
    else
        needed = std::max(needed, widest(grid.font(), texts) + cellPadding(grid));
    // Widths are compared in pixels, so a column that is already wide enough keeps its width in
    // twips untouched.
    if (needed > vb::twipsToPixels(grid.colWidthTwips(col)))
        grid.setColWidthTwips(col, vb::pixelsToTwips(needed));
}

void FitRowHeights(FlexGrid& grid) {
    // Each line needs the font's height plus 2 pixels in a cell, or plus 4 in a header row.
    const int cellLine = grid.fontMetrics().height() + 2;
    const int headerLine = grid.horizontalHeader()->fontMetrics().height() + 4;
    for (int row = 0; row < grid.rows(); ++row) {
        const int needed = row < grid.fixedRows() ? headerLine : cellLine;
        if (vb::twipsToPixels(grid.rowHeightTwips(row)) < needed)
            grid.setRowHeightTwips(row, vb::pixelsToTwips(needed));
    }
}

void FitWidthToColumns(FlexGrid& grid) {
    int width = 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < grid.cols(); ++col)
        width += vb::twipsToPixels(grid.colWidthTwips(col));
    grid.setFixedWidth(width);
}

// Characters other than '0' stay as they are: "0.0" gives "0.0", "1.1" and so on up to "9.9".
QStringList DigitPatternTexts(const QString& pattern) {
    QStringList texts;
    for (char digit = '0'; digit <= '9'; ++digit) {
        QString text = pattern;
        text.replace(QLatin1Char('0'), QLatin1Char(digit));
        texts << text;
    }
    return texts;
}

QStringList RepeatedTexts(const QString& characters, int count) {
    QStringList texts;
    for (QChar c : characters)
        texts << QString(count, c);
    return texts;
}

QStringList NameTexts() {
    QString alphabet;
    for (int code = 0; code < modChMem::kValidCharCount; ++code)
        alphabet += modChMem::ValidChar(code);
    return RepeatedTexts(alphabet, dataarea::kNameLength);
}

QStringList NumberTexts(int rows) {
    QStringList texts;
    for (int n = 1; n <= rows; ++n)
        texts << QString::number(n);
    return texts;
}

} // namespace columnfit
