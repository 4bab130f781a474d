// The production window: its load from the settings file with the production folders, the read/write
// choice, the height switch, the contact line, the adjust fields, the high-speed and change-mark boxes, its
// gates, and the adjust display refresh that fills it and the chip adjust window.

#include "FactoryWindowFixture.h"

#include "chdata/DatFile.h"
#include "common/MemoryImages.h"
#include "common/SettingsKeys.h"
#include "common/modMain.h"
#include "factory/AdjDatMap.h"
#include "factory/AdjDatShow.h"
#include "factory/AdjModeSettings.h"
#include "factory/ContactText.h"
#include "factory/FrmAdjMode.h"
#include "factory/FrmAdjMore.h"
#include "factory/FrmFlashSoft.h"
#include "factory/FrmInputCode.h"
#include "factory/FrmVitualKey.h"
#include "factory/MenuList.h"
#include "factory/modAdjMode.h"
#include "link/LinkHooks.h"
#include "link/LinkNotifier.h"
#include "link/LinkStart.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"
#include "platform/FlexGrid.h"
#include "platform/vb.h"
#include "support/FakeSerialPorts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <random>
#include <set>

namespace {

using adjdat::Field;

// Tests for the production adjust window (FrmAdjMode) and the chip window it brings along, built
// on a fixture that supplies a working folder, scripted dialogs and form loading and unloading.
// Each test writes the settings file before the first frmAdjMode() call, because loading reads it,
// then clicks controls or calls timer handlers directly. It checks widgets, the shared globals
// gbytFlashDat, gintBpsIndex, gstrBps and gblnTm, and what the fake serial ports were told.
// AdjustRefresh adds a fixed image and a field-by-field check that each mapped control shows what
// adjdat::Read gives. That check runs after a file load and after a flashEdited notification, with
// readTm called first so gblnTm matches the written settings.
Field fieldOf(const char* control, int index = -1) {
    return *adjdat::FieldOf(QString::fromLatin1(control), index);
}

// The settings of a production line: the refresh switched on, two models, a few companies.
constexpr char kLineSettings[] = "[Config]\r\nTm=1\r\n0=KR-P5\r\n1=KR-P6\r\nLastSel=1\r\nProductMaxCnt=40\r\n"
                                 "AutoWrInterval=2500\r\n[CompanyName]\r\n0=Alpha Radio\r\n5=北方电子\r\n";

// The user picks an entry of a list.
void choose(QComboBox* list, int index) {
    // setCurrentIndex alone raises no activated signal, which Qt emits only for a pick by the
    // user. Emitting it here makes handlers connected to activated run as they would for a choice
    // made by hand.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Message boxes throw: a failure inside a window's load.
class ThrowingDialogs final : public Dialogs::Provider {
public:
    // Raises a VbError carrying the prompt instead of returning an answer, so any message box
    // shown during a load leaves the load by exception; the file pickers return empty names.
    int messageBox(const QString& prompt, int, const QString&) override {
        vb::raise(vb::errInvalidCall, prompt);
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

class ProductionWindow : public test::FactoryWindowTest {
protected:
    void SetUp() override {
        FactoryWindowTest::SetUp();
        // The fake ports become the ports the link code talks to; TearDown sets nullptr again so
        // nothing reaches them once this fixture is gone.
        modCommun::setComCommun(&ports);
        // Index 6 with "9600" is the pair the unticked high-speed box restores, so each test
        // starts and ends at the normal rate even if it ticked the box.
        gintBpsIndex = 6;
        gstrBps = QStringLiteral("9600");
    }
    void TearDown() override {
        modCommun::setComCommun(nullptr);
        gintBpsIndex = 6;
        gstrBps = QStringLiteral("9600");
        FactoryWindowTest::TearDown();
    }
    // Writes torvash.def through the fixture's writeFile; a window already loaded does not read it
    // again.
    void writeSettings(const char* text) { writeFile(QStringLiteral("torvash.def"), QByteArray(text)); }
    // As start-up does from the settings file.
    static void readTm() { gblnTm = settings::readInt(settings::Tm) == 1; }

    // A fake serial set whose settings() string and sent list the tests inspect.
    test::FakeSerialPorts ports{{1}};
};

TEST_F(ProductionWindow, LoadFillsItsListsFromTheSettingsAndMakesTheFolders) {
    writeSettings(kLineSettings);
    FrmAdjMode& w = frmAdjMode();
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(w.cboModel->count(), 2);
    EXPECT_EQ(w.cboModel->itemText(1), QStringLiteral("KR-P6"));
    EXPECT_EQ(w.cboModel->currentIndex(), 1);
    EXPECT_EQ(gintProductMaxCnt, 40);
    EXPECT_EQ(w.txtWrInterval->text(), QStringLiteral("2500"));
    // The company list always has 251 entries: keys 0 and 5 of [CompanyName] give names, and every
    // other slot shows its own index, as entry 7 does.
    ASSERT_EQ(w.cboCompanName->count(), 251);
    EXPECT_EQ(w.cboCompanName->itemText(0), QStringLiteral("Alpha Radio"));
    EXPECT_EQ(w.cboCompanName->itemText(5), QStringLiteral("北方电子"));
    EXPECT_EQ(w.cboCompanName->itemText(7), QStringLiteral("7"));
    // The entries exist, but no company is chosen at load.
    EXPECT_EQ(w.cboCompanName->currentIndex(), -1);
    // Loading creates every production folder.
    for (const QString& folder : adjmode::ProductionFolders())
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();

    // Nothing chosen, both buttons waiting for the choice, the batch off.
    EXPECT_FALSE(w.optRwSort[2]->isChecked());
    EXPECT_FALSE(w.optRwSort[3]->isChecked());
    EXPECT_FALSE(w.cmdRead->isEnabled());
    EXPECT_FALSE(w.cmdWrite->isEnabled());
    EXPECT_FALSE(w.chkAutoWr->isChecked());
    EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("0"));
    // The contact-line timer runs from load; the change-mark timer runs only while its box is
    // ticked.
    EXPECT_TRUE(w.tmrShowCompanyTag.isActive());
    EXPECT_FALSE(w.tmrAutoShowFlash.isActive());

    // The chip window came with it, hidden, its lists set up.
    ASSERT_TRUE(isLoaded<FrmAdjMore>());
    EXPECT_FALSE(frmAdjMore().isVisible());
    EXPECT_EQ(frmAdjMore().cboRda1846SPwrOutput[2]->count(), 16);
    EXPECT_EQ(frmAdjMore().vsfgGridMenu->rows(), 100);
}

TEST_F(ProductionWindow, LoadWithoutSettingsHasNoModelsAndNumberedCompanies) {
    struct Case {
        const char* name;
        const char* settings;
    };
    // In each case no model ends up chosen and a missing or non-numeric ProductMaxCnt gives 31.
    const Case cases[] = {
        {"no file", nullptr},
        {"LastSel beyond the models", "[Config]\r\n0=KR-P5\r\nLastSel=4\r\nProductMaxCnt=x\r\n"},
        {"LastSel not a number", "[Config]\r\n0=KR-P5\r\nLastSel=first\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first, so the "no file" case really runs without one.
        QFile::remove(path(QStringLiteral("torvash.def")));
        if (c.settings)
            writeSettings(c.settings);
        // Unloading forces frmAdjMode() to load afresh and read this case's file.
        unloadAllForms();
        FrmAdjMode& w = frmAdjMode();
        EXPECT_EQ(w.cboModel->currentIndex(), -1);
        EXPECT_EQ(gintProductMaxCnt, 31);
        ASSERT_EQ(w.cboCompanName->count(), 251);
        EXPECT_EQ(w.cboCompanName->itemText(250), QStringLiteral("250"));
    }
    // The last case's file lists one model, 0=KR-P5: it is still listed though LastSel chose none.
    EXPECT_EQ(frmAdjMode().cboModel->count(), 1);
}

TEST_F(ProductionWindow, FoldersThatCannotBeMadeGiveOneMessageAndTheLoadGoesOn) {
    writeSettings(kLineSettings);
    // A file where the production folder should be: the series folders cannot be made inside it.
    QFile blocker(adjmode::ProductionFolders()[0]);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The single OK answer for the one folder message.
    dialogs().queueAnswer(Dialogs::vbOK);
    FrmAdjMode& w = frmAdjMode();
    // Folders 1 to 3 go into one message, not one box each, and the load then carries on: the
    // company list and chip lists are still filled.
    ASSERT_EQ(dialogs().messageTexts().size(), 1);
    const QString message = dialogs().messageTexts()[0];
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(message.contains(adjmode::ProductionFolders()[i])) << message.toStdString();
    EXPECT_EQ(w.cboCompanName->count(), 251);
    EXPECT_EQ(frmAdjMore().cboRda1846SPwrOutput[0]->count(), 16);
}

TEST_F(ProductionWindow, ReadWriteChoiceEnablesOneButton) {
    FrmAdjMode& w = frmAdjMode();
    // Option 2 enables read only, option 3 write only.
    w.optRwSort[2]->click();
    EXPECT_TRUE(w.cmdRead->isEnabled());
    EXPECT_FALSE(w.cmdWrite->isEnabled());
    w.optRwSort[3]->click();
    EXPECT_FALSE(w.cmdRead->isEnabled());
    EXPECT_TRUE(w.cmdWrite->isEnabled());
    // Called directly with index 0, which is neither choice: the buttons keep the state the last
    // choice gave them.
    w.optRwSort_Click(0);
    EXPECT_TRUE(w.cmdWrite->isEnabled());
}

TEST_F(ProductionWindow, HeightSwitchShowsTheTopPanelAloneAndTheWholeWindowAgain) {
    FrmAdjMode& w = frmAdjMode();
    // Shown so that heights and mapTo positions come from a laid-out window.
    w.show();
    const int full = w.height();
    // The full height reaches at least the bottom of the power adjust panel.
    EXPECT_GE(full, w.fraPwrAdj->mapTo(&w, QPoint(0, w.fraPwrAdj->height())).y());
    w.cmdAdjPwr->click();
    const int collapsed = w.height();
    // Collapsed, the window ends above the options panel but still below the read/write panel.
    EXPECT_LE(collapsed, w.fraOptPara->mapTo(&w, QPoint(0, 0)).y());
    EXPECT_GE(collapsed, w.fraRw->mapTo(&w, QPoint(0, w.fraRw->height())).y());
    w.cmdAdjPwr->click();
    EXPECT_EQ(w.height(), full);
    // Dragged to somewhere in between: the next click gives the full height.
    w.resize(w.width(), (full + collapsed) / 2 - 10);
    w.cmdAdjPwr->click();
    EXPECT_EQ(w.height(), full);
}

TEST_F(ProductionWindow, ContactLineIsTypedOutPausesAndStartsAgain) {
    // The typing position is a global, so it is reset to type from the first character.
    gintCompanyTagPos = 0;
    FrmAdjMode& w = frmAdjMode();
    const QString text = contacttext::Text();
    // Tick n shows the first n characters and keeps the typing interval.
    for (int n = 1; n < text.size(); ++n) {
        w.tmrShowCompanyTag_Timer();
        ASSERT_EQ(w.lblShowCompanyTag->text(), text.left(n));
        ASSERT_EQ(w.tmrShowCompanyTag.interval(), contacttext::kTypingMs);
    }
    // The tick that completes the line switches to the pause interval and leaves the timer
    // running.
    w.tmrShowCompanyTag_Timer();
    EXPECT_EQ(w.lblShowCompanyTag->text(), text);
    EXPECT_EQ(w.tmrShowCompanyTag.interval(), contacttext::kPauseMs);
    EXPECT_TRUE(w.tmrShowCompanyTag.isActive());
    // After the pause the line starts over with one character.
    w.tmrShowCompanyTag_Timer();
    EXPECT_EQ(w.lblShowCompanyTag->text(), text.left(1));
    EXPECT_EQ(w.tmrShowCompanyTag.interval(), contacttext::kTypingMs);

    // The position outlives the window.
    w.tmrShowCompanyTag_Timer();
    unloadAllForms();
    frmAdjMode().tmrShowCompanyTag_Timer();
    EXPECT_EQ(frmAdjMode().lblShowCompanyTag->text(), text.left(3));
    // Reset so later tests type from the start.
    gintCompanyTagPos = 0;
}

// Every adjust control of the window stores its field the moment the user changes it, and nothing else but
// the power table's sum.
TEST_F(ProductionWindow, EveryAdjustControlStoresItsField) {
    // Byte values follow from the 0xA5 fill: cboCryFre writes bits 6 and 7 only, 3 giving
    // 0xA5|0xC0 = 0xE5 and 0 giving 0x25; chkRadioFre sets bit 1 (0xA7); cboFreBand writes whole
    // bytes that differ by index.
    struct Case {
        const char* control;
        int index;
        int value;
        uint8_t byte; // at the field's address afterwards, from 0xA5
    };
    const Case cases[] = {
        {"cboPwrAdj", 0, 200, 200},    {"cboPwrAdj", 14, 12, 12},  {"cboPwrAdj", 50, 0, 0},
        {"cboCryFre", -1, 3, 0xE5},    {"cboCryFre", -1, 0, 0x25}, {"chkRadioFre", -1, 1, 0xA7},
        {"chkBpsHlPara", -1, 1, 0x00}, {"cboFreBand", 0, 1, 0x96}, {"cboFreBand", 0, 0, 0xFF},
        {"cboFreBand", 1, 1, 0xFF},    {"cboFreBand", 2, 0, 0x96}, {"cboCompanName", -1, 7, 7},
    };
    FrmAdjMode& w = frmAdjMode();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + "(" + std::to_string(c.index) + ")");
        // Refilled each case so any byte the control touched besides its own field shows up as not
        // 0xA5.
        gbytFlashDat.fill(0xA5);
        const Field field = fieldOf(c.control, c.index);
        // The widget the window uses for this field.
        QWidget* control = w.fieldControl(field);
        // The table holds only lists and check boxes: lists are chosen as by the user, boxes
        // ticked by value.
        if (auto* list = qobject_cast<QComboBox*>(control))
            choose(list, c.value);
        else
            static_cast<QCheckBox*>(control)->setChecked(c.value != 0);
        EXPECT_EQ(gbytFlashDat[field.address], c.byte);
        // A power table entry also rewrites the two sum bytes at kPowerSumAddress; every other
        // address must keep 0xA5.
        const bool power = field.row->codec == adjdat::Codec::PowerTable;
        for (int a = 0; a < kFlashSize; ++a) {
            const bool sum = a == adjdat::kPowerSumAddress || a == adjdat::kPowerSumAddress + 1;
            if (a != field.address && !(power && sum)) {
                ASSERT_EQ(gbytFlashDat[a], 0xA5) << std::hex << a;
            }
        }
        if (power) {
            // The stored sum, low byte at 0xF833 and high byte at 0xF834, equals the sum computed
            // over the new image.
            EXPECT_EQ(gbytFlashDat[0xF833] | gbytFlashDat[0xF834] << 8, adjdat::PowerTableSum(gbytFlashDat));
        }
        // Back to unticked for the next case.
        if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setChecked(false);
    }
}

TEST_F(ProductionWindow, HighSpeedBoxChoosesTheLineRate) {
    FrmAdjMode& w = frmAdjMode();
    QList<int> selected;
    QObject receiver;
    // Collects each index bpsSelected emits; receiver is the context, so the connection ends with
    // the test.
    QObject::connect(&LinkNotifier::instance(), &LinkNotifier::bpsSelected, &receiver,
                     [&](int index) { selected.append(index); });
    // Ticking picks index 8 and 19200, and the port is reconfigured with that rate; unticking
    // returns to 6 and 9600; each change emits exactly once.
    w.chkBps->setChecked(true);
    EXPECT_EQ(gintBpsIndex, 8);
    EXPECT_EQ(gstrBps, QStringLiteral("19200"));
    EXPECT_EQ(ports.settings(), QStringLiteral("19200,n,8,2"));
    w.chkBps->setChecked(false);
    EXPECT_EQ(gintBpsIndex, 6);
    EXPECT_EQ(gstrBps, QStringLiteral("9600"));
    EXPECT_EQ(ports.settings(), QStringLiteral("9600,n,8,2"));
    EXPECT_EQ(selected, (QList<int>{8, 6}));
}

TEST_F(ProductionWindow, ChangeMarkBoxRunsItsTimerEverySecond) {
    FrmAdjMode& w = frmAdjMode();
    w.chkAutoShowFlash->setChecked(true);
    EXPECT_TRUE(w.tmrAutoShowFlash.isActive());
    EXPECT_EQ(w.tmrAutoShowFlash.interval(), 1000);
    w.chkAutoShowFlash->setChecked(false);
    EXPECT_FALSE(w.tmrAutoShowFlash.isActive());
    // Ticking again restarts the timer.
    w.chkAutoShowFlash->setChecked(true);
    EXPECT_TRUE(w.tmrAutoShowFlash.isActive());
}

TEST_F(ProductionWindow, GateButtonsOpenTheirWindows) {
    FrmAdjMode& w = frmAdjMode();
    w.show();
    // The chip window came with the production window; it is unloaded and flushed so isLoaded
    // shows whether the gate opens it.
    unload<FrmAdjMore>();
    flushUnloadedWindows();

    // A wrong code leaves the chip window unloaded.
    onPrompt([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("97145459GTZH")); });
    w.cmdAdjDevSql->click();
    EXPECT_FALSE(isLoaded<FrmAdjMore>());
    onPrompt([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("58302946")); });
    w.cmdAdjDevSql->click();
    ASSERT_TRUE(isLoaded<FrmAdjMore>());
    EXPECT_TRUE(frmAdjMore().isVisible());

    // The keypad gate wants the chip code followed by "key".
    onPrompt([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("58302946key")); });
    w.cmdKey->click();
    ASSERT_TRUE(isLoaded<FrmVitualKey>());
    EXPECT_TRUE(frmVitualKey().isVisible());

    // The firmware button asks for nothing.
    onPrompt([](FrmInputCode&) { ADD_FAILURE() << "the firmware button asked for a code"; });
    w.cmdSoft->click();
    ASSERT_TRUE(isLoaded<FrmFlashSoft>());
    EXPECT_TRUE(frmFlashSoft().isVisible());

    // The automatic test asks for a code and, whatever it is, changes nothing.
    unloadAllForms();
    flushUnloadedWindows();
    FrmAdjMode& again = frmAdjMode();
    const FlashImage before = gbytFlashDat;
    onPrompt([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("58302946")); });
    again.cmdAutoTest->click();
    // Four prompts: two for the chip gate, one for the keypad and one for the automatic test; the
    // firmware button added none.
    EXPECT_EQ(promptsShown(), 4);
    EXPECT_EQ(gbytFlashDat, before);
    // The new window was never shown, and the automatic test does not show it.
    EXPECT_FALSE(again.isVisible());
}

// --- The adjust display refresh ---

class AdjustRefresh : public ProductionWindow {
protected:
    // An image whose adjust data has bytes for every correction and bytes that a chip field handler, had it
    // run, would rewrite: the LO switch neither ticked nor unticked, register 5AH and threshold words with
    // their top bits set, the stored sum wrong, menu slots naming no listed name.
    static FlashImage fixtureImage() {
        FlashImage image{};
        // Fixed seed: every call builds the same image, so fixtureImage() can be compared with
        // itself across a save and load.
        std::mt19937 random(18);
        for (int a = 0xC800; a <= 0xEFFF; ++a)
            image[a] = static_cast<uint8_t>(random());
        for (int a = 0xF800; a <= 0xFBFF; ++a)
            image[a] = static_cast<uint8_t>(random());
        image[0xE84B] = 0x05;
        image[0xE900] = 0x20;
        image[0xE95D] = 0x00;
        image[0xE95E] = 0x96;
        image[0xE95F] = 0x40;
        // Company index 5, the name kLineSettings gives at key 5.
        image[0xEA0A] = 5;
        image[0xE843] = 0x12;
        image[0xE844] = 0x34;
        image[0xE833] = 0xF5;
        image[0xE821] = 0xC3;
        image[0xEA80] = 0x07;
        image[0xEA81] = 0xFF;
        // Only the low byte is set, one more than the true sum's low byte, so the stored sum is
        // always wrong.
        image[0xF833] = static_cast<uint8_t>(adjdat::PowerTableSum(image) + 1);
        return image;
    }

    // Every adjust control of both windows shows what the image holds, by the one map.
    static void expectControlsShowTheImage() {
        FrmAdjMode& mode = frmAdjMode();
        FrmAdjMore& more = frmAdjMore();
        for (const Field& field : adjdat::Fields()) {
            const int shown = adjdat::Read(gbytFlashDat, field);
            const std::string name = field.control().toStdString() + "(" + std::to_string(field.index) + ")";
            switch (field.row->window) {
            case adjdat::Owner::frmAdjMode:
                // A company beyond the list leaves the choice as it was.
                if (shown >= 0 || field.control() != QLatin1StringView("cboCompanName")) {
                    EXPECT_EQ(mode.ControlValue(field), shown) << name;
                }
                break;
            case adjdat::Owner::frmAdjMore:
                // Grid rows are compared as text against MenuSlotText, not through ControlValue.
                if (field.row->kind == adjdat::Kind::GridRow) {
                    EXPECT_EQ(more.vsfgGridMenu->textMatrix(field.index, 1),
                              modAdjMore::MenuSlotText(gbytFlashDat, field.index))
                        << name;
                    break;
                }
                EXPECT_EQ(more.ControlValue(field), shown) << name;
                // A scroll field also has a text box, named by swapping the control name's first
                // three letters for "txt", which must show the same number.
                if (field.row->kind == adjdat::Kind::Scroll) {
                    EXPECT_EQ(static_cast<QLineEdit*>(
                                  more.control(QStringLiteral("txt") + field.control().mid(3), field.index))
                                  ->text(),
                              QString::number(shown))
                        << name;
                }
                break;
            case adjdat::Owner::NoWindow:
                break;
            }
        }
    }

    // Saves the fixture through IicDatToDatFile, then zeroes the image, so a later load must bring
    // every byte back from the file.
    QString saveFixtureFile() {
        gbytFlashDat = fixtureImage();
        const QString file = QDir(home()).filePath(QStringLiteral("fixture.Dat6i2"));
        EXPECT_TRUE(modAdjMode::IicDatToDatFile(file).ok());
        gbytFlashDat.fill(0);
        return file;
    }
};

TEST_F(AdjustRefresh, AFileLoadShowsTheImageInBothWindowsWithOnlyTheRefreshsCorrections) {
    writeSettings(kLineSettings);
    readTm();
    const QString file = saveFixtureFile();
    FlashImage expected = fixtureImage();
    std::fill(expected.begin(), expected.begin() + 0xC800, 0);
    std::fill(expected.begin() + 0xF000, expected.begin() + 0xF800, 0);
    std::fill(expected.begin() + 0xFC00, expected.end(), 0);
    // The expected image gets the refresh's own corrections and nothing else.
    adjdat::CorrectForRefresh(expected);

    // With Tm on, loading the file loads the production window, hidden, and refreshes both
    // windows.
    ASSERT_TRUE(modAdjMode::DatFileToIicDat(file).ok());
    ASSERT_TRUE(isLoaded<FrmAdjMode>());
    EXPECT_FALSE(frmAdjMode().isVisible());
    // The refresh clears its flag when done.
    EXPECT_FALSE(gblnAdjDatShowing);
    // The chip window's handlers stayed silent: the image holds the file and the refresh's corrections only.
    EXPECT_EQ(gbytFlashDat, expected);
    EXPECT_EQ(gbytFlashDat[0xEA80], 0x07); // the menu as the file holds it
    expectControlsShowTheImage();
    // Index 5 in the file shows the settings' name at key 5.
    EXPECT_EQ(frmAdjMode().cboCompanName->currentText(), QStringLiteral("北方电子"));
    EXPECT_EQ(frmAdjMore().cboVoiceGainRx41H->currentText(), QStringLiteral("14"));
    EXPECT_EQ(frmAdjMore().cboRda1846SPwrOutput[0]->currentText(), QStringLiteral("7dBm"));
    EXPECT_EQ(frmAdjMode().cboFreBand[0]->currentText(), QStringLiteral("VHF段"));
    EXPECT_EQ(frmAdjMore().vsfgGridMenu->textMatrix(1, 1), QStringLiteral("7"));
}

TEST_F(AdjustRefresh, AnEditByHandShowsTheImageAfresh) {
    writeSettings(kLineSettings);
    readTm();
    FrmAdjMode& w = frmAdjMode();
    // States the refresh must undo: high speed on, a box ticked, company 9 chosen.
    w.chkBps->setChecked(true);
    w.chkBpsHlPara->setChecked(true);
    w.chkOnlineAdj->setChecked(true);
    choose(w.cboCompanName, 9);
    ASSERT_EQ(gintBpsIndex, 8);

    gbytFlashDat = fixtureImage();
    gbytFlashDat[0xEA0A] = 0xFF; // beyond the companies
    // cboPwrAdj entry n reads 0xF800 + n, so 0xF80E is entry 14.
    gbytFlashDat[0xF80E] = 77;
    // An edit of the image notifies the windows, which refresh from it.
    emit LinkNotifier::instance().flashEdited();

    EXPECT_FALSE(gblnAdjDatShowing);
    EXPECT_EQ(w.cboPwrAdj[14]->currentIndex(), 77);
    EXPECT_EQ(w.cboCompanName->currentIndex(), 9) << "a company beyond the list leaves the choice";
    EXPECT_EQ(gbytFlashDat[0xEA0A], 0xFF);
    // Both boxes follow the image; the high-speed box unticking also returns the line to 6 and
    // 9600.
    EXPECT_FALSE(w.chkBps->isChecked());
    EXPECT_FALSE(w.chkBpsHlPara->isChecked());
    EXPECT_EQ(gbytFlashDat[0xE890], 150);
    EXPECT_EQ(gintBpsIndex, 6);
    EXPECT_EQ(ports.settings(), QStringLiteral("9600,n,8,2"));
    // The refresh's corrections rewrote the wrong fixture sum.
    EXPECT_EQ(gbytFlashDat[0xF833] | gbytFlashDat[0xF834] << 8, adjdat::PowerTableSum(gbytFlashDat));
    // Online adjust stays ticked, and the refresh sent nothing.
    EXPECT_TRUE(w.chkOnlineAdj->isChecked());
    EXPECT_TRUE(ports.sent.isEmpty());
    expectControlsShowTheImage();
}

TEST_F(AdjustRefresh, WithoutTmNothingIsShownOrCorrected) {
    // Tm=0: readTm leaves gblnTm off.
    writeSettings("[Config]\r\nTm=0\r\n");
    readTm();
    const QString file = saveFixtureFile();
    // The load opens no window and keeps the file's adjust bytes as saved.
    ASSERT_TRUE(modAdjMode::DatFileToIicDat(file).ok());
    EXPECT_FALSE(isLoaded<FrmAdjMode>());
    EXPECT_FALSE(isLoaded<FrmAdjMore>());
    const FlashImage fixture = fixtureImage();
    EXPECT_TRUE(
        std::equal(fixture.begin() + 0xE800, fixture.begin() + 0xF000, gbytFlashDat.begin() + 0xE800));
    EXPECT_TRUE(
        std::equal(fixture.begin() + 0xF800, fixture.begin() + 0xFC00, gbytFlashDat.begin() + 0xF800));

    // A window already open keeps what it shows.
    FrmAdjMode& w = frmAdjMode();
    choose(w.cboPwrAdj[3], 40);
    gbytFlashDat[0xF803] = 41;
    emit LinkNotifier::instance().flashEdited();
    EXPECT_EQ(w.cboPwrAdj[3]->currentIndex(), 40);
}

TEST_F(AdjustRefresh, AFailureInsideTheRefreshStillClearsItsFlag) {
    writeSettings(kLineSettings);
    readTm();
    // The blocker makes the load show a folder message, which the throwing provider turns into an
    // exception inside AdjDatShow.
    QFile blocker(adjmode::ProductionFolders()[0]);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ThrowingDialogs throwing;
    Dialogs::setProvider(&throwing);
    EXPECT_THROW(modAdjMode::AdjDatShow(), vb::VbError);
    // The fixture's dialogs are restored before the check, so teardown uses them.
    Dialogs::setProvider(&dialogs());
    // The flag is cleared even though the refresh left by exception.
    EXPECT_FALSE(gblnAdjDatShowing);
}

} // namespace
