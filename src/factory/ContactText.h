#pragma once
// The production window's contact line, typed out one character per tick of its timer: it grows by one
// character every 150 ms, stays whole for 4 seconds, and starts again from its first character.

#include <QString>

#include <cstdint>

namespace contacttext {

constexpr int kTypingMs = 150;
constexpr int kPauseMs = 4000;

QString Text();

struct Tick {
    int16_t shown; // characters shown after the tick
    int restartMs; // the timer restarts with this interval; 0 when it keeps its own
};
// One tick from `shown` characters of a text of `length` characters.
Tick Next(int16_t shown, int length);

} // namespace contacttext
