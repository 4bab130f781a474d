#pragma once
// The HEX-to-source converter without its window: it reads a maker's Intel HEX firmware file, checks it as
// the HEX loader does, finds its stamp, and turns every line into the store statement of the catalogue's
// line array, framed as the two fill procedures, in settings-file form under the section "SoftConvert".
// That file is what the build compiles into the catalogue (resources/firmware, kr_make_firmware_catalog).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace softconvert {

// The converter's input files, in list order, and its output file at start: the factory's folders under the
// home folder.
QStringList InputFiles();
QString DefaultOutputFile();

// What the file's stamp record says, as the frame shows it.
struct Stamp {
    QString digits;  // the ten digits after ":101C2000"
    int version = 0; // the version byte's two decimal digits
    int day = 0;
    int code = 0; // the model code
};

struct Reading {
    enum Problem {
        None,
        Unreadable,     // the file could not be read
        NotLoaded,      // the HEX loader refused it
        EndRecordText,  // its end record is not written ":00000001FF"
        NoStamp,        // no 16-byte record begins at 0x1C20
        VersionNotBcd,  // the version byte is not two decimal digits
        VersionOutside, // the version is above the catalogue's 30
        ModelOutside,   // the model code is not one of 100 to 125
    };
    Problem problem = None;
    QString detail;    // Unreadable: why the file was not read; NotLoaded: the loader's, or its size
    QStringList lines; // the file's lines up to and including the end record
    Stamp stamp;       // once found

    bool ok() const { return problem == None; }
    // Why the file was not converted, for the user.
    QString text(const QString& path) const;
};

// Reads the file, loads its records into gbytSoftConvDat over a fill of 0xA5, and reads its stamp.
Reading ReadHexFile(const QString& path);

// The output: the section head, the first procedure's head, a store statement per line (the second head
// after line 2000 when the file has a line 2001), the end lines. code and version are the decimal texts of
// the stamp's model code and version, name the catalogue's name of that model code.
QByteArray OutputText(const QString& code, const QString& version, const QString& name,
                      const QStringList& lines);

// Writes the output whole, creating its folder; empty on success, else the reason. A write that fails
// leaves any earlier file at the path as it was, and anything but a plain file there is left alone.
QString WriteOutput(const QString& path, const QByteArray& text);

} // namespace softconvert
