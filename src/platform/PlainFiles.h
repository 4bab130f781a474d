#pragma once
// Files the program reads or writes whole. Only a plain file is read or replaced: a folder, a FIFO, a device
// or a socket at the path is refused before anything opens it, so that a read never waits on a pipe nobody
// writes to (nor wakes a device by opening it), and a save never puts a plain file in the place of a device.
// A symbolic link counts as what it points to. A read also refuses, before it reads a byte, a file larger
// than the caller's bound, so that no file can make the program take memory without end.

#include <QByteArray>
#include <QString>

namespace platform {

// What stands at a path, a link followed.
enum class NodeKind { Missing, PlainFile, Folder, Fifo, CharDevice, BlockDevice, Socket, Other };

NodeKind nodeAt(const QString& path);
inline bool isPlainFile(const QString& path) {
    return nodeAt(path) == NodeKind::PlainFile;
}

enum class FileProblem {
    None,
    Missing,      // nothing at the path (a link that points nowhere among it)
    NotPlainFile, // something other than a plain file stands there: node says what
    TooLarge,     // larger than the reader's bound: size and limit say how much
    Failed,       // the system refused to open, read or write it: reason gives its words
};

struct FileOutcome {
    FileProblem problem = FileProblem::None;
    NodeKind node = NodeKind::Missing;
    qint64 size = -1;  // TooLarge: the file's size
    qint64 limit = -1; // TooLarge: the reader's bound
    QString reason;    // Missing and Failed: the system's words

    bool ok() const { return problem == FileProblem::None; }
    // The path and why, in English, for the debug log: "/x/t.ini: a FIFO, not a plain file".
    QString text(const QString& path) const;
};

struct FileRead : FileOutcome {
    QByteArray bytes;
};

// The whole file, when it is a plain file of at most maxSize bytes.
FileRead ReadPlainFile(const QString& path, qint64 maxSize);

// Replaces the file whole with the bytes, through a temporary file in its folder that is written, synced and
// closed, each step checked, before it is renamed into place: either the new bytes stand complete, or the
// outcome says why not and what stood there is left byte for byte, with no temporary file beside it. The
// file keeps its permissions. Refused, and what stands there left as it is, when the path holds anything but
// a plain file or does not resolve (a link loop, a link to nothing); through a link, the file it points to
// is replaced.
FileOutcome WritePlainFile(const QString& path, const QByteArray& bytes);

// The English name of a kind of node ("a FIFO"), as FileOutcome::text uses it.
QString nodeName(NodeKind node);

} // namespace platform
