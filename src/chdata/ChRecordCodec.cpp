/*
 * Converts channel records in gbytFlashDat to and from the table arrays glngChInfo, gstrChCtdcs
 * and gbytChName. IicDatToChInfo walks channels 1 to the clamped gintChCount. It sends absent
 * records to ReadAbsentChannel and present ones through the Ic field procedures. ChInfoToIicDat
 * runs the matching Ci procedures on every row that heldAsRead does not pass over. The edit mark
 * and receive column written while decoding decide what encoding skips, so rows must be decoded
 * before they are encoded. Every Ic and Ci procedure wraps its work in quietly or guarded.
 */
#include "chdata/ChRecordCodec.h"

#include "chdata/BandLimits.h"
#include "chdata/BcdFre.h"
#include "chdata/ChInfoDefinition.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/NameFields.h"
#include "chdata/ToneCodec.h"
#include "common/MemoryImages.h"
#include "platform/ErrorTrap.h"
#include "platform/vb.h"

#include <algorithm>

namespace modChMem {

namespace {

// The procedures that end without a report when a step fails.
template <typename Body> void quietly(Body&& body) {
    // Every exception is swallowed, so a failing step ends only its own procedure and the caller
    // goes on.
    try {
        body();
    } catch (...) {
    }
}

// Returns a reference into the image, so callers read and write in place; channelRecord raises
// before any index is formed.
uint8_t& recordByte(int n, int offset) {
    return gbytFlashDat[dataarea::channelRecord(n) + offset];
}

int rowOf(int n) {
    // The offset is discarded; only the range check matters, so channel 1 maps to row 0 and
    // channel 0 never indexes row −1.
    dataarea::channelRecord(n); // raises for a channel outside 1 to 256
    return n - 1;
}

int lastChannel() {
    // A negative count gives no loop passes; a count above the channel total stops at the last
    // record.
    return std::clamp<int>(gintChCount, 0, dataarea::kChannelCount);
}

constexpr uint8_t fieldMask(const OptionField& f) {
    // Example: shift 5, width 1 gives 0x20; shift 0, width 5 gives 0x1F.
    return static_cast<uint8_t>(((1 << f.width) - 1) << f.shift);
}

int32_t decodeField(const OptionField& f, uint8_t byte) {
    // Example: byte 0xC3 read by the field at shift 0, width 2 gives raw 3, which the three-value
    // column turns into 0.
    const int raw = (byte >> f.shift) & ((1 << f.width) - 1);
    if (f.column == kThreeValueColumn)
        return raw == 1 || raw == 2 ? raw : 0;
    return raw;
}

uint8_t encodeField(const OptionField& f, int32_t value) {
    // Out-of-range values of 1- and 2-bit fields become 0; for example, 3 on a 1-bit field is
    // stored as 0.
    int raw = 0;
    if (f.column == kThreeValueColumn)
        raw = value == 1 || value == 2 ? value : 0;
    else if (f.width == 1)
        raw = value == 1 ? 1 : 0;
    else if (f.width == 2)
        raw = value >= 1 && value <= 3 ? value : 0;
    else
        raw = value; // 4- and 5-bit fields are clamped by the caller
    return static_cast<uint8_t>(raw << f.shift);
}

void writeFrequency(int n, int offset, int32_t value) {
    // Digits are zero-padded to eight places before splitting into the scratch bytes.
    if (value == kNoFrequency) {
        gbytSepChar = kNoFrequencyBytes;
    } else {
        // A value that is not eight digits is refused by SeparateFreChar, which leaves no frequency.
        SeparateFreChar(QStringLiteral("%1").arg(value, 8, 10, QLatin1Char('0')));
    }
    // The scratch is stored in reverse, so gbytSepChar[0] lands at offset + 3 and gbytSepChar[3]
    // at offset.
    for (int i = 0; i < 4; ++i)
        recordByte(n, offset + 3 - i) = gbytSepChar[i];
}

void decodeOptions(int n) {
    auto& row = glngChInfo[rowOf(n)];
    for (const auto& f : kOptionFields)
        row[f.column] = decodeField(f, recordByte(n, f.byte));
}

void decodeName(int n) {
    const int name = dataarea::channelName(n);
    for (int i = 0; i < dataarea::kNameLength; ++i)
        gbytChName[n - 1][i] = gbytFlashDat[name + i];
}

// An absent row nobody edited holds what its record and name slot hold. Encoding it would only lose what
// no column keeps (bit 3 of byte 12, the value 11 of its bits 1-0, a frequency outside both windows), so
// its bytes stay as the image holds them.
bool heldAsRead(int n) {
    const auto& row = glngChInfo[n - 1];
    // An edit mark or a receive frequency sends the row to encoding.
    return row[kColEditMark] == 0 && row[kColRxFre] == kNoFrequency;
}

void writeToneWord(int n, int offset, const QString& text) {
    QtDqtCharToIic(text); // a text that does not encode leaves 0xFF 0xFF in the scratch
    // Scratch byte 0 goes to the lower record offset and byte 1 to the one above it.
    recordByte(n, offset) = gbytSepChar[0];
    recordByte(n, offset + 1) = gbytSepChar[1];
}

} // namespace

bool ChannelExists(int n) {
    const int record = dataarea::channelRecord(n);
    // The cheap range test on byte 3 runs before the BCD decode; an out-of-range n raises here
    // uncaught.
    const uint8_t top = gbytFlashDat[record + 3];
    if (top < 0x11 || top > 0x99)
        return false;
    const auto frequency = ReadBcdFre(gbytFlashDat, record);
    return frequency && (InChWinA(*frequency) || InChWinB(*frequency));
}

// An exception that escapes the lambda ends the walk at that channel.
void IicDatToChInfo() {
    guarded(QStringLiteral("modChMem->IicDatToChInfo"), [] {
        for (int n = 1; n <= lastChannel(); ++n) {
            if (!ChannelExists(n)) {
                // The row is reset here, so nothing from an earlier image survives in an absent
                // channel's row.
                ReadAbsentChannel(n);
                continue;
            }
            IcChParaSol(n);
            IcRxFreSol(n);
            IcTxFreSol(n);
            IcCtdcsDecSol(n);
            IcCtdcsEncSol(n);
        }
    });
}

void ReadAbsentChannel(int n) {
    auto& row = glngChInfo[rowOf(n)];
    // The fixed columns are set before the quiet decode, so a failing decode still leaves the row
    // marked absent.
    row[kColEditMark] = 0;
    row[kColRxFre] = kNoFrequency;
    row[kColTxFre] = kNoFrequency;
    row[kColRxTone] = 0;
    row[kColTxTone] = 0;
    quietly([n] {
        decodeOptions(n);
        decodeName(n);
    });
    // Tone texts are decoded even for absent records, each step wrapped separately.
    IcCtdcsDecSol(n);
    IcCtdcsEncSol(n);
}

void ChInfoToIicDat() {
    // No wrapper here; each Ci procedure handles its own failures.
    for (int n = 1; n <= lastChannel(); ++n) {
        if (heldAsRead(n))
            continue;
        CiChParaSol(n);
        CiRxFreSol(n);
        CiTxFreSol(n);
        CiCtdcsDecSol(n);
        CiCtdcsEncSol(n);
    }
}

void IcChParaSol(int n) {
    quietly([n] {
        decodeOptions(n);
        uint8_t& byte12 = recordByte(n, 12);
        // The options are read before the tidy, and the image itself changes: byte 0x0B loses bit
        // 3 to become 0x03, then bits 11 are cleared to 0x00.
        byte12 &= static_cast<uint8_t>(~kClearedBitByte12);
        if ((byte12 & 0x03) == 0x03)
            byte12 &= static_cast<uint8_t>(~0x03);
        decodeName(n);
    });
}

void IcRxFreSol(int n) {
    quietly([n] {
        // An unreadable receive frequency becomes kNoFrequency.
        glngChInfo[rowOf(n)][kColRxFre] =
            ReadBcdFre(gbytFlashDat, dataarea::channelRecord(n)).value_or(kNoFrequency);
    });
}

void IcTxFreSol(int n) {
    guarded(QStringLiteral("modChMem->IcTxFreSol"), [n] {
        const uint8_t top = recordByte(n, 7);
        int32_t value = kNoFrequency;
        // The transmit test accepts 0x01 to 0x99, wider than the 0x11 floor of the presence test;
        // outside it, the channel does not transmit.
        if (top >= 0x01 && top <= 0x99)
            value = ReadBcdFre(gbytFlashDat, dataarea::channelRecord(n) + 4).value_or(kNoFrequency);
        glngChInfo[n - 1][kColTxFre] = value;
    });
}

void IcCtdcsDecSol(int n) {
    guarded(QStringLiteral("modChMem->IcCtdcsDecSol"),
            [n] { gstrChCtdcs[rowOf(n)][0] = QtDqtIicToChar(recordByte(n, 9), recordByte(n, 8)); });
}

void IcCtdcsEncSol(int n) {
    guarded(QStringLiteral("modChMem->IcCtdcsEncSol"),
            [n] { gstrChCtdcs[rowOf(n)][1] = QtDqtIicToChar(recordByte(n, 11), recordByte(n, 10)); });
}

void CiChParaSol(int n) {
    quietly([n] {
        auto& row = glngChInfo[rowOf(n)];
        // Byte 12 is rebuilt from zero, so bit 3, which no field covers, is always written 0.
        uint8_t byte12 = 0;
        for (const auto& f : kOptionFields)
            if (f.byte == 12)
                byte12 |= encodeField(f, row[f.column]);
        recordByte(n, 12) = byte12;

        // A cleared row holds -1 in its wide fields; its bytes 13 to 15 and name are left as they are.
        if (row[14] < 0 || row[15] < 0 || row[16] < 0)
            return;
        // The clamps write back into the row, so the table matches what is stored; 40 in column 15
        // becomes 31.
        row[14] = std::min(row[14], 15);
        row[15] = std::min(row[15], 31);
        row[16] = std::min(row[16], 31);
        // Each byte starts from its kept bits (0x10, 0x20, 0x20), so those survive encoding.
        std::array<uint8_t, 3> bytes{
            static_cast<uint8_t>(recordByte(n, 13) & kKeptBitsByte13),
            static_cast<uint8_t>(recordByte(n, 14) & kKeptBitsByte14),
            static_cast<uint8_t>(recordByte(n, 15) & kKeptBitsByte15),
        };
        for (const auto& f : kOptionFields)
            if (f.byte > 12)
                bytes[f.byte - 13] |= static_cast<uint8_t>(encodeField(f, row[f.column]) & fieldMask(f));
        for (int i = 0; i < 3; ++i)
            recordByte(n, 13 + i) = bytes[i];

        // Only kNameLength bytes are copied, so the rest of the slot keeps what the image holds.
        const int name = dataarea::channelName(n);
        for (int i = 0; i < dataarea::kNameLength; ++i)
            gbytFlashDat[name + i] = gbytChName[n - 1][i];
    });
}

void CiRxFreSol(int n) {
    // The receive frequency goes to bytes 0 to 3.
    quietly([n] { writeFrequency(n, 0, glngChInfo[rowOf(n)][kColRxFre]); });
}

void CiTxFreSol(int n) {
    // The transmit frequency goes to bytes 4 to 7.
    guarded(QStringLiteral("modChMem->CiTxFreSol"),
            [n] { writeFrequency(n, 4, glngChInfo[rowOf(n)][kColTxFre]); });
}

void CiCtdcsDecSol(int n) {
    guarded(QStringLiteral("modChMem->CiCtdcsDecSol"),
            [n] { writeToneWord(n, 8, gstrChCtdcs[rowOf(n)][0]); });
}

void CiCtdcsEncSol(int n) {
    guarded(QStringLiteral("modChMem->CiCtdcsEncSol"),
            [n] { writeToneWord(n, 10, gstrChCtdcs[rowOf(n)][1]); });
}

void ChNameCharSol(const QString& text, int count) {
    guarded(QStringLiteral("modChMem->ChNameCharSol"), [&] {
        // The range check raises before any code is written, so a bad count leaves gintChNameCode
        // unchanged.
        if (count < 1 || count > static_cast<int>(gintChNameCode.size()))
            vb::raise(vb::errSubscript, QStringLiteral("name length %1").arg(count));
        const auto codes = NameTextToCodes(text, count);
        // Entries from count onward keep their earlier values.
        for (int i = 0; i < count; ++i)
            gintChNameCode[i] = codes[i];
    });
}

QString ChNameText(int n) {
    // rowOf raises for a channel outside 1 to 256 before the name row is read.
    return NameCodesText(gbytChName[rowOf(n)].data(), dataarea::kNameLength);
}

} // namespace modChMem
