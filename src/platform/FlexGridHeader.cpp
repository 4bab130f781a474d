#include "platform/FlexGridHeader.h"

QSize FlexGridHeader::sizeHint() const {
    // The grid fixes the header's breadth; its length is that of its sections.
    if (orientation() == Qt::Horizontal)
        return {length(), minimumHeight()};
    return {minimumWidth(), length()};
}
