#pragma once
// Codes the windows pass to the grid: cell alignments, edit modes and column data types, as numbers that the
// windows' own code and settings use.

#include <Qt>

#include <cstdint>

namespace flexgrid {

// Horizontal position then vertical position; "general" puts numbers right and text left, centred vertically.
enum Alignment : int {
    AlignLeftTop = 0,
    AlignLeftCenter = 1,
    AlignLeftBottom = 2,
    AlignCenterTop = 3,
    AlignCenterCenter = 4,
    AlignCenterBottom = 5,
    AlignRightTop = 6,
    AlignRightCenter = 7,
    AlignRightBottom = 8,
    AlignGeneral = 9,
};

enum EditMode : int {
    EditNone = 0,          // the user cannot open an editor; the program still can (FlexGrid::editCell)
    EditKeyboard = 1,      // typing, F2 or Enter opens the editor on the current cell
    EditKeyboardMouse = 2, // as 1, and a double-click on the current cell
};

// Column data types are kept for the windows that set them; the grid shows and edits every cell as text.
enum DataType : int {
    DataTypeDecimal = 14,
};

// Colour numbers have red in the low byte. A cell whose colour is this value takes the grid's colour.
constexpr int32_t kDefaultColor = -1;

// The Qt alignment of an alignment code; numeric tells whether the cell holds a number (for "general").
Qt::Alignment qtAlignment(int alignment, bool numeric);

} // namespace flexgrid
