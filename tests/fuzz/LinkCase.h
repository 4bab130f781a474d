#pragma once
// One run of the link as the link harness drives it, chosen by the first bytes of an input: a flash read
// of one or two pages, a RAM read of a range, a connect, or a flash write of one page. The seed maker runs
// the same cases against the simulated radio, so the seeds hold the replies a sound radio gives.

#include <QByteArray>

#include <cstdint>

namespace fuzz {

constexpr int kLinkCaseBytes = 5;

struct LinkCase {
    enum Op { ReadFlash, ReadInRam, ReadExtRam, Connect, WriteFlash, OpCount } op = ReadFlash;
    uint8_t a = 0;
    uint8_t b = 0;
    uint8_t c = 0;
    uint8_t d = 0;

    static LinkCase from(const uint8_t* bytes);
    QByteArray bytes() const;
};

// The link's state reset, the images filled with fixed noise, the text table and command tables built,
// and a silent dialog provider.
void prepareLink();

// Sets up the selection the case names and runs it; false when the link refused to start.
bool runLinkCase(const LinkCase& c);

} // namespace fuzz
