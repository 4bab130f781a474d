#include "factory/SoftConvert.h"

#include "common/MemoryImages.h"
#include "factory/modFlashSoft.h"
#include "link/HexLoader.h"
#include "link/RawWindowTexts.h"
#include "platform/PlainFiles.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace softconvert {

namespace {

const QString kEndRecord = QStringLiteral(":00000001FF");
constexpr int kStampSearchLast = 5000;
// The first fill procedure stores lines 0 to 2000, the second the lines after them.
constexpr int kFirstProcedureLast = 2000;
constexpr int kVersionByte = 0x1C20;
constexpr int kDayByte = 0x1C22;
constexpr int kModelByte = 0x1C24;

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
    case NotLoaded:
        return fromUtf8("文件 %1 不是可用的 HEX 文件：%2").arg(path, detail);
    case EndRecordText:
        return fromUtf8("文件 %1 的结束记录不是 %2").arg(path, kEndRecord);
    case NoStamp:
        return fromUtf8("文件 %1 中没有从 1C20 开始的 16 字节记录，找不到软件特征").arg(path);
    case VersionNotBcd:
        return fromUtf8("文件 %1 的版本字节 %2 不是两位十进制数").arg(path, detail);
    case VersionOutside:
        return fromUtf8("文件 %1 的软件版本 %2 超出范围 (0 到 %3)")
            .arg(path)
            .arg(stamp.version)
            .arg(modFlashSoft::kVersionLast);
    case ModelOutside:
        return fromUtf8("文件 %1 的软件代号 %2 超出范围 (%3 到 %4)")
            .arg(path)
            .arg(stamp.code)
            .arg(firmware::kModelFirst)
            .arg(firmware::kModelLast);
    }
    return {};
}

Reading ReadHexFile(const QString& path) {
    Reading r;
    const platform::FileRead read = platform::ReadPlainFile(path, kHexFileMaxSize);
    if (!read.ok()) {
        r.problem =
            read.problem == platform::FileProblem::TooLarge ? Reading::NotLoaded : Reading::Unreadable;
        r.detail = rawtext::fileRefusal(read);
        return r;
    }

    const QStringList lines = modGridFlash::SplitHexText(read.bytes);
    FlashImage loaded{};
    const auto load = modGridFlash::LoadHexLines(lines, kFlashSize - 1, loaded);
    if (!load.ok()) {
        r.problem = Reading::NotLoaded;
        r.detail = load.text();
        return r;
    }
    gbytSoftConvDat = loaded;
    r.lines = lines.mid(0, load.end + 1);
    if (r.lines.last() != kEndRecord) {
        r.problem = Reading::EndRecordText;
        return r;
    }
    r.stamp.digits = modFlashSoft::FindStamp(r.lines, kStampSearchLast);
    if (r.stamp.digits.isEmpty()) {
        r.problem = Reading::NoStamp;
        return r;
    }

    const uint8_t version = gbytSoftConvDat[kVersionByte];
    r.stamp.version = (version >> 4) * 10 + (version & 0x0F);
    r.stamp.day = gbytSoftConvDat[kDayByte];
    r.stamp.code = gbytSoftConvDat[kModelByte];
    if ((version >> 4) > 9 || (version & 0x0F) > 9) {
        r.problem = Reading::VersionNotBcd;
        r.detail = QStringLiteral("%1").arg(version, 2, 16, QLatin1Char('0')).toUpper();
    } else if (r.stamp.version > modFlashSoft::kVersionLast) {
        r.problem = Reading::VersionOutside;
    } else if (r.stamp.code < firmware::kModelFirst || r.stamp.code > firmware::kModelLast) {
        r.problem = Reading::ModelOutside;
    }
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
    out += QStringLiteral("End Function###=###") + crlf;
    return out.toUtf8();
}

QString WriteOutput(const QString& path, const QByteArray& text) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fromUtf8("无法创建文件夹 %1").arg(folder);
    return rawtext::fileRefusal(platform::WritePlainFile(path, text));
}

} // namespace softconvert
