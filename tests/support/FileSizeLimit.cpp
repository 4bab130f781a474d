/*
 * Forks a child, lowers its file size limit, runs the body there and carries the body's text back
 * to the parent through a pipe. The parent reads to end of file, then reaps the child to tell a
 * clean exit from a failed one.
 */
#include "support/FileSizeLimit.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

namespace {

// Loops because write may take only part of the bytes. EINTR retries, while any other error or a
// zero return stops silently and leaves the parent with a shorter answer.
void writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}

} // namespace

QString inChildWithFileSizeLimit(long limit, const std::function<QString()>& body) {
    int answer[2];
    // O_CLOEXEC keeps the pipe's ends out of any program the body might start.
    if (::pipe2(answer, O_CLOEXEC) != 0)
        return QStringLiteral("no pipe to the child");
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(answer[0]);
        ::close(answer[1]);
        return QStringLiteral("no child process");
    }
    if (child == 0) {
        ::close(answer[0]);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit bound {};
        ::getrlimit(RLIMIT_FSIZE, &bound);
        // Only the soft limit is lowered; if it is above the hard limit, setrlimit fails and the
        // child exits with code 3.
        bound.rlim_cur = static_cast<rlim_t>(limit);
        if (::setrlimit(RLIMIT_FSIZE, &bound) != 0)
            _exit(3);
        writeAll(answer[1], body().toUtf8());
        // Straight out: the parent's exit handlers and buffers belong to the parent.
        _exit(0);
    }
    ::close(answer[1]);
    QByteArray said;
    char chunk[4096];
    // The parent's write end was closed above, or read would never see end of file. Reading before
    // waitpid also keeps a child with a long answer from blocking on a full pipe.
    for (;;) {
        const ssize_t n = ::read(answer[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        said.append(chunk, n);
    }
    ::close(answer[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return QStringLiteral("the child was killed by signal %1").arg(WTERMSIG(status));
    // Exit code 3 here means the limit could not be set in the child.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the child ended with code %1").arg(WEXITSTATUS(status));
    return QString::fromUtf8(said);
}

} // namespace test
