// The production window's own handlers: its load with the lists from the settings file, the production
// folders, the port, the height switch, the contact line, the read/write choice with the read and write
// buttons, and the gates to the other factory tools.

#include "factory/AdjModeRules.h"
#include "factory/AdjModeSettings.h"
#include "factory/BatchWriteRules.h"
#include "factory/ChipWindowSetup.h"
#include "factory/ContactText.h"
#include "factory/FactoryGates.h"
#include "factory/FrmAdjMode.h"

#include "common/ScopeExit.h"
#include "link/AdjModeSequences.h"
#include "link/FrmMain.h"
#include "link/modCommun.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void FrmAdjMode::Form_Load() {
    const QStringList models = adjmode::ReadModelNames();
    cboModel->clear();
    cboModel->addItems(models);
    // Filled lists start without a choice, as they were designed.
    cboModel->setCurrentIndex(adjmode::ReadLastSel(static_cast<int>(models.size())));
    gintProductMaxCnt = adjmode::ReadProductMaxCnt();
    txtWrInterval->setText(adjmode::ReadAutoWrInterval());
    GenerateDatFolder();
    InitCompanyList();
    modAdjMode::InitPwrOutputList();
    modAdjMore::InitGridMenu();
}

void FrmAdjMode::InitCompanyList() {
    cboCompanName->clear();
    cboCompanName->addItems(adjmode::ReadCompanyNames());
    cboCompanName->setCurrentIndex(-1);
}

void FrmAdjMode::GenerateDatFolder() {
    const QStringList failures = adjmode::CreateProductionFolders();
    if (failures.isEmpty())
        return;
    // The window works without them; the production files then cannot be kept there.
    Dialogs::MsgBox(QStringLiteral("无法创建生产文件夹:\n") + failures.join(QLatin1Char('\n')),
                    Dialogs::vbOKOnly + Dialogs::vbExclamation, windowTitle());
}

void FrmAdjMode::cmdPort_Click() {
    frmMain().cmdPort_Click();
}

void FrmAdjMode::cmdAdjPwr_Click() {
    const int frameExtra = frameGeometry().height() - height();
    resize(width(), adjmode::NextHeight(frameGeometry().height(), Heights()) - frameExtra);
}

void FrmAdjMode::tmrShowCompanyTag_Timer() {
    const QString text = contacttext::Text();
    const contacttext::Tick tick = contacttext::Next(gintCompanyTagPos, static_cast<int>(text.size()));
    gintCompanyTagPos = tick.shown;
    if (tick.restartMs > 0) {
        tmrShowCompanyTag.stop();
        tmrShowCompanyTag.setInterval(tick.restartMs);
        tmrShowCompanyTag.start();
    }
    lblShowCompanyTag->setText(text.left(gintCompanyTagPos));
}

void FrmAdjMode::optRwSort_Click(int index) {
    if (!adjmode::RwChoice(index, &rwChoice_))
        return;
    ShowLinkState();
}

void FrmAdjMode::RunOnLink(const std::function<void()>& run) {
    ++linkRuns_;
    const ScopeExit done([this] { --linkRuns_; });
    run();
}

void FrmAdjMode::cmdRead_Click() {
    RunOnLink([] { frmAdjModeLink::cmdRead_Click(); });
}

// The count box counts every correct write of this window, from the button or the batch.
void FrmAdjMode::cmdWrite_Click() {
    bool ran = false;
    RunOnLink([&] { ran = frmAdjModeLink::cmdWrite_Click(); });
    if (ran && !gblnComErr)
        txtWrRightCnt->setText(batchwrite::NextRightCount(txtWrRightCnt->text()));
}

void FrmAdjMode::cmdAdjDevSql_Click() {
    factorygates::RunWindowGate(accessgate::Gate::AdjDevSql, this);
}

void FrmAdjMode::cmdKey_Click() {
    factorygates::RunWindowGate(accessgate::Gate::Key, this);
}

void FrmAdjMode::cmdFlash_Click() {
    factorygates::RunWindowGate(accessgate::Gate::Flash, this);
}

void FrmAdjMode::cmdSoft_Click() {
    factorygates::RunWindowGate(accessgate::Gate::Soft, this);
}

void FrmAdjMode::cmdAutoTest_Click() {
    // Asks for the code and compares it; nothing is tied to the button.
    factorygates::RunWindowGate(accessgate::Gate::AutoTest, this);
}
