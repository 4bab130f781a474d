// Not run by default: renders the raw memory window (each data tab and each control tab), the range fill,
// the port dialog and the communication window into PNG files under /tmp/kr-link-shots, to look at by eye
// (--gtest_also_run_disabled_tests).

#include "LinkWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "link/FrmCommun.h"
#include "link/FrmMain.h"
#include "link/FrmPartFill.h"
#include "link/FrmToolCom.h"
#include "link/GridModules.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Fixture for windows that are only grabbed to image files; nothing in the test is asserted.
class Screenshots : public test::LinkWindowTest {};

// Pending events are processed first so that layout and repaints queued by the calls before reach
// the grab; the name becomes the file stem under /tmp/kr-link-shots, which must already exist (see
// the mkpath below).
void save(QWidget& window, const QString& name) {
    QApplication::processEvents();
    window.grab().save(QStringLiteral("/tmp/kr-link-shots/%1.png").arg(name));
}

TEST_F(Screenshots, DISABLED_LinkWindows) {
    QDir().mkpath(QStringLiteral("/tmp/kr-link-shots"));
    // The pattern makes neighbouring cells and pages differ, e.g. a = 0x101 gives 0x707 ^ 1 =
    // 0x706, kept as 0x06.
    for (int a = 0; a < kFlashSize; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>((a * 7) ^ (a >> 8));
    // Each in-RAM cell shows the low byte of its own address, so 0x00 to 0xFF repeats.
    for (int a = 0; a < kInRamSize; ++a)
        gbytInRamDat[a] = static_cast<uint8_t>(a);
    FrmMain& w = frmMain();
    w.show();
    modGridInRam::SetGridInRam(0x30, 0xFF);
    w.chkInitInExtRamAddr[0]->click();
    // Pages 50 and 59 are selected; 50 and 51 also get their own box colours below, so the shot
    // mixes a selected coloured page, an unselected coloured page and a plain selected page.
    gblnFlashPageSel.set(50);
    gblnFlashPageSel.set(59);
    modCommun::changeControls([](LinkControls& c) {
        c.pageBoxColor[50] = 0x00FF00;
        c.pageBoxColor[51] = 0x0000FF;
        c.rawStopVisible = true;
    });
    modCommun::SetGridColor(1, gridFlash, 0, 64);
    modCommun::ShowComStatus(QStringLiteral("Reading...45 %"));
    w.GridFlashCellTipHint(2, 3);
    // The names follow the tab order 0 to 3 of sstabCtl; the loop bound of 4 must match the array.
    const char* const tabs[] = {"flash", "inram", "extram", "control"};
    for (int t = 0; t < 4; ++t) {
        w.sstabCtl->setCurrentIndex(t);
        save(w, QStringLiteral("raw-%1").arg(QString::fromLatin1(tabs[t])));
    }
    // Clicking the button brings up the range fill window, which is then fetched through
    // frmPartFill() and grabbed.
    w.cmdPartFill->click();
    save(frmPartFill(), QStringLiteral("fill"));

    FrmToolCom& ports = frmToolCom();
    ports.ShowOpenFailure(QStringLiteral("Port 4 has no serial device."));
    // Sizing to the content before showing lets the dialog fit the failure text.
    ports.adjustSize();
    ports.show();
    save(ports, QStringLiteral("ports"));

    // The communication window loaded afresh in a language and shown.
    const auto communIn = [](int language) -> FrmCommun& {
        gintLanguage = static_cast<int16_t>(language);
        modSoftFace::InitSoftFace();
        // Unloading and flushing before frmCommun() makes it build a new window for this language
        // instead of returning the one from the previous language.
        unload<FrmCommun>();
        test::flushUnloadedWindows();
        FrmCommun& c = frmCommun();
        c.cmdWrite->hide();
        c.show();
        return c;
    };
    // The progress shots cover languages 1 and 3 only; the reason shots below cover 1, 2 and 3.
    for (int language : {1, 3}) {
        FrmCommun& c = communIn(language);
        c.imgGreen->show();
        modCommun::changeControls([](LinkControls& lc) { lc.communStopVisible = true; });
        gintComPercent = 62;
        modCommun::ShowComStatus(gstrSoftFace[126] + QStringLiteral("62 %"));
        save(c, QStringLiteral("commun-%1").arg(language));
    }

    // A failure with its reason, in each language.
    for (int language : {1, 2, 3}) {
        FrmCommun& c = communIn(language);
        modCommun::ShowComStatus(gstrSoftFace[166]);
        // A permission fault on port 1, with a device path and a group name.
        emit modCommun::notifier().comReason(platform::describePortFailure(
            {platform::PortFault::Permission, 1, "/dev/ttyUSB0", "dialout", {}}));
        save(c, QStringLiteral("commun-reason-%1").arg(language));
        if (language == 3) {
            // The second reason, a file that is not a serial device on port 3, is grabbed from the
            // main window w instead of the communication window.
            emit modCommun::notifier().comReason(platform::describePortFailure(
                {platform::PortFault::NotSerial, 3, "/home/user/radio.txt", {}, {}}));
            save(w, QStringLiteral("raw-reason"));
        }
    }
}

} // namespace
