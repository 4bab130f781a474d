#pragma once
// The real message boxes and file dialogs, and modal windows, for the windows library.

#include "platform/Dialogs.h"

#include <functional>

class QDialog;

namespace Dialogs {

class WidgetProvider final : public Provider {
public:
    int messageBox(const QString& prompt, int style, const QString& title) override;
    QString openFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& suggestedPath, const QString& filter) override;
};

// Shows a window modally and returns its result. Tests replace the handler so that no modal loop blocks
// them: the handler gets the dialog and returns the result it should give.
int showModal(QDialog& dialog);
void setModalHandler(std::function<int(QDialog&)> handler); // empty restores the real exec()

} // namespace Dialogs
