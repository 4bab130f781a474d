// Not run by default: renders the chip adjust window (each tab, with and without its protected panels), the
// production window (full and collapsed, and with a production file loaded during a batch), the access-code
// prompt and the keypad into PNG files under /tmp/kr-factory-shots, to look at by eye
// (--gtest_also_run_disabled_tests). With KR_SHOTS_HOLD_MS set, the keypad test keeps its windows on the
// screen that long afterwards, for a screenshot of the whole display.

#include "FactoryWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "factory/AdjDatMap.h"
#include "factory/AdjDatShow.h"
#include "factory/AdjModeSettings.h"
#include "factory/ChipWindowSetup.h"
#include "factory/ContactText.h"
#include "factory/FrmAdjMode.h"
#include "factory/FrmAdjMore.h"
#include "factory/FrmInputCode.h"
#include "factory/FrmVitualKey.h"
#include "factory/modAdjMode.h"
#include "link/LinkStart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

namespace {

// Disabled tests that write PNG files for viewing, each filling gbytFlashDat with a byte pattern
// derived from the address so that controls show varied values. The chip test fills the chip
// window field by field, raising gblnAdjDatShowing around the display as the refresh does. It then
// grabs each tab, with its hidden panels forced visible, and with two menu languages. The
// production test fills both windows through AdjDatShow with gblnTm on and saves full, collapsed
// and open-list views. The batch test sets up the write batch and saves it along with the keypad
// before and while it is disabled.
class Screenshots : public test::FactoryWindowTest {};

// Five passes of processEvents let pending layout and paint events run before grab, which renders
// only the widget itself.
void save(QWidget& window, const QString& name) {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    window.grab().save(QStringLiteral("/tmp/kr-factory-shots/%1.png").arg(name));
}

TEST_F(Screenshots, DISABLED_ChipWindow) {
    QDir().mkpath(QStringLiteral("/tmp/kr-factory-shots"));
    // The low byte of a*37 differs between neighbouring addresses, so neighbouring controls show
    // different values.
    for (int a = 0xE800; a <= 0xEBFF; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>(a * 37);
    for (int a = 0xF800; a <= 0xF87F; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>(a * 11);
    FrmAdjMore& w = frmAdjMore();
    gblnAdjDatShowing = true;
    // Each field is first corrected to a value its control can show; grid rows are left to
    // ShowGridMenu.
    for (const adjdat::Field& field : adjdat::FieldsOf(adjdat::Owner::frmAdjMore)) {
        adjdat::Correct(gbytFlashDat, field);
        if (field.row->kind != adjdat::Kind::GridRow)
            w.ShowField(field);
    }
    modAdjMore::ShowGridMenu();
    gblnAdjDatShowing = false;
    w.show();
    for (int t = 0; t < 3; ++t) {
        w.sstabAdjMore->setCurrentIndex(t);
        w.adjustSize();
        save(w, QStringLiteral("chip-tab%1").arg(t));
    }
    // These panels are hidden normally and are shown here only for the picture.
    for (QGroupBox* panel : {w.fraRxRespDev, w.fraSqlPara, w.fraReg34H, w.fraReg65H})
        panel->setVisible(true);
    for (int t = 0; t < 2; ++t) {
        w.sstabAdjMore->setCurrentIndex(t);
        w.adjustSize();
        save(w, QStringLiteral("chip-tab%1-panels").arg(t));
    }
    // Rebuilds the menu grid's names in languages 2 and 3; gintLanguage stays at 3 afterwards.
    for (int language : {2, 3}) {
        gintLanguage = static_cast<int16_t>(language);
        modAdjMore::InitGridMenu();
        w.sstabAdjMore->setCurrentIndex(2);
        save(w, QStringLiteral("chip-menu-lang%1").arg(language));
    }

    FrmInputCode& prompt = frmInputCode();
    prompt.txtInputCode->setText(QStringLiteral("58302946"));
    prompt.show();
    save(prompt, QStringLiteral("prompt"));
}

TEST_F(Screenshots, DISABLED_ProductionWindow) {
    QDir().mkpath(QStringLiteral("/tmp/kr-factory-shots"));
    writeFile(QStringLiteral("torvash.def"),
              QStringLiteral(
                  "[Config]\r\n0=KR-P5\r\n1=KR-P6 宽带版\r\nLastSel=1\r\n[CompanyName]\r\n3=北方电子\r\n")
                  .toUtf8());
    for (int a = 0xE800; a <= 0xEBFF; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>(a * 37);
    for (int a = 0xF800; a <= 0xF87F; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>(a * 11);
    // Company 3, the one key named in this settings file.
    gbytFlashDat[0xEA0A] = 3;
    // With gblnTm on, AdjDatShow loads and fills both windows.
    gblnTm = true;
    modAdjMode::AdjDatShow();
    FrmAdjMode& w = frmAdjMode();
    // The contact line whole, as it stands during its pause.
    gintCompanyTagPos = static_cast<int16_t>(contacttext::Text().size() - 1);
    w.tmrShowCompanyTag_Timer();
    w.show();
    save(w, QStringLiteral("production-full"));
    w.cmdAdjPwr->click();
    save(w, QStringLiteral("production-collapsed"));
    w.cmdAdjPwr->click();
    // The open list is a window of its own: the whole screen shows it over the window.
    w.cboCompanName->showPopup();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // Screen 0's whole contents, because grab would miss the list's own window.
    QApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral("/tmp/kr-factory-shots/production-company-list.png"));
    w.cboCompanName->hidePopup();
}

TEST_F(Screenshots, DISABLED_BatchAndKeypad) {
    QDir().mkpath(QStringLiteral("/tmp/kr-factory-shots"));
    writeFile(QStringLiteral("torvash.def"),
              QStringLiteral("[Config]\r\n0=KR-P5\r\n1=KR-P6 宽带版\r\nLastSel=1\r\nAutoWrInterval=2500\r\n")
                  .toUtf8());
    FrmAdjMode& w = frmAdjMode();
    // Write chosen and the batch ticked, with a success count and file name set by hand.
    w.optRwSort[3]->click();
    w.chkAutoWr->setChecked(true);
    w.txtWrRightCnt->setText(QStringLiteral("128"));
    const QString file = adjmode::ProductionFolders()[2] + QStringLiteral("/KR-P6 宽带版 2013-01.Dat6i2");
    w.lblFileName->setText(file);
    w.lblFileName->setToolTip(file);
    w.show();
    w.move(40, 40);
    save(w, QStringLiteral("batch-production"));

    onPrompt([](FrmInputCode& prompt) { test::typeAndWait(prompt, QStringLiteral("58302946key")); });
    w.cmdKey->click();
    FrmVitualKey& keys = frmVitualKey();
    keys.chkKeyPf[1]->setChecked(true);
    save(keys, QStringLiteral("keypad"));
    // Disabled, as the name "keypad-sending" indicates.
    keys.setEnabled(false);
    save(keys, QStringLiteral("keypad-sending"));
    keys.setEnabled(true);
    w.chkAutoWr->setChecked(false);

    // 0 when the variable is unset, so the loop ends at once.
    const int hold = qEnvironmentVariableIntValue("KR_SHOTS_HOLD_MS");
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < hold)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace
