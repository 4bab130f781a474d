/*
 * Makes the special node a parameterised test runs over, then checks afterwards that it survived.
 * SetUp makes it with makeNode, the test points the program at nodePath(), and nodeKept checks its
 * type with lstat and, for a device, its device numbers. A FifoWatch polls the FIFOs on its own
 * thread for its whole life, so it must outlive any tool run or read that could block on one. The
 * free helpers grow sparse files, run a tool to its end and read this process's read count.
 */
#include "support/SpecialFiles.h"

#include <QFile>
#include <QProcess>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace test {

namespace {

// The numbers of the null device: a reader that opened the copy anyway would read nothing, and a writer
// would write into nothing.
const dev_t kNullDevice = makedev(1, 3);

} // namespace

FifoWatch::FifoWatch(const QStringList& fifos) {
    std::vector<QByteArray> names;
    for (const QString& fifo : fifos)
        names.push_back(QFile::encodeName(fifo));
    // The names are captured by value, so the thread owns its copy; only stop_ and opened_ are
    // shared, through this.
    thread_ = std::thread([this, names] {
        while (!stop_) {
            for (const QByteArray& name : names) {
                // With O_NONBLOCK, opening the write end fails at once when no reader holds the
                // FIFO, instead of blocking this thread.
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
            }
            // The 1 ms pause bounds the polling; with an empty list the thread only sleeps until
            // destruction.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

FifoWatch::~FifoWatch() {
    // The thread sees stop_ at its next loop check, so join waits at most one round plus 1 ms.
    stop_ = true;
    thread_.join();
}

void SpecialNodeTest::SetUp() {
    ProgramFolderTest::SetUp();
    if (const auto made = makeNode(nodePath()); !made) {
        // Only a device may skip, since mknod of a character device needs privilege; a FIFO or
        // folder that cannot be made fails the test.
        if (GetParam() == SpecialNode::Device)
            GTEST_SKIP() << "cannot make a device node here: " << made.message();
        FAIL() << made.message();
    }
}

::testing::AssertionResult SpecialNodeTest::makeNode(const QString& at) const {
    const QByteArray name = QFile::encodeName(at);
    int made = 0;
    switch (GetParam()) {
    case SpecialNode::Fifo:
        made = ::mkfifo(name.constData(), 0666);
        break;
    case SpecialNode::Device:
        made = ::mknod(name.constData(), S_IFCHR | 0666, kNullDevice);
        break;
    case SpecialNode::Folder:
        made = ::mkdir(name.constData(), 0777);
        break;
    }
    if (made != 0)
        return ::testing::AssertionFailure() << std::strerror(errno);
    return ::testing::AssertionSuccess();
}

platform::NodeKind SpecialNodeTest::nodeKind() const {
    switch (GetParam()) {
    case SpecialNode::Fifo:
        return platform::NodeKind::Fifo;
    case SpecialNode::Device:
        return platform::NodeKind::CharDevice;
    case SpecialNode::Folder:
        break;
    }
    return platform::NodeKind::Folder;
}

::testing::AssertionResult SpecialNodeTest::nodeKept(const QString& at) const {
    // lstat does not follow a symlink, so a link left in the node's place counts as replaced.
    struct stat st {};
    if (::lstat(QFile::encodeName(at).constData(), &st) != 0)
        return ::testing::AssertionFailure() << "the node is gone: " << std::strerror(errno);
    bool kept = false;
    switch (GetParam()) {
    case SpecialNode::Fifo:
        kept = S_ISFIFO(st.st_mode);
        break;
    case SpecialNode::Device:
        // A device must also keep its device numbers, not just its type.
        kept = S_ISCHR(st.st_mode) && st.st_rdev == kNullDevice;
        break;
    case SpecialNode::Folder:
        kept = S_ISDIR(st.st_mode);
        break;
    }
    if (!kept)
        return ::testing::AssertionFailure()
               << "the node was replaced (mode " << std::oct << st.st_mode << ")";
    return ::testing::AssertionSuccess();
}

FifoWatch SpecialNodeTest::watch(const QStringList& more) const {
    // Copying is deleted and there is no move, so this returns only by guaranteed elision; the
    // thread's this stays the caller's object.
    return FifoWatch(GetParam() == SpecialNode::Fifo ? QStringList{nodePath()} + more : QStringList{});
}

std::string specialNodeName(const ::testing::TestParamInfo<SpecialNode>& info) {
    switch (info.param) {
    case SpecialNode::Fifo:
        return "Fifo";
    case SpecialNode::Device:
        return "Device";
    case SpecialNode::Folder:
        break;
    }
    return "Folder";
}

::testing::AssertionResult makeSparseFile(const QString& path, qint64 size) {
    QFile file(path);
    // ReadWrite creates a missing file, and resize extends it without writing the new bytes.
    if (!file.open(QIODevice::ReadWrite) || !file.resize(size))
        return ::testing::AssertionFailure()
               << "cannot make " << path.toStdString() << ": " << file.errorString().toStdString();
    return ::testing::AssertionSuccess();
}

ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    // With no time limit a failed start returns at once: exitCode stays -1 and errors holds Qt's
    // reason.
    if (!process.waitForStarted(-1)) {
        run.errors = process.errorString();
        return run;
    }
    // Closing stdin gives a tool that reads it end of file instead of a wait.
    process.closeWriteChannel();
    // No bound: a tool stuck on a FIFO is freed by the test's FifoWatch.
    process.waitForFinished(-1);
    // A crashed tool reports -1, like one that never started.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

qint64 bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string field;
    qint64 value = 0;
    // Extraction stops at the first unreadable pair, so a missing file or no rchar field yields
    // -1.
    while (io >> field >> value)
        if (field == "rchar:")
            return value;
    return -1;
}

} // namespace test
