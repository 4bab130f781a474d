/*
 * Resolves the factory-defaults file name against the program folder, giving the path that the
 * restore-defaults button asks the main window to open.
 */
#include "editor/SettingsCommands.h"

#include "chdata/DataTemplates.h"
#include "platform/ProgramFolder.h"

namespace settingscmd {

QString FactoryDefaultsPath() {
    return platform::programFile(datatemplate::kFactoryDefaultsFile);
}

} // namespace settingscmd
