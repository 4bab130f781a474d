#include "shell/LanguageFiles.h"

#include "platform/ProgramFolder.h"

namespace shell {

QString HelpFilePath(int16_t& language) {
    if (language < 1 || language > 3)
        language = 3;
    static const QString names[] = {QStringLiteral("ChsHelp.CHM"), QStringLiteral("ChtHelp.CHM"),
                                    QStringLiteral("EngHelp.CHM")};
    return platform::programFile(names[language - 1]);
}

QString SplashPicturePath(int16_t language) {
    switch (language) {
    case 1:
        return platform::programFile(QStringLiteral("Vespo_CHS_3.jpg"));
    case 2:
        return platform::programFile(QStringLiteral("Vespo_CHT_3.jpg"));
    default:
        return platform::programFile(QStringLiteral("Vespo_ENG_3.jpg"));
    }
}

} // namespace shell
