/*
 * Turns the list grids' cell texts into bytes of the flash image and back. The FM and two-tone
 * handlers walk every row and write its record at dataarea addresses. On the two-tone path,
 * toneFrequency and toneTime correct the cell text in place, so the caller's cells come back as
 * they should be shown. ShowTwoTone reads the same record layout the other way and may rewrite
 * out-of-range time bytes in the image. The phone-book handler stores the padded text through
 * modChMem and returns the text read back from the image.
 */
#include "editor/ListGridRules.h"

#include "chdata/BcdFre.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/DtmfFields.h"
#include "chdata/NameFields.h"
#include "platform/vb.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace listgrids {

namespace {

// Example: 87.1 MHz × 100000 gives 8710000 units of 10 Hz.
constexpr double kUnitsPerMHz = 100000; // 10 Hz units
// Tone frequencies and times are held in tenths: 1500.0 Hz is 15000, and 0.3 s is 3.
constexpr double kTenths = 10;
// Cells of the two-tone grid.
constexpr int kAFre = 1, kATime = 2, kBFre = 3, kBTime = 4, kInterval = 5;
// Bytes of a two-tone record.
constexpr int kAFreByte = 0, kATimeByte = 2, kBFreByte = 3, kBTimeByte = 5, kIntervalByte = 6, kMarkByte = 7;
// Stored for an absent time, interval or entry mark.
constexpr uint8_t kNone = 0xFF;
// What the display shows of a stored frequency, and the replacements of stored times it cannot show.
constexpr int kShownFreMin = 2885;
// 2885 to 31060 is 288.5 to 3106.0 Hz. That is wider than the 350 to 3000 Hz an edit can store,
// and a word outside it shows as an empty cell.
constexpr int kShownFreMax = 31060;
constexpr int kTimeMax = 100; // 10.0 s
constexpr int kTimeReplacement = 10;
constexpr int kIntervalMax = 20; // 2.0 s
constexpr int kIntervalReplacement = 5;
// The number cell is padded before filtering, as the name cell is before coding.
constexpr int kPhoneBookPadding = 17;

// Parses the text, scales it and rounds half to even. It returns none for a text that is no
// number, or for a result that is not finite or beyond 1e15, which keeps the cast to int64_t in
// range. Example: "87.1" with factor 100000 gives 8710000.
std::optional<int64_t> roundedTimes(const QString& text, double factor) {
    const auto value = vb::parseDecimal(text);
    if (!value)
        return std::nullopt;
    const double scaled = vb::roundHalfEven(*value * factor);
    if (!std::isfinite(scaled) || std::fabs(scaled) > 1e15)
        return std::nullopt;
    return static_cast<int64_t>(scaled);
}

// Stores the low 16 bits low byte first: 15000 (0x3A98) is written as 0x98, then 0x3A.
void storeWord(FlashImage& image, int address, int value) {
    image[address] = static_cast<uint8_t>(value & 0xFF);
    image[address + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// A tone frequency cell: none when empty, otherwise its value in 0.1 Hz, the cell corrected where the
// value is not a number or out of range.
std::optional<int> toneFrequency(QString& cell) {
    if (cell.isEmpty())
        return std::nullopt;
    // A text that is no number, or whose tenths do not fit int32, becomes the default 1500.0 and
    // still passes the range checks below.
    auto value = roundedTimes(cell, kTenths);
    if (!value || *value < std::numeric_limits<int32_t>::min() ||
        *value > std::numeric_limits<int32_t>::max()) {
        cell = kToneFreDefaultText;
        value = kToneFreDefault;
    }
    // Example: "200" gives 2000 tenths, below 3500, so the cell becomes "350" and 3500 is
    // returned.
    if (*value < kToneFreMin) {
        cell = kToneFreMinText;
        return kToneFreMin;
    }
    if (*value > kToneFreMax) {
        cell = kToneFreMaxText;
        return kToneFreMax;
    }
    return static_cast<int>(*value);
}

// A time or interval cell beside a tone: the lists offer nothing else than times of one byte in 0.1 s, and
// an empty pick means the default; a text that is no such time is taken as the default too.
uint8_t toneTime(QString& cell) {
    // An empty cell skips parsing and takes the default. Values above 0xFE are refused, so a
    // stored time never equals kNone.
    auto value = cell.isEmpty() ? std::nullopt : roundedTimes(cell, kTenths);
    if (!value || *value < 0 || *value > 0xFE) {
        cell = kToneTimeDefaultText;
        // Parsing the default text again gives 3, that is 0.3 s.
        value = roundedTimes(cell, kTenths);
    }
    return static_cast<uint8_t>(*value);
}

// Example: 15000 shows as "1500.0", and 3 as "0.3".
QString tenths(int value) {
    return vb::Format(value / kTenths, QStringLiteral("0.0"));
}

} // namespace

std::optional<int32_t> FmCellFrequency(const QString& text) {
    if (text.isEmpty() || text == QLatin1String(" "))
        return std::nullopt;
    const auto units = roundedTimes(text, kUnitsPerMHz);
    // Negative values and values above kBcdFreMax count as no channel.
    if (!units || *units < 0 || *units > modChMem::kBcdFreMax)
        return std::nullopt;
    return static_cast<int32_t>(*units);
}

void vsfgGridRadio_AfterEdit(FlashImage& image, const FmCells& cells) {
    if (gblnOptFilling)
        return;
    for (int r = 1; r <= kFmRows; ++r) {
        const auto frequency = FmCellFrequency(cells[r - 1]);
        // A cell that is no channel stores kNoFrequency, so clearing a cell erases that channel.
        modChMem::WriteBcdFre(image, dataarea::fmChannel(r), frequency.value_or(modChMem::kNoFrequency));
    }
}

void vsfgGridTwoTone_AfterEdit(FlashImage& image, TwoToneCells& cells) {
    if (gblnOptFilling)
        return;
    for (int r = 1; r <= kTwoToneRows; ++r) {
        TwoToneRow& c = cells[r - 1];
        const int base = dataarea::twoToneRecord(r);
        // Both frequency words are stored before the times; an empty cell stores 0xFFFF.
        // toneFrequency never turns an empty cell into a filled one or back, so the emptiness
        // tests below still hold.
        for (const auto& [freCell, freByte] : {std::pair{kAFre, kAFreByte}, std::pair{kBFre, kBFreByte}}) {
            const auto frequency = toneFrequency(c[freCell]);
            storeWord(image, base + freByte, frequency.value_or(0xFFFF));
        }
        for (const auto& [freCell, timeCell, timeByte] :
             {std::tuple{kAFre, kATime, kATimeByte}, std::tuple{kBFre, kBTime, kBTimeByte}}) {
            // A time beside a missing tone is cleared in the cell and stored as kNone.
            if (c[freCell].isEmpty()) {
                c[timeCell].clear();
                image[base + timeByte] = kNone;
            } else {
                image[base + timeByte] = toneTime(c[timeCell]);
            }
        }
        if (c[kAFre].isEmpty() && c[kBFre].isEmpty()) {
            // An entry without tones keeps its old interval byte.
            image[base + kMarkByte] = kNone;
            c[kInterval].clear();
            continue;
        }
        // One tone is enough to mark the entry in use.
        image[base + kMarkByte] = dataarea::kTwoToneInUse;
        // An interval needs both tones; with only one, the interval is cleared and stored as
        // kNone.
        if (c[kAFre].isEmpty() || c[kBFre].isEmpty()) {
            c[kInterval].clear();
            image[base + kIntervalByte] = kNone;
        } else {
            image[base + kIntervalByte] = toneTime(c[kInterval]);
        }
    }
}

void ShowTwoTone(FlashImage& image, TwoToneCells& cells) {
    for (int r = 1; r <= kTwoToneRows; ++r) {
        TwoToneRow& c = cells[r - 1];
        const int base = dataarea::twoToneRecord(r);
        // An entry not marked in use shows five empty cells, whatever its other bytes hold.
        if (image[base + kMarkByte] != dataarea::kTwoToneInUse) {
            for (int k = kAFre; k <= kInterval; ++k)
                c[k].clear();
            continue;
        }
        for (const auto& [freCell, freByte, timeCell, timeByte] :
             {std::tuple{kAFre, kAFreByte, kATime, kATimeByte},
              std::tuple{kBFre, kBFreByte, kBTime, kBTimeByte}}) {
            // The word is read low byte first, as storeWord writes it. The 0xFFFF of an absent
            // tone is above kShownFreMax and shows empty.
            const int word = image[base + freByte] | image[base + freByte + 1] << 8;
            c[freCell] = word >= kShownFreMin && word <= kShownFreMax ? tenths(word) : QString();
            if (c[freCell].isEmpty()) {
                c[timeCell].clear();
                continue;
            }
            // The image itself is corrected before the cell is filled, so showing the grid changes
            // the stored data.
            if (image[base + timeByte] > kTimeMax)
                image[base + timeByte] = kTimeReplacement;
            c[timeCell] = tenths(image[base + timeByte]);
        }
        // The interval is shown only when both frequencies are shown.
        if (c[kAFre].isEmpty() || c[kBFre].isEmpty()) {
            c[kInterval].clear();
            continue;
        }
        if (image[base + kIntervalByte] > kIntervalMax)
            image[base + kIntervalByte] = kIntervalReplacement;
        c[kInterval] = tenths(image[base + kIntervalByte]);
    }
}

QString vsfgGridPhoneBook_AfterEdit(FlashImage& image, int row, int col, const QString& text) {
    if (gblnOptFilling)
        return text;
    const QString padded = text + QString(kPhoneBookPadding, QLatin1Char(' '));
    if (col == kPhoneBookNumberCol) {
        // Trim removes the padding again after filtering.
        const QString number = vb::Trim(modChMem::DelInvalidChar(padded, 0));
        modChMem::DtmfFieldToSave(image, dataarea::phoneBookNumber(row), dataarea::kDtmfLongLength, number);
        // The cell gets the number as read back from the image, so it shows what was actually
        // stored.
        return modChMem::PhoneBookCallIdText(image, row);
    }
    if (col == kPhoneBookNameCol) {
        modChMem::PhoneBookNameToSave(image, row, padded);
        return modChMem::PhoneBookNameText(image, row);
    }
    // Any other column leaves the image untouched.
    return text;
}

} // namespace listgrids
