// The build's reader of the converter's output: it reads back what the converter wrote, also cleaned by
// hand, and refuses any file whose lines the catalogue could not send as that version.

#include "FirmwareLines.h"

#include "factory/FirmwareSource.h"
#include "factory/SoftConvert.h"
#include "support/StandInFirmware.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

namespace {

using firmwaresource::Read;

QString converted(const QStringList& lines, const QString& code = "102", const QString& version = "10",
                  const QString& name = "J5") {
    return QString::fromUtf8(softconvert::OutputText(code, version, name, lines));
}

TEST(FirmwareSource, ReadsBackWhatTheConverterWrote) {
    const QStringList firmware = standin::FirmwareLines();
    const auto reading = Read(converted(firmware));
    ASSERT_TRUE(reading.version) << reading.error.toStdString();
    EXPECT_EQ(reading.version->model, 102);
    EXPECT_EQ(reading.version->version, 10);
    EXPECT_EQ(reading.version->name, "J5");
    EXPECT_EQ(reading.version->lines, firmware);

    // The same file with the marks that are not source taken out by hand, and LF line ends.
    QString cleaned = converted(firmware);
    cleaned.remove("[SoftConvert]\r\n").remove("=###").replace("End Function###", "End Function");
    cleaned.replace("\r\n", "\n");
    const auto again = Read(cleaned);
    ASSERT_TRUE(again.version) << again.error.toStdString();
    EXPECT_EQ(again.version->lines, firmware);
}

TEST(FirmwareSource, RefusesFilesTheCatalogueCouldNotSend) {
    const QStringList small = test::smallFirmware(4);
    using Text = std::function<QString()>;
    const struct {
        const char* name;
        Text text;
        const char* says;
    } cases[] = {
        {"nothing", [] { return QString(); }, "no firmware lines"},
        {"a stray line", [&] { return converted(small).replace("End Function###=###", "hello"); },
         "line 7: not a line"},
        {"a line left out",
         [&] {
             return converted(small).remove(QRegularExpression("gstrFlashSoft\\(102, 10, 1\\)[^\\n]*\\n"));
         },
         "stores firmware line 2 where line 1 comes next"},
        {"another model's line", [&] { return converted(small).replace("(102, 10, 2)", "(103, 10, 2)"); },
         "stores model 103"},
        {"a head of another version", [&] { return converted(small).replace("102_10H", "102_11H"); },
         "a procedure head names model 102, version 11"},
        {"no end record", [&] { return converted(small.mid(0, 3)); }, "the last line is not the end record"},
        {"a wrong checksum",
         [&] {
             QStringList lines = small;
             lines[1].replace(lines[1].size() - 2, 2, "00");
             return converted(lines);
         },
         "the HEX loader refuses"},
        {"no stamp",
         [] {
             return converted({test::hexRecord(0x2000, {1}), ":00000001FF"});
         },
         "carries no stamp"},
        {"the stamp of another version", [&] { return converted(small, "102", "11"); },
         "is of version 10, not 11"},
        {"the stamp of another model", [&] { return converted(small, "103"); }, "is of model code 66"},
        {"a model outside the catalogue", [&] { return converted(small, "99"); },
         "model code 99 is not one of"},
        {"a version outside the catalogue",
         [] {
             return converted(test::smallFirmware(3, {0x31, 0x36, 0x06, 0x68, 0x66}), "102", "31");
         },
         "version 31 is not one of 0 to 30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reading = Read(c.text());
        EXPECT_FALSE(reading.version);
        EXPECT_TRUE(reading.error.contains(QString::fromUtf8(c.says))) << reading.error.toStdString();
    }
}

TEST(FirmwareSource, TheFilesMustFitTogether) {
    using firmwaresource::Version;
    const auto v = [](int model, const char* name, int version) {
        return Version{model, QString::fromUtf8(name), version, {}};
    };
    std::vector<Version> named = {v(102, "J5", 10), v(102, "", 11), v(104, "甲", 1)};
    EXPECT_EQ(firmwaresource::CheckTogether(named), QString());
    EXPECT_EQ(named[1].name, "J5");
    EXPECT_EQ(named[2].name, QString::fromUtf8("甲"));

    const struct {
        const char* name;
        std::vector<Version> versions;
        const char* says;
    } cases[] = {
        {"twice", {v(102, "J5", 10), v(102, "J5", 10)}, "model 102, version 10 is given twice"},
        {"two names", {v(102, "J5", 10), v(102, "J6", 11)}, "named both J5 and J6"},
        {"no name", {v(103, "", 10)}, "model 103 has no name"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(firmwaresource::CheckTogether(c.versions).contains(c.says));
    }
    std::vector<Version> many;
    for (int version = 0; version <= 29; ++version)
        many.push_back(v(102, "J5", version));
    EXPECT_TRUE(firmwaresource::CheckTogether(many).contains("more than 29 versions"));
}

} // namespace
