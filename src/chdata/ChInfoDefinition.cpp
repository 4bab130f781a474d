/*
 * Loads the channel grid definition into the gintCh and gstrChColItem globals and answers lookups
 * on it. ChInfoSource picks once per read between the settings file and the compiled-in copy, so
 * all keys of one read come from one source. ReadChInfo reads the counts first, since gintChCols
 * bounds the width and item loops, then each column's items, clamping each column's count and
 * default against the texts actually read.
 */
#include "chdata/ChInfoDefinition.h"

#include "chdata/ChannelTable.h"
#include "common/SettingsKeys.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "platform/ErrorTrap.h"
#include "platform/IniFile.h"
#include "platform/vb.h"

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>

namespace embedded {
QByteArrayView torvash_def();
}

namespace modChMem {

namespace {

// Longest values that come back whole, per key kind.
constexpr int kCountLimit = 4;
constexpr int kFormatLimit = 199;
constexpr int kWidthLimit = 9;
constexpr int kItemLimit = 99;

const QString kDefaultRows = QStringLiteral("16");
const QString kDefaultRowHeight = QStringLiteral("240");
const QString kDefaultCols = QStringLiteral("9");
const QString kDefaultFormat = QStringLiteral("0|0|0|0|0|0|0|0|0|0");
const QString kDefaultWidth = QStringLiteral("1000");
const QString kDefaultItem = QStringLiteral("0");

// Reads keys of the "ChInfo" section from the settings file, or from the shipped copy compiled in when the
// file has no such section.
class ChInfoSource {
public:
    ChInfoSource() : builtIn_(ChInfoUsesBuiltIn()) {
        if (builtIn_) {
            const QByteArrayView shipped = embedded::torvash_def();
            // fromRawData does not copy, so reading relies on the compiled-in data staying in
            // place while the source lives.
            shipped_ = QByteArray::fromRawData(shipped.data(), shipped.size());
        }
    }

    QString text(int key, const QString& defaultText, int limit) const {
        const SettingKey entry = settings::chInfo(key, defaultText, limit);
        if (!builtIn_)
            return settings::readText(entry);
        // The shipped copy is read with the same section, key, default and buffer size as the
        // file, so both sources give values of the same length limits.
        return platform::ReadProfileStringFromText(entry.section, entry.key, entry.defaultText,
                                                   entry.bufferSize(), shipped_);
    }

    // A 16-bit number; a value that is not one (or does not fit) reads as the default.
    int16_t number(int key, const QString& defaultText, int limit) const {
        // A default that is itself no 16-bit number falls to 0.
        return vb::toInt16(text(key, defaultText, limit)).value_or(vb::toInt16(defaultText).value_or(0));
    }

private:
    bool builtIn_;
    QByteArray shipped_;
};

// Brings an option column's value count and default within the value texts it lists.
void clampColumnCounts(int c, int itemsRead) {
    // With two items or fewer the default item was never read, and the column is left as read.
    if (itemsRead <= kChItemDefault)
        return;
    auto& items = gstrChColItem[c - 1];
    const int texts = itemsRead - kChItemFirstText;
    const int count = std::clamp<int>(vb::toInt16(items[kChItemValueCount]).value_or(0), 0, texts);
    // Worked: six items read leave three value texts, so a count of 5 becomes 3 and a default of 4
    // becomes 2; with no value texts both become 0.
    const int value =
        std::clamp<int>(vb::toInt16(items[kChItemDefault]).value_or(0), 0, std::max(texts - 1, 0));
    items[kChItemValueCount] = QString::number(count);
    items[kChItemDefault] = QString::number(value);
}

} // namespace

int ChInfoBaseKey() {
    if (gintLanguage < 1 || gintLanguage > 3)
        gintLanguage = 3;
    // Languages 1, 2 and 3 give 1000, 3000 and 5000, leaving 2000 keys per block.
    return 1000 + 2000 * (gintLanguage - 1);
}

bool ChInfoUsesBuiltIn() {
    return !platform::ProfileSectionExists(settings::kChInfo, gstrSetFile);
}

void ReadChInfo() {
    guarded(QStringLiteral("modChMem->ReadChInfo"), [] {
        const int base = ChInfoBaseKey();
        const ChInfoSource source;
        gintChCount =
            std::clamp<int16_t>(source.number(base, kDefaultRows, kCountLimit), kChCountMin, kChCountMax);
        gintChRowHeight = source.number(base + 1, kDefaultRowHeight, kCountLimit);
        gintChCols =
            std::clamp<int16_t>(source.number(base + 2, kDefaultCols, kCountLimit), 1, kChMaxDataCols);
        gstrChFormat = source.text(base + 3, kDefaultFormat, kFormatLimit);
        // k starts at 0, so grid column 0 gets a width besides the data columns 1 to gintChCols.
        for (int k = 0; k <= gintChCols; ++k)
            gintChColWidth[k] = source.number(base + 100 + k, kDefaultWidth, kWidthLimit);

        for (auto& column : gstrChColItem)
            std::fill(column.begin(), column.end(), QString());
        for (int c = 1; c <= gintChCols; ++c) {
            int i = 0;
            for (; i < kChItemCount; ++i) {
                const QString item = source.text(base + 200 + 50 * (c - 1) + i, kDefaultItem, kItemLimit);
                // The marker itself is not stored. A missing key reads as its default "0", never
                // as the marker, so a column without keys fills all 50 items.
                if (item == gstrEndOfItem)
                    break;
                gstrChColItem[c - 1][i] = item;
            }
            clampColumnCounts(c, i);
        }
    });
}

QString ChColItem(int c, int i) {
    if (c < 1 || c > static_cast<int>(gstrChColItem.size()) || i < 0 || i >= kChItemCount)
        return {};
    return gstrChColItem[c - 1][i];
}

bool IsSpecialChColumn(const QString& keyWord) {
    return keyWord == kKeyRxFre || keyWord == kKeyTxFre || keyWord == kKeyOffset || keyWord == kKeyChName ||
           keyWord == kKeyCtcssDcsDec || keyWord == kKeyCtcssDcsEnc;
}

QString ChValueText(int c, int32_t v) {
    // Values 0 to 46 map to items 3 to 49.
    if (v < 0 || v >= kChMaxValueTexts)
        return {};
    return ChColItem(c, v + kChItemFirstText);
}

int16_t ChColDefault(int c) {
    return vb::toInt16(ChColItem(c, kChItemDefault)).value_or(0);
}

} // namespace modChMem
