/*
 * Builds the item lists of the numbered setting combo boxes from a table of segment definitions
 * and the UI language texts. Each ListDef names the boxes that share one list and the segments
 * appended in order. Within a segment, appendSegment adds the fixed texts, then the number series,
 * then the listed values. BuildOptionLists walks kOptionListOrder with gblnOptFilling held true,
 * hands each list to the caller's fill function, and applies the load-time range check to boxes
 * that have one.
 */
#include "editor/SettingOptionLists.h"

#include "chdata/ChannelTable.h"
#include "common/modSoftFace.h"
#include "editor/SettingsCodec.h"
#include "platform/vb.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace settingsblock {

namespace {

// One run of items of a list: fixed texts, or a numeric series. A series item is
// [text before][separator][number][text after], its number scale × p + offset for p = first to last, or
// the listed values in turn; `hundredths` writes the number divided by 100 with two decimals.
struct Segment {
    std::vector<int> texts;
    int first = 0;
    // With last below first, as by default, the segment has no number series.
    int last = -1;
    int scale = 1;
    int offset = 0;
    std::vector<int> values;
    // A negative before or after index means no text on that side.
    int before = -1;
    // Also serves as a fixed prefix through literal.
    const char* separator = "";
    int after = -1;
    bool hundredths = false;
};

Segment texts(std::initializer_list<int> indexes) {
    Segment s;
    s.texts = indexes;
    return s;
}
Segment textRange(int first, int last) {
    Segment s;
    for (int i = first; i <= last; ++i)
        s.texts.push_back(i);
    return s;
}
Segment numbers(int first, int last, int scale = 1, int offset = 0) {
    Segment s;
    s.first = first;
    s.last = last;
    s.scale = scale;
    s.offset = offset;
    return s;
}
Segment values(std::initializer_list<int> list) {
    Segment s;
    s.values = list;
    return s;
}
Segment before(Segment s, int text, const char* separator = "") {
    s.before = text;
    s.separator = separator;
    return s;
}
// A literal prefix is the separator with no text before it.
Segment literal(Segment s, const char* prefix) {
    s.separator = prefix;
    return s;
}
Segment after(Segment s, int text) {
    s.after = text;
    return s;
}
Segment hundredths(Segment s) {
    s.hundredths = true;
    return s;
}

struct ListDef {
    std::vector<int> boxes;
    std::vector<Segment> segments;
};

// Example: box 4 gets text 260, then 30, 60, …, 600, each followed by text 261, 21 items in all.
// Only the first entry that names a box is used, and a box named by none gets an empty list.
const std::vector<ListDef>& listDefs() {
    static const std::vector<ListDef> defs{
        {{4}, {texts({260}), after(numbers(1, 20, 30), 261)}},
        {{5}, {texts({262}), after(numbers(1, 10), 261)}},
        {{6}, {texts({263, 264, 265})}},
        {{7}, {texts({266}), before(numbers(1, 5), 267)}},
        {{8}, {numbers(0, 9)}},
        {{9},
         {texts({710}), before(values({5, 10, 20, 30}), 711, " "),
          before(values({5, 10, 20, 30}), 712, " ")}},
        {{10}, {texts({260}), after(numbers(1, 30), 261)}},
        {{11, 12}, {texts({713, 714, 715})}},
        {{13}, {textRange(285, 292)}},
        {{14}, {texts({716}), after(numbers(1, 24), 717)}},
        {{15}, {numbers(0, 9, 1, 1)}},
        {{16}, {textRange(296, 301)}},
        {{20}, {texts({720, 721, 722})}},
        {{21, 22}, {texts({313}), after(numbers(1, 25), 312)}},
        {{23}, {texts({293}), literal(numbers(1, 10), "1 - ")}},
        {{24}, {texts({353, 347, 348})}},
        {{25, 68}, {texts({293}), after(numbers(1, 250), 294)}},
        {{26, 27}, {after(hundredths(numbers(0, 150, 5)), 395)}},
        {{28}, {texts({723, 724})}},
        {{29}, {numbers(0, 31, 1, 1)}},
        {{30}, {numbers(0, 15, 1, 1)}},
        {{31}, {numbers(0, 24, 1, 1)}},
        {{32}, {texts({725, 726, 727})}},
        {{33}, {texts({331, 332})}},
        {{34, 35}, {texts({728}), after(numbers(1, 255), 729)}},
        {{36}, {texts({725}), after(numbers(1, 255), 729)}},
        {{37}, {texts({725}), numbers(1, 255)}},
        {{38}, {texts({730, 731})}},
        {{39}, {texts({732, 733})}},
        {{40, 66, 70}, {texts({320}), before(numbers(1, 128), 718, " ")}},
        {{41}, {texts({734, 735}), before(values({2, 5, 10, 15, 20, 25}), 736, " ")}},
        {{42, 43, 44}, {texts({740, 737, 738, 739})}},
        {{45}, {numbers(0, 250, 20)}},
        {{46, 47}, {numbers(0, 242, 10, 80)}},
        {{49}, {texts({295}), after(numbers(1, 250), 294)}},
        {{50, 52}, {textRange(313, 319)}},
        {{51}, {texts({320, 366}), after(before(numbers(2, 250, 10), 321), 322)}},
        {{53}, {texts({323, 324})}},
        {{54}, {after(numbers(0, 250), 294)}},
        {{55}, {texts({295}), numbers(1, 250, 20)}},
        {{56, 65, 69}, {texts({320}), before(numbers(1, 128), 719, " ")}},
        {{59}, {texts({740}), numbers(1, 10)}},
        {{61}, {texts({741}), literal(numbers(1, 128), "A  ")}},
        {{62}, {texts({741}), literal(numbers(1, 128), "B  ")}},
        {{71}, {textRange(437, 441)}},
        {{72}, {textRange(269, 279)}},
        {{76}, {texts({282, 283, 284})}},
    };
    return defs;
}

// Example with hundredths: 125 becomes "1.25" and 5 becomes "0.05".
QString numberText(const Segment& s, int value) {
    if (!s.hundredths)
        return QString::number(value);
    return QStringLiteral("%1.%2").arg(value / 100).arg(value % 100, 2, 10, QLatin1Char('0'));
}

void appendSegment(QStringList& items, const Segment& s, const SoftFaceText& text) {
    for (int index : s.texts)
        items << text(index);
    const auto item = [&](int value) {
        QString t = s.before >= 0 ? text(s.before) : QString();
        t += QLatin1String(s.separator) + numberText(s, value);
        if (s.after >= 0)
            t += text(s.after);
        items << t;
    };
    // Example: numbers(0, 242, 10, 80) yields 80, 90, …, 2500, which is 243 items.
    for (int p = s.first; p <= s.last; ++p)
        item(s.scale * p + s.offset);
    for (int v : s.values)
        item(v);
}

} // namespace

// The text is looked up at call time, so a later change to gstrSoftFace is seen. An index outside
// 0 to kSoftFaceLast raises errSubscript instead of being read.
SoftFaceText CurrentSoftFace() {
    return [](int index) {
        if (index < 0 || index > kSoftFaceLast)
            vb::raise(vb::errSubscript,
                      QStringLiteral("Subscript out of range: gstrSoftFace(%1)").arg(index));
        return gstrSoftFace[index];
    };
}

QStringList OptionListItems(int n, const SoftFaceText& text) {
    QStringList items;
    for (const ListDef& def : listDefs()) {
        if (std::find(def.boxes.begin(), def.boxes.end(), n) == def.boxes.end())
            continue;
        for (const Segment& s : def.segments)
            appendSegment(items, s, text);
        break;
    }
    return items;
}

QStringList DesignListItems(int n) {
    QStringList items;
    // Boxes 57, kMicVolumeCombo and 76 get "0" to "255"; every other box starts empty.
    if (n == 57 || n == kMicVolumeCombo || n == 76)
        for (int p = 0; p <= 255; ++p)
            items << QString::number(p);
    return items;
}

void BuildOptionLists(FlashImage& image, const SoftFaceText& text,
                      const std::function<void(int n, const QStringList& items)>& fill) {
    // The rollback restores the previous flag even when fill or a range check throws, so the
    // handlers do nothing only while the lists are filled.
    const QScopedValueRollback filling(gblnOptFilling, true);
    for (int n : kOptionListOrder) {
        fill(n, OptionListItems(n, text));
        // A box's range check runs after its list has been filled.
        if (std::find(kLoadTimeRangeChecks.begin(), kLoadTimeRangeChecks.end(), n) !=
            kLoadTimeRangeChecks.end())
            ApplyRangeCheck(image, n);
    }
}

} // namespace settingsblock
