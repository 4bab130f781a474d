// Not run by default: renders the firmware window in its states, and the converter's messages, into PNG
// files to look at by eye on a real X server (--gtest_also_run_disabled_tests; the folder is
// KR_SHOTS_DIR, else /tmp/kr-firmware-shots).

#include "FirmwareLines.h"
#include "FirmwareWindowFixture.h"

#include "common/modSoftFace.h"
#include "factory/FrmFlashSoft.h"
#include "factory/SoftConvert.h"
#include "link/LinkLock.h"
#include "support/StandInFirmware.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class FirmwareScreenshots : public test::FirmwareWindowTest {
protected:
    QString folder() const {
        const QString dir = qEnvironmentVariableIsSet("KR_SHOTS_DIR")
                                ? qEnvironmentVariable("KR_SHOTS_DIR")
                                : QStringLiteral("/tmp/kr-firmware-shots");
        QDir().mkpath(dir);
        return dir;
    }
    void save(QWidget& window, const QString& name) {
        window.show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        window.grab().save(QDir(folder()).filePath(name + ".png"));
    }
};

TEST_F(FirmwareScreenshots, DISABLED_FirmwareWindow) {
    save(frmFlashSoft(), "flashsoft-empty");

    unload<FrmFlashSoft>();
    test::CarryFirmware(test::StandInOf({10, 11, 12}, 12));
    writeFile("torvash.def", "[Soft]\r\nModelSelect=102\r\n");
    FrmFlashSoft& w = frmFlashSoft();
    save(w, "flashsoft-loaded");
    w.cmdChkLeadSoftVer->click();
    save(w, "flashsoft-bootcheck");

    const QString input = softconvert::InputFiles()[3];
    QDir().mkpath(QFileInfo(input).path());
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(standin::FirmwareFile());
    file.close();
    w.SetSoftFileIndex(3);
    w.cmdSoftConvert->click();
    save(w, "flashsoft-converted");
    {
        modCommun::LinkLock lock;
        save(w, "flashsoft-disabled");
    }

    // The stamp record overwritten by a later record, with an English user interface: the factory window's
    // refusal stays Chinese.
    gintLanguage = 3;
    QStringList lines = standin::FirmwareLines();
    lines.insert(lines.size() - 1, test::hexRecord(0x1C20, {0x11, 0x41, 0x07, 0x20, 0x66}));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join("\r\n") + "\r\n").toLatin1());
    file.close();
    const softconvert::Reading overwritten = softconvert::ReadHexFile(input);
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8("软件转化"), overwritten.text(input));
    save(box, "message-overwritten");
    gintLanguage = 1;
    QMessageBox written(QMessageBox::Warning, QString::fromUtf8("软件转化"),
                        QString::fromUtf8("已写入 %1，但无法打开它。").arg(softconvert::DefaultOutputFile()));
    save(written, "message-notopened");
}

} // namespace
