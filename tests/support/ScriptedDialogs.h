#pragma once
// Dialog answers for tests: queue the answers before the action that prompts. A prompt without a queued
// answer fails the running test and is answered as if dismissed, so nothing ever blocks.

#include "platform/Dialogs.h"

#include <QList>
#include <QString>

namespace test {

class ScriptedDialogs final : public Dialogs::Provider {
public:
    struct Prompt {
        enum Kind { Message, OpenFile, SaveFile } kind;
        QString text; // message text, or the file dialog's title
        int style = 0;
        QString title;
        QString folder; // where a file dialog starts
        QString filter; // what a file dialog offers
    };

    static ScriptedDialogs& instance();

    void queueAnswer(int answer);
    void queueOpenFile(const QString& path); // empty path = the user cancelled
    void queueSaveFile(const QString& path);

    const QList<Prompt>& prompts() const { return prompts_; }
    QStringList messageTexts() const;
    bool allAnswersUsed() const { return answers_.isEmpty() && openFiles_.isEmpty() && saveFiles_.isEmpty(); }
    void reset();

    int messageBox(const QString& prompt, int style, const QString& title) override;
    QString openFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& suggestedPath, const QString& filter) override;

private:
    QList<int> answers_;
    QStringList openFiles_;
    QStringList saveFiles_;
    QList<Prompt> prompts_;
};

} // namespace test
