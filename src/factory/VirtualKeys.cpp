/*
 * Builds the link script for a click on the virtual keypad. SideKeyCode and KeypadCode check the
 * index against the key tables and return the key's code. The two script functions wrap the
 * matching key frame in hello and the closing exchange. An index out of range raises a subscript
 * error before any frame is built.
 */
#include "factory/VirtualKeys.h"

#include "link/modCommun.h"
#include "platform/vb.h"

namespace virtualkey {

namespace {

// Hello with its acknowledgement, the key frame, then the closing exchange.
QString sessionAround(const QString& keyFrame) {
    using namespace protocol;
    return gstrTxHeadTbl[cmdHello] + gstrRxAckTbl[cmdHello] + keyFrame + gstrComScriptTbl[kScriptClosing] +
           QStringLiteral("EN");
}

// Raises with the kind of key and the index, as in "keypad key 18", for any index below 0 or at or
// past the table's size.
void checkIndex(int index, size_t count, const char* what) {
    if (index < 0 || static_cast<size_t>(index) >= count)
        vb::raise(vb::errSubscript, QStringLiteral("%1 %2").arg(QString::fromLatin1(what)).arg(index));
}

} // namespace

uint8_t SideKeyCode(int index, bool ticked) {
    checkIndex(index, kSideKeys.size(), "side key");
    const SideKey& key = kSideKeys[static_cast<size_t>(index)];
    return ticked ? key.tickedCode : key.code;
}

uint8_t KeypadCode(int index) {
    checkIndex(index, kKeypadKeys.size(), "keypad key");
    return static_cast<uint8_t>(index + protocol::kKeypadKeyOffset);
}

QString SideKeyScript(int index, bool ticked) {
    return sessionAround(modCommun::FunctionKeyFrame(SideKeyCode(index, ticked)));
}

QString KeypadScript(int index) {
    // The check is repeated here because the frame is built from the raw index, not from
    // KeypadCode's offset value.
    checkIndex(index, kKeypadKeys.size(), "keypad key");
    return sessionAround(modCommun::KeypadKeyFrame(static_cast<uint8_t>(index)));
}

} // namespace virtualkey
