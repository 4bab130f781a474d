#include "charset/modGbkHanZi.h"

namespace modGbkHanZi {

namespace {

QString contentOf(int code) {
    if (code <= 32 || code == 34 || code == 127)
        return QStringLiteral(" ");
    if (code < 128)
        return QString(QChar(code));
    if (code < kFirstIdeographCode)
        return {};
    return QString(QChar(static_cast<char16_t>(kFirstIdeograph + (code - kFirstIdeographCode))));
}

void fill(int first, int last) {
    for (int code = first; code <= last; ++code)
        gstrGbkHanZi[code] = contentOf(code);
}

} // namespace

void InitGbkHanZi1() {
    fill(0, 127);
    fill(1000, 3371);
}
void InitGbkHanZi2() {
    fill(3372, 5871);
}
void InitGbkHanZi3() {
    fill(5872, 8371);
}
void InitGbkHanZi4() {
    fill(8372, 10871);
}
void InitGbkHanZi5() {
    fill(10872, 13371);
}
void InitGbkHanZi6() {
    fill(13372, 15871);
}
void InitGbkHanZi7() {
    fill(15872, 18371);
}
void InitGbkHanZi8() {
    fill(18372, 20871);
}
void InitGbkHanZi9() {
    fill(20872, 21901);
}

void InitGbkHanZi() {
    InitGbkHanZi1();
    InitGbkHanZi2();
    InitGbkHanZi3();
    InitGbkHanZi4();
    InitGbkHanZi5();
    InitGbkHanZi6();
    InitGbkHanZi7();
    InitGbkHanZi8();
    InitGbkHanZi9();
}

QString CodeText(uint16_t code) {
    return code < kCodeCount ? gstrGbkHanZi[code] : QString();
}

int LowestCode(const QString& text) {
    if (text.isEmpty()) // the first empty entry: 128 once the table is built, 0 before
        return gstrGbkHanZi[0].isEmpty() ? 0 : 128;
    if (text.size() != 1)
        return kNoCode; // every entry is one character or empty
    const char16_t c = text.at(0).unicode();
    int candidate = kNoCode;
    if (c == u' ')
        candidate = 0; // the first of the space entries
    else if (c >= 0x21 && c <= 0x7E)
        candidate = c; // 0x22 is a space entry, so the check below rejects the double quote
    else if (c >= kFirstIdeograph && c <= kLastIdeograph)
        candidate = kFirstIdeographCode + (c - kFirstIdeograph);
    // Confirm against the table itself, so the answer is the scan's even before the table is built.
    return candidate != kNoCode && gstrGbkHanZi[candidate] == text ? candidate : kNoCode;
}

} // namespace modGbkHanZi
