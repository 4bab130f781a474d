// The chip adjust window's handlers: each field control writes its field into the image the moment it
// changes, nothing while the adjust display refresh runs; the default buttons; the panel gates.

#include "common/MemoryImages.h"
#include "factory/AdjFieldControls.h"
#include "factory/ChipWindowSetup.h"
#include "factory/FactoryGates.h"
#include "factory/FrmAdjMore.h"
#include "factory/modAdjMode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

using adjdat::Field;
using adjdat::Kind;

int FrmAdjMore::ControlValue(const Field& field) const {
    return adjfield::ControlValue(field, fieldControl(field));
}

void FrmAdjMore::SetControlValue(const Field& field, int value) {
    // Choosing an entry runs the click handler, even when the entry was already chosen.
    if (adjfield::SetControlValue(field, fieldControl(field), value))
        RunFieldHandler(field);
}

void FrmAdjMore::ShowField(const Field& field) {
    const int value = adjdat::Read(gbytFlashDat, field);
    SetControlValue(field, value);
    if (field.row->kind == Kind::Scroll)
        DevTextBox(field.control(), field.index)->setText(QString::number(value));
}

void FrmAdjMore::FieldControl_Click(const Field& field) {
    if (gblnAdjDatShowing)
        return;
    const int value = ControlValue(field);
    // A list without a selection has nothing to store.
    if (value < 0)
        return;
    adjdat::Write(gbytFlashDat, field, value);
}

void FrmAdjMore::hscDev_Change(const Field& field) {
    if (gblnAdjDatShowing)
        return;
    const int value = ControlValue(field);
    DevTextBox(field.control(), field.index)->setText(QString::number(value));
    adjdat::Write(gbytFlashDat, field, value);
}

void FrmAdjMore::cboReg5A_Click(int /*index*/) {
    if (gblnAdjDatShowing)
        return;
    std::array<int, 5> counts{};
    for (int k = 0; k < 5; ++k) {
        counts[k] = cboReg5A[k]->currentIndex();
        // Until every count is chosen the word cannot be built.
        if (counts[k] < 0)
            return;
    }
    adjdat::StoreReg5A(gbytFlashDat, counts);
}

void FrmAdjMore::chkEnableSqlCacl_Click(int /*index*/) {
    if (gblnAdjDatShowing)
        return;
    std::array<bool, 8> ticked{};
    for (int k = 0; k < 8; ++k)
        ticked[k] = chkEnableSqlCacl[k]->isChecked();
    adjdat::StoreSqlCaclEnables(gbytFlashDat, ticked);
}

// The defaults go into the image only; the lists keep showing their selections until the next refresh.
void FrmAdjMore::cmdReg34H_Def_Click() {
    adjdat::WritePresets(gbytFlashDat, u"cmdReg34H_Def");
}

void FrmAdjMore::cmdReg65H_Def_Click() {
    adjdat::WritePresets(gbytFlashDat, u"cmdReg65H_Def");
}

void FrmAdjMore::cmdMenuAdjust_Click() {
    ApplyPanelGate(accessgate::Gate::MenuAdjust);
}

void FrmAdjMore::cmdSqlPara_Click() {
    ApplyPanelGate(accessgate::Gate::SqlPara);
}

void FrmAdjMore::cmdRespDevSql_Click() {
    ApplyPanelGate(accessgate::Gate::RespDevSql);
}

void FrmAdjMore::ApplyPanelGate(accessgate::Gate gate) {
    const accessgate::GateOutcome outcome = factorygates::RunGate(gate, this);
    const std::pair<accessgate::Panel, QGroupBox*> panels[] = {
        {accessgate::fraAdjMenu, fraAdjMenu},     {accessgate::fraSqlPara, fraSqlPara},
        {accessgate::fraRxRespDev, fraRxRespDev}, {accessgate::fraReg34H, fraReg34H},
        {accessgate::fraReg65H, fraReg65H},
    };
    for (const auto& [panel, frame] : panels) {
        if (outcome.panelsShown & panel)
            frame->setVisible(true);
        else if (outcome.panelsHidden & panel)
            frame->setVisible(false);
    }
}

namespace modAdjMode {

void InitPwrOutputList() {
    FrmAdjMore& window = frmAdjMore();
    for (QComboBox* list : window.cboRda1846SPwrOutput) {
        list->clear();
        for (const char* level : adjdat::PowerOutputLevels())
            list->addItem(QString::fromUtf8(level));
        // Refilled, a list has no choice until the refresh shows the image.
        list->setCurrentIndex(-1);
    }
}

} // namespace modAdjMode
