#pragma once
// A desktop that records what the program asked of it instead of doing it.

#include "platform/Desktop.h"

#include <QStringList>

namespace test {

class FakeDesktop final : public Desktop::Provider {
public:
    QStringList openedFiles;
    QStringList startedPrograms; // program followed by its arguments, joined by blanks
    int restarts = 0;
    int languageId = Desktop::kLangEnglishUS;
    bool succeed = true;

    bool openFile(const QString& path) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool restartSelf() override;
    int systemLanguageId() override { return languageId; }
};

} // namespace test
