// The settings file: reading any file, and writing one key of it. Beyond not crashing: a write leaves every
// other key reading as it did, the written key reads back as written, and a refused write leaves the file's
// bytes as they were.

#include "FuzzSupport.h"

#include "platform/IniFile.h"
#include "platform/TextCodec.h"

#include <QStringList>

namespace {

constexpr int kBuffer = 120;
constexpr int kMaxNames = 24;

bool sameName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

void addName(QStringList& names, const QString& name) {
    if (names.size() < kMaxNames && !names.contains(name))
        names << name;
}

// Names that may stand in the file: what lies between '[' and ']' on a line, and what lies before '=' on
// a line. More than the file holds does no harm: a name it lacks reads the default before and after.
void namesIn(const QByteArray& bytes, QStringList& sections, QStringList& keys) {
    QString all = platform::decodeText(bytes);
    all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : all.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            const qsizetype close = t.indexOf(QLatin1Char(']'));
            addName(sections, (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed());
        } else if (const qsizetype eq = t.indexOf(QLatin1Char('=')); eq >= 0) {
            addName(keys, t.left(eq).trimmed());
        }
    }
}

QString readFrom(const QByteArray& bytes, const QString& section, const QString& key) {
    return platform::ReadProfileStringFromText(section, key, QStringLiteral("\x01missing"), kBuffer, bytes);
}

// What a read of the written value gives: trimmed, one pair of enclosing quotes removed, cut to the buffer.
QString expectedRead(const QString& value) {
    QString v = value.trimmed();
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        v = v.mid(1, v.size() - 2);
    return platform::ReadProfileStringFromText(QStringLiteral("s"), QStringLiteral("k"), v, kBuffer, {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const QString section = fuzz::text(in.piece(24));
    const QString key = fuzz::text(in.piece(24));
    const QString value = fuzz::text(in.piece(48));
    const QByteArray before = in.rest();

    QStringList sections{section};
    QStringList keys{key};
    namesIn(before, sections, keys);

    // All reads of one text together: the reader keeps the parse of the last text it read.
    const auto readAll = [&](const QByteArray& bytes) {
        QStringList values;
        for (const QString& s : sections)
            for (const QString& k : keys)
                values << readFrom(bytes, s, k);
        return values;
    };
    const QStringList valuesBefore = readAll(before);

    const QString path = fuzz::scratchPath(QStringLiteral("settings.ini"));
    fuzz::writeFile(path, before);
    const bool written = platform::WritePrivateProfileString(section, key, value, path);
    const QByteArray after = fuzz::readFile(path);
    if (!written) {
        fuzz::check(after == before, "a refused write leaves the file as it was");
        return 0;
    }
    fuzz::check(platform::ReadProfileString(section, key, {}, kBuffer, path) ==
                    platform::ReadProfileStringFromText(section, key, {}, kBuffer, after),
                "the file reads as its bytes do");
    fuzz::check(readFrom(after, section, key) == expectedRead(value), "the written key reads as written");
    const QStringList valuesAfter = readAll(after);
    qsizetype i = 0;
    for (const QString& s : sections)
        for (const QString& k : keys) {
            const bool written = sameName(s, section) && sameName(k, key);
            fuzz::check(written || valuesAfter[i] == valuesBefore[i], "every other key reads as before");
            ++i;
        }
    return 0;
}
