// Makes the seed corpus of the link harness: each link case runs against the simulated radio on a
// pseudo-terminal through the real serial control, and the replies that came after each output are written
// out in the harness's input format. Run by hand when the protocol changes:
//   build/fuzz/fuzzers/fuzz_link_seeds tests/fuzz/corpus/fuzz_link

#include "FuzzSupport.h"
#include "LinkCase.h"

#include "common/PortMap.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "link/LinkHooks.h"
#include "link/modCommun.h"
#include "platform/CommPort.h"
#include "radiosim/RadioSim.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <vector>

namespace {

// The real serial control, keeping what arrived after each output apart.
class RecordingPort final : public platform::SerialPortLike {
public:
    // Every call is passed straight to the real serial control; only output and input also record.
    int commPort() const override { return port_.commPort(); }
    void setCommPort(int port) override { port_.setCommPort(port); }
    QString settings() const override { return port_.settings(); }
    void setSettings(const QString& text) override { port_.setSettings(text); }
    bool portOpen() const override { return port_.portOpen(); }
    void setPortOpen(bool open) override { port_.setPortOpen(open); }
    int inBufferCount() override { return port_.inBufferCount(); }
    void clearInBuffer() override { port_.clearInBuffer(); }
    int outBufferCount() override { return port_.outBufferCount(); }
    void clearOutBuffer() override { port_.clearOutBuffer(); }
    QByteArray input() override {
        const QByteArray bytes = port_.input();
        // Bytes that arrive before any output are passed on but not recorded.
        if (!replies.empty())
            replies.back() += bytes;
        return bytes;
    }
    void output(const QByteArray& bytes) override {
        // A new, empty reply is opened before the bytes go out. The list then has one entry per
        // output, even when nothing came back, which matches how ReplayPort takes one reply per
        // output.
        replies.emplace_back();
        port_.output(bytes);
    }

    std::vector<QByteArray> replies;

private:
    platform::CommPort port_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    radiosim::RadioSim sim;
    std::string error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "simulated radio: %s\n", error.c_str());
        return 1;
    }
    // Each of the 0x10000 flash addresses of the simulated radio gets a byte from a·3+1, so reads
    // return known, varying data.
    for (int a = 0; a < 0x10000; ++a)
        sim.writeFlash(static_cast<uint32_t>(a), {static_cast<uint8_t>(a * 3 + 1)});
    // The settings file in the scratch folder maps port 3 to the simulated radio's
    // pseudo-terminal. Installing the map and selecting port 3 then routes the link there.
    gstrSetFile = fuzz::scratchPath(QStringLiteral("torvash.def"));
    fuzz::writeFile(gstrSetFile, "[PortMap]\n3=" + QByteArray::fromStdString(sim.path()) + "\n");
    portmap::Install();
    gintComPort = 3;

    const struct {
        const char* name;
        fuzz::LinkCase c;
    } cases[] = {
        {"read_flash_page50", {fuzz::LinkCase::ReadFlash, 50, 0, 0, 0}},
        {"read_flash_pages_0_63", {fuzz::LinkCase::ReadFlash, 0, 1, 63, 0}},
        {"read_in_ram", {fuzz::LinkCase::ReadInRam, 16, 20, 0, 0}},
        {"read_ext_ram", {fuzz::LinkCase::ReadExtRam, 16, 40, 0, 0}},
        {"connect", {fuzz::LinkCase::Connect, 0, 0, 0, 0}},
        {"connect_channel_data", {fuzz::LinkCase::Connect, 1, 0, 0, 0}},
        {"write_flash_page51", {fuzz::LinkCase::WriteFlash, 51, 0, 0, 0}},
    };
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    for (const auto& [name, c] : cases) {
        // The state is reset before each case, with the same scrambler seed the harness uses, so
        // the recorded replies fit when the harness replays them.
        fuzz::prepareLink();
        RecordingPort port;
        modCommun::setComCommun(&port);
        fuzz::runLinkCase(c);
        // The port is detached before the local RecordingPort goes out of scope at the end of the
        // iteration.
        modCommun::setComCommun(nullptr);
        sim.settle();
        // The five case bytes come first, then each reply as a 16-bit length, low byte first,
        // followed by its bytes: the form that ReplayPort reads back.
        QByteArray seed = c.bytes();
        for (const QByteArray& reply : port.replies) {
            seed.append(static_cast<char>(reply.size() & 0xFF));
            seed.append(static_cast<char>(reply.size() >> 8));
            seed.append(reply);
        }
        fuzz::writeFile(QDir(QString::fromLocal8Bit(argv[1])).filePath(QString::fromLatin1(name)), seed);
        // The outcome shown comes from gblnComErr after the run, next to the number of outputs
        // recorded.
        std::printf("%s: %s, %zu outputs\n", name, gblnComErr ? "failed" : "succeeded", port.replies.size());
    }
    sim.stop();
    return 0;
}
