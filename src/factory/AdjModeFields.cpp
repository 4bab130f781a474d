// The production window's adjust fields: each writes its field of the adjust data into the image the
// moment it changes, also while the adjust display refresh sets it. A power-table entry is also sent to
// the radio when online adjust is ticked, except while the refresh runs. The high-speed box chooses the
// line rate; "刷" keeps the raw memory window's change marks up to date.

#include "factory/AdjModeRules.h"
#include "factory/FrmAdjMode.h"
#include "factory/modAdjMode.h"

#include "common/MemoryImages.h"
#include "common/ScopeExit.h"
#include "link/GridModules.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

constexpr int kAutoShowFlashMs = 1000;

// Stores what the control holds; a list without a selection has nothing to store.
void store(const FrmAdjMode& window, const char* control, int index = -1) {
    const adjdat::Field field = *adjdat::FieldOf(QString::fromLatin1(control), index);
    const int value = window.ControlValue(field);
    if (value >= 0)
        adjdat::Write(gbytFlashDat, field, value);
}

} // namespace

void FrmAdjMode::cboPwrAdj_Click(int index) {
    QComboBox* list = cboPwrAdj.at(static_cast<size_t>(index));
    if (list->currentIndex() < 0)
        return;
    // The table's sum follows every entry.
    store(*this, "cboPwrAdj", index);
    // A refresh shows the image; it has nothing new for the radio.
    if (!chkOnlineAdj->isChecked() || gblnAdjDatShowing)
        return;
    const adjmode::PowerAdjustSend send = adjmode::PowerAdjustSendOf(index, list->currentText());
    list->setEnabled(false);
    {
        const ScopeExit enable([list] { list->setEnabled(true); });
        RunOnLink([&] { modCommun::ComAdjPwr(send.firstBox, send.level); });
    }
    list->setFocus();
}

void FrmAdjMode::cboCryFre_Click() {
    store(*this, "cboCryFre");
}

void FrmAdjMode::chkRadioFre_Click() {
    store(*this, "chkRadioFre");
}

void FrmAdjMode::chkBps_Click() {
    const adjmode::BaudChoice choice = adjmode::BaudChoiceOf(chkBps->isChecked());
    gintBpsIndex = choice.index;
    gstrBps = choice.rate;
    // The raw memory window's baud list follows, and the serial control takes the rate.
    modCommun::SelectComBps(gintBpsIndex);
}

void FrmAdjMode::chkBpsHlPara_Click() {
    store(*this, "chkBpsHlPara");
}

void FrmAdjMode::cboFreBand_Click(int index) {
    store(*this, "cboFreBand", index);
}

void FrmAdjMode::cboCompanName_Click() {
    store(*this, "cboCompanName");
}

void FrmAdjMode::chkAutoShowFlash_Click() {
    tmrAutoShowFlash.stop();
    if (!chkAutoShowFlash->isChecked())
        return;
    tmrAutoShowFlash.setInterval(kAutoShowFlashMs);
    tmrAutoShowFlash.start();
}

void FrmAdjMode::tmrAutoShowFlash_Timer() {
    modGridFlash::ShowFlashChange();
}
