/*
 * Builds and runs the range-fill window. Three option buttons choose the flash, internal-RAM or
 * external-RAM image. Two boxes hold the start and end addresses, and a third holds the fill value
 * in the base the list picks. Every box edit that rangefill::AddressBoxValue accepts updates
 * glngFillStartAddr or glngFillEndAddr at once, and Form_Load puts those values back into the
 * boxes. The fill button has rangefill check the boxes and build a plan, applies the plan to the
 * image and redraws only the filled addresses in the raw window's grid.
 */
#include "link/FrmPartFill.h"

#include "common/MemoryImages.h"
#include "link/FrmMain.h"
#include "link/GridModules.h"
#include "link/LinkNotifier.h"
#include "link/RawWindowTexts.h"

#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

FrmPartFill::FrmPartFill() {
    setObjectName(QStringLiteral("frmPartFill"));
    setWindowTitle(QStringLiteral("部分填充"));
    fraGridFlashRam = new QGroupBox(this);
    auto* targets = new QHBoxLayout(fraGridFlashRam);
    const char* const captions[] = {"Flash", "In Ram", "Ext Ram"};
    // Option index i is cast directly to rangefill::Target and is also used as the raw window's
    // data tab index, so target() and optGridFlashRam_Click depend on this order.
    for (int i = 0; i < 3; ++i) {
        optGridFlashRam[i] = new QRadioButton(QString::fromLatin1(captions[i]), fraGridFlashRam);
        targets->addWidget(optGridFlashRam[i]);
        connect(optGridFlashRam[i], &QRadioButton::clicked, this,
                guardedSlot([this, i] { optGridFlashRam_Click(i); }));
    }
    optGridFlashRam[0]->setChecked(true);

    txtStartAddr = new QLineEdit(this);
    txtEndAddr = new QLineEdit(this);
    // The fill value starts as FF, with H as the base at list index 0.
    txtFillData = new QLineEdit(QStringLiteral("FF"), this);
    cboFillData = new QComboBox(this);
    cboFillData->addItems({QStringLiteral("H"), QStringLiteral("D"), QStringLiteral("B")});
    cmdFillData = new QPushButton(QStringLiteral("填充"), this);

    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("起始地址"), this), 0, 0);
    boxes->addWidget(txtStartAddr, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("H"), this), 0, 2);
    boxes->addWidget(new QLabel(QStringLiteral("终止地址"), this), 1, 0);
    boxes->addWidget(txtEndAddr, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("H"), this), 1, 2);
    boxes->addWidget(new QLabel(QStringLiteral("填充的数据"), this), 2, 0);
    boxes->addWidget(txtFillData, 2, 1);
    boxes->addWidget(cboFillData, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdFillData);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraGridFlashRam);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    setMinimumWidth(300);

    connect(txtStartAddr, &QLineEdit::textChanged, this, guardedSlot([this] { txtStartAddr_Change(); }));
    connect(txtEndAddr, &QLineEdit::textChanged, this, guardedSlot([this] { txtEndAddr_Change(); }));
    connect(cmdFillData, &QPushButton::clicked, this, guardedSlot([this] { cmdFillData_Click(); }));
}

void FrmPartFill::Form_Load() {
    // Setting the address boxes fires txtStartAddr_Change and txtEndAddr_Change, which store
    // whatever AddressBoxValue reads back from the shown text.
    cboFillData->setCurrentIndex(0);
    txtStartAddr->setText(rangefill::AddressText(glngFillStartAddr));
    txtEndAddr->setText(rangefill::AddressText(glngFillEndAddr));
}

rangefill::Target FrmPartFill::target() const {
    for (int i = 0; i < 3; ++i)
        if (optGridFlashRam[i]->isChecked())
            return static_cast<rangefill::Target>(i);
    // With no option ticked, the fill goes to Flash.
    return rangefill::Target::Flash;
}

void FrmPartFill::optGridFlashRam_Click(int index) {
    // BoxesForTarget can leave either box unset, and then that box keeps its text.
    const auto boxes =
        rangefill::BoxesForTarget(static_cast<rangefill::Target>(index), glngFillStartAddr, glngFillEndAddr);
    if (boxes.start)
        txtStartAddr->setText(*boxes.start);
    if (boxes.end)
        txtEndAddr->setText(*boxes.end);
    // Turning the data tab also turns the raw window's control tab through sstabData_Click.
    frmMain().sstabData->setCurrentIndex(index);
}

void FrmPartFill::txtStartAddr_Change() {
    // A text that AddressBoxValue refuses, such as a half-typed address, leaves the stored address
    // as it was.
    if (const auto value = rangefill::AddressBoxValue(txtStartAddr->text()))
        glngFillStartAddr = *value;
}

void FrmPartFill::txtEndAddr_Change() {
    if (const auto value = rangefill::AddressBoxValue(txtEndAddr->text()))
        glngFillEndAddr = *value;
}

void FrmPartFill::cmdFillData_Click() {
    static const rangefill::Base bases[] = {rangefill::Base::Hex, rangefill::Base::Decimal,
                                            rangefill::Base::Binary};
    const int chosen = cboFillData->currentIndex();
    // List indices 0, 1 and 2 are hex, decimal and binary. No selection (-1) gives Base::None,
    // which CheckFill receives like any other base.
    const rangefill::Base base = chosen >= 0 && chosen < 3 ? bases[chosen] : rangefill::Base::None;
    const rangefill::Target into = target();
    const auto check =
        rangefill::CheckFill(into, base, txtFillData->text(), txtStartAddr->text(), txtEndAddr->text());
    // A check without a plan stops the fill. It shows a message only when it carries a refusal
    // text; an empty refusal stops silently.
    if (!check.plan) {
        if (!check.refusal.isEmpty())
            Dialogs::MsgBox(check.refusal, Dialogs::vbOKOnly + Dialogs::vbExclamation,
                            rawtext::messageTitle());
        return;
    }
    const rangefill::Plan& plan = *check.plan;
    rangefill::ApplyFill(plan);
    // Only the planned range is redrawn, and only a Flash fill emits flashEdited.
    switch (into) {
    case rangefill::Target::InRam:
        modGridInRam::SetGridInRam(plan.start, plan.end);
        break;
    case rangefill::Target::ExtRam:
        modGridExtRam::SetGridExtRam(plan.start, plan.end);
        break;
    case rangefill::Target::Flash:
        modGridFlash::SetGridFlash(plan.start, plan.end);
        emit LinkNotifier::instance().flashEdited();
        break;
    }
}

void FrmPartFill::closeEvent(QCloseEvent* event) {
    // The close itself is ignored; the window is unloaded instead.
    event->ignore();
    unload<FrmPartFill>();
}
