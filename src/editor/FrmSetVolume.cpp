/*
 * Edits the ten levels of the volume table kept in gbytFlashDat, the flag that tells the radio to
 * use that table, and the volume mode kept in gintVolumeMode and the settings file. The
 * constructor makes one position box per level, each listing positions 0 up to the rule's count,
 * so a box's index is the position itself. Form_Load settles the mode first, then sets the
 * captions, the shown positions and the flag. From then on, each user action writes straight into
 * the image through volumetable's rules, so OK only unloads and there is nothing to cancel.
 */
#include "editor/FrmSetVolume.h"

#include "common/MemoryImages.h"
#include "common/modMain.h"
#include "common/modSoftFace.h"
#include "editor/VolumeTableRules.h"
#include "platform/ErrorTrap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Indexes into gstrSoftFace for the dialog's captions.
constexpr int kTitleText = 879;
constexpr int kVolumeText = 880;
constexpr int kLevelText = 881;
constexpr int kDefaultText = 882;
constexpr int kUseTableText = 883;
constexpr int kOkText = 884;
constexpr int kModeText = 885;
constexpr int kVisibleItems = 20;

// "Volume  1 Level" for levels 1 to 9, "Volume 10 Level" for level 10: the numbers line up.
QString levelCaption(int level) {
    const QString gap = level < 10 ? QStringLiteral("  ") : QStringLiteral(" ");
    return gstrSoftFace[kVolumeText] + gap + QString::number(level) + QLatin1Char(' ') +
           gstrSoftFace[kLevelText];
}

} // namespace

FrmSetVolume::FrmSetVolume() {
    setObjectName(QStringLiteral("frmSetVolume"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    fraMain = new QFrame(this);
    fraMain->setObjectName(QStringLiteral("fraMain"));
    fraMain->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* levels = new QGridLayout;
    QStringList positions;
    // The list of positions is built once and copied into every box by addItems.
    for (int p = 0; p < volumetable::kPositionCount; ++p)
        positions << QString::number(p);
    // Levels run from 1 to kLevelCount and fill the array elements of the same number, so element
    // 0 of both arrays stays null. Level i goes on grid row i - 1; for example, level 1 is on row
    // 0.
    for (int i = 1; i <= volumetable::kLevelCount; ++i) {
        lblVolumeLevel[i] = new QLabel(fraMain);
        lblVolumeLevel[i]->setObjectName(QStringLiteral("lblVolumeLevel(%1)").arg(i));
        cboVolumeDat[i] = new QComboBox(fraMain);
        cboVolumeDat[i]->setObjectName(QStringLiteral("cboVolumeDat(%1)").arg(i));
        cboVolumeDat[i]->addItems(positions);
        cboVolumeDat[i]->setMaxVisibleItems(kVisibleItems);
        levels->addWidget(lblVolumeLevel[i], i - 1, 0);
        levels->addWidget(cboVolumeDat[i], i - 1, 1);
        // activated fires only for the user's own pick, so setting a box's index from the image
        // never stores it back.
        connect(cboVolumeDat[i], &QComboBox::activated, this,
                guardedSlot([this, i] { cboVolumeDat_Click(static_cast<int16_t>(i)); }));
    }
    chkVolMode = new QCheckBox(fraMain);
    chkVolMode->setObjectName(QStringLiteral("chkVolMode"));
    chkVolumeIic = new QCheckBox(fraMain);
    chkVolumeIic->setObjectName(QStringLiteral("chkVolumeIic"));
    cmdDefault = new QPushButton(fraMain);
    cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
    cmdOk = new QPushButton(fraMain);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);

    auto* frame = new QVBoxLayout(fraMain);
    frame->addLayout(levels);
    frame->addWidget(chkVolMode);
    frame->addWidget(chkVolumeIic);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDefault);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    frame->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraMain);

    // toggled, unlike activated, also fires on setChecked whenever the state changes, so the
    // setChecked calls in Form_Load and cmdDefault_Click run these handlers too.
    connect(chkVolumeIic, &QCheckBox::toggled, this, guardedSlot([this] { chkVolumeIic_Click(); }));
    connect(chkVolMode, &QCheckBox::toggled, this, guardedSlot([this] { chkVolMode_Click(); }));
    connect(cmdDefault, &QPushButton::clicked, this, guardedSlot([this] { cmdDefault_Click(); }));
    connect(cmdOk, &QPushButton::clicked, this, guardedSlot([this] { cmdOk_Click(); }));
}

void FrmSetVolume::Form_Load() {
    // The mode is settled before anything reads it, because the mode box and the shown positions
    // both follow gintVolumeMode.
    gintVolumeMode = volumetable::EffectiveMode(gintVolumeMode);
    // The box starts unchecked, so when the mode is the position mode this call fires
    // chkVolMode_Click, which writes the same mode back to the settings file.
    chkVolMode->setChecked(gintVolumeMode == volumetable::kPositionMode);
    InitFace();
    SeqVolumeDatToSeq();
    // Checking the flag box from the image stores the same flag back through chkVolumeIic_Click
    // whenever the state changes.
    chkVolumeIic->setChecked(volumetable::UsesTable(gbytFlashDat));
}

void FrmSetVolume::InitFace() {
    setWindowTitle(gstrSoftFace[kTitleText]);
    for (int i = 1; i <= volumetable::kLevelCount; ++i)
        lblVolumeLevel[i]->setText(levelCaption(i));
    cmdDefault->setText(gstrSoftFace[kDefaultText]);
    chkVolumeIic->setText(gstrSoftFace[kUseTableText]);
    cmdOk->setText(gstrSoftFace[kOkText]);
    chkVolMode->setText(gstrSoftFace[kModeText]);
}

// Selecting a box's position stores nothing here: the byte it stands for is the byte already stored.
void FrmSetVolume::SeqVolumeDatToSeq() {
    for (int i = 1; i <= volumetable::kLevelCount; ++i) {
        // The blocker keeps the index changes made here from emitting the box's signals while the
        // positions are filled.
        const QSignalBlocker blocker(cboVolumeDat[i]);
        cboVolumeDat[i]->setCurrentIndex(volumetable::ShownPosition(gbytFlashDat, gintVolumeMode, i));
    }
}

int16_t FrmSetVolume::VolumeDatToSeq(int16_t iVol) {
    return volumetable::VolumeDatToSeq(iVol);
}

void FrmSetVolume::cboVolumeDat_Click(int16_t index) {
    // The mode is read from the box, which chkVolMode_Click keeps equal to gintVolumeMode.
    const int mode = chkVolMode->isChecked() ? volumetable::kPositionMode : volumetable::kStepMode;
    // index is the level and the box's current index is the position.
    volumetable::StoreLevel(gbytFlashDat, mode, index, cboVolumeDat[index]->currentIndex());
}

void FrmSetVolume::chkVolumeIic_Click() {
    volumetable::StoreUseTable(gbytFlashDat, chkVolumeIic->isChecked());
}

// The stored levels stay as they are: a box stores by the new mode when it is picked, and the next opening
// reads the stored bytes by the new mode.
void FrmSetVolume::chkVolMode_Click() {
    gintVolumeMode = chkVolMode->isChecked() ? volumetable::kPositionMode : volumetable::kStepMode;
    settings::write(settings::VolumeMode, QString::number(gintVolumeMode));
}

void FrmSetVolume::cmdDefault_Click() {
    // The defaults are written by the current mode and then shown from the image, so the boxes
    // show what was stored.
    volumetable::StoreDefaults(gbytFlashDat, gintVolumeMode);
    SeqVolumeDatToSeq();
    chkVolumeIic->setChecked(true);
    // setChecked fires toggled only when the box was unchecked, so this call also stores the flag
    // when the box was already checked and no signal came.
    volumetable::StoreUseTable(gbytFlashDat, true);
}

void FrmSetVolume::cmdOk_Click() {
    // Each change was stored when it was made, so closing needs no further step.
    unload<FrmSetVolume>();
}
