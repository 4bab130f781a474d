// The main window's initialisation at start-up: the port, the band limits, the data folder, the texts, the
// channel editor, the lock state and the default template; then the window is sized and shown and the
// splash closes.

#include "chdata/ChannelDisplay.h"
#include "chdata/ChannelTable.h"
#include "chdata/VolumeTable.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "editor/VolumeTableRules.h"
#include "link/FrmMain.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"
#include "platform/ErrorTrap.h"
#include "platform/VbColor.h"
#include "platform/vb.h"
#include "shell/FrmSplash.h"
#include "shell/InterfaceLock.h"
#include "shell/MdifrmMain.h"
#include "shell/MenuKeys.h"
#include "shell/SetSoftFace.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

namespace {

QString TextColorNumber(const QLineEdit* box) {
    return QString::number(vb::qColorToVbColor(box->palette().color(QPalette::Text)));
}

} // namespace

void MdifrmMain::SoftInit() {
    guarded(QStringLiteral("mdifrmMain->SoftInit"), [this] {
        // The "Setting" port is only probed. The first use of the serial control loads the raw memory
        // window, whose load takes the port in use from "Config"; it is loaded whatever the "Setting" port
        // holds, so that a port number outside 1 to 16 there cannot leave the program without one.
        const int16_t settingPort = settings::readInt(settings::SettingCom);
        gintComPort = settingPort;
        frmMain();
        modToolCom::CheckComPort(settingPort);
        if (gintComState.at(gintComPort) == -1)
            modToolCom::AutoSelComPort();
        gintBpsIndex = 6;
        gstrBps = QStringLiteral("9600");

        // Read for no effect, as the settings file has always carried them.
        settings::readText(settings::ModelType);
        settings::readText(settings::ModelRange);
        settings::readText(settings::OverColor);
        gstrDefColor = settings::readText(settings::DefColor);

        // The first touch of the band boxes loads the channel editor.
        FrmChMem& editor = frmChMem();
        gstrBandAColor = TextColorNumber(editor.txtFreBand[0]);
        gstrBandBColor = TextColorNumber(editor.txtFreBand[2]);
        settings::readInt(settings::CtcDcsMax);
        for (int i = 0; i < 4; ++i)
            editor.txtFreBand[i]->setText(settings::readText(settings::FreBandFre[i]));
        modChMem::FreBandSol(0);

        // Automatic firmware update is off after every start.
        modMain::WriteIni(settings::Update.section, settings::Update.key, QStringLiteral("0"), gstrSetFile);

        gstrCurFile = gstrDefFile;
        setPanelText(3, filecmd::FileStatusText(gstrCurFile));
        gbytNewRdWrCode.fill(0xFF);
        modChMem::InitVolumeTbl();
        GenerateDatFolder();
        mdimoduMain::SetSoftFace();

        editor.InitChMem();
        ShowEditor(editor);

        const bool locked = interfacelock::ReadStoredLock();
        mnuChLock->setChecked(locked);
        mnuLockFace->setChecked(locked);
        LockFaceOperate(mnuChLock->isChecked());

        modChMem::ClearChNames();
        gintVolumeMode = settings::readInt(settings::VolumeMode);
        NewFileSol();
    });

    // Whatever became of the steps above, the program comes up: the main window is shown and the splash
    // goes, so a failure never leaves the user with nothing but the splash.
    ShowAtStartSize();
    if (isLoaded<FrmSplash>()) {
        frmSplash().hide();
        unload<FrmSplash>();
    }
}

void MdifrmMain::ShowEditor(FrmChMem& editor) {
    auto* child = qobject_cast<QMdiSubWindow*>(editor.parentWidget());
    if (!child) {
        child = mdiArea->addSubWindow(&editor);
        shell::ReleaseKeys(*child, shell::MenuItemKeys(*menuBar()));
    }
    editor.show();
    // The editor is the program's working page: it fills the main window.
    child->showMaximized();
}

void MdifrmMain::ShowAtStartSize() {
    resize(vb::twipsToPixels(kStartWidthTwips), vb::twipsToPixels(kStartHeightTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft().x() < area.left() ? area.left() : frame.left(),
             frame.top() < area.top() ? area.top() : frame.top());
    }
    show();
}
