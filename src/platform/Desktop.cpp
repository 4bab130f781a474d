/*
 * Routes the desktop requests (open a file with its handler, start a program, restart the program,
 * read the system language) to one installed provider. Until another is installed, that provider
 * is a system one that starts detached processes. setProvider and every free function share the
 * single installed pointer, so a test installs its provider before the calls it records and passes
 * nullptr to go back to the system one.
 */
#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>

namespace Desktop {

// Only Chinese and English are told apart by territory: "zh_TW" gives 1028, "en_GB" gives 2057,
// and "fr_FR" falls through to 127.
int languageIdOfLocale(const QString& localeName) {
    const QLocale locale(localeName);
    if (locale.language() == QLocale::Chinese) {
        switch (locale.territory()) {
        case QLocale::Taiwan:
            return kLangTraditionalChinese;
        case QLocale::China:
            return kLangSimplifiedChinese;
        case QLocale::HongKong:
            return 3076;
        case QLocale::Singapore:
            return 4100;
        case QLocale::Macao:
            return 5124;
        default:
            return 4; // Chinese, no territory
        }
    }
    if (locale.language() == QLocale::English)
        return locale.territory() == QLocale::UnitedStates ? kLangEnglishUS : 2057;
    return 127; // the invariant locale: neither Chinese nor US English
}

namespace {

class SystemProvider final : public Provider {
public:
    bool openFile(const QString& path) override {
        // The result says only whether xdg-open could be started, not whether a handler opened the
        // file.
        return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
    }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        return QProcess::startDetached(program, arguments);
    }
    bool restartSelf() override {
        // Starts a new copy of the running executable with no arguments; this copy keeps running.
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    }
    int systemLanguageId() override { return languageIdOfLocale(QLocale::system().name()); }
};

Provider& systemProvider() {
    static SystemProvider provider;
    return provider;
}

Provider*& current() {
    // Function-local statics are built on first use, so this pointer never refers to a provider
    // not yet constructed.
    static Provider* installed = &systemProvider();
    return installed;
}

} // namespace

void setProvider(Provider* provider) {
    current() = provider ? provider : &systemProvider();
}
Provider& provider() {
    return *current();
}

bool OpenFile(const QString& path) {
    return provider().openFile(path);
}
bool StartProgram(const QString& program, const QStringList& arguments) {
    return provider().startProgram(program, arguments);
}
bool RestartSelf() {
    return provider().restartSelf();
}
int SystemLanguageId() {
    return provider().systemLanguageId();
}

} // namespace Desktop
