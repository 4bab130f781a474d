#pragma once
// The build's reader of the converter's output files (resources/firmware): one file is one firmware version,
// its store statements in line order between the fill procedures' heads and end lines. It accepts the file
// as the converter wrote it and also with the section head and the "=###" marks taken out by hand.
//
// The file must be UTF-8 text, as the converter writes it (a file saved again in another encoding would
// carry a garbled model name), its lines numbered from 0 without a gap, and every number small enough to
// be an index of the catalogue. A version is then taken only when the catalogue can send it: the lines
// pass the one check of link/FirmwareCheck.h as that model and version, the check the converter made
// before it wrote the file. So the catalogue never lists a version it cannot send.
//
// The converter reads its own output back through this reader before it writes it, so it refuses what the
// build would, with the same reason. The texts are the factory's, in Chinese.
//
// It uses nothing of the program but the check, the HEX loader and the catalogue's bounds, so that the
// build tool can compile it on its own.

#include "link/FirmwareCheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace firmwaresource {

// The language of the factory's texts: simplified Chinese, whatever the interface's.
inline constexpr int kFactoryLanguage = 1;

struct Version {
    int model = 0;
    QString name; // from the procedures' heads; empty when the converter knew no name for the code
    int version = 0;
    QStringList lines;
};

struct Reading {
    std::optional<Version> version;
    QString error;                // when no version: why, with the line of the file at fault
    firmware::VersionCheck check; // the check of the lines, once the file was read
};

Reading Read(const QByteArray& file);

// Checks the versions of all files together: no model and version twice, one name per model and none
// empty, at most 29 versions a model (rows 2 to 30). Fills in a name that only some files of a model
// carry. Empty when they fit; else why not.
QString CheckTogether(std::vector<Version>& versions);

} // namespace firmwaresource
