/*
 * Converts between frequencies in 10 Hz units and the four packed-BCD bytes of the data area, with
 * bounds checks on image addresses. Reads give empty on any non-digit nibble, writes raise on an
 * out-of-range value or address, and SeparateFreChar turns digit text into bytes most significant
 * first, leaving its result in gbytSepChar.
 */
#include "chdata/BcdFre.h"

#include "platform/ErrorTrap.h"
#include "platform/vb.h"

namespace modChMem {

std::optional<int32_t> ReadBcdFre(std::span<const uint8_t, 4> bytes) {
    int32_t value = 0;
    // Byte 3 holds the top pair, so reading runs down from it: 00 00 60 13 gives 13, 1,360,
    // 136,000, then 13,600,000.
    for (int i = 3; i >= 0; --i) {
        const auto pair = vb::bcdToInt(bytes[i]);
        if (!pair)
            return std::nullopt;
        value = value * 100 + *pair;
    }
    return value;
}

std::optional<int32_t> ReadBcdFre(const FlashImage& image, int address) {
    if (address < 0 || address + 4 > kFlashSize)
        vb::raise(vb::errSubscript, QStringLiteral("frequency field outside the image"));
    return ReadBcdFre(std::span<const uint8_t, 4>(image.data() + address, 4));
}

bool IsNoFrequency(std::span<const uint8_t, 4> bytes) {
    return bytes[0] == 0xFF && bytes[1] == 0xFF && bytes[2] == 0xFF && bytes[3] == 0xFF;
}

BcdFreBytes MakeBcdFre(int32_t value) {
    if (value == kNoFrequency)
        return kNoFrequencyBytes;
    if (value < 0 || value > kBcdFreMax)
        vb::raise(vb::errOverflow, QStringLiteral("frequency %1 does not fit eight digits").arg(value));
    BcdFreBytes bytes{};
    // Lowest pair first: 44,600,625 gives 25, then 06 of 446,006, 60 of 4,460 and 44, stored 25 06
    // 60 44.
    for (int i = 0; i < 4; ++i) {
        bytes[i] = vb::intToBcd(value % 100);
        value /= 100;
    }
    return bytes;
}

void WriteBcdFre(FlashImage& image, int address, int32_t value) {
    // Both checks run before the copy, so a raise leaves the image untouched.
    if (address < 0 || address + 4 > kFlashSize)
        vb::raise(vb::errSubscript, QStringLiteral("frequency field outside the image"));
    const BcdFreBytes bytes = MakeBcdFre(value);
    std::copy(bytes.begin(), bytes.end(), image.begin() + address);
}

std::optional<BcdFreBytes> SeparateFreChar(const QString& digits) {
    std::optional<BcdFreBytes> result;
    const bool done = guarded(QStringLiteral("modChMem->SeparateFreChar"), [&] {
        if (digits.size() != 8)
            vb::raise(vb::errInvalidCall, QStringLiteral("not eight digits: \"%1\"").arg(digits));
        BcdFreBytes bytes{};
        for (int i = 0; i < 4; ++i) {
            const char16_t high = digits.at(2 * i).unicode();
            const char16_t low = digits.at(2 * i + 1).unicode();
            if (high < u'0' || high > u'9' || low < u'0' || low > u'9')
                vb::raise(vb::errTypeMismatch,
                          QStringLiteral("not a decimal digit pair: \"%1\"").arg(digits));
            // High digit in the upper nibble: "13600000" gives 13 60 00 00, the reverse of the
            // image order.
            bytes[i] = static_cast<uint8_t>((high - u'0') << 4 | (low - u'0'));
        }
        result = bytes;
    });
    gbytSepChar = done ? *result : kNoFrequencyBytes;
    return result;
}

} // namespace modChMem
