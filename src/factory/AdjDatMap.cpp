/*
 * Maps each factory adjust control onto bytes and bit fields of the flash image and converts
 * between the image and what the control shows. The static rows of kMap are expanded once into one
 * Field per control index and address. Read decodes a field through its row's codec and reports -1
 * for anything the control cannot show. Write clamps to the row's range and encodes, recomputing
 * the power-table checksum after any power-table byte. Correct and CorrectForRefresh repair values
 * a refresh would otherwise show wrongly, and WritePresets stores the register default words of
 * the default buttons.
 */
#include "factory/AdjDatMap.h"

#include "factory/MenuList.h"

#include <algorithm>

namespace adjdat {

namespace {

using enum Owner;
using enum Kind;
using enum Codec;

// Sixteen names, one per output code 0 to 15, matching the highest value 15 of the ClampedByte
// rows that use them as list items.
constexpr const char* kPowerOutputLevels[] = {
    "-12.5dBm", "-11.9dBm", "-11.5dBm", "-11.1dBm", "-10.4dBm", "-9.5dBm", "-9.1dBm", "-8.9dBm",
    "5dBm",     "5.3dBm",   "5.5dBm",   "5.8dBm",   "6.2dBm",   "6.7dBm",  "6.9dBm",  "7dBm",
};
// Item 0 and item 1 of cboFreBand; BandVhfFirst shows item 1 for the byte 0x96 and item 0 for any
// other byte, BandUhfFirst the reverse.
constexpr const char* kBandSections[] = {"VHF段", "UHF段"};
// Four items for the two-bit field at bits 7..6 of 0xECA2, so the highest value 3 indexes the last
// crystal.
constexpr const char* kCrystals[] = {"12.8MHz", "13.0MHz", "25.6MHz", "26.0MHz"};

// window, control, first index, count, address, stride, bytes, bits hi..lo, highest value, kind, codec, text
constexpr Row kMap[] = {
    // Page 58, deviation: per band a tone byte and a CD/voice byte, wide then narrow. The CD/voice byte
    // keeps the row's difference value in bits 7..5.
    {frmAdjMore, "hscWideDev134174", 0, 1, 0xE800, 1, 1, 7, 0, 255, Scroll, Bits, "亚音"},
    {frmAdjMore, "hscWideDev134174", 1, 1, 0xE801, 1, 1, 4, 0, 31, Scroll, Bits, "CD/VOI"},
    {frmAdjMore, "hscNarrowDev134174", 0, 1, 0xE802, 1, 1, 7, 0, 255, Scroll, Bits, "亚音S"},
    {frmAdjMore, "hscNarrowDev134174", 1, 1, 0xE803, 1, 1, 4, 0, 31, Scroll, Bits, "CD/VOIS"},
    {frmAdjMore, "hscWideDev200260", 0, 1, 0xE804, 1, 1, 7, 0, 255, Scroll, Bits, "亚音"},
    {frmAdjMore, "hscWideDev200260", 1, 1, 0xE805, 1, 1, 4, 0, 31, Scroll, Bits, "CD/VOI"},
    {frmAdjMore, "hscNarrowDev200260", 0, 1, 0xE806, 1, 1, 7, 0, 255, Scroll, Bits, "亚音S"},
    {frmAdjMore, "hscNarrowDev200260", 1, 1, 0xE807, 1, 1, 4, 0, 31, Scroll, Bits, "CD/VOIS"},
    {frmAdjMore, "hscWideDev400520", 0, 1, 0xE808, 1, 1, 7, 0, 255, Scroll, Bits, "亚音"},
    {frmAdjMore, "hscWideDev400520", 1, 1, 0xE809, 1, 1, 4, 0, 31, Scroll, Bits, "CD/VOI"},
    {frmAdjMore, "hscNarrowDev400520", 0, 1, 0xE80A, 1, 1, 7, 0, 255, Scroll, Bits, "亚音S"},
    {frmAdjMore, "hscNarrowDev400520", 1, 1, 0xE80B, 1, 1, 4, 0, 31, Scroll, Bits, "CD/VOIS"},
    {frmAdjMore, "cboCdVoiSub", 0, 6, 0xE801, 2, 1, 7, 5, 7, List, Bits, "差值:默认2"},

    // Page 58, receive response and gains.
    {frmAdjMore, "cboRxResp42L", -1, 1, 0xE817, 1, 1, 7, 0, 255, List, Bits, "接收音频响应42H"},
    {frmAdjMore, "cboRxResp42H", -1, 1, 0xE818, 1, 1, 7, 0, 255, List, Bits, "接收音频响应42H"},
    {frmAdjMore, "cboRxResp43L", -1, 1, 0xE819, 1, 1, 7, 0, 255, List, Bits, "接收音频响应43H"},
    {frmAdjMore, "cboRxResp43H", -1, 1, 0xE81A, 1, 1, 7, 0, 255, List, Bits, "接收音频响应43H"},
    {frmAdjMore, "cboVoiceGainTx41H", -1, 1, 0xE81B, 1, 1, 6, 0, 127, List, Bits, "Voice_Gain_Tx41H"},
    {frmAdjMore, "cboPgaGain0AH", -1, 1, 0xE81B, 1, 2, 15, 0, 31, List, PgaGain, "Pga_Gain0AH"},
    {frmAdjMore, "cboGainTx44H", -1, 1, 0xE81C, 1, 1, 3, 0, 15, List, Bits, "Gain_Tx44H"},

    // Page 58, squelch calculation enables, one bit each.
    {frmAdjMore, "chkEnableSqlCacl", 0, 1, 0xE81E, 1, 1, 0, 0, 1, Check, Bits, "窄带:启动FM MOD计算3AH_6"},
    {frmAdjMore, "chkEnableSqlCacl", 1, 1, 0xE81E, 1, 1, 1, 1, 1, Check, Bits, "宽带:启动FM MOD计算3AH_6"},
    {frmAdjMore, "chkEnableSqlCacl", 2, 1, 0xE81E, 1, 1, 2, 2, 1, Check, Bits, "窄带:启动NOISE计算3AH_7"},
    {frmAdjMore, "chkEnableSqlCacl", 3, 1, 0xE81E, 1, 1, 3, 3, 1, Check, Bits, "宽带:启动NOISE计算3AH_7"},
    {frmAdjMore, "chkEnableSqlCacl", 4, 1, 0xE81E, 1, 1, 4, 4, 1, Check, Bits, "窄带:启动RSSI计算3AH_10"},
    {frmAdjMore, "chkEnableSqlCacl", 5, 1, 0xE81E, 1, 1, 5, 5, 1, Check, Bits, "宽带:启动RSSI计算3AH_10"},
    {frmAdjMore, "chkEnableSqlCacl", 6, 1, 0xE81E, 1, 1, 6, 6, 1, Check, Bits, "窄带:启动PkDet计算40H_5"},
    {frmAdjMore, "chkEnableSqlCacl", 7, 1, 0xE81E, 1, 1, 7, 7, 1, Check, Bits, "宽带:启动PkDet计算40H_5"},

    // Page 58, squelch thresholds: nine 16-bit words, low threshold in bits 6..0, high in bits 13..7.
    {frmAdjMore, "cboSqlThreshold", 0, 1, 0xE820, 1, 2, 6, 0, 127, List, Bits, "PkDet阈值_宽带_低阈值"},
    {frmAdjMore, "cboSqlThreshold", 1, 1, 0xE820, 1, 2, 13, 7, 127, List, ThresholdHigh,
     "PkDet阈值_宽带_高阈值"},
    {frmAdjMore, "cboSqlThreshold", 2, 1, 0xE822, 1, 2, 6, 0, 127, List, Bits, "PkDet阈值_窄带_低阈值"},
    {frmAdjMore, "cboSqlThreshold", 3, 1, 0xE822, 1, 2, 13, 7, 127, List, ThresholdHigh,
     "PkDet阈值_窄带_高阈值"},
    {frmAdjMore, "cboSqlThreshold", 4, 1, 0xE824, 1, 2, 6, 0, 127, List, Bits, "RSSI3阈值_宽带_低阈值"},
    {frmAdjMore, "cboSqlThreshold", 5, 1, 0xE824, 1, 2, 13, 7, 127, List, ThresholdHigh,
     "RSSI3阈值_宽带_高阈值"},
    {frmAdjMore, "cboSqlThreshold", 6, 1, 0xE826, 1, 2, 6, 0, 127, List, Bits, "RSSI3阈值_窄带_低阈值"},
    {frmAdjMore, "cboSqlThreshold", 7, 1, 0xE826, 1, 2, 13, 7, 127, List, ThresholdHigh,
     "RSSI3阈值_窄带_高阈值"},
    {frmAdjMore, "cboSqlThreshold", 8, 1, 0xE828, 1, 2, 6, 0, 127, List, Bits, "ModSig阈值_宽带_低阈值"},
    {frmAdjMore, "cboSqlThreshold", 9, 1, 0xE828, 1, 2, 13, 7, 127, List, ThresholdHigh,
     "ModSig阈值_宽带_高阈值"},
    {frmAdjMore, "cboSqlThreshold", 10, 1, 0xE82A, 1, 2, 6, 0, 127, List, Bits, "ModSig阈值_窄带_低阈值"},
    {frmAdjMore, "cboSqlThreshold", 11, 1, 0xE82A, 1, 2, 13, 7, 127, List, ThresholdHigh,
     "ModSig阈值_窄带_高阈值"},
    {frmAdjMore, "cboSqlThreshold", 12, 1, 0xE82C, 1, 2, 6, 0, 127, List, Bits, "NOISE1阈值_宽带_低阈值"},
    {frmAdjMore, "cboSqlThreshold", 13, 1, 0xE82C, 1, 2, 13, 7, 127, List, ThresholdHigh,
     "NOISE1阈值_宽带_高阈值"},
    {frmAdjMore, "cboSqlThreshold", 14, 1, 0xE82E, 1, 2, 6, 0, 127, List, Bits, "NOISE1阈值_窄带_低阈值"},
    {frmAdjMore, "cboSqlThreshold", 15, 1, 0xE82E, 1, 2, 13, 7, 127, List, ThresholdHigh,
     "NOISE1阈值_窄带_高阈值"},
    {frmAdjMore, "cboSqlThreshold", 16, 1, 0xE830, 1, 2, 6, 0, 127, List, Bits, "NOISE2阈值_低阈值"},
    {frmAdjMore, "cboSqlThreshold", 17, 1, 0xE830, 1, 2, 13, 7, 127, List, ThresholdHigh,
     "NOISE2阈值_高阈值"},

    // Page 58, register 5AH: five 3-bit counts in one word.
    {frmAdjMore, "cboReg5A", 0, 1, 0xE832, 1, 2, 2, 0, 7, List, Reg5ACount, "NOISE次数5AH_2_0"},
    {frmAdjMore, "cboReg5A", 1, 1, 0xE832, 1, 2, 5, 3, 7, List, Reg5ACount, "SIF次数5AH_5_3"},
    {frmAdjMore, "cboReg5A", 2, 1, 0xE832, 1, 2, 8, 6, 7, List, Reg5ACount, "MODU次数5AH_8_6"},
    {frmAdjMore, "cboReg5A", 3, 1, 0xE832, 1, 2, 11, 9, 7, List, Reg5ACount, "RSSI次数5AH_11_9"},
    {frmAdjMore, "cboReg5A", 4, 1, 0xE832, 1, 2, 14, 12, 7, List, Reg5ACount, "PkDet次数5AH_14_12"},

    // Page 58, soft mute.
    {frmAdjMore, "cboMuteTime", -1, 1, 0xE840, 1, 1, 7, 4, 15, List, Bits, "功能1:设置1"},
    {frmAdjMore, "chkSoftMute", -1, 1, 0xE840, 1, 1, 3, 3, 1, Check, Bits, "功能1"},
    {frmAdjMore, "cboSoftMuteGain", -1, 1, 0xE840, 1, 1, 2, 0, 7, List, Bits, "功能1:设置2"},

    // Page 58, register 34H (default 0x2986, button cmdReg34H_Def).
    {frmAdjMore, "chkReg34_Interval_Dr", -1, 1, 0xE841, 1, 2, 15, 15, 1, Check, Bits, "15_Interval_Dr"},
    {frmAdjMore, "chkReg34_Tone_Step_Dr", -1, 1, 0xE841, 1, 2, 14, 14, 1, Check, Bits, "14_Tone_Step_Dr"},
    {frmAdjMore, "chkReg34_Limit_Sel", -1, 1, 0xE841, 1, 2, 13, 13, 1, Check, Bits, "13_Limit_Sel"},
    {frmAdjMore, "cboReg34_Over_Th_Sel", -1, 1, 0xE841, 1, 2, 12, 10, 7, List, Bits, "12_10_Over_Th_Sel"},
    {frmAdjMore, "cboReg34_Dig_Gain", -1, 1, 0xE841, 1, 2, 9, 5, 31, List, Bits, "9_5_Dig_Gain"},
    {frmAdjMore, "cboReg34_Agc_Thd", -1, 1, 0xE841, 1, 2, 4, 0, 31, List, Bits, "4_0_Agc_Thd"},

    // Page 58, LO and AFC switches.
    {frmAdjMore, "chkOffMindBaseCry", -1, 1, 0xE843, 1, 2, 15, 0, 1, Check, LoSwitch,
     "关闭智能本振(默认不打勾)"},
    {frmAdjMore, "chkOffAfcFunc", -1, 1, 0xE845, 1, 2, 15, 0, 1, Check, AfcSwitch, "关闭AFC功能(默认不打勾)"},

    // Page 58, register 65H, wide then narrow (defaults 0x248A and 0x2494, button cmdReg65H_Def).
    {frmAdjMore, "cboReg65H_Weak_Wide", -1, 1, 0xE847, 1, 2, 14, 12, 7, List, Bits, "Weak"},
    {frmAdjMore, "cboReg65H_Strong_Wide", -1, 1, 0xE847, 1, 2, 11, 9, 7, List, Bits, "Strong"},
    {frmAdjMore, "cboReg65H_Weak_Narr", -1, 1, 0xE849, 1, 2, 14, 12, 7, List, Bits, "Weak"},
    {frmAdjMore, "cboReg65H_Strong_Narr", -1, 1, 0xE849, 1, 2, 11, 9, 7, List, Bits, "Strong"},

    // Page 58, receive voice gain; bit 7 is always 1 in a valid byte.
    {frmAdjMore, "cboVoiceGainRx41H", -1, 1, 0xE84B, 1, 1, 6, 0, 127, List, VoiceGainRx, "Voice_Gain_Rx41H"},

    // Page 58, high-speed parameter of the production window.
    {frmAdjMode, "chkBpsHlPara", -1, 1, 0xE890, 1, 1, 7, 0, 1, Check, HighSpeedPara, "高速参数"},

    // Page 58, the chip's power-output codes (the medium one's list is never visible).
    {frmAdjMore, "cboRda1846SPwrOutput", 0, 1, 0xE900, 1, 1, 7, 0, 15, List, ClampedByte,
     "RDA1846S的低功功率输出", kPowerOutputLevels},
    {frmAdjMore, "cboRda1846SPwrOutput", 1, 1, 0xE901, 1, 1, 7, 0, 15, List, ClampedByte,
     "RDA1846S的中功功率输出", kPowerOutputLevels},
    {frmAdjMore, "cboRda1846SPwrOutput", 2, 1, 0xE902, 1, 1, 7, 0, 15, List, ClampedByte,
     "RDA1846S的高功功率输出", kPowerOutputLevels},

    // Page 58, battery: maximum voltage, the four coefficients, then levels 0 to 5 as low and high bytes.
    {frmAdjMore, "cboBatVoltPara", 0, 1, 0xE907, 1, 1, 7, 0, 255, List, Bits,
     "电压的最大值42 = 0x2A, 84 = 0x54"},
    {frmAdjMore, "cboBatVoltPara", 1, 1, 0xE908, 1, 1, 7, 0, 255, List, Bits, "电压参数计算系数: P0"},
    {frmAdjMore, "cboBatVoltPara", 2, 1, 0xE909, 1, 1, 7, 0, 255, List, Bits, "电压参数计算系数: P1"},
    {frmAdjMore, "cboBatVoltPara", 3, 1, 0xE90A, 1, 1, 7, 0, 255, List, Bits, "电压参数计算系数: P2"},
    {frmAdjMore, "cboBatVoltPara", 4, 1, 0xE90B, 1, 1, 7, 0, 255, List, Bits, "电压参数计算系数: P3"},
    {frmAdjMore, "cboBatVoltPara", 5, 1, 0xE90C, 1, 1, 7, 0, 255, List, Bits, "电池0: 关机电压(L)"},
    {frmAdjMore, "cboBatVoltPara", 6, 1, 0xE90D, 1, 1, 7, 0, 255, List, Bits, "电池0: 关机电压(H)"},
    {frmAdjMore, "cboBatVoltPara", 7, 1, 0xE90E, 1, 1, 7, 0, 255, List, Bits, "电压1: 空壳(L)   (低电)"},
    {frmAdjMore, "cboBatVoltPara", 8, 1, 0xE90F, 1, 1, 7, 0, 255, List, Bits, "电压1: 空壳(H)   (低电)"},
    {frmAdjMore, "cboBatVoltPara", 9, 1, 0xE910, 1, 1, 7, 0, 255, List, Bits, "电压2: 空壳1(L)"},
    {frmAdjMore, "cboBatVoltPara", 10, 1, 0xE911, 1, 1, 7, 0, 255, List, Bits, "电压2: 空壳1(H)"},
    {frmAdjMore, "cboBatVoltPara", 11, 1, 0xE912, 1, 1, 7, 0, 255, List, Bits, "电压3: 空壳2(L)"},
    {frmAdjMore, "cboBatVoltPara", 12, 1, 0xE913, 1, 1, 7, 0, 255, List, Bits, "电压3: 空壳2(H)"},
    {frmAdjMore, "cboBatVoltPara", 13, 1, 0xE914, 1, 1, 7, 0, 255, List, Bits, "电压4: 空壳3(L)"},
    {frmAdjMore, "cboBatVoltPara", 14, 1, 0xE915, 1, 1, 7, 0, 255, List, Bits, "电压4: 空壳3(H)"},
    {frmAdjMore, "cboBatVoltPara", 15, 1, 0xE916, 1, 1, 7, 0, 255, List, Bits, "电池5: 高电电压(L)"},
    {frmAdjMore, "cboBatVoltPara", 16, 1, 0xE917, 1, 1, 7, 0, 255, List, Bits, "电池5: 高电电压(H)"},

    // Page 58, prompt delays.
    {frmAdjMore, "cboTimeTone", 0, 1, 0xE92B, 1, 1, 7, 0, 255, List, Bits, "提示音前延时"},
    {frmAdjMore, "cboTimeTone", 1, 1, 0xE92C, 1, 1, 7, 0, 255, List, Bits, "提示音后延时"},
    {frmAdjMore, "cboTimeTone", 2, 1, 0xE92D, 1, 1, 7, 0, 255, List, Bits, "报号前延时"},
    {frmAdjMore, "cboTimeTone", 3, 1, 0xE92E, 1, 1, 7, 0, 255, List, Bits, "报号后延时"},

    // Page 58, the RF section of each channel band, the company and the menu slots.
    {frmAdjMode, "cboFreBand", 0, 1, 0xE95D, 1, 1, 7, 0, 1, List, BandVhfFirst, "通道134-174", kBandSections},
    {frmAdjMode, "cboFreBand", 1, 1, 0xE95E, 1, 1, 7, 0, 1, List, BandUhfFirst, "通道200-260", kBandSections},
    {frmAdjMode, "cboFreBand", 2, 1, 0xE95F, 1, 1, 7, 0, 1, List, BandUhfFirst, "通道400-520", kBandSections},
    {frmAdjMode, "cboCompanName", -1, 1, 0xEA0A, 1, 1, 7, 0, 250, List, Bits, "名字"},
    {frmAdjMore, "vsfgGridMenu", 1, 99, 0xEA80, 1, 1, 7, 0, 255, GridRow, MenuSlot, "菜单列表"},

    // Page 59, byte 0xECA2: the RF chip's crystal and the FM receiver's crystal; its other bits are not
    // adjust data.
    {frmAdjMode, "cboCryFre", -1, 1, 0xECA2, 1, 1, 7, 6, 3, List, Bits, "晶体频率", kCrystals},
    {frmAdjMode, "chkRadioFre", -1, 1, 0xECA2, 1, 1, 1, 1, 1, Check, Bits, "收音机:32.768KHz"},

    // Page 62, the power table: frequency trim, then low and high power per frequency point, and its sum.
    {frmAdjMode, "cboPwrAdj", 0, 1, 0xF800, 1, 1, 7, 0, 255, List, PowerTable, "频率微调"},
    {frmAdjMode, "cboPwrAdj", 1, 13, 0xF801, 1, 1, 7, 0, 255, List, PowerTable, "低功 400--520MHz"},
    {frmAdjMode, "cboPwrAdj", 14, 13, 0xF80E, 1, 1, 7, 0, 255, List, PowerTable, "高功 400--520MHz"},
    {frmAdjMode, "cboPwrAdj", 27, 5, 0xF81B, 1, 1, 7, 0, 255, List, PowerTable, "低功 134--174MHz"},
    {frmAdjMode, "cboPwrAdj", 32, 5, 0xF820, 1, 1, 7, 0, 255, List, PowerTable, "高功 134--174MHz"},
    {frmAdjMode, "cboPwrAdj", 37, 7, 0xF825, 1, 1, 7, 0, 255, List, PowerTable, "低功 200--260MHz"},
    {frmAdjMode, "cboPwrAdj", 44, 7, 0xF82C, 1, 1, 7, 0, 255, List, PowerTable, "高功 200--260MHz"},
    {NoWindow, "", -1, 1, kPowerSumAddress, 1, 2, 15, 0, 0xFFFF, NoControl, PowerSum, ""},

    // Page 62, squelch per frequency point: 134 to 174 MHz (0 to 4), 200 to 260 MHz (5 to 11), 400 to 520
    // MHz (12 to 24), then step and difference of each band frame (25 to 30).
    {frmAdjMore, "cboSqlWide", 0, 31, 0xF840, 1, 1, 7, 0, 255, List, Bits, "宽带"},
    {frmAdjMore, "cboSqlNarrow", 0, 31, 0xF860, 1, 1, 7, 0, 255, List, Bits, "窄带"},
};

// Button name, low-byte address and 16-bit word; cmdReg65H_Def has two rows, so WritePresets
// stores both the wide and the narrow word for that one button.
constexpr Preset kPresets[] = {
    {"cmdReg34H_Def", 0xE841, 0x2986},
    {"cmdReg65H_Def", 0xE847, 0x248A},
    {"cmdReg65H_Def", 0xE849, 0x2494},
};

// Bits 13..7 give a width of 7; a one-bit row such as bits 3..3 gives 1.
constexpr int widthOf(const Row& row) {
    return row.hiBit - row.loBit + 1;
}
// Width 7 gives 0x7F; width 16 gives 0xFFFF, which the 32-bit shift still holds.
constexpr uint32_t maskOf(const Row& row) {
    return (1u << widthOf(row)) - 1u;
}

// Little-endian: the low byte sits at the field's address and, for a two-byte row, the high byte
// at the next address.
uint32_t load(const FlashImage& image, const Field& field) {
    uint32_t value = image[field.address];
    if (field.row->bytes == 2)
        value |= uint32_t{image[field.address + 1]} << 8;
    return value;
}

// Writes only the bytes the row spans, so on a one-byte row any bits above 7 of the value are
// dropped.
void store(FlashImage& image, const Field& field, uint32_t value) {
    image[field.address] = static_cast<uint8_t>(value & 0xFF);
    if (field.row->bytes == 2)
        image[field.address + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Example: register 34H's default word 0x2986 with Dig_Gain at bits 9..5 gives (0x2986 >> 5) &
// 0x1F = 12.
uint32_t bits(const Field& field, uint32_t word) {
    return (word >> field.row->loBit) & maskOf(*field.row);
}

// Keeps every bit outside the field and masks the value to the field width, so an oversized value
// cannot spill into neighbours: Agc_Thd (bits 4..0) set to 3 on 0x2986 gives 0x2983.
uint32_t withBits(const Field& field, uint32_t word, int value) {
    const uint32_t mask = maskOf(*field.row) << field.row->loBit;
    return (word & ~mask) | ((static_cast<uint32_t>(value) << field.row->loBit) & mask);
}

// Rows are taken in table order, and each row yields count fields at address + i × stride. A
// single-control row (first index -1) keeps index -1 for its fields; the others number theirs from
// the first index. Example: cboCdVoiSub gives indexes 0 to 5 at 0xE801, 0xE803 … 0xE80B.
std::vector<Field> expand() {
    std::vector<Field> fields;
    for (const Row& row : kMap)
        for (int i = 0; i < row.count; ++i)
            fields.push_back({&row, row.firstIndex < 0 ? -1 : row.firstIndex + i,
                              static_cast<uint16_t>(row.address + i * row.stride)});
    return fields;
}

} // namespace

std::span<const Row> Map() {
    return kMap;
}

// Built on the first call and shared afterwards; each Field's row pointer points into kMap, which
// lives for the whole program.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = expand();
    return fields;
}

// Copies, in map order, the fields whose row belongs to the window.
std::vector<Field> FieldsOf(Owner window) {
    std::vector<Field> fields;
    for (const Field& field : Fields())
        if (field.row->window == window)
            fields.push_back(field);
    return fields;
}

// Returns the first field whose control name and index both match. Single-control rows must be
// asked for with index -1; any other name or index gives nullopt.
std::optional<Field> FieldOf(QStringView control, int index) {
    for (const Field& field : Fields())
        if (field.index == index && control == QLatin1StringView(field.row->control))
            return field;
    return std::nullopt;
}

namespace {

// Every codec except the plain bit-field ones tests whole words or special bits instead of the
// row's bit range.
int decode(const FlashImage& image, const Field& field) {
    const uint32_t word = load(image, field);
    switch (field.row->codec) {
    case Bits:
    case Reg5ACount:
    case ThresholdHigh:
    case ClampedByte:
    case PowerTable:
    case PowerSum:
        return static_cast<int>(bits(field, word));
    case PgaGain:
        // Bit 7 supplies 16 and bits 15..12 the low four bits: word 0x3080 gives 16 + 3 = 19,
        // within the row's highest value 31.
        return static_cast<int>(((word >> 7) & 1) * 16 + ((word >> 12) & 0x0F));
    case VoiceGainRx:
        // A byte is valid only with bit 7 set, and the rest is the gain: 0x8E shows 14. A byte
        // below 0x80 gives -1, which Correct repairs.
        return word & 0x80 ? static_cast<int>(word - 0x80) : -1;
    case LoSwitch:
        // Only the word 0 shows ticked; 0x2A28 and any other word show unticked.
        return word == 0 ? 1 : 0;
    case AfcSwitch:
        // Only 0x7320 shows ticked; Write stores 0x5320 for unticked.
        return word == 0x7320 ? 1 : 0;
    case BandVhfFirst:
        return word == 0x96 ? 1 : 0;
    case BandUhfFirst:
        return word == 0x96 ? 0 : 1;
    case HighSpeedPara:
        // Only the byte 0 shows ticked; 150 and any other byte show unticked.
        return word == 0 ? 1 : 0;
    case MenuSlot:
        // Slot value v names menu name v + 1; only names that are listed can be shown.
        return static_cast<int>(word) <= gintMenuNameCnt - 1 ? static_cast<int>(word) + 1 : -1;
    }
    // Reached only for a codec value outside the enumerators handled above.
    return -1;
}

} // namespace

// Values above the row's highest value are reported as -1 like undecodable ones: a ClampedByte
// byte of 32 exceeds 15 and gives -1.
int Read(const FlashImage& image, const Field& field) {
    const int value = decode(image, field);
    return value > field.row->maxValue ? -1 : value;
}

// Clamping comes first, so -1 stores as 0 and 40 on a row with highest value 15 stores as 15. The
// current word is loaded so that codecs sharing a word keep the bits they do not own.
void Write(FlashImage& image, const Field& field, int value) {
    const Row& row = *field.row;
    value = std::clamp(value, 0, row.maxValue);
    const uint32_t word = load(image, field);
    switch (row.codec) {
    case Bits:
        store(image, field, withBits(field, word, value));
        break;
    case Reg5ACount:
        // Besides setting the count, each store clears bit 15 of the 5AH word.
        store(image, field, withBits(field, word, value) & 0x7FFF);
        break;
    case ThresholdHigh:
        // Besides setting the high threshold, each store clears bits 15..14 of the word.
        store(image, field, withBits(field, word, value) & 0x3FFF);
        break;
    case PgaGain:
        // The mask 0x0F7F keeps bits 11..8 and 6..0, so Voice_Gain_Tx41H in bits 6..0 of the
        // shared byte 0xE81B survives. Value 19 sets bit 7 and puts 3 into bits 15..12.
        store(image, field, (word & 0x0F7F) | (value >= 16 ? 0x80u : 0u) | (uint32_t(value & 0x0F) << 12));
        break;
    case VoiceGainRx:
        // Rewrites the whole byte with bit 7 set; values 0 to 127 give 0x80 to 0xFF.
        store(image, field, static_cast<uint32_t>(value) + 0x80);
        break;
    case LoSwitch:
        store(image, field, value ? 0x0000 : 0x2A28);
        break;
    case AfcSwitch:
        store(image, field, value ? 0x7320 : 0x5320);
        break;
    case BandVhfFirst:
        store(image, field, value == 0 ? 0xFF : 0x96);
        break;
    case BandUhfFirst:
        store(image, field, value == 0 ? 0x96 : 0xFF);
        break;
    case HighSpeedPara:
        store(image, field, value ? 0 : 150);
        break;
    case ClampedByte:
        store(image, field, static_cast<uint32_t>(value));
        break;
    case PowerTable:
        store(image, field, static_cast<uint32_t>(value));
        // The checksum is recomputed only after the new byte is stored, so it covers the value
        // just written.
        RewritePowerSum(image);
        break;
    case PowerSum:
        break; // follows the table, never written on its own
    case MenuSlot:
        // Item 1 stores slot byte 0 and item 0 stores 0xFF. Since the value was clamped to 0..255,
        // item 255 stores 254.
        store(image, field, value < 1 ? 0xFF : static_cast<uint32_t>(value - 1));
        break;
    }
}

// Returns true when either of the two bytes starting at the field's address changed; for one-byte
// rows the second byte is compared as well. Codecs not named below are left as they are.
bool Correct(FlashImage& image, const Field& field) {
    const FlashImage::value_type before[2] = {image[field.address], image[field.address + 1]};
    switch (field.row->codec) {
    case VoiceGainRx:
        if (Read(image, field) < 0)
            store(image, field, 0x8E);
        break;
    case ClampedByte:
        // A power-output code above 15 becomes 15.
        if (Read(image, field) < 0)
            store(image, field, static_cast<uint32_t>(field.row->maxValue));
        break;
    case HighSpeedPara:
        // Stores 150 whatever the byte held, so the box always shows unticked after a correction.
        store(image, field, 150);
        break;
    // Example: a BandUhfFirst byte of 0x12 reads as 1, so Write stores 0xFF; 0x96 and 0xFF are
    // left unchanged.
    case BandVhfFirst:
    case BandUhfFirst:
        // The byte becomes the value of the section it shows as.
        Write(image, field, Read(image, field));
        break;
    case PowerSum:
        RewritePowerSum(image);
        break;
    default:
        break;
    }
    return image[field.address] != before[0] || image[field.address + 1] != before[1];
}

// Goes through every field in map order and ignores whether anything changed. The PowerSum row
// follows the power-table rows, so the checksum is recomputed.
void CorrectForRefresh(FlashImage& image) {
    for (const Field& field : Fields())
        Correct(image, field);
}

// Each of the eight writes reads the current byte 0xE81E and changes only bit k, so box k lands in
// bit k.
void StoreSqlCaclEnables(FlashImage& image, const std::array<bool, 8>& ticked) {
    for (int k = 0; k < 8; ++k)
        Write(image, *FieldOf(u"chkEnableSqlCacl", k), ticked[k] ? 1 : 0);
}

void StoreReg5A(FlashImage& image, const std::array<int, 5>& counts) {
    for (int k = 0; k < 5; ++k)
        Write(image, *FieldOf(u"cboReg5A", k), counts[k]);
}

// Starts from 0x5A5A, adds every byte from kPowerTableFirst to kPowerTableLast, and keeps the low
// 16 bits: if the bytes sum to 0xA5B0, the total 0x1000A is stored as 0x000A.
uint16_t PowerTableSum(const FlashImage& image) {
    uint32_t sum = 0x5A5A;
    for (int a = kPowerTableFirst; a <= kPowerTableLast; ++a)
        sum += image[a];
    return static_cast<uint16_t>(sum);
}

// Low byte first, the same order in which load reads the two-byte PowerSum row back.
void RewritePowerSum(FlashImage& image) {
    const uint16_t sum = PowerTableSum(image);
    image[kPowerSumAddress] = static_cast<uint8_t>(sum & 0xFF);
    image[kPowerSumAddress + 1] = static_cast<uint8_t>(sum >> 8);
}

std::span<const Preset> Presets() {
    return kPresets;
}

// Writes every preset whose button name matches, and an unknown name writes nothing. cmdReg34H_Def
// stores 0x29 at 0xE842 and then 0x86 at 0xE841.
void WritePresets(FlashImage& image, QStringView button) {
    for (const Preset& preset : kPresets)
        if (button == QLatin1StringView(preset.button)) {
            // High byte first, as the buttons store them.
            image[preset.address + 1] = static_cast<uint8_t>(preset.value >> 8);
            image[preset.address] = static_cast<uint8_t>(preset.value & 0xFF);
        }
}

std::span<const char* const> PowerOutputLevels() {
    return kPowerOutputLevels;
}

// Rows with their own item texts list them as given. Other rows list the numbers 0 up to the
// highest value, so cboReg5A gets "0" to "7" and cboCompanName gets 251 items, each item's index
// being its value.
QStringList ListItems(const Field& field) {
    QStringList items;
    if (!field.row->items.empty()) {
        for (const char* item : field.row->items)
            items << QString::fromUtf8(item);
        return items;
    }
    for (int v = 0; v <= field.row->maxValue; ++v)
        items << QString::number(v);
    return items;
}

} // namespace adjdat
