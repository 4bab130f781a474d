#pragma once
// The map of the flash image's data area: which pages it spans, and where every user field lies. Readers
// and writers address the image directly by these offsets; entry n of a list counted from 1 lies at
// base + size × (n − 1), entry i of the auto-dial list (counted from 0) at base + size × i.
// Multi-byte values in these fields are stored low byte first.

#include <array>
#include <cstdint>
#include <string_view>

namespace dataarea {

// Pages 50 to 57: channel records and names, DTMF fields, phone book, lists, texts, band limits.
constexpr int kUserDataFirst = 0xC800;
constexpr int kUserDataLast = 0xE7FF;
// Page 58: adjust data of the factory tools.
constexpr int kAdjustPageFirst = 0xE800;
constexpr int kAdjustPageLast = 0xEBFF;
// Page 59: the numbered radio settings 0xEC00-0xECA5; the rest of the page holds no field.
constexpr int kSettingsPageFirst = 0xEC00;
constexpr int kSettingsPageLast = 0xEFFF;
constexpr int kSettingsBlockFirst = 0xEC00;
constexpr int kSettingsBlockLast = 0xECA5;
// Page 62: adjust tables of the factory tools. Pages 60, 61 and 63 are not part of the data area.
constexpr int kAdjustTablesFirst = 0xF800;
constexpr int kAdjustTablesLast = 0xFBFF;

// What a channel-data file carries: pages 50 to 59, then page 62.
constexpr int kPayloadLowFirst = kUserDataFirst;
constexpr int kPayloadLowSize = kSettingsPageLast + 1 - kUserDataFirst; // 10,240
constexpr int kPayloadHighFirst = kAdjustTablesFirst;
constexpr int kPayloadHighSize = kAdjustTablesLast + 1 - kAdjustTablesFirst; // 1,024
constexpr int kPayloadSize = kPayloadLowSize + kPayloadHighSize;             // 11,264

// Image offset of payload byte j.
constexpr int payloadAddress(int j) {
    return j < kPayloadLowSize ? kPayloadLowFirst + j : kPayloadHighFirst + (j - kPayloadLowSize);
}
// Payload index of an image offset, or -1 when the offset is outside the data area.
constexpr int payloadIndex(int address) {
    if (address >= kPayloadLowFirst && address < kPayloadLowFirst + kPayloadLowSize)
        return address - kPayloadLowFirst;
    if (address >= kPayloadHighFirst && address < kPayloadHighFirst + kPayloadHighSize)
        return kPayloadLowSize + (address - kPayloadHighFirst);
    return -1;
}

// Channels: 1 to 128 form group A, 129 to 256 group B.
constexpr int kChannelCount = 256;
constexpr int kChannelsPerGroup = 128;
constexpr int kChRecordBase = 0xC800;
constexpr int kChRecordSize = 16;
constexpr int kChNameBase = 0xD800;
constexpr int kNameSlotSize = 8; // name slots of channels and phone-book entries; bytes 0 to 6 hold the name
constexpr int kNameLength = 7;

// DTMF fields.
constexpr int kAutoMemBase = 0xE000; // entry i = 0 to 15
constexpr int kAutoMemCount = 16;
constexpr int kDtmfLongLength = 16;
constexpr int kDtmfShortLength = 10;
constexpr int kPttIdBeginAddr = 0xE100;
constexpr int kPttIdEndAddr = 0xE110;
constexpr int kIdCodeAddr = 0xE120;
constexpr int kStunCodeAddr = 0xE130;
constexpr int kStunGroupCodeAddr = 0xE146;
constexpr int kStunTypeAddr = 0xE149;

// Phone book, entries 1 to 25: the number as a 16-byte DTMF field, the name as seven name codes.
constexpr int kPhoneBookCount = 25;
constexpr int kPhoneNumberBase = 0xE150;
constexpr int kPhoneNameBase = 0xE2F0;

// Two-tone list, rows 1 to 32 of 8 bytes; byte 7 is 0x5A for a row in use, 0xFF for an empty row.
constexpr int kTwoToneBase = 0xE400;
constexpr int kTwoToneCount = 32;
constexpr int kTwoToneRecordSize = 8;
constexpr uint8_t kTwoToneInUse = 0x5A;

// "2-Tone,Tail Tone,DTMF Volume": a value of the volume-step table.
constexpr int kTwoToneVolumeAddr = 0xE602;

// Message lines 1 and 2: 16 radio character codes each.
constexpr int kMessageLineBase = 0xE610;
constexpr int kMessageLineCodes = 16;
constexpr int kMessageLineSize = 2 * kMessageLineCodes;

// FM broadcast channels 1 to 25, each a BcdFre.
constexpr int kFmChannelBase = 0xE650;
constexpr int kFmChannelCount = 25;
constexpr int kBcdFreSize = 4;

// Power-on message, lines A and B of seven name codes; the two passwords of seven digit bytes.
constexpr int kPowerOnMsgBase = 0xE6D0;
constexpr int kPowerOnCodeAddr = 0xE6E0;
constexpr int kFullResetCodeAddr = 0xE717;
constexpr int kDigitFieldLength = 7;

// Band limits: low A, high A, low B, high B, each a BcdFre.
constexpr int kBandLimitBase = 0xE700;
constexpr int kBandLimitCount = 4;
constexpr int kModelAddr = 0xE710;
constexpr int kTxAniAddr = 0xE711; // bit 2 only
constexpr uint8_t kTxAniBit = 0x04;
constexpr int kAlarmSettingsBase = 0xE712; // four list indices, 0xE712-0xE715

// VOX compare levels 1 to 10 at 0xE720 + i.
constexpr int kVoxLevelBase = 0xE720;
constexpr int kVoxLevelCount = 10;
// "Support All CTCSS/DCS": 5 and 153 when ticked, 15 and 170 when not.
constexpr int kSupportAllCtdcsLowAddr = 0xE72B;
constexpr int kSupportAllCtdcsHighAddr = 0xE72C;
// Volume levels 0 to 10 at 0xE730 + i, and the flag that tells the radio to use them.
constexpr int kVolumeLevelBase = 0xE730;
constexpr int kVolumeLevelCount = 11;
constexpr int kVolumeTableFlagAddr = 0xE73B;
constexpr uint8_t kVolumeTableInUse = 0x5A;

// Read/write code: six radio character codes. A blank code is written as 0xFF over 14 bytes.
constexpr int kRdWrCodeAddr = 0xE780;
constexpr int kRdWrCodeCodes = 6;
constexpr int kRdWrCodeBlankSize = 14;

// Bytes of pages 58 and 59 that the link and the adjust data single out.
constexpr int kAdjustRestoreGateAddr = 0xE907; // adjust pages go back after a firmware load when >= 0x21
constexpr int kWriteMarksAddr = 0xE951;        // 143 to 152 stored before every write
constexpr int kWriteMarksCount = 10;
constexpr int kBandLimitCopyAddr = 0xE960; // the band limits copied before every write
constexpr int kMenuShowTimeAddr = 0xEC58;  // 10 stored before every write
constexpr int kWriteFlagAddr = 0xEC99;     // 255 stored before every write
constexpr int kCrystalAddr = 0xECA2;       // bits 7-6 crystal, bit 1 FM crystal; bits 5 and 4 are settings

// Entry addresses. An entry number outside its list raises a subscript failure.
int channelRecord(int n);     // n = 1 to 256
int channelName(int n);       // n = 1 to 256
int autoDialMemory(int i);    // i = 0 to 15
int phoneBookNumber(int n);   // n = 1 to 25
int phoneBookName(int n);     // n = 1 to 25
int twoToneRecord(int n);     // n = 1 to 32
int messageLine(int line);    // line = 1 or 2
int fmChannel(int n);         // n = 1 to 25
int powerOnMsgLine(int line); // line = 0 (A) or 1 (B)
int bandLimit(int i);         // i = 0 low A, 1 high A, 2 low B, 3 high B
int voxLevel(int i);          // i = 1 to 10
int volumeLevel(int i);       // i = 0 to 10

// The fields of pages 50 to 57, in address order. Bytes between them belong to no field.
struct Field {
    std::string_view name;
    int first;
    int size;
    constexpr int last() const { return first + size - 1; }
};

inline constexpr std::array kUserFields{
    Field{"channel records", kChRecordBase, kChannelCount* kChRecordSize},
    Field{"channel names", kChNameBase, kChannelCount* kNameSlotSize},
    Field{"auto-dial memories", kAutoMemBase, kAutoMemCount* kDtmfLongLength},
    Field{"PTT ID begin of Tx", kPttIdBeginAddr, kDtmfLongLength},
    Field{"PTT ID end of Tx", kPttIdEndAddr, kDtmfLongLength},
    Field{"ID code", kIdCodeAddr, kDtmfShortLength},
    Field{"stun code", kStunCodeAddr, kDtmfShortLength},
    Field{"stun group code", kStunGroupCodeAddr, 1},
    Field{"stun type", kStunTypeAddr, 1},
    Field{"phone-book numbers", kPhoneNumberBase, kPhoneBookCount* kDtmfLongLength},
    Field{"phone-book names", kPhoneNameBase, kPhoneBookCount* kNameSlotSize},
    Field{"two-tone list", kTwoToneBase, kTwoToneCount* kTwoToneRecordSize},
    Field{"two-tone, tail tone and DTMF volume", kTwoToneVolumeAddr, 1},
    Field{"message line 1", kMessageLineBase, kMessageLineSize},
    Field{"message line 2", kMessageLineBase + kMessageLineSize, kMessageLineSize},
    Field{"FM channels", kFmChannelBase, kFmChannelCount* kBcdFreSize},
    Field{"power-on message", kPowerOnMsgBase, 2 * kNameLength},
    Field{"power-on password", kPowerOnCodeAddr, kDigitFieldLength},
    Field{"band limits", kBandLimitBase, kBandLimitCount* kBcdFreSize},
    Field{"model index", kModelAddr, 1},
    Field{"Tx Ani", kTxAniAddr, 1},
    Field{"alarm settings", kAlarmSettingsBase, 4},
    Field{"full-reset password", kFullResetCodeAddr, kDigitFieldLength},
    Field{"VOX compare levels", kVoxLevelBase + 1, kVoxLevelCount},
    Field{"support all CTCSS/DCS", kSupportAllCtdcsLowAddr, 2},
    Field{"volume levels", kVolumeLevelBase, kVolumeLevelCount},
    Field{"volume table flag", kVolumeTableFlagAddr, 1},
    Field{"read/write code", kRdWrCodeAddr, 2 * kRdWrCodeCodes},
};

} // namespace dataarea
