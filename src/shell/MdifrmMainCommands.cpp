// The main window's commands: file commands, read and write, port, help, About, the interface lock, the
// language switch and exit.

#include "common/mdimoduMain.h"
#include "common/modSoftFace.h"
#include "editor/EditorNotifier.h"
#include "link/FrmCommun.h"
#include "link/FrmToolCom.h"
#include "platform/Desktop.h"
#include "platform/ErrorTrap.h"
#include "platform/WidgetDialogs.h"
#include "platform/vb.h"
#include "shell/EditorCalls.h"
#include "shell/ExitQuestion.h"
#include "shell/FactoryCalls.h"
#include "shell/FrmAboutSoft.h"
#include "shell/InterfaceLock.h"
#include "shell/LanguageFiles.h"
#include "shell/MdifrmMain.h"
#include "shell/QtTranslations.h"
#include "shell/TransferState.h"

#include <QAction>
#include <QCloseEvent>

// --- File commands ---

void MdifrmMain::GenerateDatFolder() {
    // Each file command forwards to filecmd with this window as its View, so it reaches status
    // panel 3 and the editor only through the overrides below.
    filecmd::GenerateDatFolder(*this);
}
void MdifrmMain::NewFile() {
    filecmd::NewFile(*this);
}
void MdifrmMain::NewFileSol() {
    filecmd::NewFileSol(*this);
}
void MdifrmMain::InitTempArray() {
    filecmd::InitTempArray();
}
void MdifrmMain::OpenFile(const QString& strFilePath) {
    filecmd::OpenFile(*this, strFilePath);
}
void MdifrmMain::SaveFile() {
    filecmd::SaveFile(*this);
}
void MdifrmMain::SaveAsFile() {
    filecmd::SaveAsFile(*this);
}
void MdifrmMain::SaveDatFile() {
    // Writes to gstrCurFile without a dialog. Panel 3 is refreshed only on success, because
    // filecmd::SaveDatFile has already reported a failure.
    if (filecmd::SaveDatFile(*this, gstrCurFile))
        ShowFileStatus(filecmd::FileStatusText(gstrCurFile));
}

// Save and Save As take the tone still being edited into the image first; while a transfer runs even that
// waits, since it writes into the image the transfer is using.
void MdifrmMain::mnuFileSave_Click() {
    // The transfer check comes first so that CommitToneEdit never writes into an image that a
    // transfer is using.
    if (shell::RefusedWhileTransferRunning())
        return;
    editorcalls::CommitToneEdit();
    SaveFile();
}

void MdifrmMain::mnuFileSaveAs_Click() {
    if (shell::RefusedWhileTransferRunning())
        return;
    editorcalls::CommitToneEdit();
    SaveAsFile();
}

void MdifrmMain::ShowFileStatus(const QString& text) {
    // Panel 3 (statusAddress) carries the "File Name:" text.
    setPanelText(3, text);
}
void MdifrmMain::FocusMainWindow() {
    activateWindow();
    // activateWindow brings the window forward; setFocus then gives it keyboard focus.
    setFocus();
}
void MdifrmMain::HideToneBox() {
    editorcalls::HideToneBox();
}
void MdifrmMain::SoftDisplay() {
    editorcalls::SoftDisplay();
}
void MdifrmMain::ChInfoToIicDat() {
    editorcalls::ChInfoToIicDat();
}

// --- The channel editor's requests ---

void MdifrmMain::connectEditorRequests() {
    EditorNotifier& editor = editorNotifier();
    // The notifier can outlive this window, so a window that is unloaded but not yet deleted
    // ignores its requests.
    connect(&editor, &EditorNotifier::openFileRequested, this, guardedSlot([this](const QString& path) {
        if (isCurrent())
            OpenFile(path);
    }));
    connect(&editor, &EditorNotifier::newFileRequested, this, guardedSlot([this] {
        if (!isCurrent())
            return;
        // Records Yes in gintMsgRet and calls StartNewFile directly, which is what NewFile does
        // after a Yes, so the editor's request asks no question.
        gintMsgRet = Dialogs::vbYes;
        filecmd::StartNewFile(*this);
    }));
    connect(&editor, &EditorNotifier::adjustAccessRequested, this, guardedSlot([this] {
        if (isCurrent())
            factorycalls::ChMemProductionGate();
    }));
}

// --- Program and settings commands ---

void MdifrmMain::ShowOwnedModal(QDialog& dialog) {
    dialog.adjustSize();
    // adjustSize comes first so the rect has its final size. With the frame centred at (640,400)
    // and a 300x200 dialog whose rect centre is (149,99), the top-left lands at (491,301).
    dialog.move(frameGeometry().center() - dialog.rect().center());
    Dialogs::showModal(dialog);
}

void MdifrmMain::mnuReadFre_Click() {
    if (shell::RefusedWhileTransferRunning())
        return;
    FrmCommun& w = frmCommun();
    // Read mode shows only the Read button and no auto-update box. The progress is reset, and the
    // stop flag is cleared in both the box and gblnStopCom, so a stop left from an earlier
    // transfer does not end this one.
    w.cmdWrite->setVisible(false);
    w.cmdRead->setVisible(true);
    w.chkAutoUpdate->setVisible(false);
    w.prgCommunicate->setValue(0);
    w.chkStopCom->setChecked(false);
    gblnStopCom = false;
    ShowOwnedModal(w);
}

void MdifrmMain::mnuWriteFre_Click() {
    if (shell::RefusedWhileTransferRunning())
        return;
    // Unlike reading, writing sends the image, so the tone still being edited is committed first.
    editorcalls::CommitToneEdit();
    FrmCommun& w = frmCommun();
    w.cmdWrite->setVisible(true);
    w.cmdRead->setVisible(false);
    w.chkAutoUpdate->setVisible(true);
    w.prgCommunicate->setValue(0);
    w.chkStopCom->setChecked(false);
    gblnStopCom = false;
    ShowOwnedModal(w);
}

void MdifrmMain::mnuReadWriteFre_Click() {
    // Shows the window as last configured, with no transfer check and no reset.
    ShowOwnedModal(frmCommun());
}

// A transfer opens the port in use at each of its steps, so the port waits until it has ended.
void MdifrmMain::mnuCommunicate_Click() {
    if (shell::RefusedWhileTransferRunning())
        return;
    ShowOwnedModal(frmToolCom());
    // After the dialog closes, panel 2 shows the port from gintComPort; for example, 3 gives
    // "COM3".
    unload<FrmToolCom>();
    setPanelText(2, QStringLiteral("COM") + QString::number(gintComPort));
}

void MdifrmMain::Help() {
    // HelpFilePath may reset gintLanguage to 3 before the file is opened.
    guarded(QStringLiteral("mdifrmMain->Help"), [] { Desktop::OpenFile(shell::HelpFilePath(gintLanguage)); });
}

void MdifrmMain::mnuAboutSoft_Click() {
    // About is not refused while a transfer runs.
    Dialogs::showModal(frmAboutSoft());
    unload<FrmAboutSoft>();
}

void MdifrmMain::tlbMdiFrmMain_ButtonClick(const QString& key) {
    guarded(QStringLiteral("mdifrmMain->tlbmdifrmMain_ButtonClick"), [&] {
        // Keys are exact strings. FileOpen passes an empty path, so the open dialog chooses the
        // file. FileNew reaches NewFile without a transfer check, while FileSave goes through
        // mnuFileSave_Click and its check.
        if (key == QLatin1String("FileNew"))
            NewFile();
        else if (key == QLatin1String("FileOpen"))
            OpenFile(QString());
        else if (key == QLatin1String("FileSave"))
            mnuFileSave_Click();
        else if (key == QLatin1String("Write"))
            mnuWriteFre_Click();
        else if (key == QLatin1String("Read"))
            mnuReadFre_Click();
        else if (key == QLatin1String("Com"))
            mnuCommunicate_Click();
        else if (key == QLatin1String("Help"))
            Help();
        else if (key == QLatin1String("Exit"))
            ExitSoft(true);
        // "Print" and anything else: nothing.
    });
}

// --- Interface lock ---

void MdifrmMain::LockFaceOperate(bool bLock) {
    guarded(QStringLiteral("mdifrmMain->LockFaceOperate"), [&] {
        // Only gstrChLock changes here; the setting is written by ToggleLock, so other callers
        // leave the stored state as it was.
        gstrChLock = interfacelock::LockStateText(bLock);
        // While locked, panel 1 starts on text 116 and the blink timer then alternates it with 94;
        // unlocking stops the blink on 94.
        setPanelText(1, gstrSoftFace[bLock ? 116 : 94]);
        if (bLock)
            tmrChLockBlink.start();
        else
            tmrChLockBlink.stop();
        editorcalls::ApplyLock(bLock);
    });
}

void MdifrmMain::ToggleLock(QAction* clicked, const QString& tag) {
    guarded(tag, [&] {
        const bool locked = !clicked->isChecked();
        // Both lock items get the same mark, so either menu shows the state.
        mnuLockFace->setChecked(locked);
        mnuChLock->setChecked(locked);
        LockFaceOperate(locked);
        // The lock is already applied when storing fails; the raised error goes to the guard, and
        // the new state holds for this session only.
        if (!interfacelock::StoreLock())
            vb::raise(vb::errPathAccess, QStringLiteral("cannot store the lock state"));
    });
}

void MdifrmMain::mnuLockFace_Click() {
    ToggleLock(mnuLockFace, QStringLiteral("mdifrmMain->mnuLockFace_Click"));
}

void MdifrmMain::mnuChLock_Click() {
    ToggleLock(mnuChLock, QStringLiteral("mdifrmMain->mnuChLock_Click"));
}

void MdifrmMain::tmrChLock_Timer() {
    // The lock state is read from mnuChLock's mark.
    if (const auto text = interfacelock::LockCheckPanelText(mnuChLock->isChecked(), panelText(1))) {
        setPanelText(1, *text);
        // Restarts the blink when panel 1 had settled back on text 94.
        tmrChLockBlink.start();
    }
}

void MdifrmMain::tmrChLockBlink_Timer() {
    if (const auto text = interfacelock::LockBlinkPanelText(mnuChLock->isChecked(), panelText(1)))
        setPanelText(1, *text);
}

void MdifrmMain::tmrNoteStatus_Timer() {
    // Used once per start: the timer stops itself and puts text 94 back in panel 1.
    tmrNoteStatus.stop();
    setPanelText(1, gstrSoftFace[94]);
}

// --- Language switch ---

QAction* MdifrmMain::languageItem(int16_t language) const {
    // Codes 1 to 3 map to items 0 to 2; any other code gives null.
    switch (language) {
    case 1:
        return mnuLangSel0;
    case 2:
        return mnuLangSel1;
    case 3:
        return mnuLangSel2;
    default:
        return nullptr;
    }
}

void MdifrmMain::CheckLanguageItem(int16_t language) {
    // The loop touches only codes 1 to 3, each of which has an item, so it never reaches the null
    // case.
    for (int16_t l = 1; l <= 3; ++l)
        languageItem(l)->setChecked(l == language);
}

void MdifrmMain::mnuLangSel_Click(int16_t language) {
    // Choosing the language already in use does nothing.
    if (gintLanguage == language)
        return;
    if (shell::RefusedWhileTransferRunning())
        return;
    const int16_t previous = gintLanguage;
    // Marks, the global and the Qt texts change before storing, so the restart message already
    // appears in the new language. They are rolled back only on NotStored; on NotRestarted the new
    // language stays stored and marked.
    CheckLanguageItem(language);
    gintLanguage = language;
    shell::UseQtTexts(language);
    if (SwiLangFace(language) == langswitch::SwitchResult::NotStored) {
        CheckLanguageItem(previous);
        gintLanguage = previous;
        shell::UseQtTexts(previous);
    }
}

langswitch::SwitchResult MdifrmMain::SwiLangFace(int16_t intLang) {
    auto result = langswitch::SwitchResult::NotStored;
    guarded(QStringLiteral("mdifrmMain->SwiLangFace"), [&] {
        // On Restarting, close() goes through closeEvent and the exit question, with gblnExitNoAsk
        // already set by the switch.
        result = langswitch::StoreLanguageAndRestart(intLang);
        if (result == langswitch::SwitchResult::Restarting)
            close();
    });
    return result;
}

// --- Exit ---

void MdifrmMain::ExitSoft(bool) {
    // The argument is ignored; every exit goes through close() and so through MDIForm_QueryUnload.
    guarded(QStringLiteral("mdifrmMain->ExitSoft"), [this] { close(); });
}

void MdifrmMain::closeEvent(QCloseEvent* event) {
    // unloading_ is set by Form_Unload, so the close that the unload brings is accepted without
    // asking again.
    if (unloading_) {
        event->accept();
        return;
    }
    // Closing is decided by the close handler, which unloads this window itself when the exit goes on.
    event->ignore();
    MDIForm_QueryUnload();
}

void MdifrmMain::MDIForm_QueryUnload() {
    guarded(QStringLiteral("mdifrmMain->MDIForm_QueryUnload"), [this] {
        // Only a confirmed exit closes the program's windows; otherwise the ignored close leaves
        // everything open.
        if (exitcmd::ConfirmExit())
            CloseProgramWindows();
    });
}

void MdifrmMain::Form_Unload() {
    // Only sets the flag that lets closeEvent accept.
    unloading_ = true;
}
