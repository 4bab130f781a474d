#pragma once
// The HEX-to-source converter without its window: it reads a maker's Intel HEX firmware file, finds its
// stamp, checks that its lines are a version the catalogue can send (link/FirmwareCheck.h) and turns every
// line into the store statement of the catalogue's line array, framed as the two fill procedures, in
// settings-file form under the section "SoftConvert". That file is what the build compiles into the
// catalogue (resources/firmware, kr_make_firmware_catalog); before writing it the converter reads it back
// as the build does.

#include "link/FirmwareCheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace softconvert {

// The converter's input files, in list order, and its output file at start: the factory's folders under the
// home folder.
QStringList InputFiles();
QString DefaultOutputFile();

// The file's stamp, as the frame shows it: the digits of its stamp record, and the bytes the firmware loads
// at 0x1C20 (once the check passed, the digits are those bytes).
struct Stamp {
    QString digits;  // the ten digits after ":101C2000"
    int version = 0; // the version byte's two decimal digits
    int day = 0;
    int code = 0; // the model code
};

struct Reading {
    enum Problem {
        None,
        Unreadable,  // the file could not be read
        TooLarge,    // larger than any HEX file of the flash image can be
        NotSendable, // its lines are not a version the catalogue can send (see check)
    };
    Problem problem = None;
    QString detail;               // Unreadable, TooLarge: why the file was not read
    QStringList lines;            // up to and including the first end record ":00000001FF" (all without one)
    Stamp stamp;                  // once its record was found
    firmware::VersionCheck check; // the lines as the firmware of the stamp's model code and version

    bool ok() const { return problem == None; }
    // Why the file was not converted, for the user, in Chinese.
    QString text(const QString& path) const;
};

// Reads the file, loads its records into gbytSoftConvDat over a fill of 0xA5, reads its stamp and checks the
// lines as the version the stamp names.
Reading ReadHexFile(const QString& path);

// The output: the section head, the first procedure's head, a store statement per line (the second head
// after line 2000 when the file has a line 2001), the end lines. code and version are the decimal texts of
// the stamp's model code and version, name the catalogue's name of that model code.
QByteArray OutputText(const QString& code, const QString& version, const QString& name,
                      const QStringList& lines);

// The output of a file that was read and checked, with the model's catalogue name, read back as the build
// reads it: empty text and the build's reason when the build would not take it.
struct Output {
    QByteArray text;
    QString refused;
};
Output ConvertedOutput(const Reading& reading, const QString& name);

// Writes the output whole, creating its folder; empty on success, else the reason. A write that fails
// leaves any earlier file at the path as it was, and anything but a plain file there is left alone.
QString WriteOutput(const QString& path, const QByteArray& text);

} // namespace softconvert
