#pragma once
// The firmware catalogue: per model code 100 to 125 the model name, the version texts with their stamps and
// each version's firmware as Intel HEX lines, and the copy of a version into the HEX loader's line table.
// Start-up installs it as the product's catalogue of the link.
//
// A version row exists only for firmware the program carries: the lines the build compiled in from the
// converter's output files under resources/firmware. The model names the program knows stand in row 0
// without any version, so a write never finds a version it has no lines for.

#include "factory/CarriedFirmware.h"
#include "link/FirmwareCatalog.h"
#include "link/HexLoader.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <span>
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

// One version of carried firmware.
struct CarriedVersion {
    int model = 0;
    QString name;
    int version = 0;
    QStringList lines; // up to and including the end record
};

// The firmware this program carries: what the build compiled in, unless a test carried other versions.
const std::vector<CarriedVersion>& Carried();
void setCarried(std::vector<CarriedVersion> versions);
// Back to what the build compiled in.
void resetCarried();
std::vector<CarriedVersion> CarriedFrom(std::span<const carried::Version> table);

// The names of the models the program knows, carried firmware or not.
const std::map<int, QString>& KnownModelNames();

// Writes the catalogue entries of the known names and of every carried version the catalogue can send
// (link/FirmwareCheck.h): name, code text, the version texts in rows 2 on (oldest first) and their stamps.
// Nothing else, so it restores rows that the firmware window emptied and leaves other rows alone.
void InitSoftModel();
// Stores the lines of every listed version of the model into gstrFlashSoft, then copies the lines of that
// model and version into gstrHexLine (all 4001 entries; a version without lines empties the table). A model
// code or version number out of range raises before anything is copied.
void FlashSoftToHexLine(int16_t model, int16_t version);

// The catalogue above as the write sequence reads it; a version's lines come straight from the carried
// firmware.
const firmware::FirmwareCatalog& Catalog();

} // namespace modFlashSoft
