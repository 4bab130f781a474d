#pragma once
// The channel grid definition (ChColDef per column), read from section "ChInfo" of the settings file in one
// block of numbered keys per UI language (base 1000 simplified Chinese, 3000 traditional Chinese, 5000
// English):
//   base                            channel rows
//   base + 1                        row height (twips)
//   base + 2                        data columns
//   base + 3                        the grid's format string
//   base + 100 + k                  width of grid column k (twips)
//   base + 200 + 50 × (c − 1) + i   item i of data column c
// Items of data column c: 0 the key word of a special column ("RxFre", "TxFre", "OFFSET", "CHNAME",
// "CtcssDcsDec", "CtcssDcsEnc") or the drop-down list of an option column; 1 the number of values; 2 the
// value of an absent or new channel; 3 onwards the text of value 0, 1, 2 and so on. "*EndOfThisItem*" ends
// a column's list. When the settings file has no "ChInfo" section the copy compiled into the program is read.

#include <QString>

#include <array>
#include <cstdint>

// The marker that ends an item list of the grid definition.
inline QString gstrEndOfItem = QStringLiteral("*EndOfThisItem*");

inline int16_t gintChCount = 0;     // channel rows of the grid and of every channel loop, 1 to 256
inline int16_t gintChRowHeight = 0; // twips, header row included
inline int16_t gintChCols = 0;      // data columns, grid columns 1 to gintChCols, at most 20
inline QString gstrChFormat;        // the grid's format string
inline std::array<int16_t, 51> gintChColWidth{};
// Item lists of the data columns, indexed (column − 1, item).
inline std::array<std::array<QString, 50>, 200> gstrChColItem;

namespace modChMem {

constexpr int kChItemCount = 50;
constexpr int kChItemKeyWord = 0;
constexpr int kChItemValueCount = 1;
constexpr int kChItemDefault = 2;
constexpr int kChItemFirstText = 3; // value v shows as item v + 3
constexpr int kChMaxValueTexts = kChItemCount - kChItemFirstText;

inline const QString kKeyRxFre = QStringLiteral("RxFre");
inline const QString kKeyTxFre = QStringLiteral("TxFre");
inline const QString kKeyOffset = QStringLiteral("OFFSET");
inline const QString kKeyChName = QStringLiteral("CHNAME");
inline const QString kKeyCtcssDcsDec = QStringLiteral("CtcssDcsDec");
inline const QString kKeyCtcssDcsEnc = QStringLiteral("CtcssDcsEnc");

// Limits of the counts read from the settings file.
constexpr int kChCountMax = 256; // the image holds 256 records; a 257th would lie on the name area
constexpr int kChCountMin = 1;

// The first key of a language's block; a language other than 1, 2 or 3 is taken as 3, in gintLanguage too.
int ChInfoBaseKey();

// Reads the grid definition of the current language. Counts are clamped into their ranges (rows 1 to 256,
// data columns 1 to 20, an option column's value count and default within its value texts); a numeric key
// that is not a number reads as its default and reading goes on; an item list ends at its marker or after
// item 49. Items of every column are cleared first, so no list of an earlier read survives.
// Reported as "modChMem->ReadChInfo" if anything still fails.
void ReadChInfo();

// Whether the settings file lacks the section, so that the compiled-in copy is read instead.
bool ChInfoUsesBuiltIn();

// Item i of data column c (1 to 200), the empty text outside the lists.
QString ChColItem(int c, int i);
// Whether a key word marks a column that never gets a drop-down list.
bool IsSpecialChColumn(const QString& keyWord);
// The text of value v of data column c: item v + 3; the empty text for a value outside the value texts
// (a negative value among them, which would otherwise show the key word, the count or the default).
QString ChValueText(int c, int32_t v);
// Item 2 of data column c as a number, 0 when it is not one.
int16_t ChColDefault(int c);

} // namespace modChMem
