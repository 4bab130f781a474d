#pragma once
// What the program asks of the desktop: open a file with its handler, start a program, restart itself,
// and the system's language as a Windows language id. Tests install a recording provider.

#include <QString>
#include <QStringList>

namespace Desktop {

// Windows language ids the program tells apart.
constexpr int kLangTraditionalChinese = 1028; // zh_TW
constexpr int kLangEnglishUS = 1033;          // en_US
constexpr int kLangSimplifiedChinese = 2052;  // zh_CN

class Provider {
public:
    virtual ~Provider() = default;
    virtual bool openFile(const QString& path) = 0;
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    virtual bool restartSelf() = 0;
    virtual int systemLanguageId() = 0;
};

void setProvider(Provider* provider); // nullptr restores the system provider
Provider& provider();

bool OpenFile(const QString& path);
bool StartProgram(const QString& program, const QStringList& arguments);
bool RestartSelf();
int SystemLanguageId();

// The language id of a locale name such as "zh_TW" ("zh_CN", "en_US", anything else another id).
int languageIdOfLocale(const QString& localeName);

} // namespace Desktop
