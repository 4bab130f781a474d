/*
 * Turns one converter output file into a Version, line by line. Blank lines, the section head and
 * end lines are skipped. Procedure heads are collected for later. Every other line must be a store
 * statement, and its quoted text becomes the next HEX line. Once the whole file is read, the heads
 * are checked against the model and version of the store lines, and the lines go through
 * firmware::CheckVersion. CheckTogether then runs over all files' versions: it rejects duplicates
 * and overfull models, and gives every version its model's single name.
 */
#include "factory/FirmwareSource.h"

#include "link/FirmwareCatalog.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <set>

namespace firmwaresource {

namespace {

// The number of catalogue rows a model's versions can fill: 29 for rows 2 to 30.
constexpr int kVersionsPerModel = firmware::kRowLast - firmware::kVersionRowFirst + 1;
// More digits than any model code, version or line index of the catalogue has.
constexpr int kMostDigits = 6;

QString zh(const char* text) {
    return QString::fromUtf8(text);
}

QString at(int fileLine, const QString& what) {
    return zh("第 %1 行：%2").arg(fileLine + 1).arg(what);
}

// A number of the file; empty when it has too many digits to be an index of the catalogue.
std::optional<int> number(const QString& digits) {
    // Six digits at most keep toInt well inside int, so an oversized number is refused instead of
    // overflowing.
    if (digits.size() > kMostDigits)
        return std::nullopt;
    return digits.toInt();
}

// One procedure head as read. Heads are only checked once all store lines are known, since a head
// may come before the lines it names.
struct Head {
    QString name;
    int model;
    int version;
};

} // namespace

Reading Read(const QByteArray& file) {
    // The greedy name group lets a name contain underscores: the three numbers are matched from
    // the end of the line, and the name takes the rest.
    static const QRegularExpression headPattern(
        QStringLiteral(R"re(^Function FlashSoft_(.*)_(\d+)_(\d+)H_(\d+)\(\)(=###)?$)re"));
    static const QRegularExpression storePattern(
        QStringLiteral(R"re(^gstrFlashSoft\((\d+), (\d+), (\d+)\) = "([^"]*)"$)re"));
    static const QRegularExpression endPattern(QStringLiteral(R"re(^End Function(###)?(=###)?$)re"));

    // Stateless decoding of the whole file at once. hasError then reports any invalid UTF-8 byte
    // in the file.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(file);
    if (utf8.hasError())
        return {std::nullopt, zh("文件不是 UTF-8 文本，可能被另存为其它编码 (例如 GBK)"), {}};

    // Splitting on \n and then dropping a trailing \r accepts both LF and CRLF files.
    const QStringList fileLines = text.split(QLatin1Char('\n'));
    std::vector<Head> heads;
    Version v;
    bool first = true;
    for (int n = 0; n < fileLines.size(); ++n) {
        QString line = fileLines[n];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line == QStringLiteral("[SoftConvert]") ||
            endPattern.match(line).hasMatch())
            continue;
        if (const auto head = headPattern.match(line); head.hasMatch()) {
            const auto model = number(head.captured(2));
            const auto version = number(head.captured(3));
            if (!model || !version)
                return {std::nullopt, at(n, zh("过程头中的数字太大")), {}};
            heads.push_back({head.captured(1), *model, *version});
            continue;
        }
        const auto store = storePattern.match(line);
        if (!store.hasMatch())
            return {std::nullopt, at(n, zh("不是软件转化输出的行")), {}};
        const auto model = number(store.captured(1));
        const auto version = number(store.captured(2));
        const auto index = number(store.captured(3));
        if (!model || !version || !index)
            return {std::nullopt,
                    at(n, zh("存的是软件 (%1, %2, %3)，数字太大")
                              .arg(store.captured(1), store.captured(2), store.captured(3))),
                    {}};
        // The first store line fixes the file's model and version, and every later store line must
        // name the same pair.
        if (first) {
            v.model = *model;
            v.version = *version;
            first = false;
        } else if (*model != v.model || *version != v.version) {
            return {std::nullopt,
                    at(n, zh("存的是机型 %1、版本 %2 的行，而前面的行是机型 %3、版本 %4")
                              .arg(*model)
                              .arg(*version)
                              .arg(v.model)
                              .arg(v.version)),
                    {}};
        }
        if (*index != v.lines.size())
            return {std::nullopt,
                    at(n, zh("存的是软件第 %1 行，这里应该是第 %2 行").arg(*index).arg(v.lines.size())),
                    {}};
        // The pattern excludes quotes from the stored text, so a line whose text holds a quote is
        // refused as not converter output.
        v.lines.append(store.captured(4));
    }
    if (v.lines.isEmpty())
        return {std::nullopt, zh("文件中没有软件行"), {}};
    // Each head must name the store lines' model and version, and carry the same name as the first
    // head.
    for (const Head& head : heads) {
        if (head.model != v.model || head.version != v.version)
            return {std::nullopt,
                    zh("过程头写的是机型 %1、版本 %2，但软件行是机型 %3、版本 %4")
                        .arg(head.model)
                        .arg(head.version)
                        .arg(v.model)
                        .arg(v.version),
                    {}};
        if (head.name != heads.front().name)
            return {
                std::nullopt, zh("过程头写了两个机型名称：%1 和 %2").arg(heads.front().name, head.name), {}};
    }
    // A file without heads keeps an empty name, which CheckTogether fills from another file of the
    // same model or refuses.
    if (!heads.empty())
        v.name = heads.front().name;
    const firmware::VersionCheck check = firmware::CheckVersion(v.model, v.version, v.lines);
    // A failed check returns the check as well, so the caller can see its details and not only the
    // text.
    if (!check.ok())
        return {std::nullopt, check.text(kFactoryLanguage), check};
    return {std::move(v), {}, check};
}

QString CheckTogether(std::vector<Version>& versions) {
    // The first loop checks duplicates, per-model counts and names. The second fills in names only
    // after all names are known.
    std::set<std::pair<int, int>> seen;
    std::map<int, QString> names;
    std::map<int, int> counts;
    for (const Version& v : versions) {
        if (!seen.insert({v.model, v.version}).second)
            return zh("机型 %1 的版本 %2 出现了两次").arg(v.model).arg(v.version);
        if (++counts[v.model] > kVersionsPerModel)
            return zh("机型 %1 的版本超过 %2 个").arg(v.model).arg(kVersionsPerModel);
        if (v.name.isEmpty())
            continue;
        // emplace keeps the first name seen for a model, and each later name is compared with it.
        const auto [known, added] = names.emplace(v.model, v.name);
        if (!added && known->second != v.name)
            return zh("机型 %1 的名称既是 %2 又是 %3").arg(v.model).arg(known->second, v.name);
    }
    // A failure here returns with the versions before it already named, so the vector may be
    // partly filled on error.
    for (Version& v : versions) {
        const auto name = names.find(v.model);
        if (name == names.end())
            return zh("机型 %1 没有名称：请把名称写进过程头 (Function FlashSoft_<名称>_%1_...)").arg(v.model);
        v.name = name->second;
    }
    return {};
}

} // namespace firmwaresource
