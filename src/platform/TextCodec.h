#pragma once
// Text files of the program are UTF-8. Files written on Chinese Windows systems are GBK; a file that is not
// valid UTF-8 is read as GB18030 (the superset of GBK) instead.

#include <QByteArray>
#include <QString>

namespace platform {

enum class TextEncoding { Utf8, Gbk };

// Decodes the bytes of a text file; reports which encoding was taken. A UTF-8 byte-order mark is dropped.
QString decodeText(const QByteArray& bytes, TextEncoding* taken = nullptr);
// Decodes bytes in an encoding already known, such as one line of a file whose encoding decodeText took.
QString decodeTextAs(const QByteArray& bytes, TextEncoding encoding);
// Encodes text in the given encoding; characters GBK cannot hold come out as '?'.
QByteArray encodeText(const QString& text, TextEncoding encoding);

// Width of a text in bytes of a Chinese system's ANSI code page: one byte per ASCII character, two per
// other character (four for characters outside the basic plane). Limits of the settings file count so.
int ansiWidth(const QString& text);
// The longest prefix of text whose ANSI width is at most maxBytes, never splitting a character.
QString cutToAnsiWidth(const QString& text, int maxBytes);

} // namespace platform
