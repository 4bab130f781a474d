#pragma once
// The in-program channel table: what the channel records of the image mean, one row per channel, between
// the image and the channel grid. Row r holds channel r + 1; rows 256 to 259 belong to no channel. Only rows
// 0 to gintChCount - 1 are decoded, shown and encoded; clearing a channel reaches all 256.

#include <QString>

#include <array>
#include <cstdint>

namespace modChMem {

constexpr int kChTableRows = 260;
constexpr int kChTableCols = 21; // column 0 and at most 20 data columns
constexpr int kChMaxDataCols = kChTableCols - 1;

// Columns of glngChInfo with a fixed meaning; grid column c shows table column c.
constexpr int kColEditMark = 0; // 1 once the row was edited or cleared; 0 for an absent row as read
constexpr int kColRxFre = 1;    // 10 Hz units, kNoFrequency when the row holds no channel
constexpr int kColTxFre = 2;    // 10 Hz units, kNoFrequency when the channel does not transmit
constexpr int kColRxTone = 3;   // 0 for an absent channel; the tone itself is in gstrChCtdcs
constexpr int kColTxTone = 4;
constexpr int kColFirstOption = 5; // option columns 5 to 10 and 12 to 20 hold the index of a value text
constexpr int kColName = 11;       // the name itself is in gbytChName

constexpr int kChNameCodes = 9; // elements 0 to 6 hold the name

} // namespace modChMem

// Per row: the value of each grid column.
inline std::array<std::array<int32_t, modChMem::kChTableCols>, modChMem::kChTableRows> glngChInfo{};
// Per row: the receive (0) and transmit (1) tone texts.
inline std::array<std::array<QString, 2>, modChMem::kChTableRows> gstrChCtdcs;
// Per row: the name codes of the name alphabet; start-up sets elements 0 to 6 of every row to 0xFF.
inline std::array<std::array<uint8_t, modChMem::kChNameCodes>, modChMem::kChTableRows> gbytChName{};

// Codes produced by ChNameCharSol (entries 0 to 30); the editor copies the first 7 into the image.
inline std::array<int16_t, 31> gintChNameCode{};

// Held here for the channel editor, which alone uses them. The tone cell under the floating tone box: its
// grid row (the channel number) and column (3 or 4); 0 and 0 when no cell is recorded.
inline int32_t glngCtdcsRow = 0;
inline int32_t glngCtdcsCol = 0;
// True while the editor fills its setting controls, so that their handlers store nothing.
inline bool gblnOptFilling = false;
// The custom frequency range of the custom frequency dialog, which writes them; nothing reads them.
inline int32_t glngCustomFreMin = 0;
inline int32_t glngCustomFreMax = 0;
inline int32_t glngCustomFreLow = 0;
inline int32_t glngCustomFreHigh = 0;

namespace modChMem {

// Sets elements 0 to 6 of every row of gbytChName to 0xFF (no name), as start-up does.
void ClearChNames();

// What clearing channel n (1 to 256) does to the table and the image: its 16 record bytes and 8 name bytes
// become 0xFF, and its row is read again from them as an absent channel, so that no tone or name of the
// deleted channel reaches the image and the next encoding leaves the 24 bytes 0xFF. Raises a subscript
// failure for a channel outside 1 to 256.
void ClearChannel(int n);

} // namespace modChMem
