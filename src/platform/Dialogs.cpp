/*
 * Answers message boxes and file dialogs through one installed provider. Until one is installed, a
 * log-only fallback writes each prompt to the warning log, answers as a dismissed box would, and
 * returns the empty path from both file dialogs, which callers read as a cancel;
 * setProvider(nullptr) restores that fallback.
 */
#include "platform/Dialogs.h"

#include <QDebug>

namespace Dialogs {

// Only the button bits count, so an icon added to the style changes nothing: vbYesNo + vbQuestion
// is 36, its low four bits are 4, and the answer is vbNo.
int dismissAnswer(int style) {
    switch (buttonsOf(style)) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel:
        return vbCancel;
    case vbAbortRetryIgnore:
        return vbAbort;
    case vbYesNo:
        return vbNo;
    default:
        return vbOK;
    }
}

namespace {

class LogOnlyProvider final : public Provider {
public:
    int messageBox(const QString& prompt, int style, const QString& title) override {
        qWarning().noquote() << "message box without a window:" << title << prompt;
        return dismissAnswer(style);
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

Provider& fallback() {
    static LogOnlyProvider provider;
    return provider;
}

Provider*& current() {
    static Provider* installed = &fallback();
    return installed;
}

} // namespace

void setProvider(Provider* provider) {
    current() = provider ? provider : &fallback();
}

Provider& provider() {
    return *current();
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    return provider().messageBox(prompt, style, title);
}

QString GetOpenFileName(const QString& title, const QString& folder, const QString& filter) {
    return provider().openFileName(title, folder, filter);
}

QString GetSaveFileName(const QString& title, const QString& suggestedPath, const QString& filter) {
    return provider().saveFileName(title, suggestedPath, filter);
}

} // namespace Dialogs
