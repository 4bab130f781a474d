#include "platform/IniFile.h"

#include "platform/PlainFiles.h"
#include "platform/TextCodec.h"

#include <optional>

namespace platform {

namespace {

// One line of the file as byte offsets into the file's bytes, with what it means, worked out once per parse
// so that the many lookups of a start-up compare names only.
struct Line {
    enum Kind { Blank, Section, Key, Other };
    qsizetype begin = 0; // first byte of the line
    qsizetype end = 0;   // one past the last byte before the line terminator
    qsizetype next = 0;  // first byte of the following line
    QString text;        // decoded text without terminator
    Kind kind = Blank;
    QString name;         // a section's or a key's name, trimmed
    qsizetype equals = 0; // a key line's '=' in text
};

struct ParsedFile {
    QByteArray bytes;
    TextEncoding encoding = TextEncoding::Utf8;
    qsizetype unit = 1;       // bytes of a code unit: lines, '=' and line ends are found unit by unit
    qsizetype markLength = 0; // the byte-order mark the file starts with
    QList<Line> lines;
    QByteArray newline = "\n"; // the file's line end, encoded
};

// A settings file is read only when it is a plain file of at most kProfileFileMaxSize bytes.
FileRead readFile(const QString& path) {
    return ReadPlainFile(path, kProfileFileMaxSize);
}

std::optional<QByteArray> readBytes(const QString& path) {
    FileRead read = readFile(path);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

// The code unit at a byte offset (offsets count bytes, as the lines do).
char16_t unitAt(const ParsedFile& file, qsizetype pos) {
    const auto byte = [&](qsizetype i) { return static_cast<uint8_t>(file.bytes.at(i)); };
    switch (file.encoding) {
    case TextEncoding::Utf16Le:
        return static_cast<char16_t>(byte(pos) | byte(pos + 1) << 8);
    case TextEncoding::Utf16Be:
        return static_cast<char16_t>(byte(pos) << 8 | byte(pos + 1));
    default:
        return byte(pos);
    }
}

// The offset of the first such unit at or after a unit's offset; -1 when there is none.
qsizetype indexOfUnit(const ParsedFile& file, char16_t unit, qsizetype from) {
    if (file.unit == 1)
        return file.bytes.indexOf(static_cast<char>(unit), from);
    for (qsizetype pos = from; pos + file.unit <= file.bytes.size(); pos += file.unit)
        if (unitAt(file, pos) == unit)
            return pos;
    return -1;
}

// Whether the whole units of bytes[begin, end) end in the unit.
bool endsWithUnit(const ParsedFile& file, qsizetype begin, qsizetype end, char16_t unit) {
    return end - begin >= file.unit && (end - begin) % file.unit == 0 &&
           unitAt(file, end - file.unit) == unit;
}

void classify(Line& line) {
    const QString t = line.text.trimmed();
    if (t.isEmpty()) {
        line.kind = Line::Blank;
    } else if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        line.kind = Line::Section;
        line.name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    } else if (const qsizetype eq = line.text.indexOf(QLatin1Char('=')); eq >= 0) {
        line.kind = Line::Key;
        line.name = line.text.left(eq).trimmed();
        line.equals = eq;
    } else {
        line.kind = Line::Other;
    }
}

long gFileParses = 0;

ParsedFile parse(QByteArray bytes) {
    ParsedFile parsed;
    parsed.bytes = std::move(bytes);
    parsed.encoding = detectEncoding(parsed.bytes);
    parsed.unit = codeUnitBytes(parsed.encoding);
    parsed.markLength = byteOrderMarkLength(parsed.bytes, parsed.encoding);
    const QByteArray& b = parsed.bytes;
    bool crlf = false;
    qsizetype pos = parsed.markLength;
    while (pos < b.size()) {
        qsizetype nl = indexOfUnit(parsed, u'\n', pos);
        Line line;
        line.begin = pos;
        line.next = nl < 0 ? b.size() : nl + parsed.unit;
        line.end = nl < 0 ? b.size() : nl;
        if (endsWithUnit(parsed, line.begin, line.end, u'\r')) {
            line.end -= parsed.unit;
            crlf = crlf || nl >= 0;
        }
        // A line that could pass for UTF-8 in a GBK file is GBK all the same.
        line.text = decodeTextAs(b.mid(line.begin, line.end - line.begin), parsed.encoding);
        classify(line);
        parsed.lines.append(line);
        pos = line.next;
    }
    parsed.newline = encodeText(crlf ? QStringLiteral("\r\n") : QStringLiteral("\n"), parsed.encoding);
    return parsed;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct KeyHit {
    qsizetype lineIndex = -1;
    QString value;
};

struct SectionHit {
    qsizetype headerIndex = -1;
    qsizetype lastContentIndex = -1; // last non-blank line of the section (the header when it has none)
    qsizetype endIndex = -1;         // index of the next section's header, or lines.size()
    KeyHit key;
};

QString unquote(QString value) {
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}

// Names in the file are compared trimmed, so the names asked for are trimmed too.
SectionHit findSection(const ParsedFile& file, const QString& section) {
    const QString wanted = section.trimmed();
    SectionHit hit;
    const auto& lines = file.lines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section)
            continue;
        if (hit.headerIndex >= 0) { // the next header ends the section we found
            hit.endIndex = i;
            return hit;
        }
        if (!sameName(lines[i].name, wanted))
            continue;
        hit.headerIndex = i;
        hit.lastContentIndex = i;
    }
    if (hit.headerIndex < 0)
        return hit;
    hit.endIndex = lines.size();
    return hit;
}

void findKey(const ParsedFile& file, SectionHit& hit, const QString& key) {
    const QString wanted = key.trimmed();
    for (qsizetype i = hit.headerIndex + 1; i < hit.endIndex; ++i) {
        const Line& line = file.lines[i];
        if (line.kind != Line::Blank)
            hit.lastContentIndex = i;
        if (line.kind != Line::Key || hit.key.lineIndex >= 0)
            continue;
        if (sameName(line.name, wanted)) {
            hit.key.lineIndex = i;
            hit.key.value = unquote(line.text.mid(line.equals + 1));
        }
    }
}

SectionHit lookup(const ParsedFile& file, const QString& section, const QString& key) {
    SectionHit hit = findSection(file, section);
    if (hit.headerIndex >= 0)
        findKey(file, hit, key);
    return hit;
}

ParsedFile parseFile(QByteArray bytes) {
    ++gFileParses;
    return parse(std::move(bytes));
}

// Reading the same unchanged file again reuses its parse; the bytes are compared, so a read is never stale.
const ParsedFile& parsedCache(const QString& path, QByteArray bytes) {
    static QString cachedPath;
    static ParsedFile cached;
    if (path != cachedPath || bytes != cached.bytes) {
        cached = parseFile(std::move(bytes));
        cachedPath = path;
    }
    return cached;
}

// The profile function over parsed text (none for a missing file).
QString profileValue(const ParsedFile* file, const QString& section, const QString& key,
                     const QString& defaultText, int bufferSize) {
    if (bufferSize < 1)
        return {};
    QString value = defaultText;
    if (file) {
        const SectionHit hit = lookup(*file, section, key);
        if (hit.key.lineIndex >= 0)
            value = hit.key.value;
    }
    return cutToAnsiWidth(value, bufferSize - 1);
}

// The reader's buffer step applied to what the profile function returned.
QString readingRule(const QString& value, int bufferSize) {
    if (bufferSize < 1)
        return {};
    // The buffer as the reader sees it: the value, its terminator, and the rest of the spaces.
    QString buffer =
        value + QChar(u'\0') + QString(qMax(0, bufferSize - ansiWidth(value) - 1), QLatin1Char(' '));
    qsizetype first = 0;
    while (first < buffer.size() && buffer.at(first) == QLatin1Char(' '))
        ++first;
    qsizetype last = buffer.size();
    while (last > first && buffer.at(last - 1) == QLatin1Char(' '))
        --last;
    buffer = buffer.mid(first, last - first);
    buffer.chop(1);
    return buffer;
}

// Parses of in-memory texts, kept apart from the file cache so that the two never evict each other.
const ParsedFile& parsedTextCache(const QByteArray& bytes) {
    static ParsedFile cached;
    static bool filled = false;
    if (!filled || bytes != cached.bytes) {
        cached = parse(bytes);
        filled = true;
    }
    return cached;
}

} // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultText,
                                int bufferSize, const QString& path) {
    if (bufferSize < 1)
        return {};
    const auto bytes = readBytes(path);
    return profileValue(bytes ? &parsedCache(path, *bytes) : nullptr, section, key, defaultText, bufferSize);
}

QString ReadProfileString(const QString& section, const QString& key, const QString& defaultText,
                          int bufferSize, const QString& path) {
    return readingRule(GetPrivateProfileString(section, key, defaultText, bufferSize, path), bufferSize);
}

QString ProfileFileProblem(const QString& path) {
    const FileRead read = readFile(path);
    return read.ok() || read.problem == FileProblem::Missing ? QString() : read.text(path);
}

bool ProfileSectionExists(const QString& section, const QString& path) {
    const auto bytes = readBytes(path);
    return bytes && findSection(parsedCache(path, *bytes), section).headerIndex >= 0;
}

QString ReadProfileStringFromText(const QString& section, const QString& key, const QString& defaultText,
                                  int bufferSize, const QByteArray& iniText) {
    return readingRule(profileValue(&parsedTextCache(iniText), section, key, defaultText, bufferSize),
                       bufferSize);
}

namespace {

bool hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Whether the names and the value fit on the lines a write adds: a line break would start a line of its own,
// a key with '=' or starting with '[' would read as another key or a section header, and a section name
// with ']' would end early. Such a write would change other keys, so it is refused.
bool writable(const QString& section, const QString& key, const QString& value) {
    const QString k = key.trimmed();
    return !hasLineBreak(section) && !hasLineBreak(key) && !hasLineBreak(value) &&
           !section.contains(QLatin1Char(']')) && !k.contains(QLatin1Char('=')) &&
           !k.startsWith(QLatin1Char('['));
}

// What follows the file's first `end` bytes so that text added after them starts a line of its own: nothing
// when they end in LF or hold no line at all, the LF that completes a CR end, otherwise the file's own line
// end.
QByteArray lineEndAfter(const ParsedFile& file, qsizetype end) {
    if (end <= file.markLength || endsWithUnit(file, file.markLength, end, u'\n'))
        return {};
    return endsWithUnit(file, file.markLength, end, u'\r') ? encodeText(QStringLiteral("\n"), file.encoding)
                                                           : file.newline;
}

QByteArray rewritten(const ParsedFile& file, const QString& section, const QString& key,
                     const QString& value) {
    const QByteArray& nl = file.newline;
    const auto encode = [&](const QString& text) { return encodeText(text, file.encoding); };
    const QString keyLine = key.trimmed() + QLatin1Char('=') + value;

    const SectionHit hit = lookup(file, section, key);
    if (hit.key.lineIndex >= 0) {
        // Replace the value after '=' and keep the rest of the line's bytes, its key spelling among them.
        const Line& line = file.lines[hit.key.lineIndex];
        const qsizetype eq = indexOfUnit(file, u'=', line.begin);
        return file.bytes.left(eq + file.unit) + encode(value) + file.bytes.mid(line.end);
    }
    if (hit.headerIndex >= 0) {
        const Line& after = file.lines[hit.lastContentIndex];
        return file.bytes.left(after.next) + lineEndAfter(file, after.next) + encode(keyLine) + nl +
               file.bytes.mid(after.next);
    }
    return file.bytes + lineEndAfter(file, file.bytes.size()) +
           encode(QLatin1Char('[') + section.trimmed() + QLatin1Char(']')) + nl + encode(keyLine) + nl;
}

// A GBK file stays GBK: when the bytes left after a write would pass for UTF-8 and mean something else read
// so (the write took away the only bytes that were not UTF-8), the file gets GB18030's byte-order mark. It
// takes the place of a UTF-8 mark, which could no longer say that the rest is GBK.
QByteArray keptInEncoding(QByteArray out, TextEncoding encoding) {
    if (encoding != TextEncoding::Gbk || detectEncoding(out) != TextEncoding::Utf8)
        return out;
    const qsizetype mark = byteOrderMarkLength(out, TextEncoding::Utf8);
    const QByteArray text = out.mid(mark);
    if (decodeTextAs(text, TextEncoding::Utf8) != decodeTextAs(text, TextEncoding::Gbk))
        out = kGbkByteOrderMark + text;
    return out;
}

} // namespace

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& path) {
    return WritePrivateProfileStrings({{section, key, value}}, path);
}

bool WritePrivateProfileStrings(const QList<ProfileEntry>& entries, const QString& path) {
    for (const ProfileEntry& e : entries)
        if (!writable(e.section, e.key, e.value))
            return false;
    // Only a plain file is rewritten, and only one that could be read whole.
    FileRead read = readFile(path);
    if (!read.ok() && read.problem != FileProblem::Missing)
        return false;
    const bool existed = read.ok();
    std::optional<QByteArray> existing;
    if (existed)
        existing = std::move(read.bytes);
    // The file's parse is shared with the reads (its bytes are compared, so it is never stale); a value
    // that already stands leaves the parse as it is, so unchanged writes cost no parse at all.
    ParsedFile scratch;
    const ParsedFile* file = nullptr;
    if (existed) {
        file = &parsedCache(path, *existing);
        // A UTF-16 file cut inside its last unit: text added after that byte would be read in the wrong
        // pairs.
        if (file->bytes.size() % file->unit != 0)
            return false;
    } else {
        scratch = parse({});
        file = &scratch;
    }
    // Each entry works on the text the ones before it left, parsed only when an entry is still to come.
    std::optional<QByteArray> changed;
    for (const ProfileEntry& e : entries) {
        if (changed) {
            scratch = parseFile(std::move(*changed));
            file = &scratch;
            changed.reset();
        }
        QByteArray out = keptInEncoding(rewritten(*file, e.section, e.key, e.value), file->encoding);
        if (out != file->bytes)
            changed = std::move(out);
    }
    const QByteArray& out = changed ? *changed : file->bytes;
    // Values that already stand in the file cost no write: the file keeps its time stamp and nothing is
    // synced to disk.
    if (existed && out == *existing)
        return true;
    // A file the reader would refuse would read as all defaults from then on, and refuse every later write.
    if (out.size() > kProfileFileMaxSize)
        return false;

    return WritePlainFile(path, out).ok();
}

long ProfileFileParses() {
    return gFileParses;
}

} // namespace platform
