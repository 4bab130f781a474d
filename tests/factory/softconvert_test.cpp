// The converter without its window: the files it reads, the stamp it shows, the output it writes, and the
// files it refuses.

#include "FirmwareLines.h"

#include "common/MemoryImages.h"
#include "factory/FirmwareSource.h"
#include "factory/SoftConvert.h"
#include "factory/modFlashSoft.h"
#include "link/HexLoader.h"
#include "support/ProgramFolderFixture.h"
#include "support/SpecialFiles.h"
#include "support/StandInFirmware.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from the program-folder fixture with no carried firmware and a model table
// filled by InitSoftModel alone. Under that table, code 102 gives the name J5 seen in the expected
// output, and code 103 gives an empty name.
class Converter : public test::ProgramFolderTest {
protected:
    // The carried list is emptied and the table cleared before InitSoftModel fills it. TearDown
    // restores the carried list and clears the table again, so no test sees names left by another.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        modFlashSoft::setCarried({});
        gvarSoftModel.clear();
        modFlashSoft::InitSoftModel();
    }
    void TearDown() override {
        modFlashSoft::resetCarried();
        gvarSoftModel.clear();
        ProgramFolderTest::TearDown();
    }
    // Writes the lines as Latin-1 with CRLF after each one, the last included. It then reads the
    // file back through the converter's own reader, from the fixture's folder.
    softconvert::Reading read(const QString& name, const QStringList& lines) {
        writeFile(name, (lines.join("\r\n") + "\r\n").toLatin1());
        return softconvert::ReadHexFile(path(name));
    }
    // Builds the converter's output with the name the table holds for the stamp's code, then
    // splits it on CRLF. Because the text must end in CRLF, the split leaves an empty last
    // element. Dropping it leaves exactly the written lines.
    static QStringList outputLines(const softconvert::Reading& r) {
        const QString code = QString::number(r.stamp.code);
        const QByteArray text = softconvert::OutputText(code, QString::number(r.stamp.version),
                                                        gvarSoftModel(r.stamp.code, 0), r.lines);
        EXPECT_TRUE(text.endsWith("\r\n"));
        QStringList lines = QString::fromUtf8(text).split("\r\n");
        lines.removeLast();
        return lines;
    }
};

TEST_F(Converter, ItsFilesLieUnderTheHomeFolder) {
    EXPECT_EQ(softconvert::InputFiles(), (QStringList{home() + "/1846S系列/PB2T_RA4/PB2T_RA4.hex",
                                                      home() + "/1846S系列/PB2T_ZQ514/PB2T_ZQ514.hex",
                                                      home() + "/1846S系列/PB2T_ZQ737/PB2T_ZQ737.hex",
                                                      home() + "/1846S系列/PB2T_ZQ737/PB2T_H4100.hex"}));
    EXPECT_EQ(softconvert::DefaultOutputFile(), home() + "/其它/SoftConvert.txt");
}

TEST_F(Converter, TheStandInBecomesTheTwoFillProcedures) {
    const QStringList firmware = standin::FirmwareLines();
    const auto r = read("J5.hex", firmware);
    ASSERT_TRUE(r.ok()) << r.text("J5.hex").toStdString();
    // The stamp's five bytes 10 36 06 68 66 appear as ten digits. Version byte 0x10 reads as
    // decimal 10 and code byte 0x66 as 102.
    EXPECT_EQ(r.stamp.digits, "1036066866");
    EXPECT_EQ(r.stamp.version, 10);
    EXPECT_EQ(r.stamp.day, 6);
    EXPECT_EQ(r.stamp.code, 102);
    EXPECT_EQ(r.lines, firmware);
    // The image holds the stamp's code byte at 0x1C24. Address 0x0003, which no record loads,
    // keeps 0xA5.
    EXPECT_EQ(gbytSoftConvDat[0x1C24], 0x66);
    EXPECT_EQ(gbytSoftConvDat[0x0003], 0xA5);

    const QStringList out = outputLines(r);
    ASSERT_EQ(out.size(), 3740);
    EXPECT_EQ(out[0], "[SoftConvert]");
    EXPECT_EQ(out[1], "Function FlashSoft_J5_102_10H_1000()=###");
    EXPECT_EQ(out[2], "gstrFlashSoft(102, 10, 0) = \"" + firmware[0] + "\"");
    EXPECT_EQ(out[2002], "gstrFlashSoft(102, 10, 2000) = \"" + firmware[2000] + "\"");
    EXPECT_EQ(out[2003], "End Function=###");
    EXPECT_EQ(out[2004], "Function FlashSoft_J5_102_10H_1001()=###");
    EXPECT_EQ(out[2005], "gstrFlashSoft(102, 10, 2001) = \"" + firmware[2001] + "\"");
    EXPECT_EQ(out[3738], "gstrFlashSoft(102, 10, 3734) = \":00000001FF\"");
    EXPECT_EQ(out[3739], "End Function###=###");
}

TEST_F(Converter, WhereTheEndRecordStandsDecidesTheProcedures) {
    const struct {
        int lines;
        bool endOfFirst;
        bool second;
    } cases[] = {{6, false, false}, {2001, true, false}, {2002, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const auto r = read("f.hex", test::smallFirmware(c.lines));
        ASSERT_TRUE(r.ok());
        const QStringList out = outputLines(r);
        // Traced for 2002 lines: 3 fixed lines, 2002 data lines, End Function and the second
        // Function line make 4008.
        EXPECT_EQ(out.size(), 3 + c.lines + (c.endOfFirst ? 1 : 0) + (c.second ? 1 : 0));
        EXPECT_EQ(out.indexOf("End Function=###"), c.endOfFirst ? 2 + 2001 : -1);
        EXPECT_EQ(out.contains("Function FlashSoft_J5_102_10H_1001()=###"), c.second);
        EXPECT_EQ(out.last(), "End Function###=###");
        // The end record is the last data line. For 6 lines it sits at out[7]; for 2002 lines the
        // two extra procedure lines move it to out[2005].
        EXPECT_EQ(out[2 + c.lines - 1 + (c.second ? 2 : 0)],
                  QStringLiteral("gstrFlashSoft(102, 10, %1) = \":00000001FF\"").arg(c.lines - 1));
    }
}

TEST_F(Converter, TheStampIsShownInDecimalAndACodeWithoutANameGivesAnEmptyOne) {
    // Version byte 0x09 shows as 9, code byte 0x67 as 103 and day byte 0x1F as 31. The table has
    // no name for 103, so the name part between the underscores stays empty.
    const auto nine = read("v9.hex", test::smallFirmware(3, {0x09, 0x36, 0x06, 0x68, 0x66}));
    ASSERT_TRUE(nine.ok());
    EXPECT_EQ(nine.stamp.version, 9);
    const auto other = read("m103.hex", test::smallFirmware(3, {0x10, 0x36, 0x1F, 0x68, 0x67}));
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(other.stamp.code, 103);
    EXPECT_EQ(other.stamp.day, 31);
    EXPECT_EQ(outputLines(other)[1], "Function FlashSoft__103_10H_1000()=###");
}

TEST_F(Converter, LinesAfterTheEndRecordAreNeitherLoadedNorWritten) {
    QStringList lines = test::smallFirmware(3);
    // A record after the end record is left out of the kept lines, and its address 0x3000 keeps
    // 0xA5. The reading still succeeds.
    lines.append(test::hexRecord(0x3000, {0x11}));
    const auto r = read("after.hex", lines);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.lines, lines.mid(0, 3));
    EXPECT_EQ(gbytSoftConvDat[0x3000], 0xA5);
}

// Files the converter refuses; the build refuses the output the converter would have written for each
// (the version its stamp names, the lines up to the end record) with the same reason.
TEST_F(Converter, BrokenFilesAreRefusedByTheConverterAndByTheBuildWithTheSameReason) {
    using P = firmware::VersionCheck;
    // The first line of smallFirmware is the record that holds the stamp, so taking it with
    // another stamp gives a second stamp record to insert.
    const auto stampRecord = [](const std::array<uint8_t, 5>& stamp) {
        return test::smallFirmware(2, stamp).first();
    };
    // Inserts the extra lines in order from index at. Index 1 places them right after the stamp
    // record.
    const auto withLines = [](QStringList lines, int at, const QStringList& more) {
        for (int i = 0; i < more.size(); ++i)
            lines.insert(at + i, more[i]);
        return lines;
    };
    const QStringList good = test::smallFirmware(4);
    QStringList badSum = good;
    // Overwrites the last two hex digits, the checksum byte, with 00.
    badSum[1].replace(badSum[1].size() - 2, 2, "00");
    QStringList lowerEnd = good;
    lowerEnd.last() = ":00000001ff";
    QStringList lowerDigits = test::smallFirmware(4, {0x10, 0x3A, 0x06, 0x68, 0x66});
    // Keeps the first nine characters (colon, count, address and type) and lowers the rest. Only
    // the data digits change case, the stamp's A included.
    lowerDigits[0] = lowerDigits[0].left(9) + lowerDigits[0].mid(9).toLower();
    QStringList lowerRecord = good;
    lowerRecord[0] = lowerRecord[0].toLower();
    const struct {
        const char* name;
        QStringList lines;
        P::Problem problem;
        const char* says;
    } cases[] = {
        {"a wrong checksum", badSum, P::NotLoaded, "HEX 记录无效：第 2 行: 校验和错误"},
        {"a line that is no record", withLines(good, 1, {"hello"}), P::NotLoaded,
         "第 2 行: 不是 Intel HEX 记录"},
        {"a record past FFFF", withLines(good, 1, {test::hexRecord(0xFFFF, {1, 2})}), P::NotLoaded,
         "数据超出地址 FFFF"},
        {"no end record", good.mid(0, 3), P::NoEndRecord, "最后一行不是结束记录 :00000001FF"},
        {"an end record in lower case", lowerEnd, P::NoEndRecord, "最后一行不是结束记录"},
        {"an end record in lower case before the last line", withLines(good, 1, {":00000001ff"}),
         P::LinesAfterEnd, "第 2 行是结束记录"},
        {"more lines than the line table", test::smallFirmware(4002), P::TooManyLines, "共 4002 行"},
        {"no stamp record",
         {test::hexRecord(0x1C30, std::vector<uint8_t>(16, 1)), ":00000001FF"},
         P::NoStamp,
         "找不到软件特征"},
        {"the stamp record in lower case", lowerRecord, P::NoStamp, "找不到软件特征"},
        {"the stamp record overwritten by a later one",
         withLines(good, 2, {stampRecord({0x11, 0x41, 0x07, 0x20, 0x66})}), P::StampNotLoaded,
         "软件特征记录写的是 1036066866，但载入后该处的字节是 1141072066"},
        {"the stamp's digits in lower case", lowerDigits, P::StampNotLoaded,
         "软件特征记录写的是 103a066866，但载入后该处的字节是 103A066866"},
        {"a version byte that is not decimal", test::smallFirmware(3, {0x1A, 0x36, 0x06, 0x68, 0x66}),
         P::VersionNotBcd, "版本字节 1A"},
        {"version 31", test::smallFirmware(3, {0x31, 0x36, 0x06, 0x68, 0x66}), P::VersionOutside,
         "软件版本 31 超出范围"},
        {"model code 99", test::smallFirmware(3, {0x10, 0x36, 0x06, 0x68, 0x63}), P::ModelOutside,
         "软件代号 99 超出范围"},
        {"model code 126", test::smallFirmware(3, {0x10, 0x36, 0x06, 0x68, 0x7E}), P::ModelOutside,
         "软件代号 126"},
        {"a month byte below 0x25", test::smallFirmware(3, {0x10, 0x06, 0x06, 0x68, 0x66}), P::StampNotValid,
         "月或日无效"},
        {"month 13", test::smallFirmware(3, {0x10, 0x3D, 0x06, 0x68, 0x66}), P::StampNotValid, "月或日无效"},
        {"day 0", test::smallFirmware(3, {0x10, 0x36, 0x00, 0x68, 0x66}), P::StampNotValid, "月或日无效"},
    };
    // Every case must be refused as not sendable, with the expected problem and a text that names
    // both the file and the phrase. The same lines, written as converter output, go to the build's
    // reader. It must give no version, the same problem and the identical text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = read("broken.hex", c.lines);
        EXPECT_EQ(r.problem, softconvert::Reading::NotSendable);
        EXPECT_EQ(r.check.problem, c.problem) << r.check.text(1).toStdString();
        const QString refusal = r.text(path("broken.hex"));
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.says))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(path("broken.hex")));

        const auto build = firmwaresource::Read(softconvert::OutputText(
            QString::number(r.stamp.code), QString::number(r.stamp.version), "J5", r.lines));
        EXPECT_FALSE(build.version);
        EXPECT_EQ(build.check.problem, c.problem);
        EXPECT_EQ(build.error, r.check.text(1));
    }
    // A file that does not exist is a separate outcome, Unreadable, and carries a detail text
    // instead of a check problem.
    const auto missing = softconvert::ReadHexFile(path("none.hex"));
    EXPECT_EQ(missing.problem, softconvert::Reading::Unreadable);
    EXPECT_FALSE(missing.detail.isEmpty());
}

// What the converter writes is what the build takes: the version its stamp names.
TEST_F(Converter, TheBuildTakesTheVersionTheConverterShows) {
    // A stamp other than the default, 11 41 07 20 66, shows that the build takes model and version
    // from the converted text. Code byte 0x66 still gives 102.
    const auto r = read("J5.hex", standin::FirmwareLines({.stamp = {0x11, 0x41, 0x07, 0x20, 0x66}}));
    ASSERT_TRUE(r.ok()) << r.text("J5.hex").toStdString();
    const softconvert::Output out = softconvert::ConvertedOutput(r, "J5");
    // An empty refusal text means the converted output can be used.
    ASSERT_TRUE(out.refused.isEmpty()) << out.refused.toStdString();
    const auto build = firmwaresource::Read(out.text);
    ASSERT_TRUE(build.version);
    EXPECT_EQ(build.version->model, r.stamp.code);
    EXPECT_EQ(build.version->version, r.stamp.version);
    EXPECT_EQ(build.check.stamp, r.stamp.digits);
    EXPECT_EQ(r.stamp.digits, "1141072066");
}

TEST_F(Converter, AFileLargerThanAnyHexFileIsRefusedUnread) {
    const QString file = path("big.hex");
    // A sparse file one byte over the limit; the reading must be TooLarge and its text must give
    // the file's size.
    ASSERT_TRUE(test::makeSparseFile(file, kHexFileMaxSize + 1));
    const qint64 before = test::bytesReadSoFar();
    const auto r = softconvert::ReadHexFile(file);
    EXPECT_EQ(r.problem, softconvert::Reading::TooLarge);
    EXPECT_TRUE(r.text(file).contains(QString::fromUtf8("不是可用的 HEX 文件")))
        << r.text(file).toStdString();
    EXPECT_TRUE(r.text(file).contains(QString::number(kHexFileMaxSize + 1)));
    // A negative count is treated as unavailable and skips the check. Otherwise fewer bytes than
    // the limit may have been read.
    if (before >= 0) {
        EXPECT_LT(test::bytesReadSoFar() - before, kHexFileMaxSize) << "the file was read";
    }
}

TEST_F(Converter, TheOutputIsWrittenWholeOrNotAtAll) {
    const QString out = home() + "/其它/SoftConvert.txt";
    // An empty result means success; the second write replaces the first whole.
    EXPECT_EQ(softconvert::WriteOutput(out, "first"), QString());
    EXPECT_EQ(softconvert::WriteOutput(out, "second"), QString());
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "second");

    // A folder that cannot be made: a file stands in its place.
    writeFile("blocker", "x");
    // A plain file stands where the folder would have to be made, so the write must return an
    // error text.
    EXPECT_FALSE(softconvert::WriteOutput(path("blocker") + "/SoftConvert.txt", "text").isEmpty());
}

// A folder, a FIFO or a device as the converter's input or output, or as a file of the build's reader of
// its output: refused at once in Chinese, never opened, and left as it is.
class ConverterOnNode : public test::SpecialNodeTest {
protected:
    // What the factory windows call the node.
    QString nodeName() const {
        // Folder, and any value not listed, fall through to the folder name after the switch.
        switch (GetParam()) {
        case test::SpecialNode::Fifo:
            return QString::fromUtf8("命名管道");
        case test::SpecialNode::Device:
            return QString::fromUtf8("字符设备");
        case test::SpecialNode::Folder:
            break;
        }
        return QString::fromUtf8("文件夹");
    }
};

TEST_P(ConverterOnNode, IsNeitherReadNorWrittenOver) {
    // The watch is taken before the calls so that any open of the FIFO by the reader or writer is
    // seen afterwards.
    const test::FifoWatch watch = this->watch();
    const auto r = softconvert::ReadHexFile(nodePath());
    EXPECT_EQ(r.problem, softconvert::Reading::Unreadable);
    // The reader's message holds both the path and the node's name; the writer's holds only the
    // name.
    EXPECT_EQ(r.text(nodePath()),
              QString::fromUtf8("无法读取文件 %1：这是%2，不是普通文件").arg(nodePath(), nodeName()));
    EXPECT_EQ(softconvert::WriteOutput(nodePath(), "text"),
              QString::fromUtf8("这是%1，不是普通文件").arg(nodeName()));
    EXPECT_FALSE(watch.opened()) << "opened the FIFO";
    EXPECT_TRUE(nodeKept());
}

TEST_P(ConverterOnNode, TheBuildsReaderOfItsOutputRefusesIt) {
    const QString tool = QStringLiteral(KR_TOOLS_DIR "/kr_make_firmware_catalog");
    const QString source = path("catalog.cpp");
    const test::FifoWatch watch = this->watch();
    // Here the node is the input and catalog.cpp the output. The tool must exit with 1, give the
    // platform's node name and leave no output file.
    const test::ToolRun reading = test::runTool(tool, {source, "carriedFirmware", nodePath()});
    EXPECT_EQ(reading.exitCode, 1);
    EXPECT_TRUE(
        reading.errors.contains(nodePath() + ": " + platform::nodeName(nodeKind()) + ", not a plain file"))
        << reading.errors.toStdString();
    EXPECT_FALSE(QFile::exists(source));

    // Here the node itself is the output file.
    const test::ToolRun writing = test::runTool(tool, {nodePath(), "carriedFirmware"});
    EXPECT_EQ(writing.exitCode, 1);
    EXPECT_TRUE(
        writing.errors.contains(nodePath() + ": " + platform::nodeName(nodeKind()) + ", not a plain file"))
        << writing.errors.toStdString();
    EXPECT_FALSE(watch.opened()) << "opened the FIFO";
    EXPECT_TRUE(nodeKept());
}

// Runs both tests for each special node kind.
KR_INSTANTIATE_SPECIAL_NODES(ConverterOnNode);

} // namespace
