#pragma once
// The UI text table: every caption, list item, status text and message of the user-facing windows, by
// index, in the language of gintLanguage. Filled at start-up and not changed while the program runs.

#include <QString>

#include <array>
#include <cstdint>

// Language code: 1 simplified Chinese, 2 traditional Chinese, 3 English; the fill takes anything else as 3.
inline int16_t gintLanguage = 0;

constexpr int kSoftFaceLast = 1000;
inline std::array<QString, kSoftFaceLast + 1> gstrSoftFace;

namespace modSoftFace {

// Fills entries 0 to 899 for gintLanguage (setting it to 3 when it is not 1, 2 or 3); 136 to 139 and
// 357 to 359 are never assigned, nor is anything from 900 on.
void InitSoftFace();

// The text of entry index in a language (1 to 3) as a fill for that language gives it; the empty text for a
// language outside 1 to 3, an index outside 0 to 899 or an entry that is never assigned.
QString TextIn(int16_t language, int index);

// The form of a text (a caption, a file name) that belongs to a language: the simplified Chinese one for 1,
// the traditional Chinese one for 2, the English one for any other.
template <typename Text> Text ByLanguage(int language, Text simplified, Text traditional, Text english) {
    switch (language) {
    case 1:
        return simplified;
    case 2:
        return traditional;
    default:
        return english;
    }
}

} // namespace modSoftFace
