// The production window's batch writing and production data files: the batch timer with its interval box
// and settings key, the stop request, the count of correct writes, loading and saving production data
// files in the folder and with the extension of the chosen model, and which controls the window keeps
// enabled while a run holds the link.

#include "factory/AdjModeSettings.h"
#include "factory/BatchWriteRules.h"
#include "factory/FrmAdjMode.h"
#include "factory/ProductionFiles.h"

#include "chdata/DatFile.h"
#include "common/SettingsKeys.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "link/LinkLock.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

void FrmAdjMode::SetUpBatchWriting() {
    const auto clicked = [this](QPushButton* button, void (FrmAdjMode::*handler)()) {
        connect(button, &QPushButton::clicked, this, guardedSlot([this, handler] { (this->*handler)(); }));
    };
    connect(chkAutoWr, &QCheckBox::toggled, this, guardedSlot([this] { chkAutoWr_Click(); }));
    // A failure inside one batch write is reported; the batch goes on.
    connect(&tmrAutoWr, &QTimer::timeout, this,
            guardedSlot(QStringLiteral("frmAdjMode->tmrAutoWr_Timer"), [this] { tmrAutoWr_Timer(); }));
    connect(chkExitTryCom, &QCheckBox::toggled, this, guardedSlot([this] { chkExitTryCom_Click(); }));
    clicked(cmdZero, &FrmAdjMode::cmdZero_Click);
    clicked(cmdReadDat, &FrmAdjMode::cmdReadDat_Click);
    clicked(cmdSaveDat, &FrmAdjMode::cmdSaveDat_Click);
    txtWrInterval->installEventFilter(this);

    // The dialogs start in the production folders until a model with a series of its own is chosen.
    dlgTool.InitDir = adjmode::ProductionFolders().constFirst();

    connect(&LinkNotifier::instance(), &LinkNotifier::linkHeld, this, guardedSlot([this](bool held) {
        linkHeld_ = held;
        ShowLinkState();
    }));
    linkHeld_ = modCommun::LinkLock::held();
}

bool FrmAdjMode::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtWrInterval && event->type() == QEvent::MouseButtonDblClick)
        guarded(QStringLiteral("frmAdjMode->txtWrInterval_DblClick"), [this] { txtWrInterval_DblClick(); });
    return QWidget::eventFilter(watched, event);
}

void FrmAdjMode::ShowLinkState() {
    const bool free = !linkHeld_;
    cmdRead->setEnabled(rwChoice_.read && free);
    cmdWrite->setEnabled(rwChoice_.write && free);
    cmdPort->setEnabled(free);
    chkBps->setEnabled(free);
    chkOnlineAdj->setEnabled(free);
    // With online adjust each power entry is sent as it changes; during another run it could not be, and
    // the image and the radio would part.
    const bool powerFree = free || !chkOnlineAdj->isChecked();
    for (QComboBox* list : cboPwrAdj)
        list->setEnabled(powerFree);
    // A file loaded during a write would change the pages still to be sent.
    cmdReadDat->setEnabled(free);
}

void FrmAdjMode::chkAutoWr_Click() {
    tmrAutoWr.stop();
    if (!chkAutoWr->isChecked())
        return;
    const auto interval = batchwrite::Interval(txtWrInterval->text());
    if (!interval) {
        {
            const QSignalBlocker quiet(chkAutoWr);
            chkAutoWr->setChecked(false);
        }
        Dialogs::MsgBox(batchwrite::intervalRefused(txtWrInterval->text()),
                        Dialogs::vbOKOnly + Dialogs::vbExclamation, windowTitle());
        return;
    }
    // The first write comes one interval after the box is ticked.
    tmrAutoWr.setInterval(*interval);
    tmrAutoWr.start();
}

void FrmAdjMode::tmrAutoWr_Timer() {
    // A tick that falls due while a run holds the link waits for the next one.
    if (gblnComBusy || modCommun::LinkLock::held())
        return;
    if (!cmdWrite->isEnabled())
        return;
    cmdWrite_Click();
}

void FrmAdjMode::txtWrInterval_DblClick() {
    const batchwrite::DblClickOutcome outcome = batchwrite::IntervalOnDblClick(txtWrInterval->text());
    if (outcome.refused) {
        Dialogs::MsgBox(batchwrite::intervalNotStored(txtWrInterval->text()),
                        Dialogs::vbOKOnly + Dialogs::vbExclamation, windowTitle());
        return;
    }
    txtWrInterval->setText(outcome.text);
    // The running timer keeps its interval until the box is ticked again.
    if (!settings::write(settings::AutoWrInterval, outcome.text))
        Dialogs::MsgBox(batchwrite::intervalWriteFailed(gstrSetFile),
                        Dialogs::vbOKOnly + Dialogs::vbExclamation, windowTitle());
}

void FrmAdjMode::chkExitTryCom_Click() {
    gblnStopCom = chkExitTryCom->isChecked();
}

void FrmAdjMode::cmdZero_Click() {
    txtWrRightCnt->setText(QStringLiteral("0"));
}

void FrmAdjMode::OpenSaveFileDir() {
    const prodfile::FileKind kind = prodfile::KindOf(cboModel->currentIndex());
    if (kind.series >= 0)
        dlgTool.InitDir = adjmode::ProductionFolders().at(kind.series);
    dlgTool.Filter = prodfile::FilterOf(kind);
    dlgTool.DefaultExt = kind.extension;
}

void FrmAdjMode::cmdReadDat_Click() {
    if (modCommun::LinkLock::held())
        return;
    GenerateDatFolder();
    dlgTool.FileName.clear();
    OpenSaveFileDir();
    const QString path =
        Dialogs::GetOpenFileName(QStringLiteral("读取文件"), dlgTool.InitDir, dlgTool.Filter);
    if (path.isEmpty())
        return;
    // The same reader as every channel-data file: a refused file leaves the image as it was.
    const modAdjMode::DatFileResult result = modAdjMode::DatFileToIicDat(path);
    if (!result.ok()) {
        Dialogs::MsgBox(prodfile::loadRefused(result), Dialogs::vbOKOnly + Dialogs::vbExclamation,
                        windowTitle());
        return;
    }
    dlgTool.FileName = path;
    // The channel editor shows the loaded channels, so its table is what a later save or write from the
    // main window encodes; the image keeps the file as loaded for the batch writes and "S".
    emit modCommun::notifier().productionFileLoaded();
    gstrLastFile = path;
    lblFileName->setText(path);
    lblFileName->setToolTip(path);
}

void FrmAdjMode::cmdSaveDat_Click() {
    GenerateDatFolder();
    dlgTool.FileName.clear();
    OpenSaveFileDir();
    QString path = Dialogs::GetSaveFileName(QStringLiteral("保存文件"), dlgTool.InitDir, dlgTool.Filter);
    if (path.isEmpty())
        return;
    path = prodfile::WithDefaultExtension(path, dlgTool.DefaultExt);
    // The image as it stands: the channel editor's table is not encoded into it first.
    const modAdjMode::DatFileResult result = modAdjMode::IicDatToDatFile(path);
    if (!result.ok()) {
        Dialogs::MsgBox(prodfile::saveFailed(result), Dialogs::vbOKOnly + Dialogs::vbCritical, windowTitle());
        return;
    }
    dlgTool.FileName = path;
    lblFileName->setText(path);
    lblFileName->setToolTip(path);
}
