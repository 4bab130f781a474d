/*
 * Fills the three list-grid layout tables with per-language header strings and column widths in
 * twips. It builds the '|'-joined drop-down lists and turns FM channel bytes into display text.
 * FaceBlock picks the 20-entry block of a table that matches the current language.
 */
#include "chdata/ListGridLayouts.h"

#include "chdata/BcdFre.h"
#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "platform/vb.h"

#include <initializer_list>

namespace {

// Fills the block of language `language` (1 to 3): the header format string, then the column widths.
void setBlock(std::array<QString, 51>& table, int language, const QString& format,
              std::initializer_list<int> widths) {
    // Language 1 starts at index 0, 2 at 20 and 3 at 40; e.g. the six two-tone widths of language
    // 2 fill indices 21 to 26.
    int i = 20 * (language - 1);
    table[i++] = format;
    for (int width : widths)
        table[i++] = QString::number(width);
}

} // namespace

namespace listgrid {

int FaceBlock() {
    if (gintLanguage == 2)
        return 20;
    if (gintLanguage == 3)
        return 40;
    return 0;
}

} // namespace listgrid

namespace modTwoTone {

void InitTwoToneStr() {
    gstrTwoToneFace.fill(QString());
    const auto widths = {600, 1400, 1250, 1400, 1250, 1300};
    setBlock(gstrTwoToneFace, 1, QStringLiteral("序号|A音频率|A音时间|B音频率|B音时间|间隔时间"), widths);
    setBlock(gstrTwoToneFace, 2, QStringLiteral("序號|A音頻率|A音時間|B音頻率|B音時間|間隔時間"), widths);
    setBlock(gstrTwoToneFace, 3, QStringLiteral("No.|A Fre|A Time|B Fre|B Time|Interval"), widths);
}

QString ToneTimeList() {
    QString list;
    // j = 0 gives 0.3 and j = 94 gives 9.7, 95 items in all. The last item's trailing '|' plus the
    // appended "|10.0" produce the empty item before 10.0.
    for (int j = 0; j <= 94; ++j)
        list += vb::Format(j / 10.0 + 0.3, QStringLiteral("0.0")) + QLatin1Char('|');
    return list + QStringLiteral("|10.0");
}

QString IntervalList() {
    QString list;
    // k = 0 to 19 gives 0.0 to 1.9; the trailing '|' and the appended "|2.0" leave an empty item
    // between 1.9 and 2.0.
    for (int k = 0; k <= 19; ++k)
        list += vb::Format(k / 10.0, QStringLiteral("0.0")) + QLatin1Char('|');
    return list + QStringLiteral("|2.0");
}

} // namespace modTwoTone

namespace modRadioCh {

void InitRadioStr() {
    gstrRadioChFace.fill(QString());
    const auto widths = {600, 1200};
    setBlock(gstrRadioChFace, 1, QStringLiteral("序号|频率(MHz)"), widths);
    setBlock(gstrRadioChFace, 2, QStringLiteral("序號|頻率(MHz)"), widths);
    setBlock(gstrRadioChFace, 3, QStringLiteral("No.|Freq.(MHz)"), widths);
}

QString FmList() {
    QString list = QStringLiteral(" |87.0");
    // Each i adds 0.1 after 87.0, so i = 210 gives 108.0.
    for (int i = 1; i <= 210; ++i)
        list += QLatin1Char('|') + vb::Format(87 + i * 0.1, QStringLiteral("0.0"));
    return list;
}

QString FmChannelText(const FlashImage& image, int n) {
    const int address = dataarea::fmChannel(n);
    // A byte above 0x99 cannot hold two decimal digits, so the slot shows blank without being
    // decoded.
    for (int i = 0; i < 4; ++i)
        if (image[address + i] > 0x99)
            return QStringLiteral(" ");
    const auto frequency = modChMem::ReadBcdFre(image, address);
    if (!frequency) // a nibble above 9 is no frequency either
        return QStringLiteral(" ");
    // Integer division drops the digits below one step: a decoded 9,850,000 gives 985, shown as
    // 98.5.
    const int steps = *frequency / 10000;
    if (steps < 870 || steps > 1080)
        return QStringLiteral(" ");
    return vb::Format(steps / 10.0, QStringLiteral("00.0"));
}

QString FmChannelText(int n) {
    return FmChannelText(gbytFlashDat, n);
}

} // namespace modRadioCh

namespace modPhoneBook {

void InitPhoneBookStr() {
    gstrPhoneBookFace.fill(QString());
    setBlock(gstrPhoneBookFace, 1, QStringLiteral("序号|CALL ID|名称"), {600, 2300, 1250});
    setBlock(gstrPhoneBookFace, 2, QStringLiteral("序號|CALL ID|名稱"), {600, 2300, 1200});
    setBlock(gstrPhoneBookFace, 3, QStringLiteral("No.|CALL ID|Name"), {600, 2300, 1200});
}

} // namespace modPhoneBook
