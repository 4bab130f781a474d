// The raw memory window's cell texts, base conversions, interval box and range fill over any text. Beyond
// not crashing: a cell value reads back from its own text, a RAM edit stores only inside its range and only
// where a cell changed, a fill plan lies inside its image and a fill stores only inside its plan.

#include "FuzzSupport.h"

#include "common/MemoryImages.h"
#include "link/RangeFill.h"
#include "link/RawGridText.h"

#include <array>
#include <vector>

namespace {

void cellRules(const QString& cell) {
    // A decoded value's own text must decode to the same value, and a cell counted as blank must
    // decode to 0.
    if (const auto value = rawgrid::CellByte(cell)) {
        fuzz::check(rawgrid::CellByte(rawgrid::ByteText(*value)) == value,
                    "a cell value reads from its text");
        fuzz::check(!rawgrid::CellIsBlank(cell) || *value == 0, "a blank cell reads 0");
    }
    const QString bits = rawgrid::H_To_B(cell);
    for (const QChar c : bits)
        fuzz::check(c == QLatin1Char('0') || c == QLatin1Char('1'), "base 2 holds only 0 and 1");
    // H_To_B must give only 0 and 1, with a length that is a multiple of four.
    fuzz::check(bits.size() % 4 == 0, "four binary digits per hexadecimal digit");
    const int32_t number = rawgrid::B_To_D(bits);
    fuzz::check(number >= 0, "a base-2 number is never negative");
    // The empty string is left out of the byte bound; up to eight binary digits must stay at or
    // below 0xFF.
    if (bits.size() <= 8 && !bits.isEmpty())
        fuzz::check(number <= 0xFF, "two digits make a byte");
    (void)rawgrid::B_To_BitShow(bits);
    (void)rawgrid::CellTip(0x1234, cell, cell);
    if (const auto interval = rawgrid::WriteInterval(cell))
        fuzz::check(*interval >= 1 && *interval <= 32767, "an interval the timer can take");
    if (const auto address = rangefill::AddressBoxValue(cell))
        fuzz::check(*address >= 0 && *address <= 0xFFFF, "an address box holds four digits at most");
}

void ramEdits(fuzz::Input& in, const QString& typed) {
    std::array<QString, kInRamSize> cells;
    std::array<QString, kInRamSize> snapshot;
    std::array<uint8_t, kInRamSize> image{};
    // The image holds each address's low byte, and both the cells and the snapshot start as that
    // byte's text, so no cell differs until edits are made.
    for (int a = 0; a < kInRamSize; ++a) {
        image[a] = static_cast<uint8_t>(a);
        snapshot[a] = rawgrid::ByteText(image[a]);
        cells[a] = snapshot[a];
    }
    // Up to seven cells, picked by a raw byte, get a piece of the typed text: it starts at offset
    // 0 to 3 and is 0 to 5 characters long.
    for (int n = in.byte() % 8; n > 0; --n)
        cells[in.byte()] = typed.mid(in.byte() % 4, in.byte() % 6);
    // first and last are raw bytes, so the range may run backwards.
    int first = in.byte();
    int last = in.byte();
    const auto before = image;
    const auto edits = rawgrid::TakeRamEdits(cells, snapshot, image, first, last);
    for (int a = 0; a < kInRamSize; ++a) {
        // A byte may change only where its address is inside first to last and its cell text
        // differs from the snapshot.
        const bool inRange = a >= first && a <= last;
        fuzz::check(image[a] == before[a] || (inRange && cells[a] != snapshot[a]),
                    "an edit stores only a changed cell inside its range");
    }
    // Positions the edit refused must keep their byte, even when they lie in the range.
    for (const int a : edits.refused)
        fuzz::check(image[a] == before[a], "a refused cell keeps its byte");
}

void rangeFill(fuzz::Input& in, const QString& value, const QString& start, const QString& end) {
    const auto target = static_cast<rangefill::Target>(in.byte() % 3);
    const auto base = static_cast<rangefill::Base>(in.byte() % 4);
    const auto check = rangefill::CheckFill(target, base, value, start, end);
    // Without a plan the fill was refused, and nothing is stored or checked.
    if (!check.plan)
        return;
    const auto& plan = *check.plan;
    // A range that runs backwards stores nothing, wherever it lies.
    fuzz::check(plan.start > plan.end || (plan.start >= 0 && plan.end <= rangefill::LastAddress(plan.target)),
                "a plan fits its image");

    // All three images get the same a·5+1 pattern before the fill, so stored values stand out from
    // what was there.
    for (int a = 0; a < kFlashSize; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>(a * 5 + 1);
    for (int a = 0; a < kInRamSize; ++a)
        gbytInRamDat[a] = static_cast<uint8_t>(a * 5 + 1);
    for (int a = 0; a < kExtRamSize; ++a)
        gbytExtRamDat[a] = static_cast<uint8_t>(a * 5 + 1);
    const auto flash = gbytFlashDat;
    const auto inRam = gbytInRamDat;
    const auto extRam = gbytExtRamDat;
    rangefill::ApplyFill(plan);
    // For the plan's target, addresses from start to end must hold the plan's value and every
    // other byte must be unchanged. For the other two images no byte may change, and a backwards
    // plan leaves nothing inside.
    const auto unchangedOutside = [&](const auto& image, const auto& was, rangefill::Target which) {
        for (int a = 0; a < static_cast<int>(image.size()); ++a) {
            const bool inPlan = which == plan.target && a >= plan.start && a <= plan.end;
            fuzz::check(inPlan ? image[a] == plan.value : image[a] == was[a], "a fill stores only its plan");
        }
    };
    unchangedOutside(gbytFlashDat, flash, rangefill::Target::Flash);
    unchangedOutside(gbytInRamDat, inRam, rangefill::Target::InRam);
    unchangedOutside(gbytExtRamDat, extRam, rangefill::Target::ExtRam);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    // The texts are capped at 40, 16 and 16 bytes of UTF-8.
    const QString a = fuzz::text(in.piece(40));
    const QString b = fuzz::text(in.piece(16));
    const QString c = fuzz::text(in.piece(16));
    for (const QString& t : {a, b, c})
        cellRules(t);
    ramEdits(in, a);
    // a serves as the fill value, b as the start box and c as the end box.
    rangeFill(in, a, b, c);
    return 0;
}
