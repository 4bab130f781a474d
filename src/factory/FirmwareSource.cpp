#include "factory/FirmwareSource.h"

#include "common/MemoryImages.h"
#include "factory/modFlashSoft.h"
#include "link/FirmwareCatalog.h"
#include "link/HexLoader.h"

#include <QRegularExpression>

#include <set>

namespace firmwaresource {

namespace {

using firmware::kModelFirst;
using firmware::kModelLast;
using modFlashSoft::kVersionLast;
constexpr int kVersionsPerModel = firmware::kRowLast - firmware::kVersionRowFirst + 1;
const QString kEndRecord = QStringLiteral(":00000001FF");

struct Head {
    QString name;
    int model;
    int version;
};

QString at(int fileLine, const QString& what) {
    return QStringLiteral("line %1: %2").arg(fileLine + 1).arg(what);
}

// Why the lines cannot be the catalogue's firmware of that model and version; empty when they can.
QString checkLines(const Version& v) {
    if (v.model < kModelFirst || v.model > kModelLast)
        return QStringLiteral("model code %1 is not one of %2 to %3")
            .arg(v.model)
            .arg(kModelFirst)
            .arg(kModelLast);
    if (v.version < 0 || v.version > kVersionLast)
        return QStringLiteral("version %1 is not one of 0 to %2").arg(v.version).arg(kVersionLast);
    if (v.lines.size() > kHexLineLast + 1)
        return QStringLiteral("%1 lines, more than the %2 a version may have")
            .arg(v.lines.size())
            .arg(kHexLineLast + 1);
    if (v.lines.last() != kEndRecord)
        return QStringLiteral("the last line is not the end record %1").arg(kEndRecord);
    FlashImage scratch{};
    const auto load = modGridFlash::LoadHexLines(v.lines, memimg::kSoftLastAddr, scratch);
    if (!load.ok())
        return QStringLiteral("the HEX loader refuses the lines: %1").arg(load.text());
    if (load.end != v.lines.size() - 1)
        return QStringLiteral("firmware line %1 ends the firmware before its last line").arg(load.end);
    const QString stamp = modFlashSoft::FindStamp(v.lines, kHexLineLast);
    if (stamp.isEmpty())
        return QStringLiteral("no 16-byte record begins at 1C20, so the firmware carries no stamp");
    const QString version = QStringLiteral("%1").arg(v.version, 2, 10, QLatin1Char('0'));
    if (stamp.left(2) != version)
        return QStringLiteral("the stamp %1 is of version %2, not %3").arg(stamp, stamp.left(2), version);
    const QString model = QStringLiteral("%1").arg(v.model, 2, 16, QLatin1Char('0')).toUpper();
    if (stamp.mid(8, 2) != model)
        return QStringLiteral("the stamp %1 is of model code %2 (hexadecimal), not %3")
            .arg(stamp, stamp.mid(8, 2), model);
    return {};
}

} // namespace

Reading Read(const QString& text) {
    static const QRegularExpression headPattern(
        QStringLiteral(R"re(^Function FlashSoft_(.*)_(\d+)_(\d+)H_(\d+)\(\)(=###)?$)re"));
    static const QRegularExpression storePattern(
        QStringLiteral(R"re(^gstrFlashSoft\((\d+), (\d+), (\d+)\) = "([^"]*)"$)re"));
    static const QRegularExpression endPattern(QStringLiteral(R"re(^End Function(###)?(=###)?$)re"));

    QStringList fileLines = text.split(QLatin1Char('\n'));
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
            heads.push_back({head.captured(1), head.captured(2).toInt(), head.captured(3).toInt()});
            continue;
        }
        const auto store = storePattern.match(line);
        if (!store.hasMatch())
            return {std::nullopt, at(n, QStringLiteral("not a line of the converter's output"))};
        const int model = store.captured(1).toInt();
        const int version = store.captured(2).toInt();
        const int index = store.captured(3).toInt();
        if (first) {
            v.model = model;
            v.version = version;
            first = false;
        } else if (model != v.model || version != v.version) {
            return {std::nullopt, at(n, QStringLiteral("stores model %1, version %2, where the lines before "
                                                       "store model %3, version %4")
                                            .arg(model)
                                            .arg(version)
                                            .arg(v.model)
                                            .arg(v.version))};
        }
        if (index != v.lines.size())
            return {std::nullopt, at(n, QStringLiteral("stores firmware line %1 where line %2 comes next")
                                            .arg(index)
                                            .arg(v.lines.size()))};
        v.lines.append(store.captured(4));
    }
    if (v.lines.isEmpty())
        return {std::nullopt, QStringLiteral("no firmware lines")};
    for (const Head& head : heads) {
        if (head.model != v.model || head.version != v.version)
            return {std::nullopt,
                    QStringLiteral("a procedure head names model %1, version %2, but the lines are "
                                   "of model %3, version %4")
                        .arg(head.model)
                        .arg(head.version)
                        .arg(v.model)
                        .arg(v.version)};
        if (head.name != heads.front().name)
            return {std::nullopt, QStringLiteral("the procedure heads name the model %1 and %2")
                                      .arg(heads.front().name, head.name)};
    }
    if (!heads.empty())
        v.name = heads.front().name;
    if (const QString problem = checkLines(v); !problem.isEmpty())
        return {std::nullopt, problem};
    return {std::move(v), {}};
}

QString CheckTogether(std::vector<Version>& versions) {
    std::set<std::pair<int, int>> seen;
    std::map<int, QString> names;
    std::map<int, int> counts;
    for (const Version& v : versions) {
        if (!seen.insert({v.model, v.version}).second)
            return QStringLiteral("model %1, version %2 is given twice").arg(v.model).arg(v.version);
        if (++counts[v.model] > kVersionsPerModel)
            return QStringLiteral("model %1 has more than %2 versions").arg(v.model).arg(kVersionsPerModel);
        if (v.name.isEmpty())
            continue;
        const auto [known, added] = names.emplace(v.model, v.name);
        if (!added && known->second != v.name)
            return QStringLiteral("model %1 is named both %2 and %3").arg(v.model).arg(known->second, v.name);
    }
    for (Version& v : versions) {
        const auto name = names.find(v.model);
        if (name == names.end())
            return QStringLiteral("model %1 has no name: write it into the procedure heads "
                                  "(Function FlashSoft_<name>_%1_...)")
                .arg(v.model);
        v.name = name->second;
    }
    return {};
}

} // namespace firmwaresource
