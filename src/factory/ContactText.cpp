#include "factory/ContactText.h"

namespace contacttext {

QString Text() {
    return QStringLiteral("KR-P5 生产技术支持  联系人: 生产部值班工程师  电话: 000-00000000  "
                          "地址: 本厂生产部调试车间");
}

Tick Next(int16_t shown, int length) {
    Tick tick{static_cast<int16_t>(shown + 1), 0};
    if (tick.shown > length) {
        tick.shown = 1;
        tick.restartMs = kTypingMs;
    }
    // A one-character text is whole again at once and pauses.
    if (tick.shown == length)
        tick.restartMs = kPauseMs;
    return tick;
}

} // namespace contacttext
