#pragma once
// Qt's own texts (the buttons of message boxes, the labels of file dialogs) in the program's UI language:
// Qt's translation catalogue of simplified or traditional Chinese, and Qt's English for anything else.

#include <QString>

#include <cstdint>

namespace shell {

// The catalogue for a language code: "qtbase_zh_CN" for 1, "qtbase_zh_TW" for 2, empty for English.
QString QtCatalogueOf(int16_t language);

// Replaces the catalogue in use with the one of the language. False when the language's catalogue cannot be
// loaded (Qt's translations are not installed): Qt's texts are then English, and the debug log says why.
bool UseQtTexts(int16_t language);

} // namespace shell
