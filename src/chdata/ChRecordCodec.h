#pragma once
// The channel record codec between the image and the channel table. Channel n (1 to 256) has a 16-byte
// record at 0xC800 + 16 × (n − 1) and a name slot at 0xD800 + 8 × (n − 1):
//   bytes 0-3    receive frequency (BcdFre)          column 1
//   bytes 4-7    transmit frequency (BcdFre)         column 2
//   bytes 8-9    receive tone word, low byte first    gstrChCtdcs (row, 0)
//   bytes 10-11  transmit tone word                   gstrChCtdcs (row, 1)
//   bytes 12-15  option bits                          columns 5-10 and 12-18, by kOptionFields
//   name 0-6     name codes                           gbytChName (row, 0-6); name byte 7 is never written
// A record is a channel when byte 3 lies in 0x11 to 0x99 and its receive frequency is a BcdFre inside a
// band's channel window.

#include <QString>

#include <array>
#include <cstdint>

namespace modChMem {

// One option field of record bytes 12 to 15: `width` bits from bit `shift` of record byte `byte`.
struct OptionField {
    int byte;
    int shift;
    int width;
    int column;
};

// The option fields, most significant first within each byte. Byte 12 bit 3 is always written 0; byte 13
// bit 4 and bit 5 of bytes 14 and 15 belong to no column and keep what the image holds.
inline constexpr std::array<OptionField, 13> kOptionFields{{
    {12, 7, 1, 18},
    {12, 6, 1, 9},
    {12, 5, 1, 6},
    {12, 4, 1, 5},
    {12, 2, 1, 7},
    {12, 0, 2, 8}, // 01 is 1, 10 is 2; 00 and 11 are 0
    {13, 6, 2, 17},
    {13, 5, 1, 10},
    {13, 0, 4, 14},
    {14, 6, 2, 12},
    {14, 0, 5, 16},
    {15, 6, 2, 13},
    {15, 0, 5, 15},
}};
constexpr uint8_t kKeptBitsByte13 = 0x10;
constexpr uint8_t kKeptBitsByte14 = 0x20;
constexpr uint8_t kKeptBitsByte15 = 0x20;
constexpr uint8_t kClearedBitByte12 = 0x08;
constexpr int kThreeValueColumn = 8;

// The presence test of channel n.
bool ChannelExists(int n);

// Decodes channels 1 to gintChCount into the table. A channel that is absent (or whose record is not sound)
// is read by ReadAbsentChannel. Decoding also tidies byte 12 of every present record (bit 3 cleared, and
// the value 11 of bits 1-0 cleared).
void IicDatToChInfo();

// The table row of absent channel n (1 to 256), as the image holds it: not edited (0 in the edit mark), no
// frequencies (-1), 0 in the tone columns, and the option values, tone texts and name codes that its record
// and name slot hold, never what an earlier image left in the row. The image is not changed.
void ReadAbsentChannel(int n);

// Encodes rows 1 to gintChCount into the records. An absent row that nobody has edited since it was read
// leaves its record and name slot exactly as the image holds them; every other row, present or not, is
// written from the table.
void ChInfoToIicDat();

// The field procedures of channel n (1 to 256), working on table row n − 1.
void IcChParaSol(int n);
void IcRxFreSol(int n);
void IcTxFreSol(int n);
void IcCtdcsDecSol(int n);
void IcCtdcsEncSol(int n);
void CiChParaSol(int n);
void CiRxFreSol(int n);
void CiTxFreSol(int n);
void CiCtdcsDecSol(int n);
void CiCtdcsEncSol(int n);

// Name coding of a typed channel name into gintChNameCode (0 to count − 1), count 1 to 31.
// Reported as "modChMem->ChNameCharSol" when count is outside that range.
void ChNameCharSol(const QString& text, int count);

// The name text of channel n as the grid's name column shows it: seven characters, a code above 90 as a
// space, untrimmed; the empty text when every code is above 90.
QString ChNameText(int n);

} // namespace modChMem
