/*
 * Parses and validates the batch interval and the correct-write count as plain text functions, and
 * builds the window's warning messages. Interval and IntervalOnDblClick share wholeNumber, which
 * accepts only an optional sign followed by decimal digits, so the two agree on what counts as a
 * number.
 */
#include "factory/BatchWriteRules.h"

#include <algorithm>
#include <limits>

namespace batchwrite {

namespace {

// A whole decimal number with an optional sign and spaces around it; empty for anything else. Numbers far
// beyond the interval's range stop growing at a bound that is still beyond it.
std::optional<long long> wholeNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative || t.startsWith(QLatin1Char('+')))
        i = 1;
    // An empty text or a lone sign is not a number.
    if (i >= t.size())
        return std::nullopt;
    constexpr long long kBeyond = 1'000'000'000;
    long long value = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // Clamping at 1,000,000,000 keeps value * 10 far inside long long while staying above
        // kIntervalMax, so "99999999999" is refused as too large instead of overflowing.
        value = std::min(value * 10 + (c.unicode() - '0'), kBeyond);
    }
    return negative ? -value : value;
}

QString invalid(const QString& text) {
    return QStringLiteral("间隔“%1”无效：请输入 %2 到 %3 之间的整数（毫秒）。")
        .arg(text)
        .arg(kIntervalMin)
        .arg(kIntervalMax);
}

} // namespace

std::optional<int> Interval(const QString& text) {
    const auto value = wholeNumber(text);
    if (!value || *value < kIntervalMin || *value > kIntervalMax)
        return std::nullopt;
    return static_cast<int>(*value);
}

DblClickOutcome IntervalOnDblClick(const QString& text) {
    const auto value = wholeNumber(text);
    if (!value || *value > kIntervalMax)
        return {true, {}};
    // Example: "-5" and "3" both become "2500", while "40000" is refused.
    if (*value < kIntervalMin)
        return {false, kIntervalReplacement};
    return {false, text.trimmed()};
}

QString NextRightCount(const QString& text) {
    bool ok = false;
    const qlonglong count = text.trimmed().toLongLong(&ok);
    if (!ok || count < 0)
        return QStringLiteral("1");
    // At the largest qlonglong the count stays as it is instead of overflowing.
    if (count == std::numeric_limits<qlonglong>::max())
        return text.trimmed();
    return QString::number(count + 1);
}

QString intervalRefused(const QString& text) {
    return invalid(text) + QStringLiteral("\n自动写入没有启动。");
}

QString intervalNotStored(const QString& text) {
    return invalid(text) + QStringLiteral("\n间隔没有保存。");
}

QString intervalWriteFailed(const QString& settingsFile) {
    return QStringLiteral("间隔无法保存到设置文件：\n%1").arg(settingsFile);
}

} // namespace batchwrite
