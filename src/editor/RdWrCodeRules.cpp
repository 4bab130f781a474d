#include "editor/RdWrCodeRules.h"

#include "chdata/ChannelTable.h"
#include "platform/ErrorTrap.h"

namespace rdwrcode {

namespace {

// A shown code is made of table characters only and has at most six of them, so storing it again shows it
// unchanged: the loop ends after one repeat at most. The bound only guards against a table that breaks that.
constexpr int kMaxReruns = 4;

template <typename Store, typename Show> void storeAndShow(QString& text, Store store, Show show) {
    for (int run = 0; run < kMaxReruns; ++run) {
        store(text);
        const QString shown = show();
        if (shown == text)
            return;
        text = shown;
    }
}

} // namespace

void txtRdWrCode_Change(FlashImage& image, QString& text) {
    if (gblnOptFilling)
        return;
    guarded(QStringLiteral("frmChMem->txtRdWrCode_Change"), [&] {
        storeAndShow(
            text, [&](const QString& t) { modChMem::RdWrCodeToSave(image, t); },
            [&] { return modChMem::RdWrCodeText(image); });
    });
}

void txtNewRdWrCode_Change(modChMem::NewRdWrCodeBuffer& buffer, QString& text) {
    guarded(QStringLiteral("frmChMem->txtNewRdWrCode_Change"), [&] {
        storeAndShow(
            text, [&](const QString& t) { modChMem::NewRdWrCodeToSave(buffer, t); },
            [&] { return modChMem::NewRdWrCodeText(buffer); });
    });
}

} // namespace rdwrcode
