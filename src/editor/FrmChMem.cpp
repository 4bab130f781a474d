#include "editor/FrmChMem.h"

#include "chdata/ChInfoDefinition.h"
#include "chdata/ChRecordCodec.h"
#include "common/mdimoduMain.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/ChannelGridSetup.h"
#include "editor/ListGrids.h"
#include "link/LinkNotifier.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/VbColor.h"
#include "platform/vb.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Design texts and colours of the band boxes; start-up replaces the texts from the settings file and takes
// the colours of boxes 0 and 2 as the grid's band colours.
const std::array<const char*, 4> kBandDesignTexts{"136.00000", "174.00000", "400.00000", "470.00000"};
constexpr int kBandBoxMaxLength = 9;

void setTextColor(QWidget* widget, QPalette::ColorRole role, int32_t colorNumber) {
    QPalette palette = widget->palette();
    palette.setColor(role, vb::vbColorToQColor(colorNumber));
    widget->setPalette(palette);
}

QGroupBox* frame(QWidget* parent) {
    auto* box = new QGroupBox(parent);
    new QVBoxLayout(box);
    return box;
}

} // namespace

FrmChMem::FrmChMem() {
    auto* layout = new QVBoxLayout(this);
    sstabSetMode = new QTabWidget(this);
    layout->addWidget(sstabSetMode);
    for (int i = 0; i < 5; ++i) {
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        fraSysSet[i] = new QWidget(page);
        new QVBoxLayout(fraSysSet[i]);
        pageLayout->addWidget(fraSysSet[i]);
        sstabSetMode->addTab(page, QString());
    }

    // Page 0: the channel frame.
    fraPc[1] = frame(fraSysSet[0]);
    fraSysSet[0]->layout()->addWidget(fraPc[1]);
    auto* bandRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        optFreBand[i] = new QRadioButton(fraPc[1]);
        bandRow->addWidget(optFreBand[i]);
    }
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0) {
            lblBandFre[i / 2] = new QLabel(fraPc[1]);
            bandRow->addWidget(lblBandFre[i / 2]);
        }
        txtFreBand[i] = new QLineEdit(QString::fromLatin1(kBandDesignTexts[i]), fraPc[1]);
        txtFreBand[i]->setMaxLength(kBandBoxMaxLength);
        setTextColor(txtFreBand[i], QPalette::Text, i < 2 ? vb::RGB(0, 0, 255) : vb::RGB(192, 64, 0));
        bandRow->addWidget(txtFreBand[i]);
    }
    bandRow->addStretch();
    static_cast<QVBoxLayout*>(fraPc[1]->layout())->addLayout(bandRow);
    vsfgGridCh = new FlexGrid(fraPc[1]);
    fraPc[1]->layout()->addWidget(vsfgGridCh);
    cboGridChCtdcs = new QComboBox(vsfgGridCh);
    cboGridChCtdcs->setEditable(true);
    cboGridChCtdcs->setInsertPolicy(QComboBox::NoInsert);
    cboGridChCtdcs->hide();

    // The list grids on their pages.
    const auto gridFrame = [this](int number, int page) {
        fraPc[number] = frame(fraSysSet[page]);
        fraSysSet[page]->layout()->addWidget(fraPc[number]);
        auto* grid = new FlexGrid(fraPc[number]);
        fraPc[number]->layout()->addWidget(grid);
        return grid;
    };
    vsfgGridRadio = gridFrame(7, 2);
    vsfgGridPhoneBook = gridFrame(16, 3);
    vsfgGridTwoTone[0] = gridFrame(17, 4);

    // The hidden panel: never shown, but its controls are filled like the others.
    fraNoVisiable = new QWidget(this);
    new QVBoxLayout(fraNoVisiable);
    fraPc[18] = frame(fraNoVisiable);
    fraNoVisiable->layout()->addWidget(fraPc[18]);
    vsfgGridTwoTone[1] = new FlexGrid(fraPc[18]);
    fraPc[18]->layout()->addWidget(vsfgGridTwoTone[1]);
    fraNoVisiable->hide();

    sstabSetMode->setCurrentIndex(0);
    resize(vb::twipsToPixels(13000), vb::twipsToPixels(8500));
}

void FrmChMem::Form_Load() {
    modTwoTone::SetTwoToneGrid();
    modRadioCh::SetRadioGrid();
    modPhoneBook::SetPhoneBookGrid();
    InitFace();
    SetOptList();

    // The communication window's steps that are the editor's. A window unloaded and not yet deleted no
    // longer answers them.
    const auto current = [this] { return isLoaded<FrmChMem>() && &frmChMem() == this; };
    auto& link = LinkNotifier::instance();
    connect(&link, &LinkNotifier::commitEdits, this, guardedSlot([current] {
        if (current())
            modChMem::ChInfoToIicDat();
    }));
    connect(&link, &LinkNotifier::imageReplaced, this, guardedSlot([current] {
        if (current())
            modChMem::SoftDisplay();
    }));
}

bool FrmChMem::Form_QueryUnload() {
    bool cancel = true;
    guarded(QStringLiteral("frmChMem->Form_QueryUnload:"), [&] { cancel = gintSoftExit != 1; });
    return cancel;
}

void FrmChMem::closeEvent(QCloseEvent* event) {
    if (Form_QueryUnload())
        event->ignore();
    else
        event->accept();
}

void FrmChMem::InitChMem() {
    modChMem::ChInfoInitFace();
    modCtdcs::GenCtdcsList();
    modChMem::ReadChInfo();
    modChMem::SetChGrid();
    modChMem::InitChTable(true, true);
    glngGridBackColor = vsfgGridCh->backColor();
    glngGridSelColor = vsfgGridCh->backColorSel();
    ChInfoModel();
}

void FrmChMem::InitOpt() {}

void FrmChMem::InitFace() {}

void FrmChMem::SetOptList() {}

void FrmChMem::ChInfoModel() {}
