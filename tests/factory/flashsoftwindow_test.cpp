// The firmware window: its load with the remembered choices, choosing models and versions, the box that
// makes the chosen version the newest, the boot-area check, the converter frame, and its state while a run
// holds the link.

#include "FirmwareWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "factory/FirmwareChoice.h"
#include "factory/FrmFlashSoft.h"
#include "factory/SoftConvert.h"
#include "link/FirmwareCatalog.h"
#include "link/HexLoader.h"
#include "link/LinkLock.h"
#include "link/LinkNotifier.h"
#include "platform/IniFile.h"
#include "support/StandInFirmware.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using test::FirmwareWindowTest;

class FirmwareWindow : public FirmwareWindowTest {
protected:
    QString setting(const char* key) const {
        // Reads a key of the [Soft] section of the settings file, or "(none)" when the key is
        // absent.
        return platform::ReadProfileString("Soft", key, "(none)", 200, gstrSetFile);
    }
    // Must run before the window loads, since the window reads its remembered choices when it
    // loads.
    void remember(const QByteArray& soft) { writeFile("torvash.def", "[Soft]\r\n" + soft); }
    // The image with the version's firmware in the program area and the rest as the fixture filled it.
    static FlashImage withFirmware(const QStringList& lines) {
        // The expected image keeps the bytes from 0xC800 on as they are, and takes only addresses
        // 0 to 0xC7FF from the firmware loaded into a copy.
        FlashImage image = gbytFlashDat;
        FlashImage firmware = image;
        EXPECT_TRUE(modGridFlash::LoadHexLines(lines, 0xC7FF, firmware).ok());
        std::copy(firmware.begin(), firmware.begin() + 0xC800, image.begin());
        return image;
    }
    static QStringList items(const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->itemText(i));
        return texts;
    }
};

TEST_F(FirmwareWindow, WithoutRememberedChoicesItLoadsNothing) {
    const FlashImage before = gbytFlashDat;
    FrmFlashSoft& w = frmFlashSoft();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("软件"));
    ASSERT_EQ(w.cboModelSelect->count(), 126);
    EXPECT_EQ(w.cboModelSelect->currentIndex(), 0);
    EXPECT_EQ(w.cboModelSelect->currentText(), QString::fromUtf8("0--未分配"));
    EXPECT_EQ(w.cboModelSelect->itemText(102), "J5");
    EXPECT_EQ(w.cboModelSelect->itemText(103), "");
    EXPECT_EQ(w.cboSoftVer->count(), 0);
    EXPECT_EQ(w.cmdChkLeadSoftVer->text(), QString::fromUtf8("校验引导程序"));
    EXPECT_FALSE(w.chkWrSelectSoftVer->isChecked());
    EXPECT_TRUE(gbytFlashDat == before);
    // Nothing is remembered for the model, while the file choice is written as 0 when the window
    // loads.
    EXPECT_EQ(setting("ModelSelect"), "(none)");
    EXPECT_EQ(setting("SoftFileAddr"), "0");
    EXPECT_EQ(w.cboSoftFileAddr->currentIndex(), 0);
    EXPECT_EQ(w.cboSaveAddr->currentText(), home() + QString::fromUtf8("/其它/SoftConvert.txt"));
}

TEST_F(FirmwareWindow, ARememberedModelLoadsItsNewestVersionIntoTheProgramArea) {
    remember("ModelSelect=102\r\n");
    // Index 1 is the newer of the two compiled versions, which is the one the window loads for a
    // remembered model.
    const FlashImage expected = withFirmware(test::CompiledStandIn()[1].lines);
    FrmFlashSoft& w = frmFlashSoft();
    EXPECT_EQ(w.cboModelSelect->currentIndex(), 102);
    EXPECT_EQ(items(w.cboSoftVer), (QStringList{"10", "11"}));
    EXPECT_EQ(w.cboSoftVer->currentText(), "11");
    EXPECT_EQ(w.txtSoftSpecial->text(), "1141072066");
    EXPECT_TRUE(gbytFlashDat == expected) << "the data area stays the user's";
    // The last line kept is the end-of-file record of the HEX lines.
    EXPECT_EQ(gstrHexLine[3734], ":00000001FF");
}

TEST_F(FirmwareWindow, ChoicesByHandLoadOrClearTheVersionList) {
    FrmFlashSoft& w = frmFlashSoft();
    // A model chosen by hand is remembered at once, and its newest version is loaded.
    choose(w.cboModelSelect, 102);
    EXPECT_EQ(setting("ModelSelect"), "102");
    EXPECT_EQ(w.cboSoftVer->currentText(), "11");

    const FlashImage expected = withFirmware(test::CompiledStandIn()[0].lines);
    choose(w.cboSoftVer, 0);
    EXPECT_EQ(w.txtSoftSpecial->text(), "1036066866");
    EXPECT_TRUE(gbytFlashDat == expected);

    // A placeholder and a code without a model list no versions and write nothing.
    for (int model : {57, 103}) {
        SCOPED_TRACE(model);
        choose(w.cboModelSelect, 102);
        const FlashImage before = gbytFlashDat;
        // Choosing a placeholder or code 103 clears the version list, but keeps 102 remembered and
        // leaves the image as it was.
        choose(w.cboModelSelect, model);
        EXPECT_EQ(w.cboSoftVer->count(), 0);
        EXPECT_EQ(setting("ModelSelect"), "102");
        EXPECT_TRUE(gbytFlashDat == before);
    }
}

TEST_F(FirmwareWindow, ARememberedChoiceThatIsNotOneOfTheListIsIgnored) {
    const struct {
        const char* soft;
        int model;
        int file;
        const char* fileKept;
    } cases[] = {
        {"ModelSelect=102\r\nSoftFileAddr=2\r\n", 102, 2, "2"},
        {"ModelSelect=126\r\nSoftFileAddr=4\r\n", -1, 0, "4"},
        {"ModelSelect=x\r\nSoftFileAddr=-1\r\n", -1, 0, "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soft);
        unload<FrmFlashSoft>();
        remember(c.soft);
        FrmFlashSoft& w = frmFlashSoft();
        EXPECT_EQ(w.cboModelSelect->currentIndex(), c.model);
        EXPECT_EQ(w.cboModelSelect->count(), 126);
        EXPECT_EQ(w.cboSoftFileAddr->currentIndex(), c.file);
        EXPECT_EQ(setting("SoftFileAddr"), c.fileKept);
    }
    choose(frmFlashSoft().cboSoftFileAddr, 3);
    EXPECT_EQ(setting("SoftFileAddr"), "3");
}

TEST_F(FirmwareWindow, TheBoxMakesTheChosenVersionTheNewestUntilItIsUnticked) {
    test::CarryFirmware(test::StandInOf({10, 11, 12}));
    const auto lines = test::StandInOf({10, 11, 12});
    remember("ModelSelect=102\r\n");
    FrmFlashSoft& w = frmFlashSoft();
    choose(w.cboSoftVer, 0);

    // Ticking keeps only the versions up to the chosen one, so version 10 becomes the newest the
    // catalogue gives for model 102.
    w.chkWrSelectSoftVer->click();
    EXPECT_EQ(items(w.cboSoftVer), QStringList{"10"});
    EXPECT_EQ(firmware::NewestStamp(102), "1036066866");
    EXPECT_TRUE(gbytFlashDat == withFirmware(lines[0].lines));

    // Unticking restores the whole list and loads the newest version, 12.
    w.chkWrSelectSoftVer->click();
    EXPECT_EQ(items(w.cboSoftVer), (QStringList{"10", "11", "12"}));
    EXPECT_EQ(w.cboSoftVer->currentText(), "12");
    EXPECT_TRUE(gbytFlashDat == withFirmware(lines[2].lines));

    // With a placeholder chosen there is no model to change.
    choose(w.cboModelSelect, 57);
    // A placeholder leaves no model to cut, so model 102's three versions remain.
    w.chkWrSelectSoftVer->click();
    EXPECT_EQ(w.cboSoftVer->count(), 0);
    EXPECT_EQ(flashsoft::VersionTexts(102).size(), 3);
}

TEST_F(FirmwareWindow, TheBootAreaCheckComparesEveryVersion) {
    const struct {
        const char* name;
        std::vector<modFlashSoft::CarriedVersion> versions;
        const char* caption;
    } cases[] = {
        {"one version", test::StandInOf({10}), "版本唯一,无法校验"},
        {"equal boot areas", test::StandInOf({10, 11, 12}), "校验成功"},
        {"the third differs", test::StandInOf({10, 11, 12}, 12), "校验失败 位置:4096  版本11 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unload<FrmFlashSoft>();
        test::CarryFirmware(c.versions);
        remember("ModelSelect=102\r\n");
        FrmFlashSoft& w = frmFlashSoft();
        choose(w.cboSoftVer, 0);
        // The check loads each version in turn to compare their boot areas, so the last one
        // compared stays loaded and chosen.
        w.cmdChkLeadSoftVer->click();
        EXPECT_EQ(w.cmdChkLeadSoftVer->text(), QString::fromUtf8(c.caption));
        // The last version stays loaded and shown; with one version nothing more was loaded.
        EXPECT_EQ(w.cboSoftVer->currentIndex(), w.cboSoftVer->count() == 1 ? 0 : w.cboSoftVer->count() - 1);
        EXPECT_TRUE(gbytFlashDat == withFirmware(c.versions[w.cboSoftVer->currentIndex()].lines));
    }
}

TEST_F(FirmwareWindow, IsDisabledWhileARunHoldsTheLink) {
    FrmFlashSoft& w = frmFlashSoft();
    EXPECT_TRUE(w.isEnabled());
    {
        // While the lock is held the window is disabled, and a window loaded during the lock
        // starts disabled. Leaving the scope releases the lock and enables it again.
        modCommun::LinkLock lock;
        ASSERT_TRUE(lock.acquired());
        EXPECT_FALSE(w.isEnabled());
        // Loaded afresh while the link is held, it starts disabled.
        unload<FrmFlashSoft>();
        EXPECT_FALSE(frmFlashSoft().isEnabled());
    }
    EXPECT_TRUE(frmFlashSoft().isEnabled());
}

TEST_F(FirmwareWindow, TheLinkReadsTheBoxAndShowsItsChoiceThroughTheWindow) {
    remember("ModelSelect=102\r\n");
    firmware::FirmwareWindow* link = firmware::window();
    ASSERT_NE(link, nullptr);
    // Reading the box loads the window when it is not loaded, and an unticked box reads false.
    EXPECT_FALSE(link->writeChosenVersion());
    ASSERT_TRUE(isLoaded<FrmFlashSoft>()) << "reading the box loads the window";
    FrmFlashSoft& w = frmFlashSoft();
    choose(w.cboSoftVer, 0);
    w.chkWrSelectSoftVer->click();
    EXPECT_TRUE(link->writeChosenVersion());
    w.chkWrSelectSoftVer->click();

    choose(w.cboModelSelect, 57);
    // Through the link, the window changes from the placeholder to model 102 with its newest
    // version, 11, and its stamp.
    link->chooseNewest(102);
    EXPECT_EQ(w.cboModelSelect->currentIndex(), 102);
    EXPECT_EQ(w.cboSoftVer->currentText(), "11");
    EXPECT_EQ(w.txtSoftSpecial->text(), "1141072066");
}

class ConverterFrame : public FirmwareWindow {
protected:
    QString input(int item) const { return softconvert::InputFiles()[item]; }
    // Creates the folder first, so any of the input paths can be used in a fresh home.
    void place(const QString& file, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(ConverterFrame, ConvertsTheChosenFileShowsItsStampAndOpensTheOutput) {
    place(input(1), standin::FirmwareFile());
    FrmFlashSoft& w = frmFlashSoft();
    choose(w.cboSoftFileAddr, 1);
    w.cmdSoftConvert->click();
    EXPECT_EQ(w.txtSoftSpe->text(), "1036066866");
    EXPECT_EQ(w.txtSoftVersion->text(), "10");
    // The stamp's last byte 0x66 is shown as code 102; the output file and the opened file are
    // both the default output.
    EXPECT_EQ(w.txtSoftDay->text(), "6");
    EXPECT_EQ(w.txtSoftCode->text(), "102");
    const QString output = softconvert::DefaultOutputFile();
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), softconvert::OutputText("102", "10", "J5", standin::FirmwareLines()));
    EXPECT_EQ(desktop.openedFiles, QStringList{output});
    EXPECT_TRUE(dialogs().messageTexts().isEmpty());
}

// The output path is the text the user left in the box: a path confirmed with Enter before is not added to
// the list, so a later path that begins it is not completed to it.
TEST_F(ConverterFrame, TheOutputGoesToThePathAsTyped) {
    place(input(0), standin::FirmwareFile());
    FrmFlashSoft& w = frmFlashSoft();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_EQ(QApplication::activeWindow(), &w);
    QLineEdit* edit = w.cboSaveAddr->lineEdit();
    ASSERT_NE(edit, nullptr);
    // A real click and real keys, with the window active, are used so that the editable list's own
    // handling of Enter runs.
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    const QString typed = home() + "/out/SoftConvert.txt";
    for (const QString& text : {typed + ".old", typed}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(w.cboSaveAddr->currentText(), text);
    }
    // Enter added neither path, so the second path was not completed to the first one that begins
    // it.
    EXPECT_EQ(w.cboSaveAddr->count(), 0);
    w.cmdSoftConvert->click();
    EXPECT_TRUE(QFile::exists(typed));
    EXPECT_FALSE(QFile::exists(typed + ".old"));
    EXPECT_EQ(desktop.openedFiles, QStringList{typed});
}

TEST_F(ConverterFrame, AFileItCannotConvertOrAnOutputItCannotWriteIsReported) {
    FrmFlashSoft& w = frmFlashSoft();
    w.txtSoftSpe->setText("left over");
    // No file at the chosen path.
    dialogs().queueAnswer(Dialogs::vbOK);
    w.cmdSoftConvert->click();
    ASSERT_EQ(dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(dialogs().messageTexts()[0].contains(input(0)));
    // A failed conversion also clears the stamp that was shown before.
    EXPECT_EQ(w.txtSoftSpe->text(), "");

    // A model code outside the catalogue: the stamp is shown, nothing is written.
    place(input(0), standin::FirmwareFile({.stamp = {0x10, 0x36, 0x06, 0x68, 0x63}}));
    dialogs().reset();
    dialogs().queueAnswer(Dialogs::vbOK);
    w.cmdSoftConvert->click();
    ASSERT_EQ(dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(dialogs().messageTexts()[0].contains(QString::fromUtf8("软件代号 99")));
    EXPECT_EQ(w.txtSoftCode->text(), "99");
    EXPECT_FALSE(QFile::exists(softconvert::DefaultOutputFile()));

    // The loader's reasons, like every refusal of the factory window, are Chinese whatever the interface
    // language.
    gintLanguage = 3;
    QStringList badSum = standin::FirmwareLines();
    badSum[1].replace(badSum[1].size() - 2, 2, badSum[1].endsWith("00") ? "01" : "00");
    place(input(0), (badSum.join("\r\n") + "\r\n").toLatin1());
    dialogs().reset();
    dialogs().queueAnswer(Dialogs::vbOK);
    w.cmdSoftConvert->click();
    ASSERT_EQ(dialogs().messageTexts().size(), 1);
    EXPECT_EQ(dialogs().messageTexts()[0],
              QString::fromUtf8("文件 %1 不能转化：HEX 记录无效：第 2 行: 校验和错误").arg(input(0)));
    EXPECT_EQ(w.txtSoftSpe->text(), "");
    // The language is set back, so later steps and tests use the default interface.
    gintLanguage = 1;

    // An output path that cannot be written.
    place(input(0), standin::FirmwareFile());
    // A file named blocker stands where a folder is needed, so the output under it cannot be
    // created, and nothing is opened.
    writeFile("blocker", "x");
    w.cboSaveAddr->setEditText(path("blocker") + "/SoftConvert.txt");
    dialogs().reset();
    dialogs().queueAnswer(Dialogs::vbOK);
    w.cmdSoftConvert->click();
    ASSERT_EQ(dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(dialogs().messageTexts()[0].contains(QString::fromUtf8("无法写入")));
    EXPECT_TRUE(desktop.openedFiles.isEmpty());
}

} // namespace
