// The firmware window's controls, its load, the choices made by code, and its side of the link.

#include "factory/FrmFlashSoft.h"

#include "common/SettingsKeys.h"
#include "factory/FirmwareChoice.h"
#include "factory/SoftConvert.h"
#include "link/FirmwareCatalog.h"
#include "link/LinkLock.h"
#include "link/LinkNotifier.h"
#include "platform/ErrorTrap.h"
#include "platform/ScreenFit.h"
#include "platform/TypedComboBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Captions are written as UTF-8 literals, so decoding them as UTF-8 keeps the Chinese texts
// intact.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// These helpers make parentless widgets with their object names; the layouts below give them their
// parent.
QLabel* label(const char* name, const char* caption) {
    auto* l = new QLabel(text(caption));
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit* textBox(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QComboBox* list(const char* name) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The link's view of this window. Every call touches the window, which loads it when it is not loaded.
class LinkWindow final : public firmware::FirmwareWindow {
public:
    // The link reads the tick box directly, so the choice counts at the moment the link asks.
    bool writeChosenVersion() override { return frmFlashSoft().chkWrSelectSoftVer->isChecked(); }

    // The model is set before the version count is read, so the count reflects the list as the
    // model change left it. Each setter runs only when its index differs, which keeps the handlers
    // from rerunning. With an empty version list, last is -1, which already equals currentIndex,
    // so nothing happens.
    void chooseNewest(int model) override {
        FrmFlashSoft& w = frmFlashSoft();
        if (w.cboModelSelect->currentIndex() != model)
            w.SetModelIndex(model);
        const int last = w.cboSoftVer->count() - 1;
        if (w.cboSoftVer->currentIndex() != last)
            w.SetVersionIndex(last);
    }
};

} // namespace

FrmFlashSoft::FrmFlashSoft() {
    setObjectName(QStringLiteral("frmFlashSoft"));
    setWindowTitle(text("软件"));

    // Both frames live in one content widget that scrolls inside the window.
    auto* content = new QWidget;
    fraMain = new QGroupBox(text("软件版本"), content);
    fraMain->setObjectName(QStringLiteral("fraMain"));
    lblModelSelect = label("lblModelSelect", "机型选择");
    cboModelSelect = list("cboModelSelect");
    cboModelSelect->setMaxVisibleItems(20);
    lblSoftVer = label("lblSoftVer", "软件版本");
    cboSoftVer = list("cboSoftVer");
    Label1 = label("Label1", "软件特征");
    txtSoftSpecial = textBox("txtSoftSpecial");
    cmdChkLeadSoftVer = new QPushButton(flashsoft::BootCheckCaption());
    cmdChkLeadSoftVer->setObjectName(QStringLiteral("cmdChkLeadSoftVer"));
    chkWrSelectSoftVer = new QCheckBox(text("写入选择的软件版本"));
    chkWrSelectSoftVer->setObjectName(QStringLiteral("chkWrSelectSoftVer"));
    auto* main = new QGridLayout(fraMain);
    main->addWidget(lblModelSelect, 0, 0);
    main->addWidget(cboModelSelect, 0, 1);
    main->addWidget(lblSoftVer, 1, 0);
    main->addWidget(cboSoftVer, 1, 1);
    main->addWidget(Label1, 2, 0);
    main->addWidget(txtSoftSpecial, 2, 1);
    main->addWidget(cmdChkLeadSoftVer, 3, 0, 1, 2);
    main->addWidget(chkWrSelectSoftVer, 4, 0, 1, 2);
    main->setColumnStretch(1, 1);

    fraSoftConvert = new QGroupBox(text("软件转化"), content);
    fraSoftConvert->setObjectName(QStringLiteral("fraSoftConvert"));
    lblSoftAddr = label("lblSoftAddr", "软件路径");
    cboSoftFileAddr = list("cboSoftFileAddr");
    // The file list is filled once here, and Form_Load checks the remembered index against this
    // count.
    cboSoftFileAddr->addItems(softconvert::InputFiles());
    cboSoftFileAddr->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Label2 = label("Label2", "保存路径");
    cboSaveAddr = list("cboSaveAddr");
    // The save path list takes typed text, and it starts with the default output file.
    MakeTypedComboBox(*cboSaveAddr);
    cboSaveAddr->setEditText(softconvert::DefaultOutputFile());
    lblSoftCode = label("lblSoftCode", "软件代号");
    txtSoftCode = textBox("txtSoftCode");
    lblSoftVersion = label("lblSoftVersion", "软件版本");
    txtSoftVersion = textBox("txtSoftVersion");
    Label3 = label("Label3", "软件时间");
    txtSoftDay = textBox("txtSoftDay");
    Label4 = label("Label4", "软件特征");
    txtSoftSpe = textBox("txtSoftSpe");
    cmdSoftConvert = new QPushButton(text("软件转化"));
    cmdSoftConvert->setObjectName(QStringLiteral("cmdSoftConvert"));
    auto* convert = new QGridLayout(fraSoftConvert);
    convert->addWidget(lblSoftAddr, 0, 0);
    convert->addWidget(cboSoftFileAddr, 0, 1, 1, 3);
    convert->addWidget(Label2, 1, 0);
    convert->addWidget(cboSaveAddr, 1, 1, 1, 3);
    convert->addWidget(lblSoftCode, 2, 0);
    convert->addWidget(txtSoftCode, 2, 1);
    convert->addWidget(lblSoftVersion, 2, 2);
    convert->addWidget(txtSoftVersion, 2, 3);
    convert->addWidget(Label3, 3, 0);
    convert->addWidget(txtSoftDay, 3, 1);
    convert->addWidget(Label4, 3, 2);
    convert->addWidget(txtSoftSpe, 3, 3);
    convert->addWidget(cmdSoftConvert, 4, 3);
    convert->setColumnStretch(1, 1);
    convert->setColumnStretch(3, 1);

    auto* frames = new QVBoxLayout(content);
    frames->addWidget(fraMain);
    frames->addWidget(fraSoftConvert);
    frames->addStretch(1);
    // The frames scroll in a window smaller than they are.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screenfit::Scrolling(content));
    screenfit::FitWhenFirstShown(this);

    // These handlers hang on activated, which fires only on a user's choice; that is why the
    // Set*Index methods below call the handlers themselves.
    connect(cboModelSelect, &QComboBox::activated, this, guardedSlot([this] { cboModelSelect_Click(); }));
    connect(cboSoftVer, &QComboBox::activated, this, guardedSlot([this] { cboSoftVer_Click(); }));
    connect(chkWrSelectSoftVer, &QCheckBox::clicked, this,
            guardedSlot([this] { chkWrSelectSoftVer_Click(); }));
    connect(cmdChkLeadSoftVer, &QPushButton::clicked, this,
            guardedSlot([this] { cmdChkLeadSoftVer_Click(); }));
    connect(cboSoftFileAddr, &QComboBox::activated, this, guardedSlot([this] { cboSoftFileAddr_Click(); }));
    connect(cmdSoftConvert, &QPushButton::clicked, this, guardedSlot([this] { cmdSoftConvert_Click(); }));

    // Nothing chosen here may change the image while a run sends it.
    connect(&LinkNotifier::instance(), &LinkNotifier::linkHeld, this,
            guardedSlot([this](bool held) { setEnabled(!held); }));
    // The starting state comes from the lock, so a window created while a run holds the link opens
    // disabled until the next linkHeld signal.
    setEnabled(!modCommun::LinkLock::held());
}

void FrmFlashSoft::Form_Load() {
    // The model list is filled and its remembered choice applied before the remembered source
    // file.
    InitModelSelect();
    // A remembered file that is not one of the list's is ignored.
    if (const auto index = flashsoft::RememberedIndex(settings::SoftFileAddr, cboSoftFileAddr->count()))
        SetSoftFileIndex(*index);
}

void FrmFlashSoft::InitModelSelect() {
    {
        // The blocker keeps clearing and refilling the list from emitting signals. The index is
        // then reset to -1, so no model counts as chosen until the remembered one is applied.
        const QSignalBlocker quiet(cboModelSelect);
        cboModelSelect->clear();
        cboModelSelect->addItems(flashsoft::ModelSelectItems());
        cboModelSelect->setCurrentIndex(-1);
    }
    // A remembered model that is not one of the list's leaves the list without a choice.
    if (const auto index = flashsoft::RememberedIndex(settings::ModelSelect, cboModelSelect->count()))
        SetModelIndex(*index);
}

// Sets the index without signals, then runs the click handler exactly once, even when the index
// was already chosen.
void FrmFlashSoft::SetModelIndex(int index) {
    {
        const QSignalBlocker quiet(cboModelSelect);
        cboModelSelect->setCurrentIndex(index);
    }
    cboModelSelect_Click();
}

void FrmFlashSoft::SetVersionIndex(int index) {
    {
        const QSignalBlocker quiet(cboSoftVer);
        cboSoftVer->setCurrentIndex(index);
    }
    cboSoftVer_Click();
}

void FrmFlashSoft::SetSoftFileIndex(int index) {
    {
        const QSignalBlocker quiet(cboSoftFileAddr);
        cboSoftFileAddr->setCurrentIndex(index);
    }
    cboSoftFileAddr_Click();
}

void FrmFlashSoft::SetWrSelectSoftVer(bool ticked) {
    // Unlike the index setters, this one runs the handler only when the tick actually changes.
    if (chkWrSelectSoftVer->isChecked() == ticked)
        return;
    {
        const QSignalBlocker quiet(chkWrSelectSoftVer);
        chkWrSelectSoftVer->setChecked(ticked);
    }
    chkWrSelectSoftVer_Click();
}

void FrmFlashSoft::closeEvent(QCloseEvent* event) {
    event->ignore();
    unload<FrmFlashSoft>();
}

namespace flashsoft {

// The static adapter lives for the whole program; once registered, every link call goes through
// frmFlashSoft() and loads the window when needed.
void InstallLinkWindow() {
    static LinkWindow window;
    firmware::setWindow(&window);
}

} // namespace flashsoft
