// The volume table dialog in both modes, the custom frequency range dialog, and restoring the factory
// defaults through the main window's Open.
#include "editor/FrmCustomFre.h"
#include "editor/FrmSetVolume.h"

#include "chdata/ChannelTable.h"
#include "chdata/DatFile.h"
#include "chdata/DataAreaPayload.h"
#include "chdata/DataTemplates.h"
#include "chdata/VolumeTable.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "editor/EditorNotifier.h"
#include "editor/SettingsCommandHandlers.h"
#include "editor/SettingsTextControls.h"
#include "link/modCommun.h"
#include "platform/IniFile.h"
#include "platform/WidgetDialogs.h"
#include "shell/FileCommands.h"
#include "support/ProgramFolderFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Copies n bytes of the global flash image, starting at address.
Bytes imageAt(int address, int n) {
    return Bytes(gbytFlashDat.begin() + address, gbytFlashDat.begin() + address + n);
}

class DialogTest : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        gintLanguage = 3;
        modSoftFace::InitSoftFace();
        modChMem::InitVolumeTbl();
        // Every byte gets a known value that follows from its address, so any byte a dialog writes
        // can be told apart.
        for (size_t a = 0; a < gbytFlashDat.size(); ++a)
            gbytFlashDat[a] = static_cast<uint8_t>(a * 13 + 5);
        gintVolumeMode = 0;
    }
    void TearDown() override {
        // After each test, a dialog opened without its own handler fails the test instead of
        // waiting for input.
        Dialogs::setModalHandler([](QDialog&) {
            ADD_FAILURE() << "a modal window was shown without a handler set by the test";
            return 0;
        });
        ProgramFolderTest::TearDown();
        gintVolumeMode = 0;
    }
    // Opens a dialog as its button does: modally, answered by `act`, then unloaded.
    template <typename F> void open(F& (*window)(), std::function<void(F&)> act) {
        // Counts how many times the dialog is shown, so the check below fails if showModal never
        // reaches the handler or reaches it twice.
        int shown = 0;
        Dialogs::setModalHandler([&](QDialog& dialog) {
            ++shown;
            act(static_cast<F&>(dialog));
            return 0;
        });
        Dialogs::showModal(window());
        // The dialog is unloaded after each opening, so the next open builds a fresh window that
        // reads the image again.
        unload<F>();
        EXPECT_EQ(shown, 1);
    }
    QString setting(const QString& key) {
        return platform::GetPrivateProfileString(QStringLiteral("Setting"), key, QStringLiteral("<none>"),
                                                 260, gstrSetFile);
    }
    // Current positions of the ten volume boxes, which are indexed from 1.
    static std::vector<int> positions(const FrmSetVolume& dialog) {
        std::vector<int> shown;
        for (int i = 1; i <= 10; ++i)
            shown.push_back(dialog.cboVolumeDat[i]->currentIndex());
        return shown;
    }
    static void pick(QComboBox* box, int item) {
        box->setCurrentIndex(item);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user picks, so
        // the signal is emitted by hand to reach the dialog's handler.
        emit box->activated(item);
    }
};

TEST_F(DialogTest, VolumeDefaultsInBothModes) {
    // In mode 1 the ten level bytes from 0xE731 equal the box positions. In mode 0 they are table
    // values instead: position 63 stores 69.
    const struct {
        int16_t mode;
        std::vector<int> shown;
        Bytes stored;
    } cases[] = {
        {0,
         {63, 111, 143, 159, 175, 191, 207, 223, 239, 252},
         {0, 69, 148, 120, 227, 79, 185, 156, 173, 175, 253}},
        {1, {68, 60, 54, 48, 40, 32, 24, 16, 8, 0}, {108, 68, 60, 54, 48, 40, 32, 24, 16, 8, 0}},
    };
    for (const auto& c : cases) {
        gintVolumeMode = c.mode;
        // The use flag is cleared first so the test can see Default set it to 0x5A.
        gbytFlashDat[0xE73B] = 0x00;
        open<FrmSetVolume>(frmSetVolume, [&](FrmSetVolume& d) {
            EXPECT_FALSE(d.chkVolumeIic->isChecked());
            EXPECT_EQ(d.chkVolMode->isChecked(), c.mode == 1);
            d.cmdDefault->click();
            EXPECT_EQ(positions(d), c.shown);
            EXPECT_TRUE(d.chkVolumeIic->isChecked());
        });
        EXPECT_EQ(imageAt(0xE730, 11), c.stored);
        EXPECT_EQ(gbytFlashDat[0xE73B], 0x5A);
    }
}

TEST_F(DialogTest, APickStoresByTheModeAndSwitchingTheModeStoresNothing) {
    copyShipped(QStringLiteral("torvash.def"));
    open<FrmSetVolume>(frmSetVolume, [&](FrmSetVolume& d) {
        // In mode 0, position 63 stores the table value 69.
        pick(d.cboVolumeDat[1], 63);
        EXPECT_EQ(gbytFlashDat[0xE731], 69);
        // Snapshot taken to show that switching the mode leaves the image alone and writes only
        // VolumeMode to the settings file.
        const FlashImage before = gbytFlashDat;
        d.chkVolMode->setChecked(true);
        EXPECT_TRUE(gbytFlashDat == before);
        EXPECT_EQ(gintVolumeMode, 1);
        EXPECT_EQ(setting(QStringLiteral("VolumeMode")), QStringLiteral("1"));
        EXPECT_EQ(d.cboVolumeDat[1]->currentIndex(), 63); // the boxes keep their positions
        pick(d.cboVolumeDat[1], 63);
        // The same position stores 63 itself in mode 1.
        EXPECT_EQ(gbytFlashDat[0xE731], 63);
        pick(d.cboVolumeDat[2], 69);
    });
    // Reopened, the stored bytes read by the new mode.
    open<FrmSetVolume>(frmSetVolume, [&](FrmSetVolume& d) {
        EXPECT_TRUE(d.chkVolMode->isChecked());
        EXPECT_EQ(d.cboVolumeDat[1]->currentIndex(), 63);
        EXPECT_EQ(d.cboVolumeDat[2]->currentIndex(), 69);
        d.chkVolMode->setChecked(false);
    });
    EXPECT_EQ(setting(QStringLiteral("VolumeMode")), QStringLiteral("0"));
    open<FrmSetVolume>(frmSetVolume, [&](FrmSetVolume& d) {
        // Back in mode 0, byte 63 is read through GetVolumeSeq, and the 69 stored for box 2 reads
        // as position 63.
        EXPECT_EQ(d.cboVolumeDat[1]->currentIndex(), modChMem::GetVolumeSeq(63));
        EXPECT_EQ(d.cboVolumeDat[2]->currentIndex(), 63);
    });
}

// The use flag 0x5A ticks the box, unticking stores 0xFF, and opening the dialog writes nothing.
TEST_F(DialogTest, TheUseFlag) {
    gbytFlashDat[0xE73B] = 0x00;
    open<FrmSetVolume>(frmSetVolume, [&](FrmSetVolume& d) {
        EXPECT_FALSE(d.chkVolumeIic->isChecked());
        EXPECT_EQ(gbytFlashDat[0xE73B], 0x00); // left until the user clicks the box
        d.chkVolumeIic->setChecked(true);
        EXPECT_EQ(gbytFlashDat[0xE73B], 0x5A);
        d.chkVolumeIic->setChecked(false);
    });
    EXPECT_EQ(gbytFlashDat[0xE73B], 0xFF);
    gbytFlashDat[0xE73B] = 0x5A;
    open<FrmSetVolume>(frmSetVolume, [&](FrmSetVolume& d) { EXPECT_TRUE(d.chkVolumeIic->isChecked()); });
}

TEST_F(DialogTest, TheStoredModeOnOpening) {
    copyShipped(QStringLiteral("torvash.def"));
    const struct {
        int16_t stored;
        bool ticked;
        int16_t after;
        const char* written; // the settings file's value afterwards
    } cases[] = {
        {1, true, 1, "1"}, {0, false, 0, "<none>"}, {2, false, 0, "<none>"}, {-1, false, 0, "<none>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The VolumeMode entry is emptied before each case, so the value read afterwards shows
        // only what this opening wrote.
        platform::WritePrivateProfileString(QStringLiteral("Setting"), QStringLiteral("VolumeMode"),
                                            QString(), gstrSetFile);
        gintVolumeMode = c.stored;
        const FlashImage before = gbytFlashDat;
        open<FrmSetVolume>(frmSetVolume, [&](FrmSetVolume& d) {
            EXPECT_EQ(d.chkVolMode->isChecked(), c.ticked);
            // The levels are read by the mode the box shows.
            const int mode = c.ticked ? 1 : 0;
            EXPECT_EQ(d.cboVolumeDat[1]->currentIndex(),
                      mode == 1 ? gbytFlashDat[0xE731] : modChMem::GetVolumeSeq(gbytFlashDat[0xE731]));
        });
        EXPECT_EQ(gintVolumeMode, c.after);
        const QString value = setting(QStringLiteral("VolumeMode"));
        EXPECT_EQ(value.isEmpty() ? QStringLiteral("<none>") : value, QString::fromLatin1(c.written));
        // Opening the dialog never changes the image, whatever mode is stored.
        EXPECT_TRUE(gbytFlashDat == before);
    }
}

TEST_F(DialogTest, VolumeCaptionsAndTheConversionThatNeedsNoWindow) {
    open<FrmSetVolume>(frmSetVolume, [&](FrmSetVolume& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Set Volume"));
        EXPECT_EQ(d.lblVolumeLevel[1]->text(), QStringLiteral("Volume  1 Level"));
        EXPECT_EQ(d.lblVolumeLevel[10]->text(), QStringLiteral("Volume 10 Level"));
        EXPECT_EQ(d.cmdDefault->text(), QStringLiteral("Default"));
        EXPECT_EQ(d.chkVolumeIic->text(), QStringLiteral("Use This Set"));
        EXPECT_FALSE(d.cboVolumeDat[1]->isEditable());
        d.cmdOk->click();
    });
    // The conversion works without a window: 69 gives 63, and an out-of-range 300 gives 0.
    EXPECT_EQ(FrmSetVolume::VolumeDatToSeq(69), 63);
    EXPECT_EQ(FrmSetVolume::VolumeDatToSeq(300), 0);
    EXPECT_FALSE(isLoaded<FrmSetVolume>());
}

// The dialog's kept text and the four limits are cleared, and every newFileRequested is recorded
// along with the limits that stood at that moment.
class CustomRangeDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FrmCustomFre::mstrFreMin.clear();
        FrmCustomFre::mstrFreMax.clear();
        glngCustomFreMin = glngCustomFreMax = glngCustomFreLow = glngCustomFreHigh = 0;
        // The receiver is the connection's context object, so the connection ends with the
        // fixture.
        QObject::connect(&editorNotifier(), &EditorNotifier::newFileRequested, &receiver, [this] {
            newFiles << QStringLiteral("%1-%2").arg(glngCustomFreMin).arg(glngCustomFreMax);
        });
    }
    // Opens the dialog, checks what it shows, types the limits and presses OK.
    void confirm(const QString& shownMin, const QString& shownMax, const QString& min, const QString& max) {
        open<FrmCustomFre>(frmCustomFre, [&](FrmCustomFre& d) {
            EXPECT_EQ(d.txtFreMin->text(), shownMin);
            EXPECT_EQ(d.txtFreMax->text(), shownMax);
            d.txtFreMin->setText(min);
            d.txtFreMax->setText(max);
            d.cmdOk->click();
        });
    }
    QObject receiver;
    QStringList newFiles; // the limits as they stood when each new data set was asked for
};

TEST_F(CustomRangeDialog, AcceptedAndRefusedRanges) {
    const struct {
        const char* min;
        const char* max;
        int32_t storedMin;
        int32_t storedMax;
        const char* nextMin;
        const char* nextMax;
    } cases[] = {
        {"120", "520", 12000000, 52000000, "120", "520"},
        {"136.5", "174", 13650000, 17400000, "136.5", "174"},
        {"400", "400", 40000000, 40000000, "400", "400"},
        {"520", "400", 12000000, 52000000, "120", "520"},
        {"100", "200", 12000000, 52000000, "120", "520"},
        {"abc", "520", 12000000, 52000000, "120", "520"},
        {"", "520", 12000000, 52000000, "120", "520"},
    };
    QString shownMin = QStringLiteral("120"), shownMax = QStringLiteral("520");
    // The limits are zeroed in SetUp, and the new data set is asked for before the limits are
    // kept, so the first request sees 0-0.
    QString previous = QStringLiteral("0-0");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.min) + "-" + c.max);
        newFiles.clear();
        confirm(shownMin, shownMax, QString::fromLatin1(c.min), QString::fromLatin1(c.max));
        EXPECT_EQ(glngCustomFreMin, c.storedMin);
        EXPECT_EQ(glngCustomFreMax, c.storedMax);
        // The low and high bounds stay at 12000000 and 55000000 in every case, accepted or
        // refused.
        EXPECT_EQ(glngCustomFreLow, 12000000);
        EXPECT_EQ(glngCustomFreHigh, 55000000);
        // A new data set every time, asked for before the limits are kept.
        EXPECT_EQ(newFiles, QStringList{previous});
        // The next case's request should carry the limits this case stored.
        previous = QStringLiteral("%1-%2").arg(c.storedMin).arg(c.storedMax);
        shownMin = QString::fromLatin1(c.nextMin);
        shownMax = QString::fromLatin1(c.nextMax);
    }
}

// Cancel asks for no new data set and keeps the last accepted limits, and the next opening shows
// them as typed.
TEST_F(CustomRangeDialog, CancelChangesNothing) {
    confirm(QStringLiteral("120"), QStringLiteral("520"), QStringLiteral("136.5"), QStringLiteral("174"));
    newFiles.clear();
    open<FrmCustomFre>(frmCustomFre, [&](FrmCustomFre& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Custom"));
        EXPECT_EQ(d.lblFreMin->text(), QStringLiteral("Min [MHz]"));
        EXPECT_EQ(d.txtFreMin->maxLength(), 5);
        d.txtFreMin->setText(QStringLiteral("400"));
        d.cmdCancel->click();
    });
    EXPECT_TRUE(newFiles.isEmpty());
    EXPECT_EQ(glngCustomFreMin, 13650000);
    open<FrmCustomFre>(frmCustomFre, [&](FrmCustomFre& d) {
        EXPECT_EQ(d.txtFreMin->text(), QStringLiteral("136.5"));
        EXPECT_EQ(d.txtFreMax->text(), QStringLiteral("174"));
    });
}

// The restore button hands the factory-defaults file to the main window's Open, which loads it or, when
// it is missing or not a channel-data file, leaves the image as it was and says so.
class RestoreDefaults : public DialogTest {
protected:
    // A view that ignores every call except SoftDisplay, which it counts, so a test can tell
    // whether a file was actually loaded.
    class View final : public filecmd::View {
    public:
        void ShowFileStatus(const QString&) override {}
        void FocusMainWindow() override {}
        void HideToneBox() override {}
        void SoftDisplay() override { ++displays; }
        void ChInfoToIicDat() override {}
        int displays = 0;
    };

    void SetUp() override {
        DialogTest::SetUp();
        // Routes the open request to filecmd::OpenFile with the stub view, as the main window
        // would.
        QObject::connect(&editorNotifier(), &EditorNotifier::openFileRequested, &receiver,
                         [this](const QString& path) { filecmd::OpenFile(view, path); });
        // Twenty group boxes act as the frames that MakeSettingsTextControls picks by number.
        for (int n = 0; n < 20; ++n)
            frames[n] = new QGroupBox(&window);
        controls = MakeSettingsTextControls([this](int n) { return frames[n]; }, &window);
        // The image and the current file name are snapshotted so a failed load can be shown to
        // leave both alone.
        before = gbytFlashDat;
        gstrCurFile = QStringLiteral("before.KDat");
    }
    void TearDown() override {
        // The current file name is cleared so it does not carry into other tests.
        gstrCurFile.clear();
        DialogTest::TearDown();
    }

    QObject receiver;
    View view;
    QWidget window;
    std::array<QGroupBox*, 20> frames{};
    SettingsTextControls controls;
    FlashImage before{};
};

TEST_F(RestoreDefaults, AMissingOrBadFileLeavesTheImageAndSaysSo) {
    // On the first pass no file is written, so the defaults file is missing. On the second pass it
    // holds text that is not channel data.
    for (const QByteArray& content : {QByteArray(), QByteArray("not a channel-data file")}) {
        if (!content.isEmpty())
            writeFile(QStringLiteral("DefRadioSet.def"), content);
        // Queues the OK answer for the message box that reports the bad file.
        dialogs().queueAnswer(Dialogs::vbOK);
        settingsui::cmdPc_Click(controls, gbytFlashDat, 0);
        EXPECT_TRUE(gbytFlashDat == before);
        EXPECT_EQ(dialogs().messageTexts().value(0), QStringLiteral("Wrong file type!"));
        EXPECT_EQ(view.displays, 0);
        EXPECT_EQ(gstrCurFile, QStringLiteral("before.KDat"));
        // The dialog record is reset so the next pass reads only its own message.
        dialogs().reset();
    }
}

TEST_F(RestoreDefaults, TheShippedFileIsLoadedAndBecomesTheCurrentFile) {
    copyShipped(QStringLiteral("DefRadioSet.def"));
    settingsui::cmdPc_Click(controls, gbytFlashDat, 0);
    // The loaded payload matches the built-in template's, the display runs once, and the defaults
    // file becomes the current file.
    EXPECT_TRUE(dataarea::payloadFromImage(gbytFlashDat) == datatemplate::BuiltInPayload());
    EXPECT_EQ(view.displays, 1);
    EXPECT_EQ(gstrCurFile, path(QStringLiteral("DefRadioSet.def")));
    EXPECT_TRUE(dialogs().messageTexts().isEmpty());
}

} // namespace
