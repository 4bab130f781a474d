#pragma once
// Collects the messages of one logging category, its debug messages among them, while it lives (one at a
// time).

#include <QStringList>

namespace test {

class LogCapture {
public:
    explicit LogCapture(const char* category);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // What the category logged since the capture began, oldest first.
    QStringList messages() const;
};

} // namespace test
