/*
 * Maps a language code to its help file and splash picture in the program folder. Only
 * HelpFilePath corrects the caller's code.
 */
#include "shell/LanguageFiles.h"

#include "common/modSoftFace.h"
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
    return platform::programFile(modSoftFace::ByLanguage(language, QStringLiteral("Vespo_CHS_3.jpg"),
                                                         QStringLiteral("Vespo_CHT_3.jpg"),
                                                         QStringLiteral("Vespo_ENG_3.jpg")));
}

} // namespace shell
