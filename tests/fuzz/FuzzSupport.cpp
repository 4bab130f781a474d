/*
 * Carries out the shared harness helpers. check aborts the process on a broken invariant. The
 * scratch folder is a function-static QTemporaryDir created on first use, and the file helpers
 * work on paths inside it. scramble fills bytes from a seed, and Input hands out the input's bytes
 * in order as little-endian values that read as zero past the end.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void check(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

QString scratchFolder() {
    // In memory where the system offers it: the writers sync every file they replace.
    static QTemporaryDir folder(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/kr-fuzz-XXXXXX"));
    // A folder that could not be created stops the run at each call.
    check(folder.isValid(), "scratch folder");
    return folder.path();
}

QString scratchPath(const QString& name) {
    return QDir(scratchFolder()).filePath(name);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "scratch file opens");
    check(file.write(bytes) == bytes.size(), "scratch file written");
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that is missing or cannot be opened reads as an empty array, not as a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void scramble(uint8_t* bytes, size_t count, uint32_t seed) {
    // Setting bit 0 keeps the state nonzero; a zero state would stay zero through every shift.
    uint32_t x = seed | 1;
    for (size_t i = 0; i < count; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Bits 8 and 9 are both zero in about one state in four, and those bytes become 0xFF; the
        // rest take the state's low byte.
        bytes[i] = (x & 0x300) == 0 ? 0xFF : static_cast<uint8_t>(x);
    }
}

QString text(const QByteArray& utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

uint8_t Input::byte() {
    return pos_ < size_ ? data_[pos_++] : 0;
}

uint16_t Input::word() {
    const uint16_t low = byte();
    // The low byte is read in its own statement, so it is surely taken from the input before the
    // high byte.
    return static_cast<uint16_t>(low | (byte() << 8));
}

int32_t Input::int32() {
    const uint32_t low = word();
    return static_cast<int32_t>(low | (static_cast<uint32_t>(word()) << 16));
}

QByteArray Input::piece(size_t maxBytes) {
    // Elements of a braced list are evaluated left to right, so the length byte is consumed before
    // left() is measured.
    const size_t n = std::min<size_t>({byte(), maxBytes, left()});
    QByteArray bytes(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(n));
    pos_ += n;
    return bytes;
}

QByteArray Input::rest() {
    QByteArray bytes(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(left()));
    pos_ = size_;
    return bytes;
}

} // namespace fuzz
