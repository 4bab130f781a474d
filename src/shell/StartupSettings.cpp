/*
 * Reads and writes the start-up settings. ArmFirstRun decides whether this start only arms the
 * first-run flag, TakeSystemLanguage stores the system language once, and ReadLanguage has to run
 * before ReadFonts, which chooses the interface font from gintLanguage.
 */
#include "shell/StartupSettings.h"

#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "platform/Desktop.h"
#include "platform/IniFile.h"

namespace startup {

int16_t LanguageOfLocaleId(int localeId) {
    switch (localeId) {
    case Desktop::kLangTraditionalChinese:
        return 2;
    case Desktop::kLangSimplifiedChinese:
        return 1;
    default:
        return 3;
    }
}

bool ArmFirstRun() {
    if (settings::readInt(settings::FirRun) != 2)
        return false;
    if (settings::write(settings::FirRun, QStringLiteral("1")))
        return true;
    // The start goes on from the defaults; the log says what is wrong with the file.
    const QString why = platform::ProfileFileProblem(gstrSetFile);
    modShowErr::ShowErr(QStringLiteral("frmSplash->Form_Load"),
                        why.isEmpty() ? QStringLiteral("%1: cannot be written").arg(gstrSetFile) : why);
    return false;
}

void TakeSystemLanguage() {
    // withDefault("1") makes a missing flag count as a first real start here, so the locale's
    // language is taken; a stored 2 also gets past this check.
    if (settings::readInt(settings::FirRun.withDefault(QStringLiteral("1"))) == 0)
        return;
    settings::write(settings::FirRun, QStringLiteral("0"));
    const int16_t language = LanguageOfLocaleId(Desktop::SystemLanguageId());
    settings::write(settings::Language, QString::number(language));
}

void ReadLanguage() {
    gintLanguage = settings::readInt(settings::Language);
    if (gintLanguage < 1 || gintLanguage > 3)
        gintLanguage = 3;
}

void ReadFonts() {
    gstrEngFont = settings::readText(settings::EngFont);
    gstrChsFont = settings::readText(settings::ChsFont);
    // Only language 1 uses the Chinese font name; language 2 and language 3 both take the English
    // one.
    gstrFaceFont = gintLanguage == 1 ? gstrChsFont : gstrEngFont;
}

} // namespace startup
