#pragma once
// The two frequency bands of the radio, one per channel group: band A (VHF, by default 134 to 174 MHz) and
// band B (UHF, 400 to 520 MHz). Their four limits live in the image at 0xE700 (low A, high A, low B, high B,
// each a BcdFre), in the channel editor's four band boxes as "000.00000" MHz texts, and in the settings
// keys "FreBandFre0" to "FreBandFre3". Each band's channel window ends 2.5 kHz below its upper limit: a
// receive frequency inside a window is a channel.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The four limits, in 10 Hz units; set only when limits are stored.
inline int32_t glngFreBandLowA = 0;
inline int32_t glngFreBandHighA = 0;
inline int32_t glngFreBandLowB = 0;
inline int32_t glngFreBandHighB = 0;
// The channel windows: the lower limit to the upper limit − 250.
inline int32_t glngChWinLowA = 0;
inline int32_t glngChWinHighA = 0;
inline int32_t glngChWinLowB = 0;
inline int32_t glngChWinHighB = 0;
// The limits unchanged, for the editor's clamping of typed frequencies.
inline int32_t glngChEdgeLowA = 0;
inline int32_t glngChEdgeHighA = 0;
inline int32_t glngChEdgeLowB = 0;
inline int32_t glngChEdgeHighB = 0;

namespace modChMem {

using BandTexts = std::array<QString, 4>;

// What a band box holds when its text is no limit: low A, high A, low B, high B.
inline const BandTexts kBandDefaultTexts{QStringLiteral("134.00000"), QStringLiteral("174.00000"),
                                         QStringLiteral("400.00000"), QStringLiteral("520.00000")};
constexpr int kBandMinMHz = 134;
constexpr int kBandMaxMHz = 520;
constexpr int32_t kChWinTopGap = 250; // a window ends 2.5 kHz below its band's upper limit

// The nearer of the nearest 2.5 kHz point (multiple of 250) and the nearest 6.25 kHz point (multiple of
// 625), each found by rounding the quotient half to even; a tie goes to 6.25 kHz. Empty when the result
// does not fit 32 bits.
std::optional<int32_t> SnapToRaster(double frequency);

// The same for the text of a frequency in 10 Hz units. A text that is not a number, or a frequency that
// cannot be snapped, gives 0 and is reported as "modChMem->ModifyTxRxFre:".
int32_t ModifyTxRxFre(const QString& text);

// The band rule on the four box texts after box `index` changed: every box whose text is not a number or
// whose value, rounded to whole MHz, lies outside 134 to 520 takes its default; all four are snapped to the
// raster; the edited band's limits are put in order (a low limit above its high one is brought to it, and a
// high limit below its low one is raised to it); bands that overlap make all four defaults. Returns the
// four texts as "000.00000".
BandTexts SolveBandTexts(BandTexts texts, int index);

// Stores four checked limits everywhere: the band variables, the image at 0xE700 to 0xE70F, the channel
// windows and edges, and the settings keys "FreBandFre0" to "FreBandFre3". False when the settings file
// could not be written; everything else is stored all the same.
bool StoreBandLimits(const BandTexts& texts);

// While one lives, StoreBandLimits leaves the settings keys as they are: a display that must not change
// the settings file shows the limits without them.
class BandKeysHeld {
public:
    BandKeysHeld();
    ~BandKeysHeld();
    BandKeysHeld(const BandKeysHeld&) = delete;
    BandKeysHeld& operator=(const BandKeysHeld&) = delete;

private:
    bool outer_;
};

// The image's four limits as box texts; empty when any of them is not a frequency (a blank radio holds
// 0xFF there).
std::optional<BandTexts> BandTextsFromImage();

bool InChWinA(int32_t frequency);
bool InChWinB(int32_t frequency);

} // namespace modChMem
