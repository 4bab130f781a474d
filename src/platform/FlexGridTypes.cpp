/*
 * Turns the grid's alignment codes into Qt alignment flags, the codes 0 to 8 by table and every
 * other code by the "general" rule.
 */
#include "platform/FlexGridTypes.h"

namespace flexgrid {

Qt::Alignment qtAlignment(int alignment, bool numeric) {
    // AlignGeneral (9) lands here, as do negative or larger codes.
    if (alignment < AlignLeftTop || alignment > AlignRightBottom)
        return (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // The code divided by 3 picks the horizontal flag and the remainder the vertical one: 7 gives
    // horizontal[2], AlignRight, and vertical[1], AlignVCenter.
    return horizontal[alignment / 3] | vertical[alignment % 3];
}

} // namespace flexgrid
