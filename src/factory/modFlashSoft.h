#pragma once
// The firmware catalogue: per model code 100 to 125 the model name, the version texts with their stamps and
// each version's firmware as Intel HEX lines, and the copy of a version into the HEX loader's line table.
// Start-up installs it as the product's catalogue of the link.
//
// This program carries the entry of model 102 (name, code, version "10" and its stamp) but not that
// version's firmware bytes: they are the radio maker's, and none were supplied. So FlashSoftToHexLine
// yields no lines, and the write sequence sends no firmware, until real lines are filled in here.

#include "link/FirmwareCatalog.h"
#include "link/HexLoader.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// A catalogue array indexed by model code 100 to 125 and row 0 to 30; any other index raises.
class SoftTable {
public:
    QString& operator()(int model, int row);
    const QString& operator()(int model, int row) const;
    void clear();

private:
    std::array<std::array<QString, firmware::kRowLast + 1>, firmware::kModelLast - firmware::kModelFirst + 1>
        rows_;
};

// The firmware lines by model code (100 to 125), version number (0 to 30) and line (0 to 4000); any other
// index raises. Only versions that were filled take room.
class FlashSoftLines {
public:
    QString& operator()(int model, int version, int line);
    QString operator()(int model, int version, int line) const;
    void clear();

private:
    std::map<std::pair<int, int>, std::vector<QString>> versions_;
};

inline SoftTable gvarSoftModel; // row 0 name, row 1 code text, rows 2 to 30 version texts
inline SoftTable gstrSoftSign;  // the stamp of each row's firmware
inline FlashSoftLines gstrFlashSoft;

namespace modFlashSoft {

// Writes the catalogue entry of model 102: name, code text, version "10" in row 2 and its stamp. Nothing
// else, so it restores an emptied row 2 and leaves other rows alone.
void InitSoftModel();
// Copies the lines of that model and version into gstrHexLine (all 4001 entries; a version without lines
// empties the table). A model code or version number out of range raises before anything is copied.
void FlashSoftToHexLine(int16_t model, int16_t version);

// The catalogue above as the write sequence reads it.
const firmware::FirmwareCatalog& Catalog();

} // namespace modFlashSoft
