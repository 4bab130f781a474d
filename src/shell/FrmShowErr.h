#pragma once
// The error reporter's window: a list under the caption "Notice". Nothing in the program loads or fills
// it; the exit closes it by name like every other window.

#include "platform/forms.h"

#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

class FrmShowErr : public QWidget {
public:
    FrmShowErr() {
        setObjectName(QStringLiteral("frmShowErr"));
        setWindowTitle(QStringLiteral("Notice"));
        listShowErr = new QListWidget(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(listShowErr);
    }

    // Shows itself without blocking the other windows.
    void Form_Load() { show(); }

    QListWidget* listShowErr = nullptr;
};

inline FrmShowErr& frmShowErr() {
    return form<FrmShowErr>();
}
