/*
 * One shared instance answers the program's dialogs from three first-in, first-out queues, one per
 * kind of dialog, and records every prompt, answered or not. When the script lacks an answer, the
 * call adds a test failure but still returns, so the program carries on.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace test {

ScriptedDialogs& ScriptedDialogs::instance() {
    static ScriptedDialogs dialogs;
    return dialogs;
}

void ScriptedDialogs::queueAnswer(int answer) {
    answers_.append(answer);
}
void ScriptedDialogs::queueOpenFile(const QString& path) {
    openFiles_.append(path);
}
void ScriptedDialogs::queueSaveFile(const QString& path) {
    saveFiles_.append(path);
}

QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const auto& p : prompts_)
        if (p.kind == Prompt::Message)
            texts.append(p.text);
    return texts;
}

void ScriptedDialogs::reset() {
    answers_.clear();
    openFiles_.clear();
    saveFiles_.clear();
    // prompts_ is cleared as well, so messageTexts starts empty for the next test.
    prompts_.clear();
}

int ScriptedDialogs::messageBox(const QString& prompt, int style, const QString& title) {
    // The prompt is recorded before the queue is checked, so an unexpected box still appears in
    // messageTexts.
    prompts_.append({Prompt::Message, prompt, style, title, QString(), QString()});
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "unexpected message box: " << title.toStdString() << ": " << prompt.toStdString();
        return Dialogs::dismissAnswer(style);
    }
    return answers_.takeFirst();
}

QString ScriptedDialogs::openFileName(const QString& title, const QString& folder, const QString& filter) {
    // For file dialogs the title fills both text fields, the style is 0, and the folder or
    // suggested path goes in the fifth field.
    prompts_.append({Prompt::OpenFile, title, 0, title, folder, filter});
    if (openFiles_.isEmpty()) {
        ADD_FAILURE() << "unexpected open-file dialog: " << title.toStdString();
        // With no path queued, an empty name comes back.
        return {};
    }
    return openFiles_.takeFirst();
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString& suggestedPath,
                                      const QString& filter) {
    prompts_.append({Prompt::SaveFile, title, 0, title, suggestedPath, filter});
    if (saveFiles_.isEmpty()) {
        ADD_FAILURE() << "unexpected save-file dialog: " << title.toStdString();
        return {};
    }
    return saveFiles_.takeFirst();
}

} // namespace test
