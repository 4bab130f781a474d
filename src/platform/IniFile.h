#pragma once
// Profile strings of ini-format files, with the semantics the program's settings readers were written for:
// sections and keys compared without regard to case, the first of duplicate sections or keys wins, values
// trimmed with one pair of enclosing double quotes removed, a missing key gives the default and an empty one
// the empty text. Every read sees the file as it is on disk; a write changes the one value in place (or adds
// the key or the section) and keeps every other byte and the file's encoding, and replaces the file
// atomically. A write that would change nothing leaves the file alone. Files in UTF-8, GBK and UTF-16 with a
// byte-order mark are read, and written in the encoding they are in.
//
// Only a plain file of at most kProfileFileMaxSize bytes is read: anything else at the path (a folder, a
// FIFO, a device) reads as a missing file, without being opened, and is never written.

#include <QList>
#include <QString>

namespace platform {

// The largest settings file read: every key the program knows, at its longest value, fills some 60 KB.
constexpr qint64 kProfileFileMaxSize = 1024 * 1024;

// The profile function itself: the value (or the default when the key or the file is missing), cut to at
// most bufferSize - 1 bytes. bufferSize below 1 gives the empty text.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultText,
                                int bufferSize, const QString& path);

// Creates the file, the section and the key as needed. False when the file could not be written
// (missing folder, no permission), and for names or a value that cannot stand on one line of the file as
// such (a line break anywhere, '=' in the key or '[' at its start, ']' in the section); the file is then
// unchanged. Names are taken trimmed, as they are read.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& path);

// One value to write under a key of a section.
struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};

// Several writes in one rewrite of the file: the file ends byte for byte as the same writes one after another
// would leave it, and is replaced at most once (not at all when every value already stands). False when any
// entry cannot stand on one line (see above) or the file could not be written; the file is then unchanged.
bool WritePrivateProfileStrings(const QList<ProfileEntry>& entries, const QString& path);

// How many times the text of a file was parsed since the program started: reads and writes of a file whose
// bytes are the same as at the last parse share that parse. For measurements.
long ProfileFileParses();

// The program's reading rule on top of the profile function: a buffer of bufferSize spaces receives the
// value and its terminator, blanks at both ends are removed and then the last character (the terminator).
// So no value comes back longer than bufferSize - 1 bytes.
QString ReadProfileString(const QString& section, const QString& key, const QString& defaultText,
                          int bufferSize, const QString& path);

// Why a file that stands at the path cannot be read, with the path, for the debug log; empty when it can be
// read or when there is none.
QString ProfileFileProblem(const QString& path);

// Whether the file holds the section (a missing or unreadable file holds none).
bool ProfileSectionExists(const QString& section, const QString& path);

// The reading rule over the bytes of an ini text held in memory (a compiled-in copy of a shipped file),
// with the same semantics as a read of that text from a file.
QString ReadProfileStringFromText(const QString& section, const QString& key, const QString& defaultText,
                                  int bufferSize, const QByteArray& iniText);

} // namespace platform
