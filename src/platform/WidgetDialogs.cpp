/*
 * Shows real Qt message boxes and file dialogs for the Dialogs provider, and runs modal windows
 * through a replaceable handler. messageBox splits the style into an icon (iconFor) and a list of
 * buttons, each paired with the answer number it stands for (buttonsFor). It maps the clicked
 * button back through that list. The modal handler is a function-local static shared by showModal
 * and setModalHandler.
 */
#include "platform/WidgetDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace Dialogs {

namespace {

// The icon part of the style, as iconOf extracts it, picks the Qt icon; any other value shows no
// icon.
QMessageBox::Icon iconFor(int style) {
    switch (iconOf(style)) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

// The buttons come in display order; the first becomes the default button. A button part the
// switch does not know shows OK alone.
QList<ButtonAnswer> buttonsFor(int style) {
    switch (buttonsOf(style)) {
    case vbOKCancel:
        return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {
            {QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel:
        return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default:
        return {{QMessageBox::Ok, vbOK}};
    }
}

// Function-local static, so it exists before any first use; an empty function means no handler is
// set.
std::function<int(QDialog&)>& modalHandler() {
    static std::function<int(QDialog&)> handler;
    return handler;
}

} // namespace

int WidgetProvider::messageBox(const QString& prompt, int style, const QString& title) {
    // An empty title falls back to the application name; the box is parented to the active window.
    QMessageBox box(iconFor(style), title.isEmpty() ? QApplication::applicationName() : title, prompt,
                    QMessageBox::NoButton, QApplication::activeWindow());
    const auto buttons = buttonsFor(style);
    for (const auto& b : buttons)
        box.addButton(b.button);
    box.setDefaultButton(buttons.first().button);
    box.exec();
    // A close without a click matches none of the listed buttons, and its answer then comes from
    // dismissAnswer for the style.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& b : buttons)
        if (b.button == clicked)
            return b.answer;
    return dismissAnswer(style);
}

QString WidgetProvider::openFileName(const QString& title, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

QString WidgetProvider::saveFileName(const QString& title, const QString& suggestedPath,
                                     const QString& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedPath, filter);
}

int showModal(QDialog& dialog) {
    // An empty std::function tests false, so clearing the handler brings back dialog.exec().
    if (modalHandler())
        return modalHandler()(dialog);
    return dialog.exec();
}

void setModalHandler(std::function<int(QDialog&)> handler) {
    modalHandler() = std::move(handler);
}

} // namespace Dialogs
