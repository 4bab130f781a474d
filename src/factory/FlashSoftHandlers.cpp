// The firmware window's handlers of its frame "软件版本": choosing a model and a version, the box that makes
// the chosen version the newest, the boot-area check, and the remembered converter input.

#include "common/SettingsKeys.h"
#include "common/modMain.h"
#include "factory/FirmwareChoice.h"
#include "factory/FrmFlashSoft.h"
#include "factory/modFlashSoft.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

void clearVersions(QComboBox* box) {
    const QSignalBlocker quiet(box);
    box->clear();
}

} // namespace

void FrmFlashSoft::cboModelSelect_Click() {
    const int model = cboModelSelect->currentIndex();
    // A placeholder or a code without a model lists no versions, rather than keep another model's, which
    // would then be loaded under this code.
    if (!flashsoft::IsCatalogueModel(model, cboModelSelect->currentText())) {
        clearVersions(cboSoftVer);
        return;
    }
    settings::write(settings::ModelSelect, QString::number(model));
    {
        const QSignalBlocker quiet(cboSoftVer);
        cboSoftVer->clear();
        cboSoftVer->addItems(flashsoft::VersionTexts(model));
    }
    // The newest version is chosen and loaded; a model without versions loads nothing.
    SetVersionIndex(cboSoftVer->count() - 1);
}

void FrmFlashSoft::cboSoftVer_Click() {
    if (cboSoftVer->currentIndex() < 0)
        return;
    const auto stamp =
        flashsoft::LoadChosenVersion(cboModelSelect->currentIndex(), cboSoftVer->currentText());
    if (!stamp) {
        // Nothing was loaded: a version box that offered it would say otherwise.
        clearVersions(cboSoftVer);
        return;
    }
    if (!stamp->isEmpty())
        txtSoftSpecial->setText(*stamp);
}

void FrmFlashSoft::chkWrSelectSoftVer_Click() {
    if (chkWrSelectSoftVer->isChecked())
        flashsoft::KeepVersionsUpTo(cboModelSelect->currentIndex(), cboSoftVer->currentIndex());
    else
        modFlashSoft::InitSoftModel();
    cboModelSelect_Click();
}

void FrmFlashSoft::cmdChkLeadSoftVer_Click() {
    const int count = cboSoftVer->count();
    if (count <= 1) {
        cmdChkLeadSoftVer->setText(flashsoft::BootCheckOneVersion());
        return;
    }
    cmdChkLeadSoftVer->setText(flashsoft::BootCheckRunning());
    QStringList versions;
    std::vector<flashsoft::BootArea> areas;
    for (int n = 0; n < count; ++n) {
        versions.append(cboSoftVer->itemText(n));
        SetVersionIndex(n);
        if (cboSoftVer->count() != count) {
            // The version did not load, and its list is gone: there is nothing left to compare.
            cmdChkLeadSoftVer->setText(flashsoft::BootCheckCaption());
            return;
        }
        areas.push_back(flashsoft::BootAreaOfImage());
    }
    cmdChkLeadSoftVer->setText(flashsoft::BootAreaVerdict(areas, versions));
}

void FrmFlashSoft::cboSoftFileAddr_Click() {
    settings::write(settings::SoftFileAddr, QString::number(cboSoftFileAddr->currentIndex()));
}
