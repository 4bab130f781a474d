/*
 * Waits and a millisecond clock. DelayNms runs a local event loop that a single-shot timer ends,
 * so window events keep running while it waits; without an application object it falls back to
 * Sleep.
 */
#include "platform/Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

namespace platform {

void DelayNms(int ms) {
    // A negative ms counts as 0, so every delay lasts at least 2 ms.
    const int total = (ms < 0 ? 0 : ms) + 2;
    if (!QCoreApplication::instance()) {
        Sleep(total);
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(total);
    loop.exec();
}

void Sleep(int ms) {
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint32_t timeGetTime() {
    // The clock starts at the first call, so that call returns 0.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // The cast keeps the low 32 bits, so the value wraps after about 49.7 days.
    return static_cast<uint32_t>(clock.elapsed());
}

} // namespace platform
