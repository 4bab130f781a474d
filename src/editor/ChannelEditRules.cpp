/*
 * Rules behind the channel grid's edits, which act on the channel table (glngChInfo, gstrChCtdcs),
 * the band windows and the image gbytFlashDat rather than on the grid. The mode, colour and name
 * functions only compute values. TypedFrequency turns MHz into stored 10 Hz units through the
 * raster snap, the 100 to 999 MHz hold and the band windows. ParseToneText normalises tone text.
 * StoreChName, ForgetChannel and ForgetTransmit change the table, and StoreChName also changes the
 * image.
 */
#include "editor/ChannelEditRules.h"

#include "chdata/BandLimits.h"
#include "chdata/BcdFre.h"
#include "chdata/ChInfoDefinition.h"
#include "chdata/ChRecordCodec.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace modChMem {

namespace {

// One MHz is 100000 units of 10 Hz, so 146.52 MHz is 14652000 units.
constexpr double kUnitsPerMHz = 100000.0;
constexpr int32_t kOverflowFrequency = 1200;
constexpr int32_t kLowestFrequency = 10'000'000;  // 100 MHz
constexpr int32_t kHighestFrequency = 99'900'000; // 999 MHz
constexpr int kChannelsPerGroup = dataarea::kChannelsPerGroup;

struct Window {
    int32_t low;
    int32_t high;
    // Callers test empty before holds or clamp, because clamp on a reversed window does not give a
    // value inside it.
    bool empty() const { return low > high; }
    bool holds(int32_t v) const { return low <= v && v <= high; }
    // For example, with 14400000 to 14800000, an input of 15000000 gives 14800000 and an input of
    // 14000000 gives 14400000.
    int32_t clamp(int32_t v) const { return v < low ? low : std::min(v, high); }
};

Window windowA() {
    return {glngChWinLowA, glngChWinHighA};
}

Window windowB() {
    return {glngChWinLowB, glngChWinHighB};
}

int32_t tenHertzSteps(double mhz) {
    const double v = vb::roundHalfEven(mhz * kUnitsPerMHz);
    // A typed 30000 MHz is 3e9 units, above the int32 maximum, so 1200 comes back instead of an
    // overflowing cast.
    if (!std::isfinite(v) || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        return kOverflowFrequency;
    return static_cast<int32_t>(v);
}

QString threeDigits(int n) {
    return vb::Format(n, QStringLiteral("000"));
}

bool isOctalDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('7');
}

} // namespace

int32_t RowBackColor(int row) {
    return row > kChannelsPerGroup ? vb::RGB(253, 203, 245) : vb::RGB(109, 213, 251);
}

int32_t EditSelColor() {
    return vb::RGB(255, 0, 255);
}

int ClickEditMode(int col) {
    if (col == kColRxFre || col == kColTxFre || col == kColName)
        return 2;
    return col == kColRxTone || col == kColTxTone ? 0 : 1;
}

int BeforeEditMode(int col) {
    if (col == kColRxFre || col == kColTxFre)
        return 2;
    return col == kColRxTone || col == kColTxTone ? 0 : 1;
}

int DblClickEditMode(int col) {
    return col == kColRxFre || col == kColTxFre || col == kColName ? 2 : 1;
}

std::optional<int32_t> TypedFrequency(double mhz) {
    // The units go to ModifyTxRxFre as text, and the result is then held within 100 to 999 MHz.
    // The 1200 of an overflow therefore ends as 10000000.
    int32_t v = ModifyTxRxFre(QString::number(tenHertzSteps(mhz)));
    v = std::clamp(v, kLowestFrequency, kHighestFrequency);

    const Window a = windowA();
    const Window b = windowB();
    if (a.empty() && b.empty())
        return std::nullopt;
    if (a.empty())
        return b.clamp(v);
    if (b.empty())
        return a.clamp(v);
    // Outside both windows, band A's upper band limit decides which window catches the value.
    // Example: window A 14400000–14800000, window B 43000000–44000000, band A top 17400000. Then
    // 16000000 becomes 14800000, and 20000000 becomes 43000000.
    if (a.holds(v) || b.holds(v))
        return v;
    if (v <= glngFreBandHighA)
        return v < a.low ? a.low : a.high;
    return v < b.low ? b.low : b.high;
}

QString NewChannelName(int row) {
    // Group B counts from 1 again, so row 129 gives BCH-001 and row 5 gives ACH-005.
    return row > kChannelsPerGroup ? QStringLiteral("BCH-") + threeDigits(row - kChannelsPerGroup)
                                   : QStringLiteral("ACH-") + threeDigits(row);
}

QString DblClickChannelName(int row) {
    return QStringLiteral("CH-") + threeDigits(row);
}

int32_t NextOptionValue(int32_t value, int count) {
    // With count 4 the values run 0, 1, 2, 3, 0, and a value of 7 also goes to 0. A count of 0 or
    // 1 always gives 0.
    return value >= count - 1 ? 0 : value + 1;
}

std::optional<QString> ParseToneText(const QString& text) {
    if (const auto number = vb::parseDecimal(text)) {
        // Tenths decide the tone: "67" is 670 and gives "67.0"; "250.3" is 2503 and gives "250.3".
        const double tenths = vb::roundHalfEven(*number * 10);
        if (tenths >= 600 && tenths <= 2650) {
            const int t = static_cast<int>(tenths);
            return QStringLiteral("%1.%2").arg(t / 10).arg(t % 10);
        }
        // A number outside the tone range may still be a DCS code. "754" is 7540 tenths and gives
        // "D754N", while "800" fails because 8 is no octal digit.
        const QString digits = text.left(3);
        if (digits.size() == 3 && std::all_of(digits.begin(), digits.end(), isOctalDigit))
            return QStringLiteral("D%1N").arg(digits);
        return std::nullopt;
    }
    const auto character = [&](int i) { return i < text.size() ? QString(text.at(i)) : QString(); };
    // Only an upper-case D is skipped. "d023I" fails because d is no digit, and "D023i" gives
    // "D023I".
    const int first = character(0) == QLatin1String("D") ? 1 : 0;
    QString digits;
    for (int i = first; i < first + 3; ++i) {
        if (i >= text.size() || !isOctalDigit(text.at(i)))
            return std::nullopt;
        digits += text.at(i);
    }
    const QString polarity = character(first + 3);
    const bool inverted = polarity == QLatin1String("I") || polarity == QLatin1String("i");
    return QStringLiteral("D") + digits + (inverted ? QStringLiteral("I") : QStringLiteral("N"));
}

void StoreChName(int n, const QString& text) {
    // The range check runs before either array is indexed with n − 1.
    const int slot = dataarea::channelName(n); // raises for a channel outside 1 to 256
    ChNameCharSol(text, dataarea::kNameLength);
    // The codes come from gintChNameCode as ChNameCharSol left them. Each byte goes both to the
    // image slot and to gbytChName.
    for (int i = 0; i < dataarea::kNameLength; ++i) {
        const auto code = static_cast<uint8_t>(gintChNameCode[i]);
        gbytFlashDat[slot + i] = code;
        gbytChName[n - 1][i] = code;
    }
}

void ForgetChannel(int n) {
    // Called only for its range check, which raises before the row is touched; the record itself
    // is not changed.
    dataarea::channelRecord(n);
    auto& row = glngChInfo[n - 1];
    row[kColEditMark] = 1;
    // The loop runs up to gintChCols but is capped at kChMaxDataCols, so a larger column count
    // cannot run past the row.
    for (int c = 1; c <= std::min<int>(gintChCols, kChMaxDataCols); ++c)
        row[c] = kNoFrequency;
    gstrChCtdcs[n - 1] = {QString(), QString()};
}

void ForgetTransmit(int n) {
    dataarea::channelRecord(n);
    glngChInfo[n - 1][kColEditMark] = 1;
    glngChInfo[n - 1][kColTxFre] = kNoFrequency;
    gstrChCtdcs[n - 1][1].clear();
}

} // namespace modChMem
