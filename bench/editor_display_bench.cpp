// editor_display_bench: the channel editor's whole display of an image just read from the simulated radio,
// as the communication window has it run after a read: the channel page and every settings page with the
// FM, two-tone and phone-book grids. The radio holds a full image: all 256 channels with tones and names,
// and every setting, list and text field in use. The editor window is shown, as it is in the program.
//
// For each run the image is put back as the read left it, so every run makes the display's corrections
// afresh. It prints the time the display takes before anything is painted (median, fastest, slowest) and
// the time until the window has painted it, and compares the median with the limit of 30 ms.

#include "charset/modGbkHanZi.h"
#include "chdata/ChRecordCodec.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/DtmfFields.h"
#include "chdata/NameFields.h"
#include "chdata/RadioCodeFields.h"
#include "chdata/VolumeTable.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "editor/SettingsBlockMap.h"
#include "editor/SettingsCodec.h"
#include "link/AdjModeSequences.h"
#include "link/LinkHooks.h"
#include "link/modCommun.h"
#include "platform/CommPort.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "radiosim/RadioSim.h"
#include "shell/StartupHooks.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kLimitMs = 30.0;
constexpr int kTwoToneInUse = 0x5A;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Every channel present, transmitting, with both tones, every option and a name.
void fillChannels(const QComboBox& tones) {
    for (int n = 1; n <= dataarea::kChannelCount; ++n) {
        auto& row = glngChInfo[n - 1];
        row[modChMem::kColEditMark] = 1;
        row[modChMem::kColRxFre] = 13600000 + (n - 1) * 2500; // 136 MHz on, 25 kHz apart
        row[modChMem::kColTxFre] = row[modChMem::kColRxFre] + 60000;
        for (int c = modChMem::kColFirstOption; c < modChMem::kChTableCols; ++c)
            if (c != modChMem::kColName)
                row[c] = n % 2;
        gstrChCtdcs[n - 1] = {tones.itemText(1 + n % (tones.count() - 1)),
                              tones.itemText(tones.count() - 1 - n % 50)};
        const QString name = QStringLiteral("CH%1").arg(n, 5, 10, QLatin1Char('0'));
        const std::vector<uint8_t> codes = modChMem::NameTextToCodes(name, 7);
        std::copy(codes.begin(), codes.end(), gbytChName[n - 1].begin());
    }
    modChMem::ChInfoToIicDat();
}

// Every numbered setting, list and text field in use, with long texts where a field takes them.
void fillSettings(FlashImage& image) {
    using namespace settingsblock;
    for (const ComboSetting& s : kComboSettings)
        if (s.kind != ComboKind::None)
            StoreCombo(image, s.n, (s.n * 7 + 3) % s.items);
    for (const CheckSetting& s : kCheckSettings)
        StoreCheck(image, s.n, (s.byte + s.mask) % 3 != 0);
    for (int i = 1; i <= 10; ++i)
        image[dataarea::voxLevel(i)] = static_cast<uint8_t>(180 - 11 * i);
    for (int k = 0; k < 4; ++k)
        image[0xEC24 + k] = static_cast<uint8_t>(5 + k);

    modChMem::EmbedMsgToSave(image, 1, QStringLiteral("Welcome 欢迎使用"));
    modChMem::EmbedMsgToSave(image, 2, QStringLiteral("中文信息 Radio 12"));
    for (const auto& [address, length] : {std::pair{0xE100, 16}, {0xE110, 16}, {0xE120, 10}, {0xE130, 10}})
        modChMem::DtmfFieldToSave(image, address, length, QStringLiteral("0123456789ABCD*#").left(length));
    modChMem::PowerOnMsgToSave(image, QStringLiteral("KRP5 ON"), QStringLiteral("HELLO"));
    modChMem::PowerOnCodeToSave(image, QStringLiteral("1234567"));
    modChMem::FullResetCodeToSave(image, QStringLiteral("7654321"));
    modChMem::RdWrCodeToSave(image, QStringLiteral("KR中文12"));
    for (int i = 0; i < 16; ++i)
        modChMem::DtmfFieldToSave(image, dataarea::autoDialMemory(i), 16,
                                  QStringLiteral("%1").arg(1000000000000000LL + i * 7919LL));
    for (int n = 1; n <= 25; ++n) {
        modChMem::DtmfFieldToSave(image, dataarea::phoneBookNumber(n), 16,
                                  QStringLiteral("%1").arg(8613800000000000LL + n * 104729LL));
        modChMem::PhoneBookNameToSave(image, n, QStringLiteral("NAME%1").arg(n, 3, 10, QLatin1Char('0')));
        // 87.5 MHz on, 0.8 MHz apart, as packed decimal digits, least significant pair first.
        const int digits = 8750000 + (n - 1) * 80000;
        const int address = dataarea::fmChannel(n);
        for (int pair = 0; pair < 4; ++pair) {
            const int value = digits / (pair == 0 ? 1 : pair == 1 ? 100 : pair == 2 ? 10000 : 1000000) % 100;
            image[address + pair] = static_cast<uint8_t>(value / 10 * 16 + value % 10);
        }
    }
    for (int r = 1; r <= 32; ++r) {
        const int base = dataarea::twoToneRecord(r);
        const int a = 4000 + r * 100;
        const int b = 8000 + r * 150;
        const uint8_t record[8] = {static_cast<uint8_t>(a & 0xFF),   static_cast<uint8_t>(a >> 8),
                                   static_cast<uint8_t>(r % 90 + 3), static_cast<uint8_t>(b & 0xFF),
                                   static_cast<uint8_t>(b >> 8),     static_cast<uint8_t>(r % 50 + 3),
                                   static_cast<uint8_t>(r % 20),     kTwoToneInUse};
        std::copy(std::begin(record), std::end(record), image.begin() + base);
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    startup::InstallHooks();
    int runs = 50;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: editor_display_bench [--runs N]   (default 50)\n");
            return 2;
        }
    }
    if (runs <= 0) {
        std::fprintf(stderr, "editor_display_bench: the number of runs must be positive\n");
        return 2;
    }

    radiosim::RadioSim sim;
    std::string error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "editor_display_bench: the simulated radio did not start: %s\n", error.c_str());
        return 1;
    }

    // A program folder of its own: the shipped settings file, with the simulated radio behind port 1.
    QTemporaryDir folder;
    platform::setProgramFolder(folder.path());
    gstrSetFile = folder.filePath(QStringLiteral("torvash.def"));
    if (!QFile::copy(QDir(QStringLiteral(KR_SHIPPED_DIR)).filePath(QStringLiteral("torvash.def")),
                     gstrSetFile) ||
        !QFile::setPermissions(gstrSetFile, QFile::ReadOwner | QFile::WriteOwner) ||
        !platform::WritePrivateProfileString(QStringLiteral("PortMap"), QStringLiteral("1"),
                                             QString::fromStdString(sim.path()), gstrSetFile)) {
        std::fprintf(stderr, "editor_display_bench: cannot prepare %s\n", qPrintable(gstrSetFile));
        return 1;
    }
    gintComPort = 1;
    platform::CommPort device;
    modCommun::setComCommun(&device);
    gintLanguage = 3;
    modSoftFace::InitSoftFace();
    modGbkHanZi::InitGbkHanZi();
    modChMem::GetValidCharTbl();
    modChMem::InitVolumeTbl();
    modChMem::ClearChNames();
    memimg::setLimits();
    modCommun::InitComTbl();

    FrmChMem& editor = frmChMem();
    editor.InitChMem();
    editor.resize(1366, 700);
    editor.show();
    QApplication::processEvents();

    // The radio's image, then a read of it into an empty one.
    fillChannels(*editor.cboGridChCtdcs);
    fillSettings(gbytFlashDat);
    sim.writeFlash(0, radiosim::Bytes(gbytFlashDat.begin(), gbytFlashDat.end()));
    gbytFlashDat.fill(0);
    gblnChDatMode = true; // the communication window's page set: 50 to 57 and 59
    if (!frmAdjModeLink::cmdRead_Click() || gblnComErr) {
        std::fprintf(stderr, "editor_display_bench: the read failed\n%s", sim.describeLog().c_str());
        return 1;
    }
    const auto read = std::make_unique<FlashImage>(gbytFlashDat);
    modCommun::setComCommun(nullptr);
    sim.stop();

    std::vector<double> display;
    std::vector<double> painted;
    for (int run = 0; run <= runs; ++run) {
        gbytFlashDat = *read;
        const auto start = Clock::now();
        modChMem::SoftDisplay();
        const double shown = msSince(start);
        editor.repaint();
        QApplication::processEvents();
        if (run == 0)
            continue; // the first run also lays out what the window shows for the first time
        display.push_back(shown);
        painted.push_back(msSince(start));
    }

    const FlexGrid& grid = *editor.vsfgGridCh;
    const bool full = grid.textMatrix(256, 1) == QStringLiteral("142.375") &&
                      !editor.vsfgGridPhoneBook->textMatrix(25, 1).isEmpty() &&
                      !editor.vsfgGridTwoTone[0]->textMatrix(32, 5).isEmpty() &&
                      modShowErr::recordedTags().isEmpty();
    const double typical = median(display);
    std::printf("Whole editor display after a read of a full image, %d runs\n", runs);
    std::printf("  before painting: median %.2f ms, fastest %.2f ms, slowest %.2f ms (limit %.0f ms: %s)\n",
                typical, *std::min_element(display.begin(), display.end()),
                *std::max_element(display.begin(), display.end()), kLimitMs,
                typical <= kLimitMs ? "within" : "OVER");
    std::printf("  until painted:   median %.2f ms\n", median(painted));
    if (!full) {
        std::fprintf(stderr, "editor_display_bench: the editor does not show the whole image (%s)\n",
                     qPrintable(modShowErr::recordedTags().join(QLatin1Char(','))));
        return 1;
    }
    return 0;
}
