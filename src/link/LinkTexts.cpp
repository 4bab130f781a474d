/*
 * Builds the link's user messages in the UI language; the write failures all begin with the text
 * table's write-failure text and a colon.
 */
#include "link/LinkTexts.h"

#include "common/SoftFaceIndex.h"
#include "common/modSoftFace.h"

namespace linktext {

namespace {

// Reorders the texts into the simplified, traditional, English order that ByLanguage takes.
QString byLanguage(const char* english, const char* traditional, const char* simplified) {
    return QString::fromUtf8(modSoftFace::ByLanguage(gintLanguage, simplified, traditional, english));
}

// Upper-case hex with a "0x" prefix: 255 becomes "0xFF".
QString hexAddress(int address) {
    return QStringLiteral("0x") + QString::number(address, 16).toUpper();
}

QString writeFail(const QString& why) {
    return gstrSoftFace[softface::kWriteFail] + QStringLiteral(": ") + why;
}

} // namespace

QString ramRangeNotChosen() {
    return byLanguage("Choose the first and the last address first", "請先選擇起始地址和結束地址",
                      "请先选择起始地址和结束地址");
}

QString ramRangeBackwards() {
    return byLanguage("The first address lies after the last one", "起始地址大於結束地址",
                      "起始地址大于结束地址");
}

// The two addresses fill %1 and %2 in one call.
QString ramRangeOutside(int first, int last) {
    return byLanguage("Address range %1 to %2 lies outside the memory", "地址範圍 %1 至 %2 超出記憶體",
                      "地址范围 %1 至 %2 超出存储器")
        .arg(hexAddress(first), hexAddress(last));
}

// Each arg fills the lowest placeholder left, so length goes into %1 and most into %2.
QString ramRangeTooLong(int length, int most) {
    return byLanguage("%1 bytes are too many for one transfer (at most %2)",
                      "%1 位元組超出單次傳輸上限 (最多 %2)", "%1 字节超出单次传输上限 (最多 %2)")
        .arg(length)
        .arg(most);
}

QString modelNotInCatalogue(int model) {
    return writeFail(byLanguage("radio model code %1 is not one of the firmware catalogue's (100 to 125)",
                                "對講機機型代碼 %1 不在韌體目錄中 (100 至 125)",
                                "对讲机机型代码 %1 不在固件目录中 (100 至 125)")
                         .arg(model));
}

QString noFirmwareLines(int model, const QString& version) {
    // An empty version is shown as "-", so the message never has a gap.
    const QString shown = version.isEmpty() ? QStringLiteral("-") : version;
    return writeFail(byLanguage("no firmware of model %1, version %2, in this program",
                                "本程式沒有機型 %1 版本 %2 的韌體", "本程序没有机型 %1 版本 %2 的固件")
                         .arg(model)
                         .arg(shown));
}

// After model fills %1, version and why fill %2 and %3 in one call.
QString firmwareNotSendable(int model, const QString& version, const QString& why) {
    return writeFail(byLanguage("the firmware of model %1, version %2, cannot be sent: %3",
                                "機型 %1 版本 %2 的韌體無法傳送：%3", "机型 %1 版本 %2 的固件无法发送：%3")
                         .arg(model)
                         .arg(version, why));
}

// model fills %1, then expected fills %2 and found fills %3; the texts name found first.
QString firmwareStampDiffers(int model, const QString& expected, const QString& found) {
    return writeFail(byLanguage("the firmware loaded for model %1 carries the stamp %3, not %2",
                                "為機型 %1 載入的韌體標記為 %3, 而非 %2",
                                "为机型 %1 载入的固件标记为 %3, 而非 %2")
                         .arg(model)
                         .arg(expected, found));
}

} // namespace linktext
