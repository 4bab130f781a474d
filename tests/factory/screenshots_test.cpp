// Not run by default: renders the chip adjust window (each tab, with and without its protected panels) and
// the access-code prompt into PNG files under /tmp/kr-factory-shots, to look at by eye
// (--gtest_also_run_disabled_tests).

#include "FactoryWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "factory/AdjDatMap.h"
#include "factory/ChipWindowSetup.h"
#include "factory/FrmAdjMore.h"
#include "factory/FrmInputCode.h"
#include "factory/modAdjMode.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

class Screenshots : public test::FactoryWindowTest {};

void save(QWidget& window, const QString& name) {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    window.grab().save(QStringLiteral("/tmp/kr-factory-shots/%1.png").arg(name));
}

TEST_F(Screenshots, DISABLED_ChipWindow) {
    QDir().mkpath(QStringLiteral("/tmp/kr-factory-shots"));
    for (int a = 0xE800; a <= 0xEBFF; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>(a * 37);
    for (int a = 0xF800; a <= 0xF87F; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>(a * 11);
    FrmAdjMore& w = frmAdjMore();
    gblnAdjDatShowing = true;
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
    for (QGroupBox* panel : {w.fraRxRespDev, w.fraSqlPara, w.fraReg34H, w.fraReg65H})
        panel->setVisible(true);
    for (int t = 0; t < 2; ++t) {
        w.sstabAdjMore->setCurrentIndex(t);
        w.adjustSize();
        save(w, QStringLiteral("chip-tab%1-panels").arg(t));
    }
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

} // namespace
