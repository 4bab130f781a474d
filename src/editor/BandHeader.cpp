// Above the channel grid: the band boxes, which hand their limits to the band rule and show the image
// again, the group buttons, which jump the grid to a group, and the model box with the hidden range box.

#include "chdata/BandLimits.h"
#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/FrmChMem.h"
#include "editor/QuietTrap.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/vb.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr int kGroupBFirstRow = 129;
constexpr int kFrequencyRangeStart = 7;
const char* const kFrequencyRanges[] = {
    "134 - 174 MHz", "136 - 174 MHz", "136 - 150 MHz", "150 - 174 MHz", "200 - 260 MHz",
    "245 - 246 MHz", "320 - 400 MHz", "400 - 470 MHz", "400 - 480 MHz", "400 - 440 MHz",
    "440 - 480 MHz", "470 - 520 MHz", "400 - 520 MHz", "120 - 520 MHz",
};

} // namespace

void FrmChMem::connectBandHeader() {
    for (int16_t i = 0; i < 4; ++i) {
        connect(txtFreBand[i], &QLineEdit::textChanged, this,
                guardedSlot([this, i] { txtFreBand_Change(i); }));
        txtFreBand[i]->installEventFilter(this);
    }
    for (int16_t i = 0; i < 2; ++i)
        connect(optFreBand[i], &QRadioButton::clicked, this, guardedSlot([this, i] { optFreBand_Click(i); }));
    // Every pick stores the model byte, also a pick of the item the box shows already: a file opened or a
    // radio read may have put another byte into the image since.
    connect(cboModel, &QComboBox::activated, this, guardedSlot([this] { cboModel_Click(); }));
    connect(cboFrequency, &QComboBox::activated, this, guardedSlot([this] { cboFrequency_Click(); }));
}

void FrmChMem::ChInfoModel() {
    guarded(QStringLiteral("frmChMem->ChInfoModel"), [this] {
        cboModel->clear();
        cboModel->addItem(gstrSoftFace[356]);
        cboModel->setCurrentIndex(0);
        cboModel_Click();
        cboFrequency->clear();
        for (const char* range : kFrequencyRanges)
            cboFrequency->addItem(QString::fromLatin1(range));
        cboFrequency->addItem(gstrSoftFace[373]);
        cboFrequency->setCurrentIndex(kFrequencyRangeStart);
    });
}

void FrmChMem::cboModel_Click() {
    quietly("frmChMem->cboModel_Click", [this] {
        if (cboModel->currentIndex() == -1) {
            // Nothing chosen: the first item is, and its index is stored.
            if (cboModel->count() == 0)
                return;
            cboModel->setCurrentIndex(0);
        }
        gbytFlashDat[dataarea::kModelAddr] = static_cast<uint8_t>(cboModel->currentIndex());
    });
}

void FrmChMem::cboFrequency_Click() {
    guarded(QStringLiteral("frmChMem->cboFrequency_Click"), [] {});
}

void FrmChMem::optFreBand_Click(int16_t Index) {
    quietly("frmChMem->optFreBand_Click", [&] {
        FlexGrid& grid = *vsfgGridCh;
        const int lastRow = grid.rows() - 1;
        if (lastRow >= grid.fixedRows() && grid.cols() > 1) {
            if (Index == 0)
                grid.showCell(1, 1);
            else
                // Group B starts at the top; a grid without group B rows shows its last row.
                grid.setTopRow(std::min(kGroupBFirstRow, lastRow));
        }
    });
    optFreBand[Index]->setChecked(false);
}

void FrmChMem::txtFreBand_Change(int16_t Index) {
    guarded(QStringLiteral("frmChMem->txtFreBand_Change"), [&] {
        QLineEdit* box = txtFreBand.at(static_cast<size_t>(Index));
        if (!vb::parseDecimal(box->text()))
            box->setText(modChMem::kBandDefaultTexts.at(static_cast<size_t>(Index)));
    });
}

void FrmChMem::txtFreBand_LostFocus(int16_t Index) {
    guarded(QStringLiteral("frmChMem->txtFreBand_LostFocus"), [&] {
        modChMem::FreBandSol(Index);
        modChMem::SoftDisplay();
    });
}
