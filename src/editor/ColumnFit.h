#pragma once
// Column widths that fit the font in use. The grid definitions give widths in twips made for one font; a
// column whose widest possible value or whose header does not fit the font the grid shows is widened until
// it does, and a row whose text would be cut is made higher. Nothing is ever made narrower.

#include <QString>
#include <QStringList>

class FlexGrid;

namespace columnfit {

// Widens column col so that its header and each of texts show whole in the grid's font. In column 0 the
// texts are row labels.
void WidenToFit(FlexGrid& grid, int col, const QStringList& texts);

// Raises every row of the grid, header included, that is lower than a line of its font needs.
void FitRowHeights(FlexGrid& grid);

// A grid as wide as its columns and its scroll bar, so that a small list does not stretch over a page.
void FitWidthToColumns(FlexGrid& grid);

// The texts of a digit pattern ("000.00000"), once with each digit in every '0' position, so that the
// widest of them is the widest number of that form.
QStringList DigitPatternTexts(const QString& pattern);

// Each character of `characters` repeated `count` times: the widest of them is the widest text of that
// length.
QStringList RepeatedTexts(const QString& characters, int count);

// The widest texts a name cell can show: each character of the name alphabet seven times.
QStringList NameTexts();

// The row numbers 1 to rows as texts.
QStringList NumberTexts(int rows);

} // namespace columnfit
