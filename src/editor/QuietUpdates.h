#pragma once
// Control updates that raise no change event: the editor's rules already ran the handlers that such an
// event would start, so the window only shows their outcome.

#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>

inline void setTextQuietly(QLineEdit* box, const QString& text) {
    if (box->text() == text)
        return;
    const QSignalBlocker blocker(box);
    box->setText(text);
}

// A widget's own enabled state, apart from a disabled frame around it (the interface lock).
inline bool ownEnabled(const QWidget* widget) {
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}
