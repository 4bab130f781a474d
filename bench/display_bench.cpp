// display_bench: how long the windows take to show the image again, and what each of those steps writes to
// the settings file. The program is started as it starts itself (offscreen, in English, in a temporary
// program folder with the shipped files), then each step runs 25 times and the median is printed, without
// and with the paint that follows it:
//   - a full redisplay of the channel editor (SoftDisplay),
//   - the channel page's redisplay (band limits and channel grid, without the settings pages),
//   - the Open of a channel-data file with all 256 channels present,
//   - the end of a 64-page flash read: the raw window's Flash grid shown afresh for each page, window shown,
//   - the load of the raw memory window (created and loaded, then shown).
// Beside each: the writes of the settings file, the syncs to disk and the parses of ini files per run. Then
// the raw memory window is closed and opened again 100 times and the growth of the resident memory is
// printed.
//
// Writes of the settings file are counted as the file replaced or rewritten in its folder (inotify), syncs as
// calls of fsync and fdatasync anywhere in the process (the bench's own definitions below take them).

#include "chdata/ChInfoDefinition.h"
#include "chdata/ChRecordCodec.h"
#include "chdata/ChannelTable.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "link/FrmMain.h"
#include "link/LinkHooks.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/WidgetDialogs.h"
#include "platform/forms.h"
#include "shell/FrmSplash.h"
#include "shell/MdifrmMain.h"
#include "shell/StartupHooks.h"
#include "support/FakeDesktop.h"
#include "support/FakeSerialPorts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

#include <dlfcn.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

std::atomic<long> gSyncs{0};

template <typename Fn> Fn realFunction(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

} // namespace

// Every sync of the process passes here on its way to the C library.
extern "C" int fdatasync(int fd) {
    static const auto real = realFunction<int (*)(int)>("fdatasync");
    ++gSyncs;
    return real(fd);
}

extern "C" int fsync(int fd) {
    static const auto real = realFunction<int (*)(int)>("fsync");
    ++gSyncs;
    return real(fd);
}

namespace {

constexpr int kRuns = 25;
constexpr int kChannels = 256;
constexpr int kReopenCycles = 100;
constexpr int kReopenWarmUp = 5;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Writes of one file: the file replaced by a rename (an atomic write) or closed after writing in place.
class FileWrites {
public:
    explicit FileWrites(const QString& path) : name_(QFileInfo(path).fileName().toLocal8Bit()) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileWrites() {
        if (fd_ >= 0)
            close(fd_);
    }
    bool ok() const { return fd_ >= 0; }

    // The writes since the last call.
    long take() {
        long count = 0;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t length = read(fd_, buffer, sizeof buffer);
            if (length <= 0)
                break;
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name_ == event->name)
                    ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    QByteArray name_;
    int fd_ = -1;
};

// Lets the windows lay themselves out and paint what the step changed. The windows ask for their paint
// through a timer of the window system, which the bench sets to 0 ms, so that only the paint is timed.
void paint() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Figures {
    double beforePaintMs = 0;
    double withPaintMs = 0;
    double cpuMs = 0;
    double writes = 0;
    double syncs = 0;
    double parses = 0;
};

Figures measure(FileWrites& writes, const std::function<void()>& prepare, const std::function<void()>& step) {
    std::vector<double> before;
    std::vector<double> with;
    std::vector<double> cpu;
    long writeCount = 0;
    long syncCount = 0;
    long parseCount = 0;
    for (int run = 0; run < kRuns; ++run) {
        if (prepare)
            prepare();
        paint();
        writes.take();
        const long syncs0 = gSyncs;
        const long parses0 = platform::ProfileFileParses();
        const double cpu0 = threadCpuMs();
        const auto start = Clock::now();
        step();
        before.push_back(msSince(start));
        paint();
        with.push_back(msSince(start));
        cpu.push_back(threadCpuMs() - cpu0);
        writeCount += writes.take();
        syncCount += gSyncs - syncs0;
        parseCount += platform::ProfileFileParses() - parses0;
    }
    return {median(before),
            median(with),
            median(cpu),
            static_cast<double>(writeCount) / kRuns,
            static_cast<double>(syncCount) / kRuns,
            static_cast<double>(parseCount) / kRuns};
}

void print(const char* name, const Figures& f) {
    std::printf("%-34s %9.2f ms %9.2f ms %9.2f ms %7.1f %7.1f %7.1f\n", name, f.beforePaintMs, f.withPaintMs,
                f.cpuMs, f.writes, f.syncs, f.parses);
}

long residentKb() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Answers every prompt as if dismissed, and counts them: the steps measured should prompt for nothing.
class QuietDialogs final : public Dialogs::Provider {
public:
    int prompts = 0;
    int messageBox(const QString& prompt, int style, const QString&) override {
        ++prompts;
        std::fprintf(stderr, "display_bench: unexpected prompt: %s\n", qPrintable(prompt));
        return Dialogs::dismissAnswer(style);
    }
    QString openFileName(const QString&, const QString&, const QString&) override {
        ++prompts;
        return {};
    }
    QString saveFileName(const QString&, const QString&, const QString&) override {
        ++prompts;
        return {};
    }
};

// The offscreen window system notes each window it cannot size as the program asks; nothing to measure.
void dropWindowSystemNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints")) ||
        message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s%s\n", type == QtDebugMsg ? "" : "Qt: ", qPrintable(message));
}

bool copyShipped(const QDir& folder, const char* name) {
    const QString source = QDir(QStringLiteral(KR_SHIPPED_DIR)).filePath(QString::fromLatin1(name));
    const QString target = folder.filePath(QString::fromLatin1(name));
    if (!QFile::copy(source, target))
        return false;
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// Every channel present, on frequencies of both bands, with a CTCSS and a DCS tone: the file an Open reads.
bool writeFullChannelFile(const QString& path) {
    for (int n = 1; n <= kChannels; ++n) {
        auto& row = glngChInfo[static_cast<size_t>(n - 1)];
        const int32_t frequency = (n % 2 ? 14600000 : 43800000) + 1250 * n;
        row[modChMem::kColRxFre] = frequency;
        row[modChMem::kColTxFre] = frequency + 500000;
        gstrChCtdcs[static_cast<size_t>(n - 1)] = {QStringLiteral("88.5"), QStringLiteral("D023N")};
    }
    modChMem::ChInfoToIicDat();
    gstrCurFile = path;
    mdifrmMain().SaveDatFile();
    return QFile::exists(path);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qInstallMessageHandler(dropWindowSystemNotes);
    QApplication app(argc, argv);
    if (argc > 1) {
        std::fprintf(stderr, "usage: display_bench   (no arguments)\n");
        return 2;
    }
    startup::InstallHooks();
    QuietDialogs dialogs;
    Dialogs::setProvider(&dialogs);
    Dialogs::setModalHandler([](QDialog&) { return 0; });
    test::FakeDesktop desktop;
    Desktop::setProvider(&desktop);
    test::FakeSerialPorts ports(test::FakeSerialPorts::allPorts());
    modCommun::setComCommun(&ports);

    QTemporaryDir programDir;
    QTemporaryDir homeDir;
    if (!programDir.isValid() || !homeDir.isValid()) {
        std::fprintf(stderr, "display_bench: no temporary folder\n");
        return 1;
    }
    qputenv("HOME", homeDir.path().toUtf8());
    platform::setProgramFolder(programDir.path());
    const QDir folder(programDir.path());
    for (const char* name : {"torvash.def", "dhcpqec.def", "DefRadioSet.def"})
        if (!copyShipped(folder, name)) {
            std::fprintf(stderr, "display_bench: cannot copy %s from %s\n", name, KR_SHIPPED_DIR);
            return 1;
        }
    const QString settingsFile = folder.filePath(QStringLiteral("torvash.def"));
    platform::WritePrivateProfileString(QStringLiteral("Setting"), QStringLiteral("FirRun"),
                                        QStringLiteral("0"), settingsFile);
    platform::WritePrivateProfileString(QStringLiteral("Setting"), QStringLiteral("Language"),
                                        QStringLiteral("3"), settingsFile);

    FileWrites writes(settingsFile);
    if (!writes.ok()) {
        std::fprintf(stderr, "display_bench: cannot watch the program folder\n");
        return 1;
    }
    const long startSyncs = gSyncs;
    if (!shell::StartProgram()) {
        std::fprintf(stderr, "display_bench: the program ended at start-up\n");
        return 1;
    }
    frmSplash().tmrSoftInit_Timer();
    paint();
    std::printf("Start-up: %ld settings-file writes, %ld syncs\n\n", writes.take(), gSyncs - startSyncs);

    const QString channelFile = QDir(homeDir.path()).filePath(QStringLiteral("full.dat"));
    if (!writeFullChannelFile(channelFile)) {
        std::fprintf(stderr, "display_bench: cannot write %s\n", qPrintable(channelFile));
        return 1;
    }
    mdifrmMain().OpenFile(channelFile);
    int shownChannels = 0;
    for (int n = 1; n <= gintChCount; ++n)
        shownChannels += frmChMem().vsfgGridCh->textMatrix(n, modChMem::kColRxTone).isEmpty() ? 0 : 1;
    paint();
    writes.take();

    std::printf("Medians of %d runs, offscreen; the file holds %d channels, the grid shows %d with a tone.\n",
                kRuns, kChannels, shownChannels);
    std::printf("%-34s %12s %12s %12s %7s %7s %7s\n", "step", "before paint", "with paint", "CPU, painted",
                "writes", "syncs", "parses");
    print("editor redisplay (SoftDisplay)", measure(writes, {}, [] { modChMem::SoftDisplay(); }));
    print("channel page redisplay", measure(writes, {}, [] {
              modChMem::ShowFreRange();
              modChMem::ShowChTblGrid();
          }));
    print("Open of a 256-channel file", measure(writes, {}, [&] { mdifrmMain().OpenFile(channelFile); }));

    frmMain().show();
    frmMain().sstabData->setCurrentIndex(0);
    paint();
    print("end-of-read Flash grid refresh", measure(writes, {}, [] {
              for (int page = 0; page < kFlashPageCount; ++page)
                  emit LinkNotifier::instance().gridShown(gridFlash, page * kFlashPageSize,
                                                          (page + 1) * kFlashPageSize - 1);
          }));
    print("raw window load and show", measure(
                                          writes,
                                          [] {
                                              unload<FrmMain>();
                                              QCoreApplication::sendPostedEvents(nullptr,
                                                                                 QEvent::DeferredDelete);
                                          },
                                          [] { frmMain().show(); }));

    // Closing and opening the raw memory window again and again.
    long warmedKb = 0;
    for (int cycle = 1; cycle <= kReopenWarmUp + kReopenCycles; ++cycle) {
        frmMain().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmMain().show();
        paint();
        if (cycle == kReopenWarmUp)
            warmedKb = residentKb();
    }
    const long grownKb = residentKb() - warmedKb;
    std::printf(
        "\nRaw window closed and opened %d times after %d: resident memory %+ld KB (%.1f KB a cycle)\n",
        kReopenCycles, kReopenWarmUp, grownKb, static_cast<double>(grownKb) / kReopenCycles);

    const int prompts = dialogs.prompts;
    unloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modCommun::setComCommun(nullptr);
    Dialogs::setProvider(nullptr);
    Desktop::setProvider(nullptr);
    platform::setProgramFolder(QString());
    if (prompts > 0) {
        std::fprintf(stderr, "display_bench: %d prompts were answered by default\n", prompts);
        return 1;
    }
    return 0;
}
