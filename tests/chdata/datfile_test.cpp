/*
 * Tests the channel-data container, which saves the data area of the shared flash image
 * gbytFlashDat into a kDatFileSize-byte (12,800) file with IicDatToDatFile and loads it back with
 * DatFileToIicDat. Each DatFileContainer test runs in the fixture's own folder, fills the image
 * with seeded random bytes, then compares image and file bytes around the calls. SetUp installs a
 * hook that counts successful loads, so a test can prove that refused files never reached the
 * image. Encoding takes tables drawn from a generator, so a seed fixes a whole file, and a golden
 * file pins the layout produced by identity tables.
 */
#include "chdata/DatFile.h"

#include "common/MemoryImages.h"
#include "support/ProgramFolderFixture.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <random>

namespace {

using namespace modAdjMode;
using dataarea::Payload;

// The payload of the golden file: the worked example's four bytes, then a pattern.
Payload goldenPayload() {
    // Fills every byte with j * 37 + 11 kept to eight bits (j = 1 gives 48, j = 10 gives 381 - 256
    // = 125), then overwrites the first four bytes, so it must stay in step with
    // identity_tables.KDat.
    Payload p;
    for (int j = 0; j < dataarea::kPayloadSize; ++j)
        p[j] = static_cast<uint8_t>(j * 37 + 11);
    p[0] = 0x11;
    p[1] = 0x22;
    p[2] = 0x33;
    p[3] = 0x44;
    return p;
}

QByteArray goldenFile() {
    // An unreadable golden file yields an empty array, so the size assertion in the golden test
    // fails instead of any later index reading past the end.
    QFile file(QDir(QStringLiteral(KR_CHDATA_GOLDEN_DIR)).filePath(QStringLiteral("identity_tables.KDat")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each byte takes the low eight bits of one generator call, so the same seed always gives the same
// image.
void fillRandom(FlashImage& image, std::mt19937& gen) {
    for (auto& b : image)
        b = static_cast<uint8_t>(gen());
}

class DatFileContainer : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        test::ProgramFolderTest::SetUp();
        // The hook captures this, which is why TearDown clears it before the fixture goes away.
        loads = 0;
        setDatFileLoadedHook([this] { ++loads; });
    }
    void TearDown() override {
        setDatFileLoadedHook({});
        test::ProgramFolderTest::TearDown();
    }
    // A valid file of a random data area.
    QByteArray validFile(uint32_t seed) {
        // Payload and tables come from one generator, so the seed alone determines the file.
        std::mt19937 gen(seed);
        Payload p;
        for (auto& b : p)
            b = static_cast<uint8_t>(gen());
        return EncodeDatFile(p, DrawDatFileTables(gen));
    }
    int loads = 0;
};

TEST_F(DatFileContainer, SaveAndLoadRestoreTheDataAreaAndNothingElse) {
    std::mt19937 gen(2024);
    // Twenty-five save/load rounds, matched by the final count of loads.
    for (int round = 0; round < 25; ++round) {
        fillRandom(gbytFlashDat, gen);
        const FlashImage saved = gbytFlashDat;
        const QString file = path(QStringLiteral("round%1.KDat").arg(round));
        ASSERT_TRUE(IicDatToDatFile(file).ok());
        ASSERT_EQ(QFileInfo(file).size(), kDatFileSize);

        fillRandom(gbytFlashDat, gen); // everything changes, then the load must bring back the data area only
        const FlashImage before = gbytFlashDat;
        ASSERT_TRUE(DatFileToIicDat(file).ok());
        // payloadIndex returns a negative value for addresses outside the data area; those must
        // keep the second random fill, all others the saved bytes.
        for (int a = 0; a < kFlashSize; ++a) {
            const bool inDataArea = dataarea::payloadIndex(a) >= 0;
            ASSERT_EQ(gbytFlashDat[a], inDataArea ? saved[a] : before[a])
                << "round " << round << " at " << std::hex << a;
        }
    }
    EXPECT_EQ(loads, 25);
}

// The same image is saved twice; the tables differ, so the files differ, including everything from
// kDatPairsOffset on, yet both decode to the same payload.
TEST_F(DatFileContainer, EverySaveDrawsFreshTables) {
    std::mt19937 gen(5);
    fillRandom(gbytFlashDat, gen);
    const Payload payload = dataarea::payloadFromImage(gbytFlashDat);
    ASSERT_TRUE(IicDatToDatFile(path(QStringLiteral("a.KDat"))).ok());
    ASSERT_TRUE(IicDatToDatFile(path(QStringLiteral("b.KDat"))).ok());
    const QByteArray a = readFile(QStringLiteral("a.KDat"));
    const QByteArray b = readFile(QStringLiteral("b.KDat"));
    EXPECT_NE(a, b);
    EXPECT_NE(a.mid(kDatPairsOffset), b.mid(kDatPairsOffset));
    EXPECT_EQ(DecodeDatFile(a), payload);
    EXPECT_EQ(DecodeDatFile(b), payload);
}

TEST_F(DatFileContainer, IdentityTablesGiveTheGoldenFile) {
    const QByteArray golden = goldenFile();
    ASSERT_EQ(golden.size(), kDatFileSize);
    // The worked example: 11 22 33 44 stored as 11 22 34 45; table byte of record r is r mod 256; pair i is
    // i, i.
    EXPECT_EQ(golden.left(4), QByteArray::fromHex("11223445"));
    // Records are twelve bytes with the table byte last; with identity tables record 300 holds 300
    // mod 256 = 44.
    EXPECT_EQ(uint8_t(golden[300 * 12 + 11]), 300 % 256);
    // Pair 77 sits at kDatPairsOffset + 154 and + 155, and identity tables put 77 in both bytes.
    EXPECT_EQ(uint8_t(golden[kDatPairsOffset + 2 * 77]), 77);
    EXPECT_EQ(uint8_t(golden[kDatPairsOffset + 2 * 77 + 1]), 77);

    // Encoding must reproduce the golden bytes exactly, and decoding must invert it.
    EXPECT_EQ(EncodeDatFile(goldenPayload(), IdentityDatFileTables()), golden);
    EXPECT_EQ(DecodeDatFile(golden), goldenPayload());

    writeFile(QStringLiteral("golden.KDat"), golden);
    // Zeroing first makes sure the loaded payload comes from the file.
    gbytFlashDat.fill(0);
    ASSERT_TRUE(DatFileToIicDat(path(QStringLiteral("golden.KDat"))).ok());
    EXPECT_EQ(dataarea::payloadFromImage(gbytFlashDat), goldenPayload());
}

TEST_F(DatFileContainer, UnsoundFilesAreRefusedAndLeaveTheImageAlone) {
    const QByteArray valid = validFile(11);
    auto withByte = [&](int offset, uint8_t value) {
        QByteArray b = valid;
        b[offset] = static_cast<char>(value);
        return b;
    };
    // Copies the table byte of recordB into recordA, so two records carry the same value and the
    // table stops being a permutation.
    auto duplicate = [&](int recordA, int recordB) { // makes table byte A equal to table byte B
        return withByte(recordA * kDatRecordSize + 11, uint8_t(valid[recordB * kDatRecordSize + 11]));
    };
    // Each case names what is broken; the labels tie records 3 and 4 to I0, 300 and 301 to I1, 512
    // and 513 to D0, 768 and 1023 to D1, the first byte of each pair to I2 and the second to D2.
    const struct {
        const char* what;
        std::optional<QByteArray> bytes; // none: no file at all
        DatFileStatus status;
    } cases[] = {
        {"missing", std::nullopt, DatFileStatus::Missing},
        {"empty", QByteArray(), DatFileStatus::TooShort},
        {"12,799 bytes", valid.left(kDatFileSize - 1), DatFileStatus::TooShort},
        {"all zero", QByteArray(kDatFileSize, '\0'), DatFileStatus::BadTables},
        {"D0 not a permutation", duplicate(512, 513), DatFileStatus::BadTables},
        {"D1 not a permutation", duplicate(1023, 768), DatFileStatus::BadTables},
        {"I0 not the inverse of D0", duplicate(3, 4), DatFileStatus::BadTables},
        {"I1 not the inverse of D1", duplicate(300, 301), DatFileStatus::BadTables},
        {"D2 not a permutation", withByte(kDatPairsOffset + 1, uint8_t(valid[kDatPairsOffset + 3])),
         DatFileStatus::BadTables},
        {"I2 not the inverse of D2", withByte(kDatPairsOffset, uint8_t(valid[kDatPairsOffset + 2])),
         DatFileStatus::BadTables},
    };
    std::mt19937 gen(3);
    fillRandom(gbytFlashDat, gen);
    const FlashImage before = gbytFlashDat;
    for (const auto& c : cases) {
        const QString file = path(QStringLiteral("case.KDat"));
        // Removing the file first keeps one case's bytes from leaking into the next and makes the
        // missing case truly missing.
        QFile::remove(file);
        if (c.bytes)
            writeFile(QStringLiteral("case.KDat"), *c.bytes);
        const DatFileResult result = DatFileToIicDat(file);
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_FALSE(result.ok()) << c.what;
        // Every refusal must name the file in its detail text.
        EXPECT_TRUE(result.detail.contains(file)) << c.what;
        EXPECT_TRUE(gbytFlashDat == before) << c.what;
        // A failed load must neither create nor delete the file.
        EXPECT_EQ(QFileInfo::exists(file), c.bytes.has_value())
            << c.what << ": the reader never creates a file";
    }
    // The test folder itself stands in for a path that is not a plain file.
    EXPECT_EQ(DatFileToIicDat(folder()).status, DatFileStatus::NotPlainFile);
    EXPECT_TRUE(gbytFlashDat == before);
    // No refused file may fire the load hook.
    EXPECT_EQ(loads, 0);
}

TEST_F(DatFileContainer, ALongerFileLoadsFromItsFirst12800Bytes) {
    const QByteArray valid = validFile(21);
    // Two hundred trailing 0x5A bytes follow a valid container and must be ignored.
    writeFile(QStringLiteral("long.KDat"), valid + QByteArray(200, '\x5A'));
    gbytFlashDat.fill(0);
    ASSERT_TRUE(DatFileToIicDat(path(QStringLiteral("long.KDat"))).ok());
    EXPECT_EQ(dataarea::payloadFromImage(gbytFlashDat), DecodeDatFile(valid));
    EXPECT_EQ(loads, 1);

    // Saving over it leaves exactly the container.
    ASSERT_TRUE(IicDatToDatFile(path(QStringLiteral("long.KDat"))).ok());
    // Saving over the longer file leaves it exactly kDatFileSize bytes, so the old tail is gone.
    EXPECT_EQ(QFileInfo(path(QStringLiteral("long.KDat"))).size(), kDatFileSize);
}

TEST_F(DatFileContainer, AFailedSaveIsReportedAndChangesNothing) {
    writeFile(QStringLiteral("keep.KDat"), "old");
    // The parent folder does not exist, so the save fails with WriteFailed and leaves no file
    // behind.
    const QString missingFolder = path(QStringLiteral("no such folder/x.KDat"));
    const DatFileResult intoMissingFolder = IicDatToDatFile(missingFolder);
    EXPECT_EQ(intoMissingFolder.status, DatFileStatus::WriteFailed);
    EXPECT_FALSE(QFileInfo::exists(missingFolder));

    // A directory at the target path is refused as NotPlainFile and stays a directory.
    QDir(folder()).mkdir(QStringLiteral("adir"));
    EXPECT_EQ(IicDatToDatFile(path(QStringLiteral("adir"))).status, DatFileStatus::NotPlainFile);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("adir"))).isDir());
    // Neither failed save may touch other files in the folder.
    EXPECT_EQ(readFile(QStringLiteral("keep.KDat")), QByteArray("old"));
}

TEST_F(DatFileContainer, AFileLargerThanAnyChannelDataFileIsRefusedUnread) {
    std::mt19937 gen(5);
    fillRandom(gbytFlashDat, gen);
    const FlashImage before = gbytFlashDat;
    const QString file = path(QStringLiteral("big.KDat"));
    // A sparse file one byte over kDatFileMaxSize is created, and the read counter is sampled
    // before loading.
    ASSERT_TRUE(test::makeSparseFile(file, kDatFileMaxSize + 1));
    const qint64 read = test::bytesReadSoFar();
    const DatFileResult result = DatFileToIicDat(file);
    EXPECT_EQ(result.status, DatFileStatus::TooLarge);
    EXPECT_TRUE(result.detail.contains(file));
    // The counter check runs only when bytesReadSoFar gives a nonnegative value; the load must
    // read fewer than kDatFileMaxSize bytes.
    if (read >= 0) {
        EXPECT_LT(test::bytesReadSoFar() - read, kDatFileMaxSize) << "the file was read";
    }
    EXPECT_TRUE(gbytFlashDat == before);
    EXPECT_EQ(loads, 0);

    // A long file within the bound still loads from its first 12,800 bytes.
    const QByteArray valid = validFile(8);
    writeFile(QStringLiteral("big.KDat"), valid);
    // The test relies on the valid bytes staying at the front while the file grows to exactly the
    // bound, which must still load.
    ASSERT_TRUE(test::makeSparseFile(file, kDatFileMaxSize));
    ASSERT_TRUE(DatFileToIicDat(file).ok());
    EXPECT_EQ(dataarea::payloadFromImage(gbytFlashDat), DecodeDatFile(valid));
}

// A folder, a FIFO or a device in the place of a channel-data file: neither opened nor replaced.
class DatFileOnNode : public test::SpecialNodeTest {};

// Runs for each special node kind; the path must be refused by both load and save.
TEST_P(DatFileOnNode, IsNeitherLoadedNorSavedOver) {
    std::mt19937 gen(6);
    fillRandom(gbytFlashDat, gen);
    const FlashImage before = gbytFlashDat;
    int loads = 0;
    // This fixture has no hook of its own, so a local counter is used, and the hook is cleared at
    // the end because it captures that local by reference.
    setDatFileLoadedHook([&loads] { ++loads; });
    // The watch is taken before both calls, so an open of the FIFO by either call is seen.
    const test::FifoWatch watch = this->watch();

    const DatFileResult loaded = DatFileToIicDat(nodePath());
    EXPECT_EQ(loaded.status, DatFileStatus::NotPlainFile);
    EXPECT_TRUE(loaded.detail.contains(nodePath()));
    // The detail must also name the kind of node, as platform::nodeName spells it.
    EXPECT_TRUE(loaded.detail.contains(platform::nodeName(nodeKind())));
    EXPECT_TRUE(gbytFlashDat == before);
    EXPECT_EQ(loads, 0);

    const DatFileResult saved = IicDatToDatFile(nodePath());
    EXPECT_EQ(saved.status, DatFileStatus::NotPlainFile);
    EXPECT_TRUE(saved.detail.contains(nodePath()));

    EXPECT_FALSE(watch.opened()) << "opened the FIFO";
    EXPECT_TRUE(nodeKept());
    setDatFileLoadedHook({});
}

KR_INSTANTIATE_SPECIAL_NODES(DatFileOnNode);

// Two generators with the same seed must draw equal tables, while d0 and d1 from one generator
// differ.
TEST(DatFileTables, DrawnTablesArePermutationsAndSeedable) {
    std::mt19937 a(99), b(99);
    const DatFileTables ta = DrawDatFileTables(a);
    const DatFileTables tb = DrawDatFileTables(b);
    EXPECT_EQ(ta.d0, tb.d0);
    EXPECT_EQ(ta.d2, tb.d2);
    EXPECT_NE(ta.d0, ta.d1);
    for (const Permutation* p : {&ta.d0, &ta.d1, &ta.d2}) {
        const Permutation inverse = InversePermutation(*p);
        // Each drawn table is checked for all 256 entries against InversePermutation, which holds
        // only for a permutation.
        for (int k = 0; k < 256; ++k)
            ASSERT_EQ(inverse[(*p)[k]], k);
    }
}

} // namespace
