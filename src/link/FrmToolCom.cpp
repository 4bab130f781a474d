/*
 * Builds and runs the port dialog. The constructor lays out sixteen port options beside labels for
 * their devices and connects the dialog to the port-probe signals of LinkNotifier. Loading, or a
 * show started by the program, runs ProbePorts. ProbePorts re-enables every option, fills in the
 * devices, has modToolCom probe all ports and ticks the port in use. Probe results reach
 * PortFailed and PortChosen. remembered_ holds the port that Cancel returns gintComPort to. OK
 * takes the ticked port, saves it in the settings and updates the main window's port caption.
 */
#include "link/FrmToolCom.h"

#include "link/FrmMain.h"
#include "link/LinkNotifier.h"
#include "link/RawWindowTexts.h"
#include "link/modToolCom.h"

#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "platform/CommPort.h"
#include "platform/ErrorTrap.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int kPorts = 16;
constexpr int kColumns = 2;

} // namespace

FrmToolCom::FrmToolCom() {
    setObjectName(QStringLiteral("frmToolCom"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    fraToolCom = new QGroupBox(this);
    lblToolCom = new QLabel(fraToolCom);
    lblToolCom->setWordWrap(true);
    auto* options = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    const int rows = kPorts / kColumns;
    for (int i = 0; i < kPorts; ++i) {
        COM1[i] = new QRadioButton(QStringLiteral("COM%1").arg(i + 1), fraToolCom);
        COM1[i]->setObjectName(QStringLiteral("COM1_%1").arg(i));
        // The group makes the options exclusive; id i stands for port i + 1.
        options->addButton(COM1[i], i);
        lblDevice[i] = new QLabel(fraToolCom);
        lblDevice[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Port i goes to row i mod 8 and to column pair (i / 8) * 2. Example: i = 10 (COM11) lands
        // in row 2, column 2, with its device label in column 3.
        const int row = i % rows;
        const int col = (i / rows) * 2;
        grid->addWidget(COM1[i], row, col);
        grid->addWidget(lblDevice[i], row, col + 1);
    }
    // The two device-label columns take the spare width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* frame = new QVBoxLayout(fraToolCom);
    frame->addWidget(lblToolCom);
    frame->addLayout(grid);

    lblOpenFailure = new QLabel(this);
    lblOpenFailure->setWordWrap(true);
    lblOpenFailure->setStyleSheet(QStringLiteral("color: #c00000;"));
    lblOpenFailure->hide();

    cmdOk = new QPushButton(this);
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraToolCom);
    layout->addWidget(lblOpenFailure);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(cmdOk, &QPushButton::clicked, this, guardedSlot([this] { cmdOk_Click(); }));
    connect(cmdCancel, &QPushButton::clicked, this, guardedSlot([this] { cmdCancel_Click(); }));

    // The probes report here whichever window started them; the raw memory window only loads the dialog
    // when a probe touches it while it is not loaded.
    auto& link = LinkNotifier::instance();
    connect(&link, &LinkNotifier::portProbeFailed, this, guardedSlot([this](int port) { PortFailed(port); }));
    connect(&link, &LinkNotifier::portAutoChosen, this, guardedSlot([this](int port) { PortChosen(port); }));
}

void FrmToolCom::Form_Load() {
    setWindowTitle(gstrSoftFace[60]);
    fraToolCom->setTitle(gstrSoftFace[61]);
    lblToolCom->setText(gstrSoftFace[62]);
    cmdOk->setText(gstrSoftFace[63]);
    cmdCancel->setText(gstrSoftFace[64]);
    ProbePorts();
}

void FrmToolCom::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows the program starts probe again. Spontaneous shows from the window system, such as
    // a restore, leave the options as they are.
    if (!event->spontaneous())
        guarded(kUntrappedHandlerTag, [this] { ProbePorts(); });
}

void FrmToolCom::ProbePorts() {
    for (int i = 0; i < kPorts; ++i) {
        COM1[i]->setEnabled(true);
        lblDevice[i]->setEnabled(true);
        const QString device = platform::deviceForPort(i + 1);
        lblDevice[i]->setText(device.isEmpty() ? rawtext::noDevice() : device);
    }
    modToolCom::CheckAllComPort();
    // The port in use when the probe runs becomes the one Cancel goes back to, unless PortChosen
    // or OK replaces it.
    remembered_ = gintComPort;
    TickPort(gintComPort);
}

void FrmToolCom::TickPort(int port) {
    // Ports outside kFirstPort to kLastPort tick nothing.
    if (port >= modToolCom::kFirstPort && port <= modToolCom::kLastPort)
        COM1[port - 1]->setChecked(true);
}

void FrmToolCom::PortFailed(int port) {
    if (port < modToolCom::kFirstPort || port > modToolCom::kLastPort)
        return;
    QRadioButton* option = COM1[port - 1];
    // An exclusive group keeps one option ticked; leaving none ticked needs the group out of the way.
    if (option->isChecked()) {
        QButtonGroup* group = option->group();
        group->setExclusive(false);
        option->setChecked(false);
        group->setExclusive(true);
    }
    // The device label is greyed together with its option.
    option->setEnabled(false);
    lblDevice[port - 1]->setEnabled(false);
}

void FrmToolCom::PortChosen(int port) {
    TickPort(port);
    // The automatic choice also becomes the port Cancel returns to, so Cancel does not undo it.
    remembered_ = static_cast<int16_t>(port);
}

void FrmToolCom::ShowOpenFailure(const QString& reason) {
    lblOpenFailure->setText(reason);
    lblOpenFailure->setVisible(!reason.isEmpty());
}

void FrmToolCom::cmdOk_Click() {
    // The first ticked option wins. With none ticked, gintComPort keeps its value and that value
    // is still written to the settings.
    for (int i = 0; i < kPorts; ++i) {
        if (COM1[i]->isChecked()) {
            remembered_ = static_cast<int16_t>(i + 1);
            gintComPort = remembered_;
            break;
        }
    }
    settings::write(settings::ConfigCom, QString::number(gintComPort));
    frmMain().ShowPortCaption();
    setResult(QDialog::Accepted);
    unload<FrmToolCom>();
}

void FrmToolCom::reject() {
    // QDialog::reject is not called; cmdCancel_Click sets the Rejected result itself and unloads
    // the dialog.
    guarded(kUntrappedHandlerTag, [this] { cmdCancel_Click(); });
}

void FrmToolCom::cmdCancel_Click() {
    gintComPort = remembered_;
    setResult(QDialog::Rejected);
    unload<FrmToolCom>();
}
