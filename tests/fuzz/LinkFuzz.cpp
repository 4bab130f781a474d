// The link over a serial control whose replies come from the input, on virtual time. Beyond not crashing:
// every run ends with the port closed and the link free; a read that fails leaves its image as it was, and
// one that succeeds changes only what it read; a connect or a write never changes the images.

#include "FuzzSupport.h"
#include "LinkCase.h"

#include "common/MemoryImages.h"
#include "link/LinkHooks.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"
#include "platform/vb.h"

namespace {

// Each tick of a reply wait moves time on; nothing else runs.
class VirtualClock final : public modCommun::LinkClock {
public:
    void DelayNms(int ms) override { now += static_cast<uint32_t>(ms) + 2; }
    void Sleep(int ms) override { now += static_cast<uint32_t>(ms); }
    uint32_t timeGetTime() override { return now; }
    uint32_t now = 0;
};

// Answers each output with the next reply of the input: a 16-bit length, low byte first, and that many
// bytes. When the replies run out the radio is silent.
class ReplayPort final : public platform::SerialPortLike {
public:
    void start(fuzz::Input* replies) {
        replies_ = replies;
        buffer_.clear();
        open_ = false;
    }
    int commPort() const override { return port_; }
    void setCommPort(int port) override {
        if (open_)
            vb::raise(platform::errPortAlreadyOpen, QStringLiteral("port open"));
        port_ = port;
    }
    QString settings() const override { return settings_; }
    void setSettings(const QString& text) override { settings_ = text; }
    bool portOpen() const override { return open_; }
    void setPortOpen(bool open) override { open_ = open; }
    int inBufferCount() override { return static_cast<int>(buffer_.size()); }
    void clearInBuffer() override { buffer_.clear(); }
    int outBufferCount() override { return 0; }
    void clearOutBuffer() override {}
    QByteArray input() override { return std::exchange(buffer_, {}); }
    void output(const QByteArray&) override {
        if (!open_)
            vb::raise(platform::errPortNotOpen, QStringLiteral("port not open"));
        const uint16_t length = replies_->word();
        for (uint16_t i = 0; i < length && replies_->left() > 0; ++i)
            buffer_.append(static_cast<char>(replies_->byte()));
    }

private:
    fuzz::Input* replies_ = nullptr;
    QByteArray buffer_;
    int port_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,2");
    bool open_ = false;
};

VirtualClock& virtualClock() {
    static VirtualClock clock;
    return clock;
}
ReplayPort& replayPort() {
    static ReplayPort port;
    return port;
}

// Whether the image changed only at the addresses of the list positions of the range.
template <typename Image>
bool onlyRangeChanged(const Image& now, const Image& before, RamRange r, int firstAddress) {
    if (r.first < 0 || r.last < r.first)
        return now == before;
    return fuzz::sameOutside(now, before, static_cast<size_t>(firstAddress + r.first),
                             static_cast<size_t>(r.last - r.first + 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < fuzz::kLinkCaseBytes)
        return 0;
    const fuzz::LinkCase linkCase = fuzz::LinkCase::from(data);
    fuzz::Input replies(data + fuzz::kLinkCaseBytes, size - fuzz::kLinkCaseBytes);

    fuzz::prepareLink();
    modCommun::setClock(&virtualClock());
    modCommun::setComCommun(&replayPort());
    modCommun::setPortDialog([](const QString&) { return false; });
    replayPort().start(&replies);
    const FlashImage flash = gbytFlashDat;
    const auto inRam = gbytInRamDat;
    const auto extRam = gbytExtRamDat;

    fuzz::check(fuzz::runLinkCase(linkCase), "a run starts on a free link");
    fuzz::check(!replayPort().portOpen(), "every run closes the port");
    fuzz::check(!gblnComBusy, "every run frees the link");

    const bool failed = gblnComErr;
    switch (linkCase.op) {
    case fuzz::LinkCase::ReadFlash: {
        FlashImage masked = gbytFlashDat;
        if (!failed)
            for (int page = 0; page < kFlashPageCount; ++page)
                if (gblnFlashPageSel[page])
                    std::copy_n(flash.begin() + page * kFlashPageSize, kFlashPageSize,
                                masked.begin() + page * kFlashPageSize);
        fuzz::check(masked == flash,
                    "a flash read changes only the pages it read, and only when it succeeded");
        break;
    }
    case fuzz::LinkCase::ReadInRam:
        fuzz::check(onlyRangeChanged(gbytInRamDat, inRam, failed ? RamRange{} : gLinkControls.rdInRam,
                                     memimg::kInRamFirAddr),
                    "an internal RAM read changes only its range, and only when it succeeded");
        break;
    case fuzz::LinkCase::ReadExtRam:
        fuzz::check(onlyRangeChanged(gbytExtRamDat, extRam, failed ? RamRange{} : gLinkControls.rdExtRam, 0),
                    "an external RAM read changes only its range, and only when it succeeded");
        break;
    case fuzz::LinkCase::Connect:
    case fuzz::LinkCase::WriteFlash:
    case fuzz::LinkCase::OpCount:
        break;
    }
    if (linkCase.op != fuzz::LinkCase::ReadFlash)
        fuzz::check(gbytFlashDat == flash, "only a flash read changes the flash image");
    if (linkCase.op != fuzz::LinkCase::ReadInRam)
        fuzz::check(gbytInRamDat == inRam, "only an internal RAM read changes it");
    if (linkCase.op != fuzz::LinkCase::ReadExtRam)
        fuzz::check(gbytExtRamDat == extRam, "only an external RAM read changes it");
    return 0;
}
