/*
 * Reads and writes the program's text files in UTF-8, GBK or UTF-16. decodeText runs
 * detectEncoding on the whole file, cuts the byte-order mark that byteOrderMarkLength finds for
 * that encoding, and hands the rest to decodeTextAs; encodeText goes the other way and writes no
 * mark. GBK passes through iconv as GB18030 by way of UTF-8. ansiWidth and cutToAnsiWidth measure
 * text as a Chinese ANSI code page would.
 */
#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <climits>
#include <iconv.h>

namespace platform {

namespace {

// Output room is fixed once at four bytes per input byte plus 16 and never grows; a pair of names
// iconv cannot open gives an empty result. Each byte iconv rejects becomes one '?' and conversion
// resumes at the next byte, so "A", a rejected byte, "B" comes out as "A?B".
QByteArray convert(const QByteArray& input, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray out;
    out.resize(input.size() * 4 + 16);
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = static_cast<size_t>(input.size());
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG)
            break; // cannot happen with the generous buffer; stop rather than loop
        // An invalid or cut sequence: substitute and skip one byte.
        if (outLeft == 0)
            break;
        *outPtr++ = '?';
        --outLeft;
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    out.truncate(static_cast<qsizetype>(outPtr - out.data()));
    return out;
}

// UTF-8 without the decoder's own dropping of a leading U+FEFF.
QString fromUtf8KeepingMarks(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

} // namespace

TextEncoding detectEncoding(const QByteArray& bytes) {
    // The UTF-16 marks are tested first: neither is valid UTF-8, so the check below would take
    // such a file for GBK.
    if (bytes.startsWith("\xFF\xFE"))
        return TextEncoding::Utf16Le;
    if (bytes.startsWith("\xFE\xFF"))
        return TextEncoding::Utf16Be;
    // The whole file is decoded only to learn whether any byte is invalid, and the text is thrown
    // away; empty bytes count as UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    (void)QString(utf8.decode(bytes));
    return utf8.hasError() ? TextEncoding::Gbk : TextEncoding::Utf8;
}

qsizetype byteOrderMarkLength(const QByteArray& bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    case TextEncoding::Gbk:
        // A UTF-8 mark stays a mark when one byte further on is not UTF-8: it is never text.
        return bytes.startsWith(kGbkByteOrderMark) ? 4 : bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    case TextEncoding::Utf16Le:
        return bytes.startsWith("\xFF\xFE") ? 2 : 0;
    case TextEncoding::Utf16Be:
        return bytes.startsWith("\xFE\xFF") ? 2 : 0;
    }
    return 0;
}

QString decodeText(const QByteArray& bytes, TextEncoding* taken) {
    const TextEncoding encoding = detectEncoding(bytes);
    if (taken)
        *taken = encoding;
    // The mark is measured on the file's own start and cut before decoding, so EF BB BF 'a' gives
    // "a" and decodeTextAs never sees a file's mark.
    return decodeTextAs(bytes.mid(byteOrderMarkLength(bytes, encoding)), encoding);
}

QString decodeTextAs(const QByteArray& bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        break;
    case TextEncoding::Gbk:
        return fromUtf8KeepingMarks(convert(bytes, "UTF-8", "GB18030"));
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        QStringDecoder utf16(encoding == TextEncoding::Utf16Le ? QStringDecoder::Utf16LE
                                                               : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return utf16.decode(bytes);
    }
    }
    return fromUtf8KeepingMarks(bytes);
}

QByteArray encodeText(const QString& text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        break;
    case TextEncoding::Gbk:
        return convert(text.toUtf8(), "GB18030", "UTF-8");
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        // Without the WriteBom flag the encoder puts no mark before the text.
        QStringEncoder utf16(encoding == TextEncoding::Utf16Le ? QStringEncoder::Utf16LE
                                                               : QStringEncoder::Utf16BE);
        return utf16.encode(text);
    }
    }
    return text.toUtf8();
}

int ansiWidth(const QString& text) {
    int width = 0;
    // Example: "a中" counts 1 + 2 = 3.
    for (const QChar c : text)
        width += c.unicode() < 0x80 ? 1 : 2; // a surrogate pair counts 2 + 2
    return width;
}

QString cutToAnsiWidth(const QString& text, int maxBytes) {
    int width = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // A high surrogate with a unit after it counts 4 and is stepped over together with that
        // unit, so a pair is never split; "ab中" cut to 3 gives "ab", since 中 would bring the width
        // to 4.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const int w = text.at(i).unicode() < 0x80 ? 1 : (pair ? 4 : 2);
        if (width + w > maxBytes)
            break;
        width += w;
        i += pair ? 2 : 1;
    }
    return text.left(i);
}

} // namespace platform
