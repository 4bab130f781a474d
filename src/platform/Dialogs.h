#pragma once
// Message boxes and file dialogs. Callers get numeric answer codes (6 Yes, 7 No, 1 OK); the windows
// library installs the real provider, tests install a scripted one that answers from a queue and fails on an
// unexpected prompt.

#include <QString>

namespace Dialogs {

// Buttons and icons, combined by addition.
enum Style : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

// Answers.
enum Answer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

constexpr int buttonsOf(int style) {
    return style & 0x0F;
}
constexpr int iconOf(int style) {
    return style & 0x70;
}
// The answer a box gives when it is dismissed without a choice (Escape or the close box).
int dismissAnswer(int style);

class Provider {
public:
    virtual ~Provider() = default;
    virtual int messageBox(const QString& prompt, int style, const QString& title) = 0;
    // The chosen path, or the empty text when the user cancelled.
    virtual QString openFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& suggestedPath,
                                 const QString& filter) = 0;
};

// The provider in use; the default one, used before the windows library installs its own, writes the
// prompt to the log and answers as if the box had been dismissed.
void setProvider(Provider* provider);
Provider& provider();

int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});
QString GetOpenFileName(const QString& title, const QString& folder, const QString& filter);
QString GetSaveFileName(const QString& title, const QString& suggestedPath, const QString& filter);

} // namespace Dialogs
