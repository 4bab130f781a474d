// The production window's batch writing and production data files, without a radio: the interval box and
// its settings key, the stop box, the count box, loading and saving production files in the model's folder,
// and what the window and the keypad let the user start while a run holds the link. The keypad's layout.

#include "FactoryWindowFixture.h"

#include "chdata/DatFile.h"
#include "chdata/DataAreaPayload.h"
#include "common/MemoryImages.h"
#include "common/SettingsKeys.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "factory/AdjModeSettings.h"
#include "factory/FrmAdjMode.h"
#include "factory/FrmInputCode.h"
#include "factory/FrmVitualKey.h"
#include "factory/VirtualKeys.h"
#include "link/LinkLock.h"
#include "link/LinkNotifier.h"
#include "platform/vb.h"
#include "support/SpecialFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <sys/stat.h>

namespace {

// Settings with `count` model names.
QByteArray modelSettings(int count) {
    // LastSel selects model 0, and the 3000 interval is what the window shows when it loads. Each
    // following line names model i as "KR-i", so count sets how many entries the model list
    // offers.
    QByteArray text = "[Config]\r\nLastSel=0\r\nAutoWrInterval=3000\r\n";
    for (int i = 0; i < count; ++i)
        text += QByteArray::number(i) + "=KR-" + QByteArray::number(i) + "\r\n";
    return text;
}

// Each test starts with three models, the stop flag off and no last file. TearDown resets the same
// globals so that one test's state never reaches the next.
class BatchWriting : public test::FactoryWindowTest {
protected:
    void SetUp() override {
        FactoryWindowTest::SetUp();
        writeFile(QStringLiteral("torvash.def"), modelSettings(3));
        gblnStopCom = false;
        gstrLastFile.clear();
    }
    void TearDown() override {
        gblnStopCom = false;
        gstrLastFile.clear();
        FactoryWindowTest::TearDown();
    }
    static QString storedInterval() {
        // The "(none)" default tells a missing key apart from an empty stored value.
        return settings::readText(settings::AutoWrInterval.withDefault(QStringLiteral("(none)")));
    }
    // A series is a position in the ProductionFolders list, and this returns the folder path at
    // that position.
    static QString seriesFolder(int series) { return adjmode::ProductionFolders().at(series); }
    // An image whose data area differs from every other byte pattern of these tests.
    static void fillDataArea(uint8_t seed) {
        // Each byte depends on both its address and the seed, so two different seeds never give
        // the same data area.
        for (int a = 0xC800; a <= 0xFBFF; ++a)
            gbytFlashDat[a] = static_cast<uint8_t>(a * 7 + seed);
    }
};

// Ticking the box reads the interval text at that moment and starts the timer with it. A text that
// Interval refuses shows one message naming 10 到 32767, answered with OK, and the box is unticked
// again with the timer stopped.
TEST_F(BatchWriting, TickingTheBoxStartsTheTimerOneIntervalAheadOrRefusesAndStaysOff) {
    FrmAdjMode& w = frmAdjMode();
    EXPECT_EQ(w.txtWrInterval->text(), QStringLiteral("3000"));
    EXPECT_FALSE(w.tmrAutoWr.isActive());

    w.chkAutoWr->setChecked(true);
    EXPECT_TRUE(w.tmrAutoWr.isActive());
    EXPECT_EQ(w.tmrAutoWr.interval(), 3000);
    // A changed interval waits for the next tick of the box.
    w.txtWrInterval->setText(QStringLiteral("40"));
    // The timer keeps 3000 until the box is ticked again, and only then is 40 read.
    EXPECT_EQ(w.tmrAutoWr.interval(), 3000);
    w.chkAutoWr->setChecked(false);
    EXPECT_FALSE(w.tmrAutoWr.isActive());
    w.chkAutoWr->setChecked(true);
    EXPECT_EQ(w.tmrAutoWr.interval(), 40);
    w.chkAutoWr->setChecked(false);

    for (const char* text : {"0", "9", "-100", "32768", "abc", "", "1E3"}) {
        SCOPED_TRACE(text);
        // Each bad text gets a fresh dialog record and one queued OK, so exactly one message is
        // expected.
        dialogs().reset();
        w.txtWrInterval->setText(QString::fromLatin1(text));
        dialogs().queueAnswer(Dialogs::vbOK);
        w.chkAutoWr->setChecked(true);
        ASSERT_EQ(dialogs().messageTexts().size(), 1);
        EXPECT_TRUE(dialogs().messageTexts()[0].contains(QStringLiteral("10 到 32767")))
            << dialogs().messageTexts()[0].toStdString();
        EXPECT_FALSE(w.chkAutoWr->isChecked());
        EXPECT_FALSE(w.tmrAutoWr.isActive());
    }
}

// A double-click applies IntervalOnDblClick. A kept or replaced value is shown and written to the
// settings. A refused text stays in the box, shows one message, and leaves the last stored value
// in place. The rows run in order, so the refused rows rely on "700" having been stored just
// before them.
TEST_F(BatchWriting, ADoubleClickOnTheIntervalStoresItForTheNextLoad) {
    FrmAdjMode& w = frmAdjMode();
    w.show();
    struct Case {
        const char* text;
        const char* shown;
        const char* stored;
    };
    const Case cases[] = {
        {"5", "2500", "2500"}, {"0", "2500", "2500"}, {"-100", "2500", "2500"},  {"10", "10", "10"},
        {"700", "700", "700"}, {"abc", "abc", "700"}, {"40000", "40000", "700"}, // refused: the file keeps
                                                                                 // the last interval
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialogs().reset();
        // A row counts as refused when its stored text differs from what the box shows, and only
        // then is an OK queued for the message.
        const bool refused = QString::fromLatin1(c.stored) != QString::fromLatin1(c.shown);
        if (refused)
            dialogs().queueAnswer(Dialogs::vbOK);
        w.txtWrInterval->setText(QString::fromLatin1(c.text));
        QTest::mouseDClick(w.txtWrInterval, Qt::LeftButton);
        EXPECT_EQ(w.txtWrInterval->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(storedInterval(), QString::fromLatin1(c.stored));
        EXPECT_EQ(dialogs().messageTexts().size(), refused ? 1 : 0);
    }
    // Unloading and flushing destroy the window, so the next frmAdjMode() builds a new one that
    // reads the interval back from settings.
    unload<FrmAdjMode>();
    flushUnloadedWindows();
    EXPECT_EQ(frmAdjMode().txtWrInterval->text(), QStringLiteral("700"));
}

// The stop box copies its state into gblnStopCom at once, and cmdZero puts the count back to "0".
TEST_F(BatchWriting, StopBoxAndCountBox) {
    FrmAdjMode& w = frmAdjMode();
    w.chkExitTryCom->setChecked(true);
    EXPECT_TRUE(gblnStopCom);
    w.chkExitTryCom->setChecked(false);
    EXPECT_FALSE(gblnStopCom);

    EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("0"));
    w.txtWrRightCnt->setText(QStringLiteral("17"));
    w.cmdZero->click();
    EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("0"));
}

TEST_F(BatchWriting, ProductionFilesAreSavedAndLoadedInTheFolderOfTheModel) {
    // 160 model names make indices up to 150 selectable.
    writeFile(QStringLiteral("torvash.def"), modelSettings(160));
    FrmAdjMode& w = frmAdjMode();
    int loaded = 0;
    QObject receiver;
    QObject::connect(&LinkNotifier::instance(), &LinkNotifier::productionFileLoaded, &receiver,
                     [&] { ++loaded; });

    struct Case {
        int model;
        int series;
        const char* filter;
        const char* saved; // the name chosen in the dialog, and the file it gives
        const char* file;
    };
    const Case cases[] = {
        {0, 3, "Dat5i1(*.Dat5i1)", "line", "line.Dat5i1"},
        {18, 2, "Dat6i19(*.Dat6i19)", "p18", "p18.Dat6i19"},
        {31, 3, "Dat5i32(*.Dat5i32)", "p31.Dat5i32", "p31.Dat5i32"},
        {120, 1, "Dat6s121(*.Dat6s121)", "s", "s.Dat6s121"},
        // No series of its own: the dialogs keep the last folder, offer every file and add nothing.
        {150, 1, "所有文件(*)", "free", "free"},
    };
    // Each row saves the data area through the save dialog, then zeroes the image and loads the
    // file back. Both dialogs must open in the series folder with the model's filter. A chosen
    // name without a suffix gains the extension, and one that already has it is kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        w.cboModel->setCurrentIndex(c.model);
        const QString folder = seriesFolder(c.series);
        fillDataArea(static_cast<uint8_t>(c.model));
        // The payload is taken before saving so that the reloaded data can be compared with what
        // was written.
        const dataarea::Payload written = dataarea::payloadFromImage(gbytFlashDat);

        dialogs().reset();
        dialogs().queueSaveFile(QDir(folder).filePath(QString::fromLatin1(c.saved)));
        w.cmdSaveDat->click();
        const QString file = QDir(folder).filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(QFileInfo::exists(file));
        ASSERT_EQ(dialogs().prompts().size(), 1);
        EXPECT_EQ(dialogs().prompts()[0].folder, folder);
        EXPECT_EQ(dialogs().prompts()[0].filter, QString::fromUtf8(c.filter));
        EXPECT_EQ(w.lblFileName->text(), file);
        EXPECT_EQ(loaded, 0) << "a save loads nothing";

        // Zeroing the image means the comparison after loading can only pass if the file's data
        // was really read back.
        gbytFlashDat.fill(0);
        dialogs().reset();
        dialogs().queueOpenFile(file);
        w.cmdReadDat->click();
        EXPECT_EQ(dialogs().prompts()[0].folder, folder);
        EXPECT_EQ(dialogs().prompts()[0].filter, QString::fromUtf8(c.filter));
        EXPECT_TRUE(dataarea::payloadFromImage(gbytFlashDat) == written);
        EXPECT_EQ(w.lblFileName->text(), file);
        EXPECT_EQ(gstrLastFile, file);
        EXPECT_EQ(loaded, 1) << "the editor shows the loaded channels";
        loaded = 0;
    }
    // Every queued answer was consumed, so no expected dialog was skipped.
    EXPECT_TRUE(dialogs().allAnswersUsed());
}

// A good file is loaded first so the label and gstrLastFile hold a known name. The data area is
// then changed, so any refused load that wrote something would no longer match before.
TEST_F(BatchWriting, ARefusedOrCancelledFileLeavesTheImageAndTheNameAsTheyWere) {
    FrmAdjMode& w = frmAdjMode();
    w.cboModel->setCurrentIndex(0);
    const QString folder = seriesFolder(3);
    fillDataArea(1);
    const QString good = QDir(folder).filePath(QStringLiteral("good.Dat5i1"));
    ASSERT_TRUE(modAdjMode::IicDatToDatFile(good).ok());
    dialogs().queueOpenFile(good);
    w.cmdReadDat->click();
    ASSERT_EQ(w.lblFileName->text(), good);

    fillDataArea(2);
    const FlashImage before = gbytFlashDat;
    int loaded = 0;
    QObject receiver;
    QObject::connect(&LinkNotifier::instance(), &LinkNotifier::productionFileLoaded, &receiver,
                     [&] { ++loaded; });

    // A full-size file of zeros passes the size check but fails on its contents (内容无效), while the
    // 100-byte file fails as too short.
    QByteArray badTables(modAdjMode::kDatFileSize, '\0');
    const QString shortFile = QDir(folder).filePath(QStringLiteral("short.Dat5i1"));
    const QString zeros = QDir(folder).filePath(QStringLiteral("zeros.Dat5i1"));
    const QString missing = QDir(folder).filePath(QStringLiteral("missing.Dat5i1"));
    {
        QFile f(shortFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100, 'x'));
        QFile z(zeros);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        z.write(badTables);
    }
    // Neither opened nor read: a FIFO, a folder, and a file larger than any channel-data file.
    const QString fifo = QDir(folder).filePath(QStringLiteral("pipe.Dat5i1"));
    const QString subfolder = QDir(folder).filePath(QStringLiteral("folder.Dat5i1"));
    const QString big = QDir(folder).filePath(QStringLiteral("big.Dat5i1"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    ASSERT_TRUE(QDir().mkdir(subfolder));
    // One byte past kDatFileMaxSize, so the size alone makes this file too large.
    ASSERT_TRUE(test::makeSparseFile(big, modAdjMode::kDatFileMaxSize + 1));
    // The watch records whether anything opened the FIFO, and this is checked at the end of the
    // test.
    const test::FifoWatch watch({fifo});
    const struct {
        QString path;
        const char* why;
    } refused[] = {
        {shortFile, "太短"},    {zeros, "内容无效"},         {missing, "不存在"},
        {fifo, "不是普通文件"}, {subfolder, "不是普通文件"}, {big, "文件太大"},
    };
    // Each refused load must show one message naming the reason and the path. It must also leave
    // the image, the label and gstrLastFile as they were after the good file.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.why);
        dialogs().reset();
        dialogs().queueOpenFile(r.path);
        dialogs().queueAnswer(Dialogs::vbOK);
        w.cmdReadDat->click();
        ASSERT_EQ(dialogs().messageTexts().size(), 1);
        const QString message = dialogs().messageTexts()[0];
        EXPECT_TRUE(message.contains(QString::fromUtf8(r.why))) << message.toStdString();
        EXPECT_TRUE(message.contains(r.path)) << message.toStdString();
        EXPECT_EQ(gbytFlashDat, before);
        EXPECT_EQ(w.lblFileName->text(), good);
        EXPECT_EQ(gstrLastFile, good);
    }
    EXPECT_FALSE(QFileInfo::exists(missing)) << "a read creates no file";

    // Cancelled dialogs change nothing and say nothing.
    dialogs().reset();
    // An empty path is what a cancelled dialog returns, and both buttons then do nothing.
    dialogs().queueOpenFile(QString());
    w.cmdReadDat->click();
    dialogs().queueSaveFile(QString());
    w.cmdSaveDat->click();
    EXPECT_TRUE(dialogs().messageTexts().isEmpty());
    EXPECT_EQ(gbytFlashDat, before);
    EXPECT_EQ(w.lblFileName->text(), good);
    EXPECT_EQ(loaded, 0);

    // A file that cannot be written is reported; the name stays. A FIFO is not saved over.
    for (const QString& target : {QDir(folder).filePath(QStringLiteral("no/such/folder/x")), fifo}) {
        dialogs().reset();
        dialogs().queueSaveFile(target);
        dialogs().queueAnswer(Dialogs::vbOK);
        w.cmdSaveDat->click();
        ASSERT_EQ(dialogs().messageTexts().size(), 1);
        EXPECT_TRUE(dialogs().messageTexts()[0].contains(QStringLiteral("无法保存")));
        EXPECT_EQ(w.lblFileName->text(), good);
    }
    // After the loop the record holds the FIFO's message. It also says the target is not a plain
    // file, and the FIFO is still a FIFO, never opened.
    EXPECT_TRUE(dialogs().messageTexts()[0].contains(QStringLiteral("不是普通文件")));
    EXPECT_EQ(platform::nodeAt(fifo), platform::NodeKind::Fifo);
    EXPECT_FALSE(watch.opened()) << "opened the FIFO";
}

// Holding a LinkLock disables each control that would start a link run, and the keypad window too.
// Saving, batch ticking and, without online adjust, the power lists stay usable. Choice 3 of
// optRwSort enables cmdWrite and leaves cmdRead off, and that state returns once the lock is
// released.
TEST_F(BatchWriting, WhileARunHoldsTheLinkNothingThatStartsOneCanBeUsed) {
    FrmAdjMode& w = frmAdjMode();
    FrmVitualKey& keys = frmVitualKey();
    w.optRwSort[3]->click();
    ASSERT_TRUE(w.cmdWrite->isEnabled());
    const auto startsRun = [&] {
        return std::vector<QWidget*>{w.cmdRead, w.cmdWrite,     w.cmdPort,
                                     w.chkBps,  w.chkOnlineAdj, w.cmdReadDat};
    };
    {
        modCommun::LinkLock lock;
        ASSERT_TRUE(lock.acquired());
        for (QWidget* control : startsRun())
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_FALSE(keys.isEnabled());
        // Without online adjust a power entry only changes the image.
        EXPECT_TRUE(w.cboPwrAdj[14]->isEnabled());
        EXPECT_TRUE(w.cmdSaveDat->isEnabled());
        EXPECT_TRUE(w.chkAutoWr->isEnabled());
    }
    EXPECT_TRUE(w.cmdWrite->isEnabled());
    EXPECT_FALSE(w.cmdRead->isEnabled()) << "the read/write choice holds again";
    EXPECT_TRUE(w.cmdReadDat->isEnabled());
    EXPECT_TRUE(keys.isEnabled());

    // With online adjust ticked, the power lists are disabled while the lock is held, and they
    // come back enabled after it is released.
    w.chkOnlineAdj->setChecked(true);
    {
        modCommun::LinkLock lock;
        for (QComboBox* list : w.cboPwrAdj)
            EXPECT_FALSE(list->isEnabled());
    }
    for (QComboBox* list : w.cboPwrAdj)
        EXPECT_TRUE(list->isEnabled());

    // A window loaded while the link is held starts disabled.
    unload<FrmVitualKey>();
    modCommun::LinkLock lock;
    EXPECT_FALSE(frmVitualKey().isEnabled());
}

TEST_F(BatchWriting, KeypadLayout) {
    FrmAdjMode& owner = frmAdjMode();
    owner.show();
    // The keypad opens from cmdKey only after the code prompt is answered, so a handler types into
    // the prompt as soon as it appears.
    onPrompt([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("58302946key")); });
    owner.cmdKey->click();
    ASSERT_TRUE(isLoaded<FrmVitualKey>());
    FrmVitualKey& w = frmVitualKey();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("键盘"));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "a fixed window";
    // The minimum size is the form's 2805 by 1710 twips converted to pixels.
    EXPECT_GE(w.width(), vb::twipsToPixels(2805));
    EXPECT_GE(w.height(), vb::twipsToPixels(1710));

    const char* const sideCaptions[] = {"PTT", "SK1", "SK2"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.cmdKeyPf[i]->text(), QString::fromLatin1(sideCaptions[i]));
        EXPECT_TRUE(w.chkKeyPf[i]->text().isEmpty());
        EXPECT_FALSE(w.chkKeyPf[i]->isChecked());
        // Each box stands left of its key, the keys in one column, left of the keypad.
        EXPECT_LT(w.chkKeyPf[i]->geometry().right(), w.cmdKeyPf[i]->geometry().left());
        EXPECT_EQ(w.cmdKeyPf[i]->x(), w.cmdKeyPf[0]->x());
        EXPECT_LT(w.cmdKeyPf[i]->geometry().right(), w.fraKeyMa->geometry().left());
        if (i > 0) {
            EXPECT_GT(w.cmdKeyPf[i]->y(), w.cmdKeyPf[i - 1]->y());
        }
    }
    // The keys sit in a grid inside fraKeyMa. Each key's cell and caption must match the
    // kKeypadKeys entry at the same index.
    auto* grid = w.fraKeyMa->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    for (size_t i = 0; i < w.cmdKeyMa.size(); ++i) {
        QPushButton* key = w.cmdKeyMa[i];
        EXPECT_EQ(key->text(), QString::fromUtf8(virtualkey::kKeypadKeys[i].caption));
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(key), &row, &column, &rows, &columns);
        EXPECT_EQ(row, virtualkey::kKeypadKeys[i].row) << i;
        EXPECT_EQ(column, virtualkey::kKeypadKeys[i].column) << i;
        // The caption fits, and a function key is wider than a number key.
        EXPECT_GE(key->width(), key->fontMetrics().horizontalAdvance(key->text())) << i;
        if (column == virtualkey::kFunctionColumn) {
            EXPECT_GT(key->width(), w.cmdKeyMa[1]->width()) << i;
        }
    }
    EXPECT_EQ(w.chkKeyDown->text(), QStringLiteral("KeyDown"));
    EXPECT_EQ(w.chkKeyUp->text(), QStringLiteral("KeyUp"));
    // Opened over the production window.
    EXPECT_LE(std::abs(w.frameGeometry().center().x() - owner.frameGeometry().center().x()), 2);
}

} // namespace
