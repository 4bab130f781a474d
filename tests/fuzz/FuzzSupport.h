#pragma once
// What the harnesses share: a check that stops the run with a message when an invariant fails, a scratch
// folder that lives as long as the process, and the conversions of fuzz bytes to texts.

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Aborts with the message when the condition does not hold, so that libFuzzer keeps the input.
void check(bool condition, const char* what);

// A folder of the process's own, removed at exit.
QString scratchFolder();
QString scratchPath(const QString& name);

void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Fills the bytes from a seed, quickly (xorshift), with about one byte in four 0xFF, the erased value.
void scramble(uint8_t* bytes, size_t count, uint32_t seed);

// Whether the two byte arrays agree everywhere outside first to first + size - 1.
template <typename Image> bool sameOutside(const Image& a, const Image& b, size_t first, size_t size) {
    first = std::min(first, a.size());
    const size_t end = std::min(first + size, a.size());
    return std::equal(a.begin(), a.begin() + first, b.begin()) &&
           std::equal(a.begin() + end, a.end(), b.begin() + end);
}

// UTF-8 as it stands (a leading U+FEFF kept, invalid sequences as U+FFFD).
QString text(const QByteArray& utf8);

// Takes bytes from the front of the input; what is asked past its end reads as zeros or empty.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t byte();
    uint16_t word();
    int32_t int32();
    bool flag() { return (byte() & 1) != 0; }
    // A piece of at most maxBytes bytes, its length given by the next byte.
    QByteArray piece(size_t maxBytes = 255);
    QByteArray rest();
    size_t left() const { return size_ - pos_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

} // namespace fuzz
