/*
 * Turns the text description into a complete data-area payload, one line at a time. Each line has
 * its "#" comment cut off and is split into tokens. The address or range is parsed, then the
 * values. The bytes are stored at their payloadIndex positions, and a bitset records every byte
 * that was given. The first faulty line ends the parse with its 1-based number. After the last
 * line, any byte never given refuses the whole description, naming the lowest such address.
 */
#include "chdata/PayloadDescription.h"

#include <QStringList>

#include <bitset>

namespace datatemplate {

namespace {

// A "0x" or "0X" prefix reads hexadecimal and a leading digit reads decimal; a sign, a letter, an
// empty token or a bare "0x" leaves ok false. For example, "0x1F" with limit 0xFF gives 31, while
// "256" gives nothing.
std::optional<int> parseNumber(const QString& token, int limit) {
    bool ok = false;
    int value = 0;
    if (token.startsWith(QLatin1String("0x")) || token.startsWith(QLatin1String("0X")))
        value = token.mid(2).toInt(&ok, 16);
    else if (!token.isEmpty() && token.at(0).isDigit())
        value = token.toInt(&ok, 10);
    if (!ok || value < 0 || value > limit)
        return std::nullopt;
    return value;
}

} // namespace

ParsedPayload ParsePayloadDescription(const QString& text) {
    dataarea::Payload payload{};
    std::bitset<dataarea::kPayloadSize> given;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        // Captures n, so every refusal names the line being parsed.
        auto refuse = [&](const QString& why) {
            return ParsedPayload{std::nullopt, QStringLiteral("line %1: %2").arg(n + 1).arg(why)};
        };
        QString line = lines[n];
        // Cutting at "#" before splitting means a line that holds only a comment becomes empty and
        // is skipped.
        if (const int hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        // simplified() turns tabs and runs of whitespace into single spaces, so any spacing
        // separates tokens.
        const QStringList tokens = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (tokens.isEmpty())
            continue;
        if (tokens.size() < 2)
            return refuse(QStringLiteral("an address needs at least one value"));

        const QStringList range = tokens[0].split(QLatin1Char('-'));
        if (range.size() > 2)
            return refuse(QStringLiteral("bad address \"%1\"").arg(tokens[0]));
        const auto first = parseNumber(range[0], 0xFFFF);
        const auto last = range.size() == 2 ? parseNumber(range[1], 0xFFFF) : first;
        // Addresses need a lowercase "0x" prefix; parseNumber on its own would also accept "0X" or
        // a decimal address.
        if (!first || !last || !range[0].startsWith(QLatin1String("0x")) ||
            (range.size() == 2 && !range[1].startsWith(QLatin1String("0x"))))
            return refuse(QStringLiteral("bad address \"%1\"").arg(tokens[0]));

        std::vector<uint8_t> values;
        for (int t = 1; t < tokens.size(); ++t) {
            const auto value = parseNumber(tokens[t], 0xFF);
            if (!value)
                return refuse(QStringLiteral("bad value \"%1\"").arg(tokens[t]));
            values.push_back(static_cast<uint8_t>(*value));
        }
        if (range.size() == 2 && values.size() != 1)
            return refuse(QStringLiteral("a range takes exactly one value"));
        // For "0xC800 1 2 3", end is 0xC800 + 3 - 1 = 0xC802. A list always has at least one
        // value, so only a range such as 0xC810-0xC800 can end before its start.
        const int end = range.size() == 2 ? *last : *first + static_cast<int>(values.size()) - 1;
        if (end < *first)
            return refuse(QStringLiteral("the range ends before it starts"));

        for (int address = *first; address <= end; ++address) {
            // payloadIndex is negative outside the data area and is checked for each address, so a
            // range that crosses a gap is refused at its first outside address.
            const int j = dataarea::payloadIndex(address);
            if (j < 0)
                return refuse(
                    QStringLiteral("0x%1 is outside the data area").arg(address, 4, 16, QLatin1Char('0')));
            // Storing overwrites, which is how later lines override earlier ones.
            payload[j] = range.size() == 2 ? values[0] : values[address - *first];
            given.set(j);
        }
    }
    // Because not all bits are set, the scan stops at the lowest index that was not given;
    // payloadAddress turns that index back into an address.
    if (!given.all()) {
        int j = 0;
        while (given.test(j))
            ++j;
        return {
            std::nullopt,
            QStringLiteral("0x%1 is not given").arg(dataarea::payloadAddress(j), 4, 16, QLatin1Char('0'))};
    }
    // On success the error text is empty.
    return {payload, {}};
}

} // namespace datatemplate
