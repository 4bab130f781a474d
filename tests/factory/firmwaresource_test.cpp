// The build's reader of the converter's output: it reads back what the converter wrote, also cleaned by
// hand, and refuses any file that is not the converter's UTF-8 output in line order, or whose lines the
// catalogue could not send as that version.

#include "FirmwareLines.h"

#include "factory/FirmwareSource.h"
#include "factory/SoftConvert.h"
#include "support/StandInFirmware.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

namespace {

using firmwaresource::Read;

// Builds a file exactly as the converter writes it; by default the version is model 102, version
// 10, named J5.
QByteArray converted(const QStringList& lines, const QString& code = "102", const QString& version = "10",
                     const QString& name = "J5") {
    return softconvert::OutputText(code, version, name, lines);
}

// The converted file, changed as a text.
QByteArray edited(const QStringList& lines, const std::function<void(QString&)>& edit) {
    // The edit works on the decoded text, which is encoded back to UTF-8, so only the edited
    // characters change.
    QString text = QString::fromUtf8(converted(lines));
    edit(text);
    return text.toUtf8();
}

TEST(FirmwareSource, ReadsBackWhatTheConverterWrote) {
    const QStringList firmware = standin::FirmwareLines();
    const auto reading = Read(converted(firmware));
    ASSERT_TRUE(reading.version) << reading.error.toStdString();
    EXPECT_EQ(reading.version->model, 102);
    EXPECT_EQ(reading.version->version, 10);
    EXPECT_EQ(reading.version->name, "J5");
    EXPECT_EQ(reading.version->lines, firmware);
    // The stamp is checked from the lines themselves, apart from the model and version the file
    // declares.
    EXPECT_EQ(reading.check.stamp, "1036066866");

    // The same file with the marks that are not source taken out by hand, and LF line ends.
    const auto again = Read(edited(firmware, [](QString& text) {
        // The markers are dropped and the line ends are changed to LF; the same lines must still
        // be read.
        text.remove("[SoftConvert]\r\n").remove("=###").replace("End Function###", "End Function");
        text.replace("\r\n", "\n");
    }));
    ASSERT_TRUE(again.version) << again.error.toStdString();
    EXPECT_EQ(again.version->lines, firmware);

    // A model name in Chinese, as the converter writes it: UTF-8.
    const auto named = Read(converted(test::smallFirmware(4), "102", "10", QString::fromUtf8("甲五")));
    ASSERT_TRUE(named.version) << named.error.toStdString();
    EXPECT_EQ(named.version->name, QString::fromUtf8("甲五"));
}

TEST(FirmwareSource, RefusesFilesThatAreNotTheConvertersOutput) {
    const QStringList small = test::smallFirmware(4);
    const struct {
        const char* name;
        QByteArray file;
        const char* says;
    } cases[] = {
        {"nothing", QByteArray(), "文件中没有软件行"},
        {"a stray line", edited(small, [](QString& t) { t.replace("End Function###=###", "hello"); }),
         "第 7 行：不是软件转化输出的行"},
        {"a line left out",
         edited(small,
                [](QString& t) { t.remove(QRegularExpression("gstrFlashSoft\\(102, 10, 1\\)[^\\n]*\\n")); }),
         "存的是软件第 2 行，这里应该是第 1 行"},
        {"a line index that overflows 32 bits",
         edited(small, [](QString& t) { t.replace("(102, 10, 0)", "(102, 10, 4294967296)"); }),
         "第 3 行：存的是软件 (102, 10, 4294967296)，数字太大"},
        {"a model code that overflows 32 bits",
         edited(small, [](QString& t) { t.replace("(102, 10, 2)", "(4294967398, 10, 2)"); }), "数字太大"},
        {"another model's line", edited(small, [](QString& t) { t.replace("(102, 10, 2)", "(103, 10, 2)"); }),
         "存的是机型 103、版本 10 的行"},
        {"a head of another version", edited(small, [](QString& t) { t.replace("102_10H", "102_11H"); }),
         "过程头写的是机型 102、版本 11"},
        {"saved again in GBK",
         converted(small, "102", "10", QString::fromUtf8("甲五")).replace("甲五", "\xBC\xD7\xCE\xE5"),
         "不是 UTF-8 文本"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reading = Read(c.file);
        EXPECT_FALSE(reading.version);
        // Only a fragment of each refusal is matched, so the checks name the cause without fixing
        // the whole wording.
        EXPECT_TRUE(reading.error.contains(QString::fromUtf8(c.says))) << reading.error.toStdString();
    }
}

TEST(FirmwareSource, TheFilesMustFitTogether) {
    using firmwaresource::Version;
    const auto v = [](int model, const char* name, int version) {
        return Version{model, QString::fromUtf8(name), version, {}};
    };
    std::vector<Version> named = {v(102, "J5", 10), v(102, "", 11), v(104, "甲", 1)};
    // An empty result means the set is accepted. A version without a name takes the name of
    // another version of the same model, as named[1] shows.
    EXPECT_EQ(firmwaresource::CheckTogether(named), QString());
    EXPECT_EQ(named[1].name, "J5");
    EXPECT_EQ(named[2].name, QString::fromUtf8("甲"));

    const struct {
        const char* name;
        std::vector<Version> versions;
        const char* says;
    } cases[] = {
        {"twice", {v(102, "J5", 10), v(102, "J5", 10)}, "机型 102 的版本 10 出现了两次"},
        {"two names", {v(102, "J5", 10), v(102, "J6", 11)}, "机型 102 的名称既是 J5 又是 J6"},
        {"no name", {v(103, "", 10)}, "机型 103 没有名称"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(firmwaresource::CheckTogether(c.versions).contains(QString::fromUtf8(c.says)));
    }
    std::vector<Version> many;
    // Versions 0 to 29 are 30 versions of one model, one more than the limit allows.
    for (int version = 0; version <= 29; ++version)
        many.push_back(v(102, "J5", version));
    EXPECT_TRUE(firmwaresource::CheckTogether(many).contains(QString::fromUtf8("机型 102 的版本超过 29 个")));
}

} // namespace
