#pragma once
// The settings steps of the start-up window: the first-run flag, the language of the first real start, the
// language and the interface fonts.

#include <cstdint>

namespace startup {

// The language code for a Windows language id: 1028 traditional Chinese, 2052 simplified Chinese, anything
// else (1033 among them) English.
int16_t LanguageOfLocaleId(int localeId);

// The first-run flag "FirRun": missing or 2 means this start only arms it. Then "1" is stored and the
// result is true: the program ends without a window. When the flag cannot be stored the start goes on
// instead, so that an unwritable settings file never keeps the program from starting; the debug log says
// why (a settings file that is not a plain file, or too large, reads as all defaults).
bool ArmFirstRun();

// On the first real start (flag neither 0 nor 2) stores "FirRun" = "0" and the language of the system
// locale; on any later start does nothing.
void TakeSystemLanguage();

// "Language" into gintLanguage; a value outside 1 to 3 is taken as English (the file keeps its value).
void ReadLanguage();

// The two font names into gstrEngFont and gstrChsFont, and the one of the language into gstrFaceFont.
void ReadFonts();

} // namespace startup
