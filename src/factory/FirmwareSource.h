#pragma once
// The build's reader of the converter's output files (resources/firmware): one file is one firmware version,
// its store statements in line order between the fill procedures' heads and end lines. It accepts the file
// as the converter wrote it and also with the section head and the "=###" marks taken out by hand.
//
// A version is taken only whole and sound: consecutive lines from 0 ending in the end record ":00000001FF",
// lines the HEX loader takes, at most 4001 of them, a stamp record at 0x1C20 whose model code and version
// byte are the file's, a model code of 100 to 125 and a version of 0 to 30. So the catalogue never lists a
// version whose lines it cannot send.
//
// It uses nothing of the program but the HEX loader and the catalogue's bounds and stamp rule (headers
// only), so that the build tool can compile it on its own.

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace firmwaresource {

struct Version {
    int model = 0;
    QString name; // from the procedures' heads; empty when the converter knew no name for the code
    int version = 0;
    QStringList lines;
};

struct Reading {
    std::optional<Version> version;
    QString error; // when no version: why, with the line of the file at fault
};

Reading Read(const QString& text);

// Checks the versions of all files together: no model and version twice, one name per model and none
// empty, at most 29 versions a model (rows 2 to 30). Fills in a name that only some files of a model
// carry. Empty when they fit; else why not.
QString CheckTogether(std::vector<Version>& versions);

} // namespace firmwaresource
