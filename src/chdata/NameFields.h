#pragma once
// Name fields and digit fields of the data area.
//   Name field: n bytes, each a code 0 to 90 of the name alphabet ValidCharTbl or 255 for no character;
//   channel names, phone-book names and the two power-on message lines (n = 7).
//   Digit field: 7 bytes, the digit values 0 to 9 first, then 0xFF; the power-on and full-reset passwords.

#include "common/MemoryImages.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace modChMem {

constexpr int kValidCharCount = 91; // codes 0 to 90
constexpr uint8_t kNoNameChar = 255;
constexpr int kNameSpaceCode = 62; // the space that coding produces; code 83 is a second space it never gives

// The name alphabet: "0"-"9", "A"-"Z", "a"-"z", space, the symbols !#$%&()*+,-./:;<=>?, "[", a second
// space, "]", "_", "{", "|", "}", "→", "←".
inline std::array<QString, kValidCharCount> gvarValidCharTbl;

// Codes produced by PhoneBookCharToSave (entries 0 to 30); the editor copies the first 7 into the image.
inline std::array<int16_t, 31> gintPhoneNameCode{};

// Builds gvarValidCharTbl (start-up, before any window uses names).
void GetValidCharTbl();
// The character of a code 0 to 90, straight from the alphabet (needs no start-up step).
QChar ValidChar(int code);

// Name coding of a text into n codes (1 to 31): an empty text gives n × 255; otherwise the text followed by
// 13 spaces is read for positions 1 to n, each character found in the alphabet gives the code of its first
// entry (exact comparison), a character without a code is skipped, and the positions left at the end
// hold 255. So a short text is padded with code 62, and only the first n characters are looked at.
std::vector<uint8_t> NameTextToCodes(const QString& text, int n);

// Name display: each code 0 to 90 as its character, every other code as a space, not trimmed; the empty
// text when no code is 90 or below.
QString NameCodesText(const uint8_t* codes, int n);

// PhoneBookCharToSave: name coding of the text into entries 0 to n − 1 of gintPhoneNameCode.
// Reported as "modChMem->PhoneBookCharToSave" when it fails (n outside 1 to 31).
void PhoneBookCharToSave(const QString& text, int16_t n);

// What PhoneBookNameShow puts into cell (n, 2) of the phone-book grid: the name display of the 7 codes of
// entry n (1 to 25), untrimmed.
QString PhoneBookNameText(const FlashImage& image, int n);
QString PhoneBookNameText(int n);
// Stores the name cell of entry n (1 to 25): PhoneBookCharToSave of the text with 7 codes, copied to the
// entry's name slot; the slot's eighth byte is left alone.
void PhoneBookNameToSave(FlashImage& image, int n, const QString& text);

// PowerOnMsgToSave with the texts of the two power-on message boxes: name coding of both lines into
// 0xE6D0 and 0xE6D7. Reported as "modChMem->PowerOnMsgToSave" when it fails.
void PowerOnMsgToSave(FlashImage& image, const QString& lineA, const QString& lineB);
void PowerOnMsgToSave(const QString& lineA, const QString& lineB);
// What ShowPowerOnMsg puts into a line's box (line 0 = A, 1 = B): its name display, right-trimmed.
QString PowerOnMsgText(const FlashImage& image, int line);
QString PowerOnMsgText(int line);

// Digit coding: seven 0xFF; then, for a non-empty text, the digits among its first seven characters, in
// order from the first byte; other characters are skipped.
std::array<uint8_t, 7> DigitTextToBytes(const QString& text);
// PowerOnCodeToSave and FullResetCodeToSave with the box text: digit coding into 0xE6E0 or 0xE717.
void PowerOnCodeToSave(FlashImage& image, const QString& text);
void PowerOnCodeToSave(const QString& text);
void FullResetCodeToSave(FlashImage& image, const QString& text);
void FullResetCodeToSave(const QString& text);
// What ShowPowerOnCode shows: the digit of every byte 0 to 9, skipping the others.
QString PowerOnCodeText(const FlashImage& image);
QString PowerOnCodeText();
// What ShowFullResetCode shows: the digits of the leading bytes up to the first byte above 9.
QString FullResetCodeText(const FlashImage& image);
QString FullResetCodeText();

} // namespace modChMem
