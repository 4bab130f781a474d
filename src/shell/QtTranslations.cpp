/*
 * Swaps Qt's own translation catalogue to match the program's language. The translator installed
 * earlier is removed and destroyed first, then the language's catalogue is loaded from Qt's
 * translations folder and installed. At most one translator is installed through here, held in a
 * function-local static.
 */
#include "shell/QtTranslations.h"

#include "common/modSoftFace.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

#include <memory>

Q_LOGGING_CATEGORY(lcQtTexts, "kr.qttexts", QtWarningMsg)

namespace shell {

namespace {

std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString QtCatalogueOf(int16_t language) {
    return modSoftFace::ByLanguage(language, QStringLiteral("qtbase_zh_CN"), QStringLiteral("qtbase_zh_TW"),
                                   QString());
}

bool UseQtTexts(int16_t language) {
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    const QString catalogue = QtCatalogueOf(language);
    // For English nothing is installed, so removing the old translator is all there is to do and
    // the call succeeds.
    if (catalogue.isEmpty())
        return true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(catalogue, folder)) {
        qCWarning(lcQtTexts) << "cannot load" << catalogue << "from" << folder;
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    return true;
}

} // namespace shell
