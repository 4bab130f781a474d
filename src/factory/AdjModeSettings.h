#pragma once
// What the production window takes from the settings file at every load, and the production folders it
// keeps under the home folder. Reads go through the settings key table with the reading rule; nothing here
// writes the settings file.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace adjmode {

// The model names under "Config" keys "0", "1", ... up to the first key that is missing or empty (at most
// 256 names).
QStringList ReadModelNames();

// The model to choose at load from the text of "LastSel": its value when it names one of the models, -1
// (nothing chosen) when it names none: not a number, beyond the list, below -1, or any value while the
// list is empty.
int LastSelIndex(const QString& text, int modelCount);
int ReadLastSel(int modelCount);

// "ProductMaxCnt" as a 16-bit number; a text that is not one gives the default 31.
int16_t ReadProductMaxCnt();

// The text of "AutoWrInterval", as the interval box shows it.
QString ReadAutoWrInterval();

// The 251 company names of section "CompanyName": entry i is the name under key i, or the number i when
// the key is missing.
QStringList ReadCompanyNames();

// The production folders as the Windows paths the factory knows them by, parent first.
QStringList ProductionFolderNames();
// The same folders under the user's home folder.
QStringList ProductionFolders();

// Creates each production folder that does not exist yet; a file or folder of that name counts as
// existing. Returns one line per folder that could not be made (its path and why); empty when all exist.
QStringList CreateProductionFolders();

} // namespace adjmode
