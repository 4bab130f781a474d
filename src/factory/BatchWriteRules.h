#pragma once
// The production window's batch writing without the window: the interval box read as the batch's interval,
// what a double-click on the box stores, and the count of correct writes.

#include <QString>

#include <optional>

namespace batchwrite {

// The batch interval in milliseconds: a whole number from 10 to 32767. Below 10 ms a write could never
// finish before the next tick is due, and 0 would let the timer fire without pause.
constexpr int kIntervalMin = 10;
constexpr int kIntervalMax = 32767;
// What a double-click puts in place of an interval below the least one.
inline const QString kIntervalReplacement = QStringLiteral("2500");

// The interval the box holds; empty when the text is not a whole number in the range.
std::optional<int> Interval(const QString& text);

// A double-click on the box: a number below 10 (negative ones too) becomes "2500"; a number in the range
// stays as written. Either is the text to show and to store. A text that is not a whole number, or one
// above 32767, is refused: nothing is stored.
struct DblClickOutcome {
    bool refused = false;
    QString text; // to show and store when not refused
};
DblClickOutcome IntervalOnDblClick(const QString& text);

// The count box after one more correct write; a box that does not hold a count starts again at 1.
QString NextRightCount(const QString& text);

// Messages of the window (it speaks Chinese only).
// Ticking the batch on with an interval that is not one: the batch stays off.
QString intervalRefused(const QString& text);
// A double-click on an interval that is not one: nothing is stored.
QString intervalNotStored(const QString& text);
// The settings file could not take the interval.
QString intervalWriteFailed(const QString& settingsFile);

} // namespace batchwrite
