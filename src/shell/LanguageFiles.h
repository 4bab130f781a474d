#pragma once
// The files of each language beside the program: the help file and the splash picture.

#include <QString>

#include <cstdint>

namespace shell {

// "ChsHelp.CHM", "ChtHelp.CHM" or "EngHelp.CHM" in the program folder. A language outside 1 to 3 is set
// to 3 first, as the help command does.
QString HelpFilePath(int16_t& language);

// "Vespo_CHS_3.jpg", "Vespo_CHT_3.jpg" or "Vespo_ENG_3.jpg" in the program folder (English for any
// language outside 1 and 2).
QString SplashPicturePath(int16_t language);

} // namespace shell
