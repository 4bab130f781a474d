/*
 * Widget-free rules for the raw window's 16-column hexadecimal grids. These cover row labels,
 * reading a cell as a byte, and tips built from the base-2 chain: H_To_B feeds both B_To_D and
 * B_To_BitShow. They also give group colours, the interval box and the list items. The two
 * gathering passes compare current state with a kept copy. TakeRamEdits compares grid texts with
 * snapshots such as gstrGridInRamTxt and writes accepted bytes into the image. TakeFlashChanges
 * compares the flash image with a shadow and brings the shadow up to date.
 */
#include "link/RawGridText.h"

#include "platform/vb.h"

#include <algorithm>
#include <limits>

namespace rawgrid {

QStringList RowLabels(int rows, int digits) {
    QStringList labels;
    // A negative row count reserves nothing and yields an empty list.
    labels.reserve(std::max(rows, 0));
    for (int r = 1; r <= rows; ++r)
        labels.append(
            vb::Hex(static_cast<uint32_t>(AddressOf(r, 1))).rightJustified(digits, QLatin1Char('0')));
    return labels;
}

QString ByteText(uint8_t value) {
    return vb::Hex2(value);
}

std::optional<uint8_t> CellByte(const QString& text) {
    int value = 0;
    // "1 F" reads 0x1F, "2G5" stops at G and gives 2, and a blank cell gives 0. Checking after
    // each digit keeps the value small: "100" is refused at its third digit, so a long text cannot
    // overflow.
    for (const QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        const int digit = vb::hexDigitValue(c);
        if (digit < 0)
            break;
        value = value * 16 + digit;
        if (value > 0xFF)
            return std::nullopt;
    }
    return static_cast<uint8_t>(value);
}

bool CellIsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// "A" gives "1010" and "x1" gives "0001".
QString H_To_B(const QString& text) {
    QString bits;
    for (const QChar c : text) {
        const int digit = vb::hexDigitValue(c);
        if (digit < 0)
            continue;
        for (int bit = 3; bit >= 0; --bit)
            bits += QLatin1Char((digit >> bit) & 1 ? '1' : '0');
    }
    return bits;
}

int32_t B_To_D(const QString& text) {
    constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
    int64_t value = 0;
    for (const QChar c : text) {
        // A decimal digit other than 0 or 1 adds its own value ("12" reads 1*2+2 = 4). The max
        // keeps a digitValue of -1 from subtracting.
        const int digit = c.isDigit() ? c.digitValue() : 0;
        // Saturating at each step keeps value*2 inside int64.
        value = std::min(value * 2 + std::max(digit, 0), kMost);
    }
    return static_cast<int32_t>(value);
}

QString B_To_BitShow(const QString& text) {
    QString shown;
    const qsizetype n = text.size();
    // The bits are read from the right end and each entry is prepended, so B0 is the last
    // character. After B3, two extra spaces split the listing; text of four bits or fewer gets
    // that gap at its front.
    for (qsizetype i = 0; i < n; ++i) {
        shown = QStringLiteral("B%1:%2 ").arg(i).arg(text[n - 1 - i]) + shown;
        if (i == 3)
            shown = QStringLiteral("  ") + shown;
    }
    return shown;
}

// The tip is built from the cell's text, not from the image. The note's "▓" becomes a line break
// and its "■" becomes two spaces.
QString CellTip(int address, const QString& text, const QString& note) {
    const QString bits = H_To_B(text);
    QString tip = QStringLiteral("0x") + vb::Hex(static_cast<uint32_t>(address));
    tip += QStringLiteral(" 二进制:") + bits;
    tip += QStringLiteral("  ") + B_To_BitShow(bits);
    tip += QStringLiteral("  十进制") + QString::number(B_To_D(bits));
    tip += QStringLiteral("  \r\n");
    QString shownNote = note;
    shownNote.replace(QStringLiteral("▓"), QStringLiteral("\r\n"));
    shownNote.replace(QStringLiteral("■"), QStringLiteral("  "));
    return tip + shownNote;
}

int32_t GroupColor(int address) {
    // The column within the row picks the group: address 29 is column 13, which is group 3 and the
    // default colour.
    switch ((address % kBytesPerRow) / 4) {
    case 0:
        return vb::RGB(255, 0, 0);
    case 1:
        return vb::RGB(245, 50, 210);
    case 2:
        return vb::RGB(0, 0, 255);
    default:
        return vb::RGB(245, 115, 10);
    }
}

std::optional<int> WriteInterval(const QString& text) {
    const QString t = text.trimmed();
    // At most five characters of digits only keeps the value at or below 99999 before the range
    // check. "0" and "+5" are refused, and " 250 " gives 250.
    if (t.isEmpty() || t.size() > 5)
        return std::nullopt;
    int value = 0;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value < 1 || value > 32767)
        return std::nullopt;
    return value;
}

QString RangeItemText(int address) {
    return QString::number(address) + QStringLiteral(" 0x") + vb::Hex(static_cast<uint32_t>(address));
}

RamEdits TakeRamEdits(std::span<const QString> cells, std::span<const QString> snapshot,
                      std::span<uint8_t> image, int first, int last) {
    RamEdits edits;
    for (int a = first; a <= last; ++a) {
        if (cells[a] == snapshot[a])
            continue;
        if (const auto value = CellByte(cells[a])) {
            image[a] = *value;
            edits.stored.push_back(a);
        } else {
            edits.refused.push_back(a);
        }
    }
    return edits;
}

std::vector<int> TakeFlashChanges(const FlashImage& image, FlashImage& shadow) {
    std::vector<int> changed;
    // Each call copies the differing bytes into the shadow, so the next call reports only changes
    // made after this one.
    for (int a = 0; a < kFlashSize; ++a) {
        if (image[a] != shadow[a]) {
            shadow[a] = image[a];
            changed.push_back(a);
        }
    }
    return changed;
}

} // namespace rawgrid
