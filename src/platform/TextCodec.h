#pragma once
// Text files of the program are UTF-8. Files written on Chinese Windows systems are GBK; a file that is not
// valid UTF-8 is read as GB18030 (the superset of GBK) instead.

#include <QByteArray>
#include <QString>

namespace platform {

enum class TextEncoding { Utf8, Gbk };

// The encoding a text file is read in: UTF-8 when its bytes are valid UTF-8, GBK otherwise.
TextEncoding detectEncoding(const QByteArray& bytes);
// Decodes the bytes of a text file; reports which encoding was taken. The file's byte-order mark is dropped.
QString decodeText(const QByteArray& bytes, TextEncoding* taken = nullptr);
// Decodes bytes in an encoding already known, such as one line of a file whose encoding detectEncoding
// took. Every U+FEFF is kept: only the file's own start can hold a byte-order mark.
QString decodeTextAs(const QByteArray& bytes, TextEncoding encoding);
// Length of the byte-order mark at the start of a file's bytes in the given encoding, 0 when there is none.
qsizetype byteOrderMarkLength(const QByteArray& bytes, TextEncoding encoding);
// The byte-order mark of GB18030: marks a GBK file whose bytes would otherwise pass for UTF-8.
inline constexpr char kGbkByteOrderMark[] = "\x84\x31\x95\x33";
// Encodes text in the given encoding; characters GBK cannot hold come out as '?'.
QByteArray encodeText(const QString& text, TextEncoding encoding);

// Width of a text in bytes of a Chinese system's ANSI code page: one byte per ASCII character, two per
// other character (four for characters outside the basic plane). Limits of the settings file count so.
int ansiWidth(const QString& text);
// The longest prefix of text whose ANSI width is at most maxBytes, never splitting a character.
QString cutToAnsiWidth(const QString& text, int maxBytes);

} // namespace platform
