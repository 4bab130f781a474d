// The field codecs of the data area over any image and any text. Beyond not crashing: a value decoded from
// bytes encodes to the same bytes, and every encoder writes only inside its own field.

#include "FuzzSupport.h"

#include "charset/modGbkHanZi.h"
#include "chdata/BcdFre.h"
#include "chdata/DataAreaMap.h"
#include "chdata/DtmfFields.h"
#include "chdata/NameFields.h"
#include "chdata/RadioCodeFields.h"
#include "chdata/ToneCodec.h"
#include "chdata/modCtdcs.h"
#include "common/MemoryImages.h"

#include <functional>

namespace {

// The static local's initializer runs once per process. It builds the character table and the GBK
// table, and sets the no-tone text to "OFF" before any codec runs.
void setUpOnce() {
    static const bool done = [] {
        modChMem::GetValidCharTbl();
        modGbkHanZi::InitGbkHanZi();
        gstrCtdcsNone = QStringLiteral("OFF");
        return true;
    }();
    (void)done;
}

// Runs the encoder on the image and checks that no byte outside first to first + size - 1 changed. A
// failure it reports through its own trap or raises is a documented outcome, not a fault.
void writesOnlyInside(int first, int size, const char* what, const std::function<void()>& encode) {
    // The whole image is copied first, so any byte the encoder touches outside its field shows up
    // in the comparison.
    const FlashImage before = gbytFlashDat;
    // An exception is swallowed rather than passed on, so the check still runs: an encoder that
    // throws part way through must also have written only inside its field.
    try {
        encode();
    } catch (const std::exception&) {
    }
    fuzz::check(fuzz::sameOutside(gbytFlashDat, before, first, size), what);
}

void frequencies(fuzz::Input& in, const QString& text) {
    // Four input bytes are read as a stored field. Only bytes that decode to a frequency must
    // encode back to the same four bytes.
    modChMem::BcdFreBytes bytes{in.byte(), in.byte(), in.byte(), in.byte()};
    if (const auto value = modChMem::ReadBcdFre(bytes))
        fuzz::check(modChMem::MakeBcdFre(*value) == bytes, "a frequency encodes to the bytes it came from");
    const int32_t value = in.int32();
    try {
        const auto made = modChMem::MakeBcdFre(value);
        // The no-frequency value is checked with IsNoFrequency instead of being read back; every
        // other value must decode to itself.
        fuzz::check(value == modChMem::kNoFrequency ? modChMem::IsNoFrequency(made)
                                                    : modChMem::ReadBcdFre(made) == value,
                    "a frequency decodes from its bytes");
    } catch (const std::exception&) {
        // A throw is accepted only for values below kNoFrequency or above kBcdFreMax, so any value
        // in that range must encode.
        fuzz::check(value < modChMem::kNoFrequency || value > modChMem::kBcdFreMax,
                    "only a wild value raises");
    }
    if (const auto packed = modChMem::SeparateFreChar(text)) {
        // The packed result is stored in reverse order: element 3 goes first and element 0 goes
        // last.
        const modChMem::BcdFreBytes stored{(*packed)[3], (*packed)[2], (*packed)[1], (*packed)[0]};
        fuzz::check(modChMem::ReadBcdFre(stored).has_value(), "eight digits make a frequency");
    }
}

bool isToneWord(uint16_t w) {
    // The word counts as a tone only inside one of these three inclusive ranges. Any other word
    // must come back from its text as kNoToneWord.
    return (w >= 600 && w <= 2650) || (w >= 0x2800 && w <= 0x29FF) || (w >= 0xA800 && w <= 0xA9FF);
}

void tones(fuzz::Input& in, const QString& text) {
    const uint16_t word = in.word();
    const auto again = modChMem::QtDqtCharToIic(modChMem::ToneWordText(word));
    fuzz::check(again == (isToneWord(word) ? word : modChMem::kNoToneWord), "a tone encodes from its text");
    // Typed text is held to the round trip only when it parses to a tone word.
    if (const auto typed = modChMem::QtDqtCharToIic(text); typed && isToneWord(*typed))
        fuzz::check(modChMem::QtDqtCharToIic(modChMem::ToneWordText(*typed)) == typed, "a typed tone keeps");
}

void names(const QString& text, int n) {
    // The code count must be exactly n whatever the text's length. Each code is either below
    // kValidCharCount or the no-character code.
    const auto codes = modChMem::NameTextToCodes(text, n);
    fuzz::check(static_cast<int>(codes.size()) == n, "a name has its length");
    for (const uint8_t c : codes)
        fuzz::check(c < modChMem::kValidCharCount || c == modChMem::kNoNameChar, "a name holds codes");
    (void)modChMem::NameCodesText(codes.data(), n);
    // Each digit byte is 0 to 9 or 0xFF. Once an 0xFF appears, ended stays true, so every later
    // byte must also be 0xFF.
    const auto digits = modChMem::DigitTextToBytes(text);
    bool ended = false;
    for (const uint8_t d : digits) {
        fuzz::check(d <= 9 || d == 0xFF, "a digit field holds digits");
        fuzz::check(!ended || d == 0xFF, "digits come first");
        ended = ended || d == 0xFF;
    }
}

void encoders(fuzz::Input& in, const QString& a, const QString& b) {
    using namespace dataarea;
    // Each input exercises one of nine encoders, chosen by the next byte modulo 9.
    switch (in.byte() % 9) {
    case 0: {
        const int i = in.byte() % kAutoMemCount;
        writesOnlyInside(autoDialMemory(i), kDtmfLongLength, "auto-dial memory",
                         [&] { modChMem::DtmfFieldToSave(autoDialMemory(i), kDtmfLongLength, a); });
        (void)modChMem::DtmfFieldText(autoDialMemory(i), kDtmfLongLength);
        break;
    }
    case 1:
        writesOnlyInside(kIdCodeAddr, kDtmfShortLength, "ID code",
                         [&] { modChMem::DtmfFieldToSave(kIdCodeAddr, kDtmfShortLength, a); });
        (void)modChMem::DtmfFieldText(kIdCodeAddr, kDtmfShortLength);
        break;
    case 2: {
        // Phone-book numbers here run from 1 to kPhoneBookCount, not from 0.
        const int n = in.byte() % kPhoneBookCount + 1;
        writesOnlyInside(phoneBookNumber(n), kDtmfLongLength, "phone-book number",
                         [&] { modChMem::DtmfFieldToSave(phoneBookNumber(n), kDtmfLongLength, a); });
        (void)modChMem::PhoneBookCallIdText(n);
        (void)modChMem::PhoneBookNameText(n);
        break;
    }
    case 3:
        // Both lines are written at once, so the allowed span is two name fields starting at
        // kPowerOnMsgBase.
        writesOnlyInside(kPowerOnMsgBase, 2 * kNameLength, "power-on message",
                         [&] { modChMem::PowerOnMsgToSave(a, b); });
        (void)modChMem::PowerOnMsgText(0);
        (void)modChMem::PowerOnMsgText(1);
        break;
    case 4:
        writesOnlyInside(kPowerOnCodeAddr, kDigitFieldLength, "power-on password",
                         [&] { modChMem::PowerOnCodeToSave(a); });
        (void)modChMem::PowerOnCodeText();
        break;
    case 5:
        writesOnlyInside(kFullResetCodeAddr, kDigitFieldLength, "full-reset password",
                         [&] { modChMem::FullResetCodeToSave(a); });
        (void)modChMem::FullResetCodeText();
        break;
    case 6: {
        // The line is 1 or 2.
        const int line = in.byte() % 2 + 1;
        writesOnlyInside(messageLine(line), kMessageLineSize, "message line",
                         [&] { modChMem::EmbedMsgToSave(line, a); });
        (void)modChMem::EmbedMsgText(line);
        break;
    }
    case 7:
        writesOnlyInside(kRdWrCodeAddr, kRdWrCodeBlankSize, "read/write code",
                         [&] { modChMem::RdWrCodeToSave(a); });
        (void)modChMem::RdWrCodeText();
        break;
    case 8:
        // A span of 0 and 0 leaves nothing inside: sameOutside then compares the whole image, so
        // these encoders must not change a single byte.
        writesOnlyInside(0, 0, "phone-book name coding",
                         [&] { modChMem::PhoneBookCharToSave(a, in.byte()); });
        writesOnlyInside(0, 0, "the name scratch", [&] { modChMem::TextToAscii(a); });
        // This call sits outside writesOnlyInside, so what it does to the image is not checked.
        modChMem::AsciiToTxt();
        (void)modChMem::DelInvalidChar(a, static_cast<int16_t>(in.byte() % 4));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    fuzz::Input in(data, size);
    // The seed is the first value taken from the input, so each input starts from its own image
    // contents.
    fuzz::scramble(gbytFlashDat.data(), gbytFlashDat.size(), static_cast<uint32_t>(in.int32()));
    const QString a = fuzz::text(in.piece(48));
    const QString b = fuzz::text(in.piece(24));

    frequencies(in, a);
    tones(in, a);
    // The name length runs from 1 to 31.
    names(a, in.byte() % 31 + 1);
    (void)modChMem::RadioCodeText(gbytFlashDat.data() + dataarea::kMessageLineBase,
                                  dataarea::kMessageLineCodes);
    encoders(in, a, b);
    return 0;
}
