/*
 * Converts a channel's tone word to its text and back. ToneWordText classifies a word first by the
 * CTCSS range, then by its bits above the 9-bit DCS code. encode parses a text and raises vb
 * errors on bad input. QtDqtCharToIic runs encode under guarded, so a failure becomes an empty
 * result, and it always copies the stored word into gbytSepChar.
 */
#include "chdata/ToneCodec.h"

#include "chdata/BcdFre.h"
#include "chdata/modCtdcs.h"
#include "platform/ErrorTrap.h"
#include "platform/vb.h"

namespace modChMem {

namespace {

constexpr uint16_t kCtcssLowest = 600;
constexpr uint16_t kCtcssHighest = 2650;
constexpr uint16_t kDcsNormal = 0x2800;
constexpr uint16_t kDcsInverted = 0xA800;
constexpr uint16_t kDcsCodeMask = 0x01FF;

// The 9-bit code is shown as three octal digits taken from bits 8–6, 5–3 and 2–0. For example,
// 0x2813 has code 19 and reads "D023N".
QString dcsText(uint16_t word, QChar polarity) {
    const int code = word & kDcsCodeMask;
    return QStringLiteral("D%1%2%3%4").arg(code >> 6 & 7).arg(code >> 3 & 7).arg(code & 7).arg(polarity);
}

int octalDigit(const QString& text, int position) {
    const char16_t c = text.at(position).unicode();
    if (c < u'0' || c > u'7')
        vb::raise(vb::errTypeMismatch, QStringLiteral("not an octal digit in \"%1\"").arg(text));
    return c - u'0';
}

uint16_t encode(const QString& text) {
    if (text.isEmpty() || text == gstrCtdcsNone)
        return kNoToneWord;
    // Numbers are tried before the DCS form, so "67" or "67.0" gives 670.
    if (const auto hz = vb::parseDecimal(text)) {
        const double tenths = vb::roundHalfEven(*hz * 10);
        if (tenths < 0 || tenths > 0xFFFF)
            vb::raise(vb::errOverflow, QStringLiteral("tone %1 out of range").arg(text));
        return static_cast<uint16_t>(tenths);
    }
    // The DCS form: character 1 (the "D") is not examined; a fifth character "N" makes it normal.
    if (text.size() < 4 || text.size() > 5)
        vb::raise(vb::errTypeMismatch, QStringLiteral("not a tone text: \"%1\"").arg(text));
    // "D023N" gives 0×64 + 2×8 + 3 = 19, and 0x2800 + 19 = 0x2813.
    const int code = octalDigit(text, 1) * 64 + octalDigit(text, 2) * 8 + octalDigit(text, 3);
    const bool normal = text.size() == 5 && text.at(4) == QLatin1Char('N');
    return static_cast<uint16_t>((normal ? kDcsNormal : kDcsInverted) + code);
}

} // namespace

QString ToneWordText(uint16_t word) {
    if (word >= kCtcssLowest && word <= kCtcssHighest)
        return QStringLiteral("%1.%2").arg(word / 10).arg(word % 10);
    // Clearing the nine code bits leaves 0x2800 for every word from 0x2800 to 0x29FF.
    if ((word & ~kDcsCodeMask) == kDcsNormal)
        return dcsText(word, QLatin1Char('N'));
    if ((word & ~kDcsCodeMask) == kDcsInverted)
        return dcsText(word, QLatin1Char('I'));
    return gstrCtdcsNone;
}

QString QtDqtIicToChar(uint8_t high, uint8_t low) {
    return ToneWordText(static_cast<uint16_t>(high << 8 | low));
}

std::optional<uint16_t> QtDqtCharToIic(const QString& text) {
    // Stays empty when encode raises, since guarded handles the error.
    std::optional<uint16_t> word;
    guarded(QStringLiteral("modChMem->QtDqtCharToIic"), [&] { word = encode(text); });
    // A failed text stores 0xFFFF, so the scratch bytes never keep an earlier tone.
    const uint16_t stored = word.value_or(kNoToneWord);
    gbytSepChar[0] = static_cast<uint8_t>(stored & 0xFF);
    gbytSepChar[1] = static_cast<uint8_t>(stored >> 8);
    return word;
}

} // namespace modChMem
