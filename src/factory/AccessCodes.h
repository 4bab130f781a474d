#pragma once
// The factory access codes. A gate compares one of them, as a whole and character by character, with what
// the access-code prompt left in gstrInputCode; the prompt upper-cases what was typed, so the letters may
// be typed in either case.

#include <QStringView>

namespace accesscode {

// The editor's hidden button (production window), the production window's squelch button (chip adjust
// window) and its automatic-test button.
inline constexpr QStringView kProduction = u"58302946";
inline constexpr QStringView kVirtualKey = u"58302946KEY";
inline constexpr QStringView kRawFlash = u"89127163LWIQV";
// Never typed: the firmware button stores it itself.
inline constexpr QStringView kFirmware = u"60170328IUIK";
// The chip adjust window's panels.
inline constexpr QStringView kChipMenu = u"97145459GTZH";
inline constexpr QStringView kChipRxRespDev = u"71824603";
inline constexpr QStringView kChipSqlPara = u"649107352";

} // namespace accesscode
