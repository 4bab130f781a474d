// A HEX file into the flash image: line ends, and files that cannot be read or loaded leave the image.

#include "common/MemoryImages.h"
#include "link/HexFile.h"

#include "common/modSoftFace.h"
#include "support/ProgramFolderFixture.h"
#include "support/SpecialFiles.h"

#include <gtest/gtest.h>

namespace {

// Fills the global flash image with a × 7 so each test can compare against a copy. Messages use
// language 3.
class HexFile : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        gintLanguage = 3;
        for (int a = 0; a < kFlashSize; ++a)
            gbytFlashDat[a] = static_cast<uint8_t>(a * 7);
    }
};

TEST_F(HexFile, LoadsAFileWithEitherLineEnd) {
    for (const char* ending : {"\n", "\r\n"}) {
        SCOPED_TRACE(ending[0] == '\r' ? "CR LF" : "LF");
        const QByteArray text = QByteArray(":0300300002337A1E") + ending + ":00000001FF" + ending;
        writeFile(QStringLiteral("fw.hex"), text);
        // With 0xFFFF as the last address, the fill covers the whole image.
        const auto result = modGridFlash::HexFileToFlashDat(path(QStringLiteral("fw.hex")), 0xFFFF);
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(gbytFlashDat[0x30], 0x02);
        EXPECT_EQ(gbytFlashDat[0x32], 0x7A);
        // A load first fills up to the last address with 0xA5, so only the three stored bytes
        // differ from it.
        EXPECT_EQ(std::count(gbytFlashDat.begin(), gbytFlashDat.end(), 0xA5), kFlashSize - 3);
    }
}

TEST_F(HexFile, ALoadedFileBecomesTheLineTableUpToItsEndRecord) {
    // Marks every entry so that entries the load does not write stay visible.
    gstrHexLine.fill(QStringLiteral("older"));
    writeFile(QStringLiteral("fw.hex"), ":0300300002337A1E\r\n:00000001FF\r\n:0100400011AE\r\n");
    ASSERT_TRUE(modGridFlash::HexFileToFlashDat(path(QStringLiteral("fw.hex")), 0xFFFF).ok());
    EXPECT_EQ(gstrHexLine[0], ":0300300002337A1E");
    EXPECT_EQ(gstrHexLine[1], ":00000001FF");
    // Nothing after the end record is copied; the entries after it keep their text.
    EXPECT_EQ(gstrHexLine[2], "older");
    EXPECT_EQ(gstrHexLine[4000], "older");
    // The record after the end record is not stored either: 0x40 keeps the fill.
    EXPECT_EQ(gbytFlashDat[0x40], 0xA5);

    // A file that is refused leaves the line table as it was.
    writeFile(QStringLiteral("bad.hex"), ":0300300002337A1F\r\n:00000001FF\r\n");
    // Its record differs from the good one only in the checksum, 1F instead of 1E.
    EXPECT_FALSE(modGridFlash::HexFileToFlashDat(path(QStringLiteral("bad.hex")), 0xFFFF).ok());
    EXPECT_EQ(gstrHexLine[0], ":0300300002337A1E");
}

TEST_F(HexFile, AFileThatCannotBeReadOrLoadedChangesNothing) {
    const FlashImage before = gbytFlashDat;
    const auto missing = modGridFlash::HexFileToFlashDat(path(QStringLiteral("none.hex")), 0xFFFF);
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.file.problem, platform::FileProblem::Missing);

    writeFile(QStringLiteral("bad.hex"), ":0300300002337A1F\r\n:00000001FF\r\n");
    const auto bad = modGridFlash::HexFileToFlashDat(path(QStringLiteral("bad.hex")), 0xFFFF);
    // The file was read; the refusal comes from the loader, at line index 0, the first line.
    EXPECT_TRUE(bad.file.ok());
    EXPECT_EQ(bad.load.problem, modGridFlash::HexLoadResult::BadChecksum);
    EXPECT_EQ(bad.load.line, 0);

    // With CR alone the text is a single line, and it is not one valid record.
    writeFile(QStringLiteral("cr.hex"), ":0300300002337A1E\r:00000001FF\r");
    EXPECT_FALSE(modGridFlash::HexFileToFlashDat(path(QStringLiteral("cr.hex")), 0xFFFF).ok())
        << "CR alone does not end a line";
    EXPECT_TRUE(gbytFlashDat == before);
}

TEST_F(HexFile, AFileLargerThanAnyHexFileIsRefusedUnread) {
    const FlashImage before = gbytFlashDat;
    const QString file = path(QStringLiteral("big.hex"));
    // One byte over kHexFileMaxSize, so the refusal must come from the size, before the contents
    // are read.
    ASSERT_TRUE(test::makeSparseFile(file, kHexFileMaxSize + 1));
    const qint64 read = test::bytesReadSoFar();
    const auto result = modGridFlash::HexFileToFlashDat(file, 0xFFFF);
    EXPECT_EQ(result.file.problem, platform::FileProblem::TooLarge);
    // A negative count means the read count is not available; then only the refusal and the image
    // are checked.
    if (read >= 0) {
        EXPECT_LT(test::bytesReadSoFar() - read, kHexFileMaxSize) << "the file was read";
    }
    EXPECT_TRUE(gbytFlashDat == before);
}

// Runs for each special node kind the macro below instantiates. Opening a FIFO can block, so the
// path must be refused before any open.
class HexFileOnNode : public test::SpecialNodeTest {};

TEST_P(HexFileOnNode, IsRefusedWithoutBeingOpened) {
    for (int a = 0; a < kFlashSize; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>(a * 7);
    const FlashImage before = gbytFlashDat;
    const test::FifoWatch watch = this->watch();
    const auto result = modGridFlash::HexFileToFlashDat(nodePath(), 0xFFFF);
    EXPECT_EQ(result.file.problem, platform::FileProblem::NotPlainFile);
    EXPECT_EQ(result.file.node, nodeKind());
    EXPECT_TRUE(gbytFlashDat == before);
    EXPECT_FALSE(watch.opened()) << "opened the FIFO";
    EXPECT_TRUE(nodeKept());
}

KR_INSTANTIATE_SPECIAL_NODES(HexFileOnNode);

} // namespace
