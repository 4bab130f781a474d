/*
 * Dialog that runs one read or write over the link. Both buttons call RunTransfer, which sets the
 * global busy flags, starts the lamp timer, calls frmAdjModeLink's read or write, and hands the
 * outcome to EndSteps. EndSteps clears the flags and either lets the window close or keeps the
 * failure in view. LinkNotifier signals feed the status text, the reason line, the stop box's
 * visibility and the link-held state. The buttons are enabled only while neither gblnCommunBusy
 * nor the link lock is set. The auto-update box mirrors gblnAutoUpdate and the Update setting in
 * gstrSetFile.
 */
#include "link/FrmCommun.h"

#include "common/MemoryImages.h"
#include "link/AdjModeSequences.h"
#include "link/LinkHooks.h"
#include "link/LinkLock.h"
#include "link/LinkNotifier.h"
#include "link/modCommun.h"

#include "common/SoftFaceIndex.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "platform/ErrorTrap.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace {

// Interval of the lamp timer while a transfer runs.
constexpr int kLampMs = 100;

// Bytes the radio expects in every image written from this window, whatever the editor held there.
struct PresetByte {
    int address;
    uint8_t value;
};
// RunTransfer writes these into gbytFlashDat after emitting commitEdits and before the write
// starts.
constexpr std::array<PresetByte, 12> kPresetBytes = {{
    {0xEC58, 10},
    {0xEC99, 255},
    {0xE951, 143},
    {0xE952, 144},
    {0xE953, 145},
    {0xE954, 146},
    {0xE955, 147},
    {0xE956, 148},
    {0xE957, 149},
    {0xE958, 150},
    {0xE959, 151},
    {0xE95A, 152},
}};

// Draws the 18-pixel green lamp that is shown while a transfer runs.
QPixmap lampPicture() {
    QPixmap lamp(18, 18);
    lamp.fill(Qt::transparent);
    QPainter p(&lamp);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(7, 7), 9);
    glow.setColorAt(0, QColor(190, 255, 190));
    glow.setColorAt(1, QColor(0, 170, 0));
    p.setBrush(glow);
    p.setPen(QPen(QColor(0, 100, 0), 1));
    p.drawEllipse(QRectF(1, 1, 16, 16));
    return lamp;
}

// A text the link shows when its last step went well; a failed transfer must not leave one in view.
bool isSuccessText(const QString& text) {
    // kCommunicating counts here, so a failure that leaves the in-progress text in view is still
    // replaced. An empty status also counts, so EndSteps then shows kCommunicationFailed.
    for (int index : {softface::kCommunicationSuccess, softface::kReadSuccessful, softface::kWriteSuccessful,
                      softface::kCommunicating})
        if (text == gstrSoftFace[index])
            return true;
    return text.isEmpty();
}

} // namespace

FrmCommun::FrmCommun() {
    setObjectName(QStringLiteral("frmCommun"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    fraOne = new QGroupBox(this);
    // The filter routes double clicks on the frame to fraOne_DblClick.
    fraOne->installEventFilter(this);
    prgCommunicate = new QProgressBar(fraOne);
    prgCommunicate->setRange(0, 100);
    prgCommunicate->setTextVisible(false);
    lblComPercent = new QLabel(fraOne);
    lblComPercent->setMinimumWidth(40);
    lblComStatus = new QLabel(fraOne);
    lblComStatus->setWordWrap(true);
    lblComStatus->setMinimumHeight(36);
    lblComStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblComReason = new QLabel(fraOne);
    lblComReason->setWordWrap(true);
    lblComReason->setStyleSheet(QStringLiteral("color: #ff0000;"));
    // Shown only while ShowComReason holds a non-empty reason.
    lblComReason->hide();
    imgGreen = new QLabel(fraOne);
    imgGreen->setPixmap(lampPicture());
    imgGreen->setFixedSize(18, 18);
    imgGreen->hide();
    chkStopCom = new QCheckBox(fraOne);
    // Its visibility follows gLinkControls.communStopVisible through ShowControls.
    chkStopCom->hide();
    chkAutoUpdate = new QCheckBox(fraOne);

    auto* progress = new QHBoxLayout;
    progress->addWidget(prgCommunicate, 1);
    progress->addWidget(lblComPercent);
    auto* status = new QHBoxLayout;
    status->addWidget(imgGreen);
    status->addWidget(lblComStatus, 1);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(chkStopCom);
    boxes->addStretch();
    boxes->addWidget(chkAutoUpdate);
    auto* frame = new QVBoxLayout(fraOne);
    frame->addLayout(progress);
    frame->addLayout(status);
    frame->addWidget(lblComReason);
    frame->addLayout(boxes);

    cmdRead = new QPushButton(this);
    cmdWrite = new QPushButton(this);
    for (QPushButton* b : {cmdRead, cmdWrite})
        b->setMinimumWidth(96);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRead);
    buttons->addWidget(cmdWrite);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraOne);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(cmdRead, &QPushButton::clicked, this, guardedSlot([this] { cmdRead_Click(); }));
    connect(cmdWrite, &QPushButton::clicked, this, guardedSlot([this] { cmdWrite_Click(); }));
    connect(chkAutoUpdate, &QCheckBox::toggled, this, guardedSlot([this] { chkAutoUpdate_Click(); }));
    connect(chkStopCom, &QCheckBox::toggled, this, guardedSlot([this] { chkStopCom_Click(); }));
    connect(&tmrLigGrint, &QTimer::timeout, this, guardedSlot([this] { tmrLigGrint_Timer(); }));

    auto& link = LinkNotifier::instance();
    // A reason belongs to the failure text just shown; the next status text, even the same one again,
    // takes it away.
    const auto showStatus = guardedSlot([this](const QString& text, int) {
        ShowComReason({});
        SetComStatus(text);
    });
    connect(&link, &LinkNotifier::comStatus, this, showStatus);
    connect(&link, &LinkNotifier::communStatus, this, showStatus);
    connect(&link, &LinkNotifier::comReason, this,
            guardedSlot([this](const QString& reason) { ShowComReason(reason); }));
    connect(&link, &LinkNotifier::controlsChanged, this, guardedSlot([this] { ShowControls(); }));
    // linkHeld_ caches the lock state for UpdateButtons. The read after the connections covers a
    // lock taken before this window existed.
    connect(&link, &LinkNotifier::linkHeld, this, guardedSlot([this](bool held) {
        linkHeld_ = held;
        UpdateButtons();
    }));
    linkHeld_ = modCommun::LinkLock::held();
}

void FrmCommun::Form_Load() {
    guarded(QStringLiteral("frmCommun->Form_Load"), [this] {
        InitFace();
        chkAutoUpdate->setVisible(true);
        const int32_t update =
            modMain::ReadIni(settings::Update.section, settings::Update.key, settings::Update.defaultText,
                             settings::Update.bufferSize(), gstrSetFile);
        // Auto-update is on only when the setting reads exactly 1; any other value leaves it off.
        gblnAutoUpdate = update == 1;
        // When the state changes, setChecked emits toggled, so chkAutoUpdate_Click writes the
        // setting back.
        chkAutoUpdate->setChecked(update == 1);
    });
}

void FrmCommun::InitFace() {
    guarded(QStringLiteral("frmCommun->InitFace"), [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{this, fraOne, cmdRead, cmdWrite}) {
            QFont f = w->font();
            f.setFamily(gstrFaceFont);
            w->setFont(f);
        }
        setWindowTitle(gstrSoftFace[softface::kCommunicate]);
        fraOne->setTitle(gstrSoftFace[softface::kCommunication]);
        cmdRead->setText(gstrSoftFace[softface::kRead]);
        cmdWrite->setText(gstrSoftFace[softface::kWrite]);
        // Languages 1 and 2 get the Chinese text; every other value gets English.
        chkStopCom->setText(gintLanguage == 1 || gintLanguage == 2 ? QStringLiteral("停止通信")
                                                                   : QStringLiteral("Stop Communication"));
        lblComStatus->setStyleSheet(QStringLiteral("color: #ff0000;"));
        lblComStatus->clear();
        ShowComReason({});
        prgCommunicate->setValue(0);
        imgGreen->hide();
    });
}

void FrmCommun::chkAutoUpdate_Click() {
    const bool on = chkAutoUpdate->isChecked();
    gblnAutoUpdate = on;
    modMain::WriteIni(settings::Update.section, settings::Update.key,
                      on ? QStringLiteral("1") : QStringLiteral("0"), gstrSetFile);
}

void FrmCommun::chkStopCom_Click() {
    gblnStopCom = chkStopCom->isChecked();
}

void FrmCommun::SetComStatus(const QString& text) {
    // An unchanged text returns early, leaving the reason and the progress bar as they are. The
    // notifier's slot clears the reason itself, so a repeated text still removes it.
    if (lblComStatus->text() == text)
        return;
    lblComStatus->setText(text);
    ShowComReason({});
    lblComStatus_Change();
}

void FrmCommun::ShowComReason(const QString& reason) {
    lblComReason->setText(reason);
    lblComReason->setVisible(!reason.isEmpty());
    // The window grows to show every line of the reason at its width.
    if (isVisible() && layout()) {
        layout()->activate();
        const int needed = heightForWidth(width());
        if (needed > height())
            resize(width(), needed);
    }
}

void FrmCommun::lblComStatus_Change() {
    // Each status change resynchronises the bar with gintComPercent, clamped to 0..100.
    prgCommunicate->setValue(std::clamp<int>(gintComPercent, 0, 100));
}

void FrmCommun::ShowComPercent(int16_t percent) {
    prgCommunicate->setValue(std::clamp<int>(percent, 0, 100));
    // The label shows the unclamped number, so 120 reads "120 %" while the bar stays full.
    lblComPercent->setText(QString::number(percent) + QStringLiteral(" %"));
}

bool FrmCommun::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fraOne && event->type() == QEvent::MouseButtonDblClick)
        guarded(kUntrappedHandlerTag, [this] { fraOne_DblClick(); });
    return QDialog::eventFilter(watched, event);
}

void FrmCommun::fraOne_DblClick() {
    chkAutoUpdate->setVisible(true);
}

void FrmCommun::tmrLigGrint_Timer() {
    guarded(QStringLiteral("frmCommun->tmrLigGrint_Timer"), [this] {
        // Later ticks find the lamp visible and change nothing.
        if (!imgGreen->isVisible())
            imgGreen->setVisible(true);
    });
}

void FrmCommun::cmdRead_Click() {
    RunTransfer(false);
}

void FrmCommun::cmdWrite_Click() {
    RunTransfer(true);
}

void FrmCommun::RunTransfer(bool write) {
    if (gblnCommunBusy || modCommun::LinkLock::held())
        return; // the button is disabled meanwhile; a click queued before that changes nothing
    // The stop flag and box are reset before the run. The blocker keeps chkStopCom_Click from
    // firing while the box is unticked.
    gblnStopCom = false;
    {
        const QSignalBlocker quiet(chkStopCom);
        chkStopCom->setChecked(false);
    }
    // The flags are set before UpdateButtons, so both buttons are disabled for the whole run.
    gblnChDatMode = true;
    gblnCommunBusy = true;
    UpdateButtons();
    imgGreen->show();
    SetComStatus(gstrSoftFace[softface::kCommunicating]);

    // Starts true, so an exception anywhere in the run counts as a failure.
    bool failed = true;
    try {
        modCommun::DelayNms(10);
        tmrLigGrint.stop();
        tmrLigGrint.setInterval(kLampMs);
        tmrLigGrint.start();
        gintComPercent = 0;
        prgCommunicate->setValue(0);
        bool ran = false;
        if (write) {
            // Emitted before the preset bytes are set, so the presets are written after it at
            // their addresses.
            emit modCommun::notifier().commitEdits();
            for (const PresetByte& b : kPresetBytes)
                gbytFlashDat[b.address] = b.value;
            ran = frmAdjModeLink::cmdWrite_Click();
        } else {
            ran = frmAdjModeLink::cmdRead_Click();
        }
        // A run that returned true still fails when the link raised gblnComErr.
        failed = !ran || gblnComErr;
        if (!failed) {
            // A read that failed brought nothing into the image, and the editor already shows the image:
            // showing it again would only let the display's checks rewrite the band limits of an image
            // the user did not ask to change.
            if (!write)
                emit modCommun::notifier().imageReplaced();
            modCommun::DelayNms(250);
            modCommun::clock().Sleep(250);
        }
    } catch (const std::exception& e) {
        qCWarning(lcLink).noquote() << (write ? "write" : "read")
                                    << "from the communication window failed:" << e.what();
        failed = true;
    }
    EndSteps(failed);
    // The window hides only after a successful run.
    if (!failed)
        hide();
}

void FrmCommun::EndSteps(bool failed) {
    gblnChDatMode = false;
    tmrLigGrint.stop();
    imgGreen->hide();
    gblnCommunBusy = false;
    UpdateButtons();
    if (failed) {
        // The failure stays in view: the window does not close, and no success text may stand there. A
        // reason the link gave (a port that did not open leaves no failure text of its own) stays with it.
        const QString reason = lblComReason->text();
        if (isSuccessText(lblComStatus->text()))
            SetComStatus(gstrSoftFace[softface::kCommunicationFailed]);
        ShowComReason(reason);
        // The bar stays at the percentage the failed run reached.
        prgCommunicate->setValue(std::clamp<int>(gintComPercent, 0, 100));
    } else {
        prgCommunicate->setValue(0);
        SetComStatus(QString());
        modCommun::DelayNms(50);
    }
    {
        // Blocked for the same reason as at the start of RunTransfer, so the untick does not reach
        // chkStopCom_Click.
        const QSignalBlocker quiet(chkStopCom);
        chkStopCom->setChecked(false);
    }
    gblnStopCom = false;
    // The stop box is marked hidden for the next run through the shared link controls.
    modCommun::changeControls([](LinkControls& c) { c.communStopVisible = false; });
}

void FrmCommun::ShowControls() {
    chkStopCom->setVisible(gLinkControls.communStopVisible);
}

void FrmCommun::UpdateButtons() {
    const bool free = !gblnCommunBusy && !linkHeld_;
    cmdRead->setEnabled(free);
    cmdWrite->setEnabled(free);
}

void FrmCommun::reject() {
    // A true result from Form_QueryUnload keeps the dialog open, for Escape as for the close
    // button.
    if (Form_QueryUnload())
        return;
    QDialog::reject();
}

void FrmCommun::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show by the program, not by the window system, clears the last run's status and reason,
    // unless a transfer is running.
    if (!event->spontaneous() && !gblnCommunBusy) {
        lblComStatus->clear();
        ShowComReason({});
    }
}

void FrmCommun::closeEvent(QCloseEvent* event) {
    guarded(QStringLiteral("frmCommun->Form_QueryUnload"), [&] {
        if (Form_QueryUnload())
            event->ignore();
        else
            QDialog::closeEvent(event);
    });
}
