#pragma once
// An Intel HEX file into the flash image: the file is read whole, split at LF or CR LF, checked whole and
// loaded through the HEX loader, so a file that cannot be read or is refused leaves the image untouched.
// Only a plain file of at most kHexFileMaxSize bytes is read.

#include "link/HexLoader.h"
#include "platform/PlainFiles.h"

#include <QString>

namespace modGridFlash {

struct HexFileResult {
    platform::FileOutcome file; // why the file was not read, when it was not
    HexLoadResult load;         // the loader's verdict when the file was read
    bool ok() const { return file.ok() && load.ok(); }
};

// Loads the file into gbytFlashDat: 0 to last filled with the HEX fill, then the records. A file that loads
// also becomes the firmware in hand: its lines up to and including the end record go into gstrHexLine from
// entry 0, and the entries after them keep what they held.
HexFileResult HexFileToFlashDat(const QString& path, int32_t last);

} // namespace modGridFlash
