/*
 * Turns a firmware HEX file into source text for the firmware catalogue. ReadHexFile loads the
 * file, takes its lines up to the end record, loads them into an image and checks the stamp they
 * carry. OutputText writes the lines as two fill procedures. ConvertedOutput reads its own output
 * back through firmwaresource::Read before handing it out, and WriteOutput stores it, creating the
 * folder first.
 */
#include "factory/SoftConvert.h"

#include "common/MemoryImages.h"
#include "factory/FirmwareSource.h"
#include "link/FirmwareCatalog.h"
#include "link/HexLoader.h"
#include "link/RawWindowTexts.h"
#include "platform/PlainFiles.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace softconvert {

namespace {

// The first fill procedure stores lines 0 to 2000, the second the lines after them.
constexpr int kFirstProcedureLast = 2000;
constexpr int kDayByte = 0x1C22;

QString fromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

QStringList InputFiles() {
    const char* const files[] = {
        "X:\\1846S系列\\PB2T_RA4\\PB2T_RA4.hex",
        "X:\\1846S系列\\PB2T_ZQ514\\PB2T_ZQ514.hex",
        "X:\\1846S系列\\PB2T_ZQ737\\PB2T_ZQ737.hex",
        "X:\\1846S系列\\PB2T_ZQ737\\PB2T_H4100.hex",
    };
    QStringList paths;
    // Each fixed path is passed through platform::driveFolder before it is offered.
    for (const char* file : files)
        paths.append(platform::driveFolder(fromUtf8(file)));
    return paths;
}

QString DefaultOutputFile() {
    return platform::driveFolder(fromUtf8("X:\\其它\\SoftConvert.txt"));
}

QString Reading::text(const QString& path) const {
    switch (problem) {
    case None:
        return {};
    case Unreadable:
        return fromUtf8("无法读取文件 %1：%2").arg(path, detail);
    case TooLarge:
        return fromUtf8("文件 %1 不是可用的 HEX 文件：%2").arg(path, detail);
    case NotSendable:
        return fromUtf8("文件 %1 不能转化：%2").arg(path, check.text(firmwaresource::kFactoryLanguage));
    }
    return {};
}

Reading ReadHexFile(const QString& path) {
    Reading r;
    const platform::FileRead read = platform::ReadPlainFile(path, kHexFileMaxSize);
    if (!read.ok()) {
        r.problem = read.problem == platform::FileProblem::TooLarge ? Reading::TooLarge : Reading::Unreadable;
        r.detail = rawtext::fileRefusal(read);
        return r;
    }

    // The lines up to the end record, as the converter writes them out; the check refuses any other end.
    const QStringList lines = modGridFlash::SplitHexText(read.bytes);
    const qsizetype end = lines.indexOf(firmware::kEndRecord);
    // The end record is kept as the last line; a file without one keeps all its lines.
    r.lines = end < 0 ? lines : lines.mid(0, end + 1);
    FlashImage loaded{};
    // gbytSoftConvDat is replaced only when the load succeeds; otherwise it keeps its old content,
    // while the stamp below is still read from loaded, which started all zero.
    if (modGridFlash::LoadHexLines(r.lines, kFlashSize - 1, loaded).ok())
        gbytSoftConvDat = loaded;
    // The version the stamp names, which the output will store: its model code and its version byte's two
    // digits.
    const uint8_t version = loaded[firmware::kStampAddr];
    // The version byte holds two decimal digits, one per nibble: 0x23 gives 2 * 10 + 3 = 23.
    r.stamp.version = (version >> 4) * 10 + (version & 0x0F);
    r.stamp.day = loaded[kDayByte];
    r.stamp.code = loaded[firmware::kStampAddr + firmware::kStampBytes - 1];
    r.check = firmware::CheckVersion(r.stamp.code, r.stamp.version, r.lines);
    r.stamp.digits = r.check.stamp;
    if (!r.check.ok())
        r.problem = Reading::NotSendable;
    return r;
}

QByteArray OutputText(const QString& code, const QString& version, const QString& name,
                      const QStringList& lines) {
    const QString crlf = QStringLiteral("\r\n");
    const auto head = [&](int number) {
        return QStringLiteral("Function FlashSoft_") + name + QLatin1Char('_') + code + QLatin1Char('_') +
               version + QStringLiteral("H_") + QString::number(number) + QStringLiteral("()=###") + crlf;
    };
    QString out = QStringLiteral("[SoftConvert]") + crlf;
    for (int i = 0; i < lines.size(); ++i) {
        if (i == 0)
            out += head(1000);
        if (i == kFirstProcedureLast + 1)
            out += head(1001);
        out += QStringLiteral("gstrFlashSoft(") + code + QStringLiteral(", ") + version +
               QStringLiteral(", ") + QString::number(i) + QStringLiteral(") = \"") + lines[i] +
               QLatin1Char('"') + crlf;
        if (i == kFirstProcedureLast)
            out += QStringLiteral("End Function=###") + crlf;
    }
    // Every output ends with this line; with no lines, the output is the section header and this
    // line alone.
    out += QStringLiteral("End Function###=###") + crlf;
    return out.toUtf8();
}

Output ConvertedOutput(const Reading& reading, const QString& name) {
    const QByteArray text = OutputText(QString::number(reading.stamp.code),
                                       QString::number(reading.stamp.version), name, reading.lines);
    const firmwaresource::Reading taken = firmwaresource::Read(text);
    // The text is handed out only if it reads back as firmware source; otherwise the text is empty
    // and the reader's error is returned.
    if (!taken.version)
        return {{}, taken.error};
    return {text, {}};
}

QString WriteOutput(const QString& path, const QByteArray& text) {
    const QString folder = QFileInfo(path).absolutePath();
    // The folder of the path is created first, together with any missing parents.
    if (!QDir().mkpath(folder))
        return fromUtf8("无法创建文件夹 %1").arg(folder);
    return rawtext::fileRefusal(platform::WritePlainFile(path, text));
}

} // namespace softconvert
