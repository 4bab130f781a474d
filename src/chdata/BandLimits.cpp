/*
 * Keeps the two bands' limits consistent across the editor's box texts, the image, the
 * channel-window variables and the settings file. SolveBandTexts checks and snaps four box texts,
 * StoreBandLimits then writes them everywhere, and BandTextsFromImage goes back from the image to
 * box texts. A living BandKeysHeld sets the file-wide flag that makes StoreBandLimits skip the
 * settings write.
 */
#include "chdata/BandLimits.h"

#include "chdata/BcdFre.h"
#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"
#include "common/SettingsKeys.h"
#include "common/modMain.h"
#include "platform/ErrorTrap.h"
#include "platform/vb.h"

#include <cmath>
#include <limits>

namespace modChMem {

namespace {

constexpr double kUnitsPerMHz = 100000.0;

// A BandKeysHeld lives.
bool keysHeld = false;

// Empty for an infinite, NaN or out-of-range quotient, so a huge frequency never reaches a
// double-to-int conversion the language leaves undefined.
std::optional<int32_t> roundedToInt32(double value) {
    const double r = vb::roundHalfEven(value);
    if (!std::isfinite(r) || r < std::numeric_limits<int32_t>::min() ||
        r > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(r);
}

QString bandText(int32_t units) {
    return vb::Format(units / kUnitsPerMHz, QStringLiteral("000.00000"));
}

// A box value in 10 Hz units; the texts reaching here are numbers within the band range.
int32_t boxUnits(const QString& text) {
    return vb::CLng(vb::parseDecimal(text).value_or(0) * kUnitsPerMHz);
}

} // namespace

std::optional<int32_t> SnapToRaster(double frequency) {
    // Worked: 44,600,700 gives k = 178,403 (44,600,750, 50 away) and m = 71,361 (44,600,625, 75
    // away), so the 2.5 kHz point wins; the strict less-than sends equal distances to the 6.25 kHz
    // point.
    const auto k = roundedToInt32(frequency / 250);
    const auto m = roundedToInt32(frequency / 625);
    if (!k || !m)
        return std::nullopt;
    const double onFine = 250.0 * *k;
    const double onCoarse = 625.0 * *m;
    const double snapped =
        std::fabs(frequency - onFine) < std::fabs(frequency - onCoarse) ? onFine : onCoarse;
    return roundedToInt32(snapped);
}

int32_t ModifyTxRxFre(const QString& text) {
    // Stays 0 when either raise below leaves the guarded body early.
    int32_t result = 0;
    guarded(QStringLiteral("modChMem->ModifyTxRxFre:"), [&] {
        const auto frequency = vb::parseDecimal(text);
        if (!frequency)
            vb::raise(vb::errTypeMismatch, QStringLiteral("not a frequency: \"%1\"").arg(text));
        const auto snapped = SnapToRaster(*frequency);
        if (!snapped)
            vb::raise(vb::errOverflow, QStringLiteral("frequency out of range: %1").arg(text));
        result = *snapped;
    });
    return result;
}

BandTexts SolveBandTexts(BandTexts texts, int index) {
    // Range: every box, not only the edited one, so that no stored limit escapes the check.
    for (int i = 0; i < 4; ++i) {
        const auto value = vb::parseDecimal(texts[i]);
        // The range check is on the value rounded to whole MHz, so 520.4 passes and is kept as
        // 520.40000 rather than brought down to 520.
        const double mhz = value ? vb::roundHalfEven(*value) : 0;
        if (!value || mhz > kBandMaxMHz || mhz < kBandMinMHz)
            texts[i] = kBandDefaultTexts[i];
    }
    // Snap.
    std::array<int32_t, 4> v{};
    for (int i = 0; i < 4; ++i) {
        v[i] = SnapToRaster(boxUnits(texts[i])).value_or(0);
        texts[i] = bandText(v[i]);
    }
    const auto [lowA, highA, lowB, highB] = v;
    // Order within the edited band.
    if (index == 0 && lowA > highA)
        texts[0] = texts[1];
    else if (index == 1 && lowA > highA)
        texts[1] = texts[0];
    else if (index == 2 && lowB > highB)
        texts[2] = texts[3];
    else if (index == 3 && lowB > highB)
        texts[3] = texts[2];
    // Overlap: touching bands are accepted.
    if (highA > lowB)
        texts = kBandDefaultTexts;
    return texts;
}

bool StoreBandLimits(const BandTexts& texts) {
    std::array<int32_t, 4> v{};
    for (int i = 0; i < 4; ++i)
        v[i] = boxUnits(texts[i]);
    glngFreBandLowA = v[0];
    glngFreBandHighA = v[1];
    glngFreBandLowB = v[2];
    glngFreBandHighB = v[3];
    for (int i = 0; i < 4; ++i)
        WriteBcdFre(gbytFlashDat, dataarea::bandLimit(i), v[i]);
    glngChWinLowA = glngChEdgeLowA = glngFreBandLowA;
    glngChWinHighA = glngFreBandHighA - kChWinTopGap;
    glngChEdgeHighA = glngFreBandHighA;
    glngChWinLowB = glngChEdgeLowB = glngFreBandLowB;
    glngChWinHighB = glngFreBandHighB - kChWinTopGap;
    glngChEdgeHighB = glngFreBandHighB;
    // The variables, image and windows are already updated here, so a held display still changes
    // them.
    if (keysHeld)
        return true;
    // One rewrite for the four keys: a display stores the limits four times, and unchanged limits then cost
    // one read of the file and no parse of it.
    QList<std::pair<SettingKey, QString>> values;
    for (int i = 0; i < 4; ++i)
        values.append({settings::FreBandFre[i], texts[i]});
    return settings::write(values);
}

// Saving the outer flag lets holds nest: an inner hold's destructor restores true while an outer
// one still lives.
BandKeysHeld::BandKeysHeld() : outer_(keysHeld) {
    keysHeld = true;
}

BandKeysHeld::~BandKeysHeld() {
    keysHeld = outer_;
}

std::optional<BandTexts> BandTextsFromImage() {
    BandTexts texts;
    for (int i = 0; i < 4; ++i) {
        const auto value = ReadBcdFre(gbytFlashDat, dataarea::bandLimit(i));
        // One unreadable limit, such as the four 0xFF of a blank radio, empties the whole result.
        if (!value)
            return std::nullopt;
        texts[i] = bandText(*value);
    }
    return texts;
}

bool InChWinA(int32_t frequency) {
    // Both ends are inclusive; the window's top is already 250 units below the band's upper limit.
    return glngChWinLowA <= frequency && frequency <= glngChWinHighA;
}

bool InChWinB(int32_t frequency) {
    return glngChWinLowB <= frequency && frequency <= glngChWinHighB;
}

} // namespace modChMem
