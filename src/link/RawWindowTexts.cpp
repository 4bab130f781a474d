/*
 * Builds the message texts of the raw memory window, the range fill, the HEX loader and the port
 * dialog. Most are fixed Chinese strings with values filled in by arg(). fileRefusal turns a
 * platform::FileOutcome into one text by its problem kind. noDevice alone picks one of three texts
 * by gintLanguage.
 */
#include "link/RawWindowTexts.h"

#include "common/modSoftFace.h"
#include "platform/vb.h"

namespace rawtext {

namespace {

// Renders the addresses of the range message in hexadecimal without a prefix; the message puts an
// H after each one.
QString hex(int value) {
    return vb::Hex(static_cast<uint32_t>(value));
}

} // namespace

QString messageTitle() {
    return QStringLiteral("提示");
}

QString cellValueTooLarge(const QString& addresses) {
    return QStringLiteral("单元格的值必须在 00 到 FF 之间，地址 %1 的数据没有改变。").arg(addresses);
}

QString intervalRefused(const QString& text) {
    return QStringLiteral("间隔“%1”无效：请输入 1 到 32767 之间的整数（毫秒）。").arg(text);
}

QString fillValueNotDecimal(const QString& text) {
    return QStringLiteral("填充的数据“%1”不是十进制数。").arg(text);
}

QString fillValueNegative() {
    return QStringLiteral("填充的数据不能是负数。");
}

QString fillValueTooLarge() {
    return QStringLiteral("填充的数据太大：不能超过 32767（大于 255 时按 255 填充）。");
}

QString fillRangeOutside(int start, int end, int last) {
    return QStringLiteral("地址 %1H 到 %2H 超出了存储器的范围（最大地址 %3H），没有填充。")
        .arg(hex(start), hex(end), hex(last));
}

// No problem gives an empty text. A path that is not a plain file names what stands there. A file
// that is too large gives its size and the limit.
QString fileRefusal(const platform::FileOutcome& outcome) {
    using platform::NodeKind;
    const auto node = [&] {
        switch (outcome.node) {
        case NodeKind::Folder:
            return QStringLiteral("文件夹");
        case NodeKind::Fifo:
            return QStringLiteral("命名管道");
        case NodeKind::CharDevice:
            return QStringLiteral("字符设备");
        case NodeKind::BlockDevice:
            return QStringLiteral("块设备");
        case NodeKind::Socket:
            return QStringLiteral("套接字");
        // Any node kind not listed gets the general special-file word.
        default:
            return QStringLiteral("特殊文件");
        }
    };
    switch (outcome.problem) {
    case platform::FileProblem::None:
        return {};
    case platform::FileProblem::NotPlainFile:
        return QStringLiteral("这是%1，不是普通文件").arg(node());
    case platform::FileProblem::TooLarge:
        return QStringLiteral("文件有 %1 字节，超过了这种文件最多的 %2 字节")
            .arg(outcome.size)
            .arg(outcome.limit);
    // Missing and Failed files, and any problem kind not listed, fall through to the system's own
    // reason text.
    case platform::FileProblem::Missing:
    case platform::FileProblem::Failed:
        break;
    }
    return outcome.reason;
}

QString hexFileUnreadable(const QString& path, const QString& why) {
    return QStringLiteral("无法读取文件 %1：%2").arg(path, why);
}

QString hexFileRefused(const QString& path, const QString& why) {
    return QStringLiteral("文件 %1 不是可以载入的 HEX 文件（%2），FLASH 数据没有改变。").arg(path, why);
}

QString noDevice() {
    return modSoftFace::ByLanguage(gintLanguage, QStringLiteral("（无设备）"), QStringLiteral("（無裝置）"),
                                   QStringLiteral("(no device)"));
}

} // namespace rawtext
