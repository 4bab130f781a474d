#pragma once
// Production data files without the window: channel-data files kept per chip series in the production
// folders, named by an extension that tells the series and the model. The model's position n in the
// production window's model list (-1 when none is chosen) decides, in this order:
//   n is 31, or n <= 21 and n is not 18     1845 series   "Dat5i" and n + 1
//   n is 18, or 22 <= n <= 99               1846 series   "Dat6i" and n + 1
//   100 <= n <= 149                         1846S series  "Dat6s" and n + 1
//   n >= 150                                no folder and no extension of its own
// and the messages the window gives when a file is refused or cannot be written.

#include "chdata/DatFile.h"

#include <QString>

namespace prodfile {

// Where the file dialogs start and what they offer for a model.
struct FileKind {
    int series = -1;   // the production folder (position in adjmode::ProductionFolders()); -1: none
    QString extension; // empty: the dialogs offer every file and add no extension
    bool operator==(const FileKind&) const = default;
};
FileKind KindOf(int modelIndex);

// The dialogs' filter: "Dat5i1(*.Dat5i1)" for an extension, every file without one.
QString FilterOf(const FileKind& kind);

// A chosen save name without an extension gets the default extension, as the save dialog gives it; a name
// with one keeps it, and so does every name when there is no default.
QString WithDefaultExtension(const QString& path, const QString& extension);

// Why a production file could not be loaded (the image is left as it was) or saved.
QString loadRefused(const modAdjMode::DatFileResult& result);
QString saveFailed(const modAdjMode::DatFileResult& result);

} // namespace prodfile
