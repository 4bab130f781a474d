#pragma once
// Radio-code fields: N 16-bit codes of the radio character table gstrGbkHanZi, low byte first; 16 codes for
// each message line (0xE610, 0xE630), 6 for the read/write code (0xE780) and for the new read/write code
// that the program keeps outside the image. Codes above 21901, 0xFFFF among them, stand for nothing. The
// character table must be built before texts are shown or coded.

#include "common/MemoryImages.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace modChMem {

// The new read/write code's buffer: six codes in bytes 0 to 11, every byte 0xFF when blank.
using NewRdWrCodeBuffer = std::array<uint8_t, 16>;

// Radio-code display of `count` codes from `bytes`: each code up to 21901 adds its table entry, a higher
// code adds nothing; the text is right-trimmed.
QString RadioCodeText(const uint8_t* bytes, int count);

// The character-code rule of the editor: the text followed by 40 spaces, and for each of the first
// `count` positions the lowest code whose entry equals that character, or 21902 when none does (so a
// space stores 0).
std::vector<uint16_t> RadioCodesFromText(const QString& text, int count);

// What ShowEmbedMsg puts into the box of message line 1 or 2.
QString EmbedMsgText(const FlashImage& image, int line);
QString EmbedMsgText(int line);
// Stores the text of a message line's box by the character-code rule.
void EmbedMsgToSave(FlashImage& image, int line, const QString& text);
void EmbedMsgToSave(int line, const QString& text);

// What ShowRdWrCode puts into the read/write code box.
QString RdWrCodeText(const FlashImage& image);
QString RdWrCodeText();
// Stores the text of the read/write code box: by the character-code rule, or 0xFF over the 14 bytes
// 0xE780-0xE78D when the text is blank after trimming.
void RdWrCodeToSave(FlashImage& image, const QString& text);
void RdWrCodeToSave(const QString& text);

// What ShowNewRdWrCode puts into the new read/write code box: the six codes of bytes 0 to 11.
QString NewRdWrCodeText(const NewRdWrCodeBuffer& buffer);
// Stores the text of the new read/write code box: by the character-code rule into bytes 0 to 11, or 0xFF
// over all 16 bytes when the text is blank after trimming.
void NewRdWrCodeToSave(NewRdWrCodeBuffer& buffer, const QString& text);

} // namespace modChMem
