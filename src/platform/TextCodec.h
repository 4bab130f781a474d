#pragma once
// Text files of the program are UTF-8. Files written on Chinese Windows systems are GBK; a file that is not
// valid UTF-8 is read as GB18030 (the superset of GBK) instead. A file that starts with the byte-order mark
// of UTF-16 (what a Windows editor saves as "Unicode") is UTF-16 in that byte order.

#include <QByteArray>
#include <QString>

namespace platform {

enum class TextEncoding { Utf8, Gbk, Utf16Le, Utf16Be };

// The encoding a text file is read in: UTF-16 after its byte-order mark, else UTF-8 when its bytes are valid
// UTF-8, GBK otherwise. Neither mark of UTF-16 can begin a UTF-8 or a GBK text.
TextEncoding detectEncoding(const QByteArray& bytes);
// Decodes the bytes of a text file; reports which encoding was taken. The file's byte-order mark is dropped.
QString decodeText(const QByteArray& bytes, TextEncoding* taken = nullptr);
// Decodes bytes in an encoding already known, such as one line of a file whose encoding detectEncoding
// took. Every U+FEFF is kept: only the file's own start can hold a byte-order mark.
QString decodeTextAs(const QByteArray& bytes, TextEncoding encoding);
// Length of the byte-order mark at the start of a file's bytes in the given encoding, 0 when there is none.
qsizetype byteOrderMarkLength(const QByteArray& bytes, TextEncoding encoding);
// Bytes of one code unit: 2 in UTF-16, else 1 (line ends and '=' are never a byte of a longer GBK or UTF-8
// character).
inline qsizetype codeUnitBytes(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be ? 2 : 1;
}
// The byte-order mark of GB18030: marks a GBK file whose bytes would otherwise pass for UTF-8.
inline constexpr char kGbkByteOrderMark[] = "\x84\x31\x95\x33";
// Encodes text in the given encoding, without a byte-order mark; characters GBK cannot hold come out as '?'.
QByteArray encodeText(const QString& text, TextEncoding encoding);

// Width of a text in bytes of a Chinese system's ANSI code page: one byte per ASCII character, two per
// other character (four for characters outside the basic plane). Limits of the settings file count so.
int ansiWidth(const QString& text);
// The longest prefix of text whose ANSI width is at most maxBytes, never splitting a character.
QString cutToAnsiWidth(const QString& text, int maxBytes);

} // namespace platform
