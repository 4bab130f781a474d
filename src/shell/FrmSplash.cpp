#include "shell/FrmSplash.h"

#include "charset/modGbkHanZi.h"
#include "chdata/ChInfoDefinition.h"
#include "chdata/NameFields.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "platform/ErrorTrap.h"
#include "platform/PlainFiles.h"
#include "platform/ProgramFolder.h"
#include "shell/LanguageFiles.h"
#include "shell/MdifrmMain.h"
#include "shell/QtTranslations.h"
#include "shell/StartupSettings.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

FrmSplash::FrmSplash() {
    setObjectName(QStringLiteral("frmSplash"));
    // Kept above every other window while start-up runs behind it.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    imgSplash = new QLabel(this);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgSplash);
    tmrSoftInit.setSingleShot(true);
    connect(&tmrSoftInit, &QTimer::timeout, this, guardedSlot([this] { tmrSoftInit_Timer(); }));
}

void FrmSplash::Form_Load() {
    gstrEndOfItem = QStringLiteral("*EndOfThisItem*");
    gstrSetFile = platform::programFile(settings::kSettingsFileName);
    if (startup::ArmFirstRun()) {
        gblnExitNoAsk = true;
        endsAtOnce_ = true;
        return;
    }
    GetSysLang();
    startup::ReadLanguage();
    shell::UseQtTexts(gintLanguage);
    mdifrmMain().CheckLanguageItem(gintLanguage);
    modChMem::GetValidCharTbl();
    modSoftFace::InitSoftFace();
    startup::ReadFonts();
    modGbkHanZi::InitGbkHanZi();

    QPixmap picture;
    // Only a plain file is read: a FIFO in its place would keep the start waiting for a writer.
    const QString picturePath = shell::SplashPicturePath(gintLanguage);
    if (platform::isPlainFile(picturePath) && picture.load(picturePath)) {
        imgSplash->setPixmap(picture);
        setFixedSize(picture.size());
    } else {
        // Without its picture the splash shows the program's name.
        imgSplash->setText(gstrSoftFace[16]);
        QFont font = imgSplash->font();
        font.setPointSize(16);
        font.setBold(true);
        imgSplash->setFont(font);
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#frmSplash { background: #F4F6F8; border: 1px solid #8A96A3; }"));
        setFixedSize(420, 180);
    }

    tmrSoftInit.stop();
    tmrSoftInit.setInterval(10);
}

void FrmSplash::GetSysLang() {
    guarded(QStringLiteral("mdifrmMain->GetSysLang"), [] { startup::TakeSystemLanguage(); });
}

void FrmSplash::tmrSoftInit_Timer() {
    tmrSoftInit.stop();
    mdifrmMain().SoftInit();
}

namespace shell {

bool StartProgram() {
    FrmSplash& splash = frmSplash();
    if (splash.EndsAtOnce()) {
        unload<FrmSplash>();
        return false;
    }
    splash.show();
    // The 10 ms to the initialisation count from here: showing a splash window before the event loop runs
    // lets pending events run once, and the initialisation must not start inside that, before the splash
    // has been shown.
    splash.tmrSoftInit.start();
    return true;
}

} // namespace shell
