#pragma once
// Layouts of the channel editor's three list grids (two-tone list, FM broadcast channels, phone book) in the
// three UI languages, their drop-down lists, and the FM channel texts of the image. Each layout table holds
// one block of 20 texts per language, from index 20 × (language − 1): +0 the header format string, +1 on the
// widths of columns 0, 1, ... in twips.

#include "common/MemoryImages.h"

#include <QString>

#include <array>

inline std::array<QString, 51> gstrTwoToneFace;
inline std::array<QString, 51> gstrRadioChFace;
inline std::array<QString, 51> gstrPhoneBookFace;

namespace listgrid {

// The block of the UI language: 20 for language 2, 40 for language 3, 0 for any other.
int FaceBlock();

} // namespace listgrid

namespace modTwoTone {

constexpr int kCols = 6;
constexpr int kRows = 32;
constexpr int kRowHeight = 260;
constexpr int kFreFormatType = 14; // decimal number
inline const QString kFreFormat = QStringLiteral("###.#");

void InitTwoToneStr();
// "0.3" to "9.7" in steps of 0.1, an empty item, "10.0": 97 items joined by '|'.
QString ToneTimeList();
// "0.0" to "1.9" in steps of 0.1, an empty item, "2.0": 22 items joined by '|'.
QString IntervalList();

} // namespace modTwoTone

namespace modRadioCh {

constexpr int kCols = 2;
constexpr int kRows = 25;
constexpr int kRowHeight = 260;

void InitRadioStr();
// A single space (no channel), then "87.0" to "108.0" in steps of 0.1: 212 items joined by '|'.
QString FmList();
// What FM channel n (1 to 25) shows: the stored frequency in 100 kHz steps, "87.0" to "108.0", or a single
// space for no channel, a frequency outside that range, or bytes that are not a BcdFre.
QString FmChannelText(const FlashImage& image, int n);
QString FmChannelText(int n);

} // namespace modRadioCh

namespace modPhoneBook {

constexpr int kCols = 3;
constexpr int kRows = 25;
constexpr int kRowHeight = 280;

void InitPhoneBookStr();

} // namespace modPhoneBook
