#pragma once
// The factory adjust data of the flash image: every field the adjust controls of the production window and
// of the chip adjust window edit, as one table of addresses, bits, ranges and owning controls, with the
// codec that reads and writes a field in an image passed in. The adjust data has no storage of its own:
// fixed fields of page 58, bits 7..6 and 1 of byte 0xECA2, and page 62. No other byte of those pages is
// touched by any control.

#include "common/MemoryImages.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace adjdat {

// The window of the owning control.
enum class Owner { NoWindow, frmAdjMode, frmAdjMore };
enum class Kind { NoControl, List, Check, Scroll, GridRow };

enum class Codec {
    Bits,          // bits hi..lo of a byte, or of a 16-bit field stored low byte first; other bits kept
    Reg5ACount,    // a 3-bit count of the register 5AH word; bit 15 of the word becomes 0
    ThresholdHigh, // bits 13..7 of a squelch threshold word; bits 15..14 of the word become 0
    PgaGain,       // (bit 7 of the first byte) × 16 + bits 7..4 of the second byte, 0 to 31
    VoiceGainRx,   // stored = value + 128; a byte without bit 7 is not a value
    LoSwitch,      // ticked: 00 00; unticked: 28 2A
    AfcSwitch,     // ticked: 20 73; unticked: 20 53
    BandVhfFirst,  // list item 0 "VHF段" stores 0xFF, item 1 "UHF段" 0x96; shown as "UHF段" only for 0x96
    BandUhfFirst,  // list item 0 "VHF段" stores 0x96, item 1 "UHF段" 0xFF; shown as "VHF段" only for 0x96
    HighSpeedPara, // ticked stores 0, unticked 150
    ClampedByte,   // a whole byte; the display refresh lowers one above the highest value to it
    PowerTable,    // a whole byte of the power table; every store rewrites the table's sum
    PowerSum,      // the power table's 16-bit sum; no control writes it
    MenuSlot,      // the item chosen in the slot's list: 0 "无" stores 0xFF, name n stores n − 1
};

// One field, or a run of like fields owned by the members firstIndex, firstIndex + 1, ... of a control
// family at address, address + stride, ...
struct Row {
    Owner window;
    const char* control; // the owning control (family); empty when no control writes the field
    int16_t firstIndex;  // member index of the first field; -1 for a control that is no family member
    int16_t count;
    uint16_t address;
    uint8_t stride;
    uint8_t bytes; // 1, or 2 for a field of a 16-bit value
    uint8_t hiBit;
    uint8_t loBit;
    int32_t maxValue; // highest value the control offers (list items "0" to maxValue, scroll maximum)
    Kind kind;
    Codec codec;
    const char* text; // the caption or tip the field is known by; empty when none
    // The items of the list, when they are not the numbers "0" to maxValue.
    std::span<const char* const> items = {};
};

std::span<const Row> Map();

// One member of a row: a single control (or grid row) and its field.
struct Field {
    const Row* row = nullptr;
    int index = -1; // member index, -1 for a single control; the slot number 1 to 99 for a grid row
    uint16_t address = 0;

    QString control() const { return QString::fromLatin1(row->control); }
    QString text() const { return QString::fromUtf8(row->text); }
};

// Every field of the map, one per control member, in map order.
const std::vector<Field>& Fields();
// The fields whose controls live in the window.
std::vector<Field> FieldsOf(Owner window);
// The field of a control member; empty when the control owns no field.
std::optional<Field> FieldOf(QStringView control, int index = -1);

// The value the field's control shows for the bytes of the image: list index, 0 or 1 for a check box,
// scroll value, menu-name number (0 none) for a grid row; -1 when the bytes hold no value the control can
// show (above its highest value, a receive gain without bit 7, a menu slot naming no listed name). The
// display refresh corrects some of those bytes first (Correct); a company byte beyond the list stays.
int Read(const FlashImage& image, const Field& field);
// Stores the value as the field's control does when it changes. Values outside the field are masked or
// clamped into it; only the field's own bytes and bits change (and the sum, for the power table).
void Write(FlashImage& image, const Field& field, int value);
// The correction the display refresh makes to the field's bytes: a receive gain without bit 7 becomes
// 0x8E, a power-output code above 15 becomes 15, the high-speed byte 150, a band-section byte 0x96 or 0xFF
// (the section it shows as), the power-table sum its sum. A menu slot is never rewritten: one that names no
// listed name keeps its value. True when a byte changed.
bool Correct(FlashImage& image, const Field& field);
// Every correction of the display refresh, field by field.
void CorrectForRefresh(FlashImage& image);

// Handlers that recompute a whole byte or word from every member of their family.
void StoreSqlCaclEnables(FlashImage& image, const std::array<bool, 8>& ticked); // 0xE81E
void StoreReg5A(FlashImage& image, const std::array<int, 5>& counts);           // 0xE832, 0xE833

// Power table 0xF800 to 0xF832 and its sum: 0x5A5A plus the 51 bytes, low byte first at 0xF833.
constexpr uint16_t kPowerTableFirst = 0xF800;
constexpr uint16_t kPowerTableLast = 0xF832;
constexpr uint16_t kPowerSumAddress = 0xF833;
uint16_t PowerTableSum(const FlashImage& image);
void RewritePowerSum(FlashImage& image);

// The values the buttons "默认" write: register 34H at 0xE841, register 65H wide at 0xE847 and narrow at
// 0xE849, each low byte first.
struct Preset {
    const char* button;
    uint16_t address;
    uint16_t value;
};
std::span<const Preset> Presets();
void WritePresets(FlashImage& image, QStringView button);

// The chip's power-output levels, list index = code stored at 0xE900 to 0xE902.
std::span<const char* const> PowerOutputLevels();

// The items of the list that edits the field: the row's own items, or the numbers "0" to its highest value.
QStringList ListItems(const Field& field);

} // namespace adjdat
