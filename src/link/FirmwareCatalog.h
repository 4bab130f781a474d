#pragma once
// What the write sequence needs of the firmware catalogue and of the firmware window: per model code the
// version texts and their stamps, the HEX lines of a version, and "load this version into the image".
//
// The product's catalogue is installed at start-up by the code that owns it; tests put a catalogue of their
// own in its place. The firmware window owns its choices; the write sequence reaches it through the window
// hook that start-up installs.

#include <QString>
#include <QStringList>

namespace firmware {

constexpr int kModelFirst = 100;
constexpr int kModelLast = 125;
constexpr int kRowLast = 30;
constexpr int kVersionRowFirst = 2; // rows 2 to 30 hold the version texts, oldest first
constexpr int kVersionLast = 30;    // version numbers run from 0 to 30
// A stamp: the five bytes of a firmware's identification block at program address 0x1C20, as ten
// upper-case hexadecimal digits; the fifth byte is the firmware's model code.
constexpr int kStampAddr = 0x1C20;
constexpr int kStampBytes = 5;

class FirmwareCatalog {
public:
    virtual ~FirmwareCatalog() = default;
    // Row 0 the model name, row 1 the model code as text, rows 2 to 30 the version texts; the first empty
    // row ends the list. Empty for a model or row the catalogue does not hold.
    virtual QString softModel(int model, int row) const = 0;
    // The stamp of the firmware of a row; empty when not set.
    virtual QString softSign(int model, int row) const = 0;
    // The Intel HEX lines of the firmware with that model code and version number (the value of a version
    // text), up to and including the end record; empty when the catalogue carries no lines for it.
    virtual QStringList flashSoft(int model, int version) const = 0;
};

// The catalogue in use: the one a test installed, else the product's (an empty one before start-up
// installed it).
const FirmwareCatalog& catalog();
// nullptr returns to the product's catalogue.
void setCatalog(const FirmwareCatalog* catalog);

// The product's catalogue and the step that fills it, installed at start-up.
using CatalogFill = void (*)();
void setProductCatalog(const FirmwareCatalog* catalog, CatalogFill fill);
// Fills the product's catalogue; the link runs it each time it is prepared.
void FillProductCatalog();

// What the write sequence asks of the firmware window. Each call touches the window, which loads it when it
// is not loaded. Without an installed window the box reads unticked and a choice shows nowhere.
class FirmwareWindow {
public:
    virtual ~FirmwareWindow() = default;
    // Its box "write the selected version" (chkWrSelectSoftVer) is ticked.
    virtual bool writeChosenVersion() = 0;
    // Shows the model chosen in its model list and the model's newest version chosen in its version list.
    virtual void chooseNewest(int model) = 0;
};
FirmwareWindow* window();
// nullptr: no window.
void setWindow(FirmwareWindow* window);

// The row of the newest version of a model: the row before the first empty one of rows 2 to 30; 30 when
// none is empty; 1 when the model has no version.
int NewestVersionRow(int model);
// The stamp of the newest version; empty when the model has no version.
QString NewestStamp(int model);

// Why a version did not reach the image.
struct LoadOutcome {
    enum Problem { None, NoVersion, NoLines, NotSendable };
    Problem problem = None;
    QString version; // the version text
    QString why;     // NotSendable: why the lines are not that version (FirmwareCheck.h)
    bool ok() const { return problem == None; }
};

// Loads the model's newest version from the catalogue into the flash image: its lines into the line table
// gstrHexLine (the entries after them emptied), then the HEX loader over the program area, 0 to
// glngSoftLastAddr, with the records above it stored too. Nothing changes when the catalogue has no lines
// for the version or they are not a version it can send.
LoadOutcome LoadNewestVersion(int model);

// The stamp that the image's identification block carries, as ten hexadecimal digits.
QString ImageStamp();

} // namespace firmware
