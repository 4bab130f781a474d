#include "platform/PlainFiles.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

NodeKind kindOf(mode_t mode) {
    if (S_ISREG(mode))
        return NodeKind::PlainFile;
    if (S_ISDIR(mode))
        return NodeKind::Folder;
    if (S_ISFIFO(mode))
        return NodeKind::Fifo;
    if (S_ISCHR(mode))
        return NodeKind::CharDevice;
    if (S_ISBLK(mode))
        return NodeKind::BlockDevice;
    if (S_ISSOCK(mode))
        return NodeKind::Socket;
    return NodeKind::Other;
}

QString systemText(int number) {
    return QString::fromLocal8Bit(std::strerror(number));
}

// A write refused or failed, with the system's words or what stands at the path.
FileOutcome writeFailed(const QString& reason) {
    FileOutcome out;
    out.problem = FileProblem::Failed;
    out.reason = reason;
    return out;
}

// The outcome of a failed stat or open.
FileOutcome failedWith(int number) {
    FileOutcome out;
    out.problem = number == ENOENT || number == ENOTDIR ? FileProblem::Missing : FileProblem::Failed;
    out.reason = systemText(number);
    return out;
}

// What stands at the path judged for a reader or a writer: None for a plain file within the bound.
FileOutcome judge(const struct stat& st, qint64 maxSize) {
    FileOutcome out;
    out.node = kindOf(st.st_mode);
    if (out.node != NodeKind::PlainFile) {
        out.problem = FileProblem::NotPlainFile;
    } else if (maxSize >= 0 && st.st_size > maxSize) {
        out.problem = FileProblem::TooLarge;
        out.size = st.st_size;
        out.limit = maxSize;
    }
    return out;
}

} // namespace

NodeKind nodeAt(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return NodeKind::Missing;
    return kindOf(st.st_mode);
}

QString nodeName(NodeKind node) {
    switch (node) {
    case NodeKind::Missing:
        return QStringLiteral("nothing");
    case NodeKind::PlainFile:
        return QStringLiteral("a plain file");
    case NodeKind::Folder:
        return QStringLiteral("a folder");
    case NodeKind::Fifo:
        return QStringLiteral("a FIFO");
    case NodeKind::CharDevice:
        return QStringLiteral("a character device");
    case NodeKind::BlockDevice:
        return QStringLiteral("a block device");
    case NodeKind::Socket:
        return QStringLiteral("a socket");
    case NodeKind::Other:
        break;
    }
    return QStringLiteral("a special file");
}

QString FileOutcome::text(const QString& path) const {
    switch (problem) {
    case FileProblem::None:
        return path;
    case FileProblem::Missing:
    case FileProblem::Failed:
        return QStringLiteral("%1: %2").arg(path, reason);
    case FileProblem::NotPlainFile:
        return QStringLiteral("%1: %2, not a plain file").arg(path, nodeName(node));
    case FileProblem::TooLarge:
        return QStringLiteral("%1: %2 bytes, larger than any such file can be (at most %3)")
            .arg(path)
            .arg(size)
            .arg(limit);
    }
    return path;
}

FileRead ReadPlainFile(const QString& path, qint64 maxSize) {
    FileRead read;
    const auto take = [&read](const FileOutcome& outcome) -> FileRead& {
        static_cast<FileOutcome&>(read) = outcome;
        return read;
    };
    const QByteArray name = QFile::encodeName(path);
    // Judged before it is opened: opening a FIFO for reading waits for a writer, and opening a device can
    // make it act.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return take(failedWith(errno));
    if (const FileOutcome before = judge(st, maxSize); !before.ok())
        return take(before);
    // Should another node take the file's place in between, the open neither waits nor takes a terminal,
    // and the node opened is judged again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return take(failedWith(errno));
    FileOutcome outcome;
    if (::fstat(fd, &st) != 0) {
        outcome = failedWith(errno);
    } else {
        outcome = judge(st, maxSize);
        if (outcome.ok()) {
            // One byte beyond the bound tells a file that grew past it since.
            read.bytes.resize(static_cast<qsizetype>(st.st_size) + 1);
            qsizetype filled = 0;
            for (;;) {
                if (filled == read.bytes.size()) {
                    if (filled > maxSize)
                        break;
                    read.bytes.resize(std::min<qsizetype>(filled * 2 + 4096, maxSize + 1));
                }
                const ssize_t n = ::read(fd, read.bytes.data() + filled, read.bytes.size() - filled);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0) {
                    outcome = failedWith(errno);
                    break;
                }
                if (n == 0)
                    break;
                filled += n;
            }
            read.bytes.truncate(filled);
            if (outcome.ok() && filled > maxSize) {
                outcome.problem = FileProblem::TooLarge;
                outcome.size = filled;
                outcome.limit = maxSize;
            }
        }
    }
    ::close(fd);
    if (!outcome.ok())
        read.bytes.clear();
    return take(outcome);
}

FileOutcome WritePlainFile(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    QByteArray target = name;
    std::optional<mode_t> keptMode;
    if (::stat(name.constData(), &st) == 0) {
        // The temporary file's rename would replace whatever stands at the path.
        if (const FileOutcome existing = judge(st, -1); !existing.ok())
            return existing;
        // Through a link the file it points to is replaced, in its own folder, and the link stays.
        char* real = ::realpath(name.constData(), nullptr);
        if (!real)
            return writeFailed(systemText(errno));
        target = real;
        std::free(real);
        // A file the user made read-only is not replaced behind that.
        if (::access(target.constData(), W_OK) != 0)
            return writeFailed(systemText(errno));
        keptMode = st.st_mode & 07777;
    } else if (const int number = errno; number != ENOENT) {
        // A link loop, a path through something that is not a folder, a folder the user may not search:
        // the path names no file that could be replaced.
        return writeFailed(systemText(number));
    } else if (struct stat link{}; ::lstat(name.constData(), &link) == 0) {
        return writeFailed(QStringLiteral("a symbolic link that points to nothing"));
    }

    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const QByteArray base = target.mid(slash + 1);
    int fd = -1;
    QByteArray temp;
    std::random_device draw;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder + "/." + base + '.' + QByteArray::number(draw(), 36) + QByteArray::number(draw(), 36);
        // A new file gets the mode the user's umask leaves of 0666, as any file the program creates; a
        // replaced file's own mode is put back below.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            break;
    }
    if (fd < 0)
        return writeFailed(systemText(errno));

    // Every step is checked before the rename: a full disk or a file-size limit may first show in the
    // write, the sync or the close, and a short file must never take the old one's place.
    int failure = 0;
    if (keptMode && ::fchmod(fd, *keptMode) != 0)
        failure = errno;
    for (qsizetype done = 0; !failure && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            failure = n < 0 ? errno : EIO;
        else
            done += n;
    }
    if (!failure && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && !failure)
        failure = errno;
    if (!failure && ::rename(temp.constData(), target.constData()) != 0)
        failure = errno;
    if (failure) {
        ::unlink(temp.constData());
        return writeFailed(systemText(failure));
    }
    // The new name is made durable too; the file stands complete whatever this gives.
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    FileOutcome out;
    out.node = NodeKind::PlainFile;
    return out;
}

} // namespace platform
