#include "platform/TypedComboBox.h"

#include <QComboBox>

void MakeTypedComboBox(QComboBox& box) {
    // Making the box editable gives it a fresh line edit with a default completer, so the completer goes
    // afterwards.
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);
    box.setCompleter(nullptr);
}
