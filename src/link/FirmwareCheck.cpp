/*
 * Makes the sendable-version decision. CheckVersion runs its tests in a fixed order and stops at
 * the first that fails. The VersionCheck it returns holds the problem together with whatever was
 * gathered up to that point: the line count, the loader's result, the stamp record's digits and
 * the digits actually loaded at 0x1C20. text() turns that record into a message in one of three
 * languages, reading the stamp's model and version back from the loaded digits. FindStamp locates
 * the stamp record, and RadioStampValid applies the radio's own test to the five bytes.
 */
#include "link/FirmwareCheck.h"

#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "link/FirmwareCatalog.h"
#include "platform/vb.h"

namespace firmware {

namespace {

// Picks one of three UTF-8 literals through modSoftFace::ByLanguage and converts the choice to a
// QString.
QString text(int language, const char* simplified, const char* traditional, const char* english) {
    return QString::fromUtf8(modSoftFace::ByLanguage(language, simplified, traditional, english));
}

} // namespace

QString FindStamp(std::span<const QString> lines, int lastLine) {
    // The bound is clamped to the last index, so a lastLine past the end reads nothing beyond the
    // span. An empty span gives last = -1 and returns empty.
    const int last = std::min<int>(lastLine, static_cast<int>(lines.size()) - 1);
    for (int i = 0; i <= last; ++i)
        if (lines[i].startsWith(kStampRecordHead))
            return lines[i].mid(kStampRecordHead.size(), kStampDigits);
    return {};
}

bool RadioStampValid(const std::array<uint8_t, 5>& bytes) {
    const uint8_t version = bytes[0];
    const uint8_t month = bytes[1];
    const uint8_t day = bytes[2];
    // The month number sits in the low nibble. A month byte of 0x31 passes with month 1, but 0x2D
    // fails because its nibble is 13.
    const int monthNumber = month & 0x0F;
    return version < 0x64 && month >= 0x25 && monthNumber >= 1 && monthNumber <= 12 && day >= 1 && day <= 31;
}

VersionCheck CheckVersion(int model, int version, std::span<const QString> lines) {
    VersionCheck c;
    c.model = model;
    c.version = version;
    c.lineCount = static_cast<int>(lines.size());
    // Each early return copies c with the problem set, so fields filled before the failing test
    // stay visible to text().
    const auto verdict = [&c](VersionCheck::Problem problem) {
        c.problem = problem;
        return c;
    };
    // The line count is refused before anything is loaded.
    if (lines.size() > static_cast<size_t>(kHexLineLast + 1))
        return verdict(VersionCheck::TooManyLines);
    if (lines.empty() || lines.back() != kEndRecord)
        return verdict(VersionCheck::NoEndRecord);
    // A fresh image rather than gbytFlashDat, so the check leaves the write image untouched and
    // sees only these lines' bytes.
    FlashImage image{};
    c.load = modGridFlash::LoadHexLines(lines, memimg::kSoftLastAddr, image);
    if (!c.load.ok())
        return verdict(VersionCheck::NotLoaded);
    // load.end is the index the loader reports for the end record. Any index other than the last
    // line's means an end record stood earlier.
    if (c.load.end != c.lineCount - 1)
        return verdict(VersionCheck::LinesAfterEnd);

    c.stamp = FindStamp(lines, kHexLineLast);
    if (c.stamp.isEmpty())
        return verdict(VersionCheck::NoStamp);
    std::array<uint8_t, kStampBytes> bytes{};
    // Reading the loaded bytes, not the record text, lets a later record that overwrites 0x1C20
    // show up as a mismatch with stamp. Lower-case digits in the record show up the same way.
    for (int i = 0; i < kStampBytes; ++i) {
        bytes[i] = image[kStampAddr + i];
        c.loaded += vb::Hex2(bytes[i]);
    }
    if (c.stamp != c.loaded)
        return verdict(VersionCheck::StampNotLoaded);
    // The version byte must be BCD. For example, 0x25 gives high 2 and low 5, so version 25; 0x1A
    // fails on its low nibble.
    const int high = bytes[0] >> 4;
    const int low = bytes[0] & 0x0F;
    if (high > 9 || low > 9)
        return verdict(VersionCheck::VersionNotBcd);
    if (model < kModelFirst || model > kModelLast)
        return verdict(VersionCheck::ModelOutside);
    if (version < 0 || version > kVersionLast)
        return verdict(VersionCheck::VersionOutside);
    // The fifth stamp byte is compared with the model code itself.
    if (bytes[kStampBytes - 1] != model)
        return verdict(VersionCheck::OtherModel);
    if (high * 10 + low != version)
        return verdict(VersionCheck::OtherVersion);
    if (!RadioStampValid(bytes))
        return verdict(VersionCheck::StampNotValid);
    return c;
}

QString VersionCheck::text(int language) const {
    // Both fall back to 0 unless ten loaded digits exist. The model is read as hex from the last
    // two digits, so "65" gives 101. The version is read as decimal from the first two, matching
    // the BCD byte.
    const int stampModel = loaded.size() == kStampDigits ? loaded.right(2).toInt(nullptr, 16) : 0;
    const int stampVersion = loaded.size() == kStampDigits ? loaded.left(2).toInt() : 0;
    switch (problem) {
    case None:
        return {};
    case TooManyLines:
        return firmware::text(language, "共 %1 行，超过一个版本最多的 %2 行",
                              "共 %1 行，超過一個版本最多的 %2 行",
                              "%1 lines, more than the %2 a version may have")
            .arg(lineCount)
            .arg(kHexLineLast + 1);
    case NoEndRecord:
        return firmware::text(language, "最后一行不是结束记录 %1", "最後一行不是結束記錄 %1",
                              "the last line is not the end record %1")
            .arg(kEndRecord);
    case NotLoaded:
        return firmware::text(language, "HEX 记录无效：%1", "HEX 記錄無效：%1", "a HEX record is refused: %1")
            .arg(load.text(language));
    case LinesAfterEnd:
        return firmware::text(language, "第 %1 行是结束记录，但后面还有行",
                              "第 %1 行是結束記錄，但後面還有行",
                              "line %1 is an end record before the last line")
            .arg(load.end + 1);
    case NoStamp:
        return firmware::text(language, "没有从 1C20 开始的 16 字节记录，找不到软件特征",
                              "沒有從 1C20 開始的 16 位元組記錄，找不到軟件特徵",
                              "no 16-byte record begins at 1C20, so the firmware carries no stamp");
    case StampNotLoaded:
        return firmware::text(
                   language,
                   "软件特征记录写的是 %1，但载入后该处的字节是 %2（被后面的记录覆盖，或含有小写字母）",
                   "軟件特徵記錄寫的是 %1，但載入後該處的位元組是 %2（被後面的記錄覆蓋，或含有小寫字母）",
                   "the stamp record reads %1, but the firmware loads %2 there (a later record "
                   "overwrites it, or its digits are not upper case)")
            .arg(stamp, loaded);
    case VersionNotBcd:
        return firmware::text(language, "软件特征 %1 的版本字节 %2 不是两位十进制数",
                              "軟件特徵 %1 的版本位元組 %2 不是兩位十進制數",
                              "the version byte %2 of the stamp %1 is not two decimal digits")
            .arg(stamp, stamp.left(2));
    case ModelOutside:
        return firmware::text(language, "软件代号 %1 超出范围 (%2 到 %3)", "軟件代號 %1 超出範圍 (%2 到 %3)",
                              "model code %1 is not one of %2 to %3")
            .arg(model)
            .arg(kModelFirst)
            .arg(kModelLast);
    case VersionOutside:
        return firmware::text(language, "软件版本 %1 超出范围 (0 到 %2)", "軟件版本 %1 超出範圍 (0 到 %2)",
                              "version %1 is not one of 0 to %2")
            .arg(version)
            .arg(kVersionLast);
    case OtherModel:
        return firmware::text(language, "软件特征 %1 属于软件代号 %2，不是 %3",
                              "軟件特徵 %1 屬於軟件代號 %2，不是 %3",
                              "the stamp %1 is of model code %2, not %3")
            .arg(stamp)
            .arg(stampModel)
            .arg(model);
    case OtherVersion:
        return firmware::text(language, "软件特征 %1 属于软件版本 %2，不是 %3",
                              "軟件特徵 %1 屬於軟件版本 %2，不是 %3", "the stamp %1 is of version %2, not %3")
            .arg(stamp)
            .arg(stampVersion)
            .arg(version);
    case StampNotValid:
        return firmware::text(language,
                              "软件特征 %1 的月或日无效：对讲机会报告没有软件特征，每次写入都会再次升级",
                              "軟件特徵 %1 的月或日無效：對講機會報告沒有軟件特徵，每次寫入都會再次升級",
                              "the stamp %1 has no valid month or day: a radio would report no stamp and be "
                              "updated at every write")
            .arg(stamp);
    }
    // Reached only for a problem value outside the enumerators.
    return {};
}

} // namespace firmware
