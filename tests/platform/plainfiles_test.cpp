// Files read and written whole, and the settings file on top of them: anything but a plain file is refused
// without being opened and left as it is, a link counts as what it points to, and a file beyond the
// reader's bound is refused before a byte of it is read.

#include "platform/IniFile.h"
#include "platform/PlainFiles.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::FileProblem;
using platform::NodeKind;

// A parameterized fixture: each instance puts one kind of node that is not a plain file at
// nodePath(), and supplies nodeKind(), watch() and nodeKept() for the checks.
class NotAPlainFile : public test::SpecialNodeTest {};

// Each check runs on the node, then again on a symbolic link to it, so a link is judged by what it
// points to. Both passes expect NotPlainFile with the node's own kind, never a link kind.
TEST_P(NotAPlainFile, IsNeitherReadNorReplaced) {
    const QString node = nodePath();
    const QString link = path(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(node, link));
    for (const QString& at : {node, link}) {
        SCOPED_TRACE(at.toStdString());
        // A new watch for each pass, so opened() covers only the read and the write of this path.
        const test::FifoWatch watch = this->watch();
        const platform::FileRead read = platform::ReadPlainFile(at, 1024);
        EXPECT_EQ(read.problem, FileProblem::NotPlainFile);
        EXPECT_EQ(read.node, nodeKind());
        EXPECT_TRUE(read.bytes.isEmpty());
        // The message is the path given, then ": ", the kind's name and ", not a plain file"; a
        // link is reported by its own path.
        EXPECT_EQ(read.text(at), at + QStringLiteral(": ") + platform::nodeName(nodeKind()) +
                                     QStringLiteral(", not a plain file"));

        // The write is refused as well, and puts no new plain file in place of the node or the
        // link.
        const platform::FileOutcome written = platform::WritePlainFile(at, "data");
        EXPECT_EQ(written.problem, FileProblem::NotPlainFile);
        EXPECT_EQ(written.node, nodeKind());
        EXPECT_FALSE(watch.opened()) << "opened the FIFO";
    }
    // Checked after both passes: neither the node nor the link was removed or replaced.
    EXPECT_TRUE(nodeKept());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// The settings file in the place of such a node reads as all defaults and is never written; the debug log's
// reason names what stands there.
TEST_P(NotAPlainFile, AsTheSettingsFileReadsAsDefaultsAndIsNotWritten) {
    const QString node = nodePath();
    const test::FifoWatch watch = this->watch();
    // The default "2" comes back unchanged, because nothing is read from the node.
    EXPECT_EQ(platform::ReadProfileString(QStringLiteral("Setting"), QStringLiteral("Language"),
                                          QStringLiteral("2"), 9, node),
              QStringLiteral("2"));
    EXPECT_FALSE(platform::ProfileSectionExists(QStringLiteral("Setting"), node));
    // Single and batched writes both fail. nodeKept() below shows that nothing was put in the
    // node's place.
    EXPECT_FALSE(platform::WritePrivateProfileString(QStringLiteral("Setting"), QStringLiteral("FirRun"),
                                                     QStringLiteral("1"), node));
    EXPECT_FALSE(platform::WritePrivateProfileStrings(
        {{QStringLiteral("Setting"), QStringLiteral("FirRun"), QStringLiteral("1")}}, node));
    // The reason names the node's kind, so the log tells what stands at the settings path.
    EXPECT_TRUE(platform::ProfileFileProblem(node).contains(platform::nodeName(nodeKind())));
    EXPECT_FALSE(watch.opened()) << "opened the FIFO";
    EXPECT_TRUE(nodeKept());
}

// Runs every NotAPlainFile test once for each kind of special node the macro lists.
KR_INSTANTIATE_SPECIAL_NODES(NotAPlainFile);

// A fixture over a test folder: path() names a file in it, writeFile() and readFile() write and
// read a file by name, and folder() gives the folder.
class PlainFiles : public test::ProgramFolderTest {};

TEST_F(PlainFiles, ALinkToAPlainFileIsReadAndWrittenThrough) {
    writeFile(QStringLiteral("target.ini"), "[S]\nk=1\n");
    const QString link = path(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("target.ini")), link));

    const platform::FileRead read = platform::ReadPlainFile(link, 1024);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, QByteArray("[S]\nk=1\n"));
    // Writing through the link replaces the target's contents.
    ASSERT_TRUE(platform::WritePlainFile(link, "replaced").ok());
    EXPECT_EQ(readFile(QStringLiteral("target.ini")), QByteArray("replaced"));

    // The target is reset, so the settings write starts again from k=1. The result shows that only
    // the value changed, with the section line and the final newline kept.
    writeFile(QStringLiteral("target.ini"), "[S]\nk=1\n");
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"),
                                                    QStringLiteral("2"), link));
    EXPECT_EQ(readFile(QStringLiteral("target.ini")), QByteArray("[S]\nk=2\n"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // An empty problem string means the settings file is usable.
    EXPECT_TRUE(platform::ProfileFileProblem(link).isEmpty());
}

// Three ways for a file to be absent: a name never created, a link to that name, and a name under
// a folder that does not exist. All three read as Missing rather than as a failure.
TEST_F(PlainFiles, MissingFilesAndFoldersAreToldApart) {
    const QString missing = path(QStringLiteral("none"));
    const QString dangling = path(QStringLiteral("dangling"));
    ASSERT_TRUE(QFile::link(missing, dangling));
    for (const QString& at : {missing, dangling, path(QStringLiteral("no-folder/file"))}) {
        SCOPED_TRACE(at.toStdString());
        const platform::FileRead read = platform::ReadPlainFile(at, 1024);
        EXPECT_EQ(read.problem, FileProblem::Missing);
        EXPECT_FALSE(read.reason.isEmpty());
        EXPECT_EQ(platform::nodeAt(at), NodeKind::Missing);
        EXPECT_TRUE(platform::ProfileFileProblem(at).isEmpty()) << "a missing settings file is no problem";
    }
    // Writing under a missing folder is Failed rather than Missing, and the next check shows that
    // no folder was created to make room.
    EXPECT_EQ(platform::WritePlainFile(path(QStringLiteral("no-folder/file")), "x").problem,
              FileProblem::Failed);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("no-folder"))));
}

// A replaced file keeps the permissions its owner gave it.
TEST_F(PlainFiles, AReplacedFileKeepsItsPermissions) {
    writeFile(QStringLiteral("mine.KDat"), "old");
    const QString file = path(QStringLiteral("mine.KDat"));
    // The mode is set explicitly, so the check below can compare the exact bits after the replace.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    ASSERT_TRUE(platform::WritePlainFile(file, "new").ok());
    EXPECT_EQ(readFile(QStringLiteral("mine.KDat")), QByteArray("new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
    // type, so 0640 is compared alone.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A link that does not resolve names no file the write could replace: it is refused and stays as it was.
TEST_F(PlainFiles, ALinkThatDoesNotResolveIsNotReplaced) {
    // loop.KDat points to itself by a relative name, so resolving it never ends; dangling.KDat
    // points to a name that does not exist.
    const QString loop = path(QStringLiteral("loop.KDat"));
    const QString dangling = path(QStringLiteral("dangling.KDat"));
    ASSERT_EQ(::symlink("loop.KDat", QFile::encodeName(loop).constData()), 0);
    ASSERT_EQ(::symlink("none.KDat", QFile::encodeName(dangling).constData()), 0);
    for (const QString& at : {loop, dangling}) {
        SCOPED_TRACE(at.toStdString());
        const platform::FileOutcome written = platform::WritePlainFile(at, "data");
        EXPECT_EQ(written.problem, FileProblem::Failed);
        EXPECT_FALSE(written.reason.isEmpty());
        EXPECT_TRUE(QFileInfo(at).isSymLink());
    }
    // The loop link still resolves back to itself, so it was not rewritten.
    EXPECT_EQ(QFileInfo(loop).symLinkTarget(), loop);
    // Exactly the two links remain, hidden and system entries included: the refused writes left no
    // file behind under any name.
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("dangling.KDat"), QStringLiteral("loop.KDat")}));
}

// A file beyond the bound is refused from its size alone: a sparse file of any size costs no read.
TEST_F(PlainFiles, AFileBeyondTheBoundIsRefusedUnread) {
    // 64 KiB, that is 65536 bytes.
    const qint64 bound = 64 * 1024;
    const QString file = path(QStringLiteral("big"));
    ASSERT_TRUE(test::makeSparseFile(file, bound));
    const platform::FileRead atBound = platform::ReadPlainFile(file, bound);
    // A file exactly at the bound is allowed, and reads back as 65536 zero bytes, since a sparse
    // file holds no data.
    ASSERT_TRUE(atBound.ok());
    EXPECT_EQ(atBound.bytes, QByteArray(bound, '\0'));

    // One byte over the bound, then 4 GiB (4294967296 bytes), a size past any 32-bit count.
    for (const qint64 size : {bound + 1, qint64(4) * 1024 * 1024 * 1024}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(test::makeSparseFile(file, size));
        // A negative counter means the count of bytes read is not available, and the check below
        // is skipped.
        const qint64 before = test::bytesReadSoFar();
        const platform::FileRead read = platform::ReadPlainFile(file, bound);
        EXPECT_EQ(read.problem, FileProblem::TooLarge);
        // The refused read still reports the size it found and the bound it applied.
        EXPECT_EQ(read.size, size);
        EXPECT_EQ(read.limit, bound);
        EXPECT_TRUE(read.bytes.isEmpty());
        if (before >= 0) {
            // Reading even the 65537-byte file would count at least the bound, so staying under it
            // shows that the file was not read.
            EXPECT_LT(test::bytesReadSoFar() - before, bound) << "the file was read";
        }
    }
}

// The settings functions use their own bound, kProfileFileMaxSize. One byte over it makes reads
// give the default and writes fail.
TEST_F(PlainFiles, ASettingsFileBeyondItsBoundReadsAsDefaultsAndIsNotWritten) {
    const QString file = path(QStringLiteral("t.ini"));
    ASSERT_TRUE(test::makeSparseFile(file, platform::kProfileFileMaxSize + 1));
    const qint64 before = test::bytesReadSoFar();
    EXPECT_EQ(
        platform::ReadProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d"), 9, file),
        QStringLiteral("d"));
    EXPECT_FALSE(platform::WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"),
                                                     QStringLiteral("v"), file));
    if (before >= 0) {
        EXPECT_LT(test::bytesReadSoFar() - before, platform::kProfileFileMaxSize) << "the file was read";
    }
    // The size is unchanged: the refused write neither truncated nor rewrote the file.
    EXPECT_EQ(QFileInfo(file).size(), platform::kProfileFileMaxSize + 1);
    // The reason names the file as larger than its bound.
    EXPECT_TRUE(platform::ProfileFileProblem(file).contains(QStringLiteral("larger than")));
}

} // namespace
