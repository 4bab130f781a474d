#pragma once
// The main window mdifrmMain: an MDI frame with the menus, the toolbar tlbMdiFrmMain, the status bar
// sbrStatus with three panels and four timers. Its commands lead to the file commands, the communication
// window, the port dialog, the interface lock, the language switch, help, About and exit. Closing it ends
// the program.

#include "platform/forms.h"
#include "shell/FileCommands.h"
#include "shell/LanguageSwitch.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>

class FrmChMem;
class QAction;
class QDialog;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

class MdifrmMain : public QMainWindow, private filecmd::View {
public:
    MdifrmMain();
    ~MdifrmMain() override;

    // The window's own load handler does nothing; start-up sets it up through SoftInit.
    void Form_Load() {}
    void Form_Unload();

    // Public procedures.
    void SoftInit();
    void LockFaceOperate(bool bLock);
    void ExitSoft(bool blnUnloadMe);
    void Help();
    void GenerateDatFolder();
    void NewFile();
    void NewFileSol();
    void InitTempArray();
    void OpenFile(const QString& strFilePath);
    void SaveFile();
    void SaveAsFile();
    void SaveDatFile();
    // Says how the switch went, so that the language item can take back its marks when nothing was stored.
    langswitch::SwitchResult SwiLangFace(int16_t intLang);

    // Menus. Items the program never shows are hidden from the start.
    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuPrintFile = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuProgram = nullptr;
    QAction* mnuReadFre = nullptr;
    QAction* mnuWriteFre = nullptr;
    QAction* mnuReadWriteFre = nullptr;
    QAction* mnuAddFre = nullptr;
    QAction* mnuTestMode = nullptr;
    QAction* mnuTestFre = nullptr;
    QAction* mnuBatchTestVal = nullptr;
    QMenu* mnuOption = nullptr;
    QAction* mnuModel = nullptr;
    QAction* mnuFunc = nullptr;
    QAction* mnuDtmf = nullptr;
    QAction* mnuKeySet = nullptr;
    QAction* mnuMcuVer = nullptr;
    QAction* mnuChLock = nullptr;
    QMenu* mnuSet = nullptr;
    QAction* mnuCommunicate = nullptr;
    QAction* mnuLockFace = nullptr;
    QMenu* mnuLangSetting = nullptr;
    QAction* mnuLangSel0 = nullptr; // simplified Chinese
    QAction* mnuLangSel1 = nullptr; // traditional Chinese
    QAction* mnuLangSel2 = nullptr; // English
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpTopic = nullptr;
    QAction* mnuAboutSoft = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuTreeView = nullptr;
    QAction* mnuShowErr = nullptr;
    QMenu* mnuWindow = nullptr;
    QMenu* mnuPopMenuOne = nullptr;
    QAction* mnuOpenCh = nullptr;
    QAction* mnuSaveDef = nullptr;
    QAction* mnuDelOne = nullptr;
    QAction* mnuDelAll = nullptr;
    QAction* mnuPopChLock = nullptr;

    // Toolbar: 17 positions counted from 1; separators have an empty key.
    static constexpr int kToolbarButtons = 17;
    struct ToolbarButton {
        QString key;
        QAction* action = nullptr;
    };
    QToolBar* tlbMdiFrmMain = nullptr;
    std::array<ToolbarButton, kToolbarButtons + 1> tlbButtons{};

    // Status bar: panels 1 (statusNotice), 2 (statusCom) and 3 (statusAddress).
    static constexpr int kStatusPanels = 3;
    QString panelText(int number) const;
    void setPanelText(int number, const QString& text);

    QMdiArea* mdiArea = nullptr;

    QTimer tmrChLock;
    QTimer tmrChLockBlink;
    QTimer tmrNoteStatus;
    QTimer tmrTabDockErr;

    // Handlers.
    void tlbMdiFrmMain_ButtonClick(const QString& key);
    void mnuReadFre_Click();
    void mnuWriteFre_Click();
    void mnuReadWriteFre_Click();
    void mnuCommunicate_Click();
    void mnuAboutSoft_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuLockFace_Click();
    void mnuChLock_Click();
    void mnuLangSel_Click(int16_t language);
    void tmrChLock_Timer();
    void tmrChLockBlink_Timer();
    void tmrNoteStatus_Timer();

    // The item of the Language menu for a language code, and the marks that show it as the one in use.
    QAction* languageItem(int16_t language) const;
    void CheckLanguageItem(int16_t language);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The size the window comes up in, about the centre of the screen.
    static constexpr int kStartWidthTwips = 13215;
    static constexpr int kStartHeightTwips = 9590;
    void ShowAtStartSize();
    void ShowEditor(FrmChMem& editor);
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    QLabel& panel(int number) const;
    QAction* addItem(QMenu* menu, const char* name, const QKeySequence& shortcut = {});
    void MDIForm_QueryUnload();
    void CloseProgramWindows();
    void ToggleLock(QAction* clicked, const QString& tag);
    void ShowOwnedModal(QDialog& dialog);
    // Carries out what the channel editor asks of the main window and the factory tools.
    void connectEditorRequests();
    // This window is the loaded main window: one unloaded and not yet deleted answers no more requests.
    bool isCurrent() const;

    // filecmd::View
    void ShowFileStatus(const QString& text) override;
    void FocusMainWindow() override;
    void HideToneBox() override;
    void SoftDisplay() override;
    void ChInfoToIicDat() override;

    std::array<QLabel*, kStatusPanels + 1> sbrPanels_{};
    bool unloading_ = false;
};

inline MdifrmMain& mdifrmMain() {
    return form<MdifrmMain>();
}
