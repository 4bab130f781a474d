#pragma once
// Paths that hold something other than a plain file, for the program's readers and writers: a FIFO, a
// character device and a folder, one at a time in a test's program folder; oversized sparse files; and a
// watch that catches a reader opening a FIFO without letting it hang the test.

#include "platform/PlainFiles.h"
#include "support/ProgramFolderFixture.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace test {

enum class SpecialNode { Fifo, Device, Folder };

// While it lives, a thread opens the write end of the FIFOs again and again without waiting. That succeeds
// only while someone has a FIFO open for reading, and closing it at once hands that reader end of file: a
// reader that opened the FIFO is caught, and returns instead of waiting for a writer for ever.
class FifoWatch {
public:
    explicit FifoWatch(const QStringList& fifos);
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    // Whether a FIFO was found open for reading.
    bool opened() const { return opened_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

// A test over each special node (the parameter), made at nodePath() before the test runs. A node the
// system does not let the test make (a device without the right to make one) skips the test with the
// reason.
class SpecialNodeTest : public ProgramFolderTest, public ::testing::WithParamInterface<SpecialNode> {
protected:
    void SetUp() override;

    QString nodePath() const { return path(QStringLiteral("node")); }
    platform::NodeKind nodeKind() const;
    // One more node of the kind, at another path.
    ::testing::AssertionResult makeNode(const QString& at) const;
    // Whether the node is still what it was made as: not replaced, not removed.
    ::testing::AssertionResult nodeKept(const QString& at) const;
    ::testing::AssertionResult nodeKept() const { return nodeKept(nodePath()); }
    // Watches the nodes when they are FIFOs (and nothing otherwise).
    FifoWatch watch(const QStringList& more = {}) const;
};

std::string specialNodeName(const ::testing::TestParamInfo<SpecialNode>& info);

#define KR_INSTANTIATE_SPECIAL_NODES(Suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Nodes, Suite,                                                                                        \
        ::testing::Values(test::SpecialNode::Fifo, test::SpecialNode::Device, test::SpecialNode::Folder),    \
        test::specialNodeName)

// Makes the file the size, a file already there keeping its start: what lies beyond its old end is sparse,
// taking nothing on the disk, and reads as zeros.
::testing::AssertionResult makeSparseFile(const QString& path, qint64 size);

// Bytes this process has read from files and devices so far; -1 where the system does not say.
qint64 bytesReadSoFar();

// A build tool run to its end: its exit code and what it wrote to its error output.
struct ToolRun {
    int exitCode = -1;
    QString errors;
};
ToolRun runTool(const QString& program, const QStringList& arguments);

} // namespace test
