#pragma once
// The CTCSS/DCS code lists: the 50 CTCSS tones and the 105 DCS codes the editor offers, the 261 items of
// the channel editor's tone box in their fixed order, and the no-tone label of the UI language.

#include <QString>
#include <QStringList>

#include <array>

// The no-tone label of the UI language ("无", "無" or "None"); empty until the tone list is built.
inline QString gstrCtdcsNone;

// The constant lists, filled by GetCtdcsArray: CTCSS tones in Hz with one decimal, ascending; DCS codes as
// "D", three octal digits and "N" (normal) or "I" (inverted), the same codes in the same order.
inline std::array<QString, 50> gvarCtcssTxt;
inline std::array<QString, 105> gvarDcsNTxt;
inline std::array<QString, 105> gvarDcsITxt;

namespace modCtdcs {

constexpr int kToneListCount = 261; // the no-tone label, 50 CTCSS tones, 105 normal and 105 inverted codes

// The no-tone label of a language code (anything but 1 or 2 gives the English label).
QString CtdcsNoneLabel(int language);

// Fills gvarCtcssTxt, gvarDcsNTxt and gvarDcsITxt, replacing what they held.
void GetCtdcsArray();

// What GenCtdcsList does before it fills the tone box: takes a language code outside 1 to 3 as 3
// (writing it back to gintLanguage), sets gstrCtdcsNone, builds the three lists, and returns the 261 items
// of the box in order: the label, the CTCSS tones, the normal DCS codes, the inverted DCS codes.
QStringList GenCtdcsListItems();

} // namespace modCtdcs
