/*
 * Fills gstrSoftFace from a table compiled into the program. On first use the table is parsed into
 * one block per language code. InitSoftFace copies the block of gintLanguage into gstrSoftFace,
 * while TextIn reads any block without touching gstrSoftFace.
 */
#include "common/modSoftFace.h"

#include <QList>

namespace embedded {
QByteArrayView softface_tsv();
}

namespace modSoftFace {

namespace {

constexpr int kAssignedLast = 899;

// The three language blocks, parsed once from the compiled-in table (index, English, traditional,
// simplified); a block is indexed by language code 1 to 3.
using Block = std::array<QString, kAssignedLast + 1>;

// Block 0 stays empty. The parse runs only on the first call, through static initialisation.
const std::array<Block, 4>& blocks() {
    static const std::array<Block, 4> parsed = [] {
        std::array<Block, 4> b;
        const QString table = QString::fromUtf8(embedded::softface_tsv());
        for (const QString& line : table.split(QLatin1Char('\n'))) {
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList f = line.split(QLatin1Char('\t'));
            bool ok = false;
            const int index = f.value(0).toInt(&ok);
            // Any malformed line stops the program through qFatal instead of leaving a silent gap
            // in the texts.
            if (f.size() != 4 || !ok || index < 0 || index > kAssignedLast)
                qFatal("malformed line in the UI text table: %s", qPrintable(line));
            // The columns are English, traditional, simplified, while the codes are 3, 2, 1, so
            // column 1 goes to block 3 and column 3 to block 1.
            b[3][index] = f[1];
            b[2][index] = f[2];
            b[1][index] = f[3];
        }
        return b;
    }();
    return parsed;
}

bool neverAssigned(int index) {
    // The fill skips these entries, so whatever gstrSoftFace held there before is kept.
    return (index >= 136 && index <= 139) || (index >= 357 && index <= 359);
}

} // namespace

void InitSoftFace() {
    if (gintLanguage < 1 || gintLanguage > 3)
        gintLanguage = 3;
    const Block& block = blocks()[gintLanguage];
    for (int i = 0; i <= kAssignedLast; ++i)
        if (!neverAssigned(i))
            gstrSoftFace[i] = block[i];
}

QString TextIn(int16_t language, int index) {
    if (language < 1 || language > 3 || index < 0 || index > kAssignedLast || neverAssigned(index))
        return {};
    return blocks()[language][index];
}

} // namespace modSoftFace
