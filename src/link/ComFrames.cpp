// The command tables, the frame checksum and the frames built from them. Every builder assembles the
// header and its parameters, takes the checksum over exactly that text where the frame carries one, then
// appends the acknowledgement, the expected echo and the captures.

#include "link/modCommun.h"

#include "common/MemoryImages.h"
#include "link/FlashScrambler.h"

#include "platform/vb.h"

namespace modCommun {

using namespace protocol;

namespace {

// Four hexadecimal digits, high byte first: 0x02F6 becomes ByteToHex(0x02) followed by
// ByteToHex(0xF6).
QString hex4(uint16_t value) {
    return ByteToHex(static_cast<uint8_t>(value >> 8)) + ByteToHex(static_cast<uint8_t>(value & 0xFF));
}

// One "VA" token for each reply byte the frame expects to capture; a zero or negative count gives
// an empty string.
QString captures(int count) {
    return QStringLiteral("VA").repeated(std::max(count, 0));
}

// The text followed by its checksum.
QString withChkSum(const QString& text) {
    // GetComChkSum hands its result back only through gbytChkSumHi and gbytChkSumLo, so they must
    // be read right after this call and before any other sum is taken.
    GetComChkSum(text);
    return text + ByteToHex(gbytChkSumHi) + ByteToHex(gbytChkSumLo);
}

} // namespace

QString ByteToHex(uint8_t value) {
    return vb::Hex2(value);
}

// Walks the text in two-character tokens and skips each "TX" marker, so a frame's header marker
// never counts. Any other token that is not a hexadecimal byte raises a type mismatch. Worked
// example: "TX0102" gives 0x5AA5 + 0x01 + 0x02 = 0x5AA8, so the high byte is 0x5A and the low byte
// 0xA8.
void GetComChkSum(const QString& text) {
    uint32_t sum = kChkSumStart;
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const QString token = text.mid(i, 2);
        if (token == QLatin1String("TX"))
            continue;
        const auto value = hexByte(token);
        if (!value)
            vb::raise(vb::errTypeMismatch, QStringLiteral("not a byte in a frame: \"%1\"").arg(token));
        sum += *value;
    }
    // The 32-bit total is cut to 16 bits only once, after the loop.
    sum &= 0xFFFF;
    gbytChkSumHi = static_cast<uint8_t>(sum >> 8);
    gbytChkSumLo = static_cast<uint8_t>(sum & 0xFF);
}

// All four tables are cleared first, so any entry not filled below reads as an empty string.
void InitComTbl() {
    for (ComTable* table : {&gstrTxHeadTbl, &gstrRxAckTbl, &gstrSpecParaTbl, &gstrComScriptTbl})
        table->fill(QString());
    for (int n = 0; n < kCommandCount; ++n) {
        // These two tables must be filled before the identify script is built below, because
        // WakeScript and ReadMemFrame read them.
        gstrTxHeadTbl[n] = protocolText(kTxHead[n]);
        gstrRxAckTbl[n] = protocolText(kRxAck[n]);
    }
    // Only entries 0, 1, 2 and 5 of the special parameters are set; entries 3 and 4 stay empty.
    gstrSpecParaTbl[kSpecFinishProgramEntry] = protocolText(kSpecFinishProgram);
    gstrSpecParaTbl[kSpecFinishOtherEntry] = protocolText(kSpecFinishOther);
    gstrSpecParaTbl[kSpecPrefix22Entry] = protocolText(kSpecPrefix22);
    gstrSpecParaTbl[kSpecPrefix55Entry] = protocolText(kSpecPrefix55);

    // The stamp read asks for kStampLen (10) bytes but captures kStampCaptures (12), because the
    // radio sends two more bytes after the data.
    gstrComScriptTbl[kScriptIdentify] =
        WakeScript(kModeWrite) + ReadMemFrame(kMemExtRam, kStampAddr, kStampLen, kStampCaptures) +
        ReadMemFrame(kMemExtRam, kTagAddr, kTagLen, kTagCaptures) + QStringLiteral("EN");
    // No "EN": the scripts that use it append their own.
    gstrComScriptTbl[kScriptClosing] = gstrTxHeadTbl[cmdSpecial] + gstrSpecParaTbl[kSpecPrefix22Entry] +
                                       protocolText(kClosingFixed) + gstrRxAckTbl[cmdSpecial];
}

// Hello, then mode select with the given mode parameter, each followed by its acknowledgement;
// neither exchange carries a checksum.
QString WakeScript(std::string_view modeParameter) {
    return gstrTxHeadTbl[cmdHello] + gstrRxAckTbl[cmdHello] + gstrTxHeadTbl[cmdModeSelect] +
           protocolText(modeParameter) + gstrRxAckTbl[cmdModeSelect];
}

// The parameters appear twice: once sent and covered by the sum, and once after the
// acknowledgement as the echo the radio must return. The captures follow that echo.
QString ReadMemFrame(const QString& type, const QString& address, const QString& length, int count) {
    const QString parameters = type + address + length;
    return withChkSum(gstrTxHeadTbl[cmdReadMem] + parameters) + gstrRxAckTbl[cmdReadMem] + parameters +
           captures(count);
}

// With type 0x85, address 0x02F6 and length 0x000A, the parameters become the text of 0x85, then
// 0x02F6, then 0x000A.
QString ReadMemFrame(uint8_t type, uint16_t address, uint16_t length, int count) {
    return ReadMemFrame(ByteToHex(type), hex4(address), hex4(length), count);
}

// The length travels as four hexadecimal digits, so more than 0xFFFF bytes cannot be described and
// raises an overflow.
QString WriteMemFrame(uint8_t type, uint16_t address, std::span<const uint8_t> data) {
    if (data.size() > 0xFFFF)
        vb::raise(vb::errOverflow, QStringLiteral("memory write of %1 bytes").arg(data.size()));
    QString bytes;
    for (uint8_t b : data)
        bytes += ByteToHex(b);
    // The write sum covers the data bytes only.
    GetComChkSum(bytes);
    // The type, address and length are sent but are not covered by the sum. The frame expects only
    // the acknowledgement, with no echo and no captures.
    return gstrTxHeadTbl[cmdWriteMem] + ByteToHex(type) + hex4(address) +
           hex4(static_cast<uint16_t>(data.size())) + bytes + ByteToHex(gbytChkSumHi) +
           ByteToHex(gbytChkSumLo) + gstrRxAckTbl[cmdWriteMem];
}

// A pass that included program pages ends with special entry 0 alone. Any other pass first sends a
// fresh hello and then special entry 1.
QString FinishFrame(bool programPages) {
    if (programPages)
        return gstrTxHeadTbl[cmdSpecial] + gstrSpecParaTbl[kSpecFinishProgramEntry] +
               gstrRxAckTbl[cmdSpecial];
    return gstrTxHeadTbl[cmdHello] + gstrRxAckTbl[cmdHello] + gstrTxHeadTbl[cmdSpecial] +
           gstrSpecParaTbl[kSpecFinishOtherEntry] + gstrRxAckTbl[cmdSpecial];
}

// The selector is sent twice before the level, and the checksum covers the header marker's bytes
// through the level.
QString PowerAdjustFrame(bool firstBox, uint8_t level) {
    const QString selector = ByteToHex(firstBox ? kPowerSelFirstBox : kPowerSelOtherBox);
    return withChkSum(gstrTxHeadTbl[cmdSpecial] + gstrSpecParaTbl[kSpecPrefix22Entry] + selector + selector +
                      ByteToHex(level)) +
           gstrRxAckTbl[cmdSpecial];
}

QString FunctionKeyFrame(uint8_t keyCode) {
    const QString selector = ByteToHex(kFunctionKeySel);
    return withChkSum(gstrTxHeadTbl[cmdSpecial] + gstrSpecParaTbl[kSpecPrefix22Entry] + selector + selector +
                      ByteToHex(keyCode)) +
           gstrRxAckTbl[cmdSpecial];
}

// Key plus 0x20 must fit in a byte, so keys above 0xDF raise an overflow. For example, key 5
// travels as 0x25 three times.
QString KeypadKeyFrame(uint8_t key) {
    if (key > 0xFF - kKeypadKeyOffset)
        vb::raise(vb::errOverflow, QStringLiteral("keypad key %1").arg(key));
    const QString code = ByteToHex(static_cast<uint8_t>(key + kKeypadKeyOffset));
    return withChkSum(gstrTxHeadTbl[cmdSpecial] + gstrSpecParaTbl[kSpecPrefix55Entry] + code + code + code) +
           gstrRxAckTbl[cmdSpecial];
}

QString ReadFlashPageFrame(int page) {
    // 0x10000 / 0x400 gives 64, so pages 0 to 63 are accepted here.
    if (page < 0 || page >= 0x10000 / kPageLength)
        vb::raise(vb::errSubscript, QStringLiteral("flash page %1").arg(page));
    const int command = page >= kDataPageFirst && page <= kDataPageLast ? cmdReadDataPage : cmdReadProgPage;
    // The echo is the page's address and length: page 50 gives 0xC800 and 0x0400. The reply then
    // captures 1027 bytes.
    const QString echo = hex4(static_cast<uint16_t>(page * kPageLength)) + hex4(kPageLength);
    return withChkSum(gstrTxHeadTbl[command] + echo) + gstrRxAckTbl[command] + echo +
           captures(kPageReadCaptures);
}

QString WriteFlashPageFrame(int page, uint8_t key) {
    // Unlike a read, a write is limited to the pages of the flash image, because its data comes
    // from gbytFlashDat.
    if (page < 0 || page >= kFlashPageCount)
        vb::raise(vb::errSubscript, QStringLiteral("flash page %1").arg(page));
    const int command = page >= kDataPageFirst && page <= kDataPageLast ? cmdWriteDataPage : cmdWriteProgPage;
    const auto plain = std::span<const uint8_t, kFlashPageSize>(gbytFlashDat.data() + memimg::pageStart(page),
                                                                kFlashPageSize);
    const FlashPage scrambled = ScrambleFlashPage(plain, key);
    QString data;
    data.reserve(2 * (kFlashPageSize + 1));
    for (uint8_t b : scrambled)
        data += ByteToHex(b);
    data += ByteToHex(key);
    // The frame's sum covers the scrambled bytes and the key index; the radio answers with the sum of the
    // plain bytes it stored.
    GetComChkSum(data);
    // The page travels as its number in one byte, not as an address.
    const QString sent = gstrTxHeadTbl[command] + ByteToHex(static_cast<uint8_t>(page)) + data +
                         ByteToHex(gbytChkSumHi) + ByteToHex(gbytChkSumLo);
    // The expected reply is the acknowledgement followed by the plain-page sum as four hexadecimal
    // digits, so a mismatch fails the exchange.
    return sent + gstrRxAckTbl[command] + hex4(FlashPageSum(plain));
}

// Wake, power frame and closing frame run as one sequence; the result is whatever ComProcSeq
// returns.
bool ComAdjPwr(bool firstBox, uint8_t level) {
    return ComProcSeq(WakeScript(kModeWrite) + PowerAdjustFrame(firstBox, level) +
                      gstrComScriptTbl[kScriptClosing] + QStringLiteral("EN"));
}

} // namespace modCommun
