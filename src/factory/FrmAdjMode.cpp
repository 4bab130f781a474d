/*
 * Builds the production window from two sources: the adjust fields owned by frmAdjMode, whose
 * controls adjfield creates, and a fixed set of other buttons, boxes and texts. Every control is
 * registered in controls_ under its name and index, then looked up by name to fill the typed
 * members. Changes to field controls all go through RunFieldHandler, which dispatches on the
 * control name to the matching _Click handler. The window's collapsed and full heights come from
 * the option panel's position and the scroll area's size hint. The first show sizes and centres
 * the window, and closing hands the window to unload instead of closing it.
 */
#include "factory/FrmAdjMode.h"

#include "factory/AdjFieldControls.h"
#include "factory/ContactText.h"
#include "platform/ErrorTrap.h"
#include "platform/ScreenFit.h"
#include "platform/vb.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace {

using adjdat::Field;

} // namespace

// The order matters: BindNames looks controls up by name, so they must all be registered first,
// and ConnectHandlers needs the bound members.
FrmAdjMode::FrmAdjMode() {
    setObjectName(QStringLiteral("frmAdjMode"));
    setWindowTitle(QStringLiteral("KR-P5 生产调试 - 1846Rezerezi V1.0  2013.01.08"));
    CreateFieldControls();
    CreateOtherControls();
    BindNames();
    LayOut();
    ConnectHandlers();
    SetUpBatchWriting();

    // Read and write wait for the user's choice.
    ShowLinkState();
    // The timer drives the contact line's ticks. It starts at the typing interval, and each tick
    // may restart it with another interval.
    tmrShowCompanyTag.setInterval(contacttext::kTypingMs);
    tmrShowCompanyTag.start();
}

void FrmAdjMode::Register(const QString& name, int index, QWidget* widget) {
    // Index -1 marks a control without an index: "cmdPort" stays as is, while index 2 of optRwSort
    // becomes "optRwSort(2)". Registering the same name and index again replaces the earlier
    // entry.
    widget->setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
    controls_[{name, index}] = widget;
}

QWidget* FrmAdjMode::control(const QString& name, int index) const {
    const auto it = controls_.find({name, index});
    // Gives nullptr for a name and index never registered.
    return it == controls_.end() ? nullptr : it->second;
}

QWidget* FrmAdjMode::fieldControl(const Field& field) const {
    return control(field.control(), field.index);
}

void FrmAdjMode::CreateFieldControls() {
    // A field for which CreateControl returns nullptr gets no entry, so fieldControl later finds
    // nullptr for it.
    for (const Field& field : adjdat::FieldsOf(adjdat::Owner::frmAdjMode))
        if (QWidget* control = adjfield::CreateControl(field, this))
            Register(field.control(), field.index, control);
}

void FrmAdjMode::CreateOtherControls() {
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        Register(QString::fromLatin1(name), -1, b);
        return b;
    };
    const auto check = [this](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        Register(QString::fromLatin1(name), -1, c);
        return c;
    };
    const auto text = [this](const char* name, const QString& initial) {
        auto* t = new QLineEdit(initial, this);
        Register(QString::fromLatin1(name), -1, t);
        return t;
    };

    cmdPort = button("cmdPort", QStringLiteral("端口"));
    // Only entries 2 and 3 of optRwSort are created and registered.
    for (int i : {2, 3}) {
        optRwSort[i] = new QRadioButton(i == 2 ? QStringLiteral("读取-->调试数据和信道内容")
                                               : QStringLiteral("写入-->调试数据和信道内容"),
                                        this);
        Register(QStringLiteral("optRwSort"), i, optRwSort[i]);
    }
    cmdRead = button("cmdRead", QStringLiteral("R"));
    cmdWrite = button("cmdWrite", QStringLiteral("写入"));
    QFont bold = cmdWrite->font();
    bold.setBold(true);
    // The write button is drawn bold and at one and a half times its default size.
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    cmdWrite->setFont(bold);
    cboModel = new QComboBox(this);
    Register(QStringLiteral("cboModel"), -1, cboModel);
    chkAutoWr = check("chkAutoWr", QStringLiteral("自动写入"));
    txtWrInterval = text("txtWrInterval", QString());
    txtWrRightCnt = text("txtWrRightCnt", QStringLiteral("0"));
    cmdZero = button("cmdZero", QStringLiteral("清零"));
    chkExitTryCom = check("chkExitTryCom", QStringLiteral("退出尝试"));
    cmdReadDat = button("cmdReadDat", QStringLiteral("读取文件"));
    cmdSaveDat = button("cmdSaveDat", QStringLiteral("S"));
    cmdAdjDevSql = button("cmdAdjDevSql", QStringLiteral("调静噪"));
    cmdAutoTest = button("cmdAutoTest", QStringLiteral("自动调试"));
    cmdAdjPwr = button("cmdAdjPwr", QStringLiteral("调功率"));
    cmdReset24C08 = button("cmdReset24C08", QStringLiteral("复位24C64"));

    chkOnlineAdj = check("chkOnlineAdj", QStringLiteral("在线调试"));
    chkBps = check("chkBps", QStringLiteral("高速"));
    chkAutoShowFlash = check("chkAutoShowFlash", QStringLiteral("刷"));
    chkCom9600 = check("chkCom9600", QStringLiteral("9600BPS"));
    chkNoWrFreAdj = check("chkNoWrFreAdj", QStringLiteral("不写入频率微调"));
    cboMenuSort = new QComboBox(this);
    // The list index equals the value, 0 to 255, and setting -1 leaves nothing chosen at start.
    for (int v = 0; v <= 255; ++v)
        cboMenuSort->addItem(QString::number(v));
    cboMenuSort->setCurrentIndex(-1);
    cboMenuSort->setMaxVisibleItems(20);
    Register(QStringLiteral("cboMenuSort"), -1, cboMenuSort);
    cmdFlash = button("cmdFlash", QStringLiteral("F"));
    cmdKey = button("cmdKey", QStringLiteral("K"));
    cmdSoft = button("cmdSoft", QStringLiteral("S"));
}

void FrmAdjMode::BindNames() {
    // The static_casts assume the field controls registered under these names are combo boxes and
    // check boxes; an unregistered name would give nullptr.
    for (size_t i = 0; i < cboPwrAdj.size(); ++i)
        cboPwrAdj[i] = static_cast<QComboBox*>(control(QStringLiteral("cboPwrAdj"), static_cast<int>(i)));
    for (size_t i = 0; i < cboFreBand.size(); ++i)
        cboFreBand[i] = static_cast<QComboBox*>(control(QStringLiteral("cboFreBand"), static_cast<int>(i)));
    cboCryFre = static_cast<QComboBox*>(control(QStringLiteral("cboCryFre")));
    cboCryFre->setToolTip(QStringLiteral("晶体频率选择,在PB352中,默认的晶体频率为26MHz"));
    cboCompanName = static_cast<QComboBox*>(control(QStringLiteral("cboCompanName")));
    chkRadioFre = static_cast<QCheckBox*>(control(QStringLiteral("chkRadioFre")));
    chkBpsHlPara = static_cast<QCheckBox*>(control(QStringLiteral("chkBpsHlPara")));
}

void FrmAdjMode::ConnectHandlers() {
    for (const Field& field : adjdat::FieldsOf(adjdat::Owner::frmAdjMode))
        adjfield::OnChange(field, fieldControl(field), this, [this, field] { RunFieldHandler(field); });
    const auto clicked = [this](QPushButton* button, void (FrmAdjMode::*handler)()) {
        // Every click handler runs inside guardedSlot.
        connect(button, &QPushButton::clicked, this, guardedSlot([this, handler] { (this->*handler)(); }));
    };
    clicked(cmdPort, &FrmAdjMode::cmdPort_Click);
    clicked(cmdRead, &FrmAdjMode::cmdRead_Click);
    clicked(cmdWrite, &FrmAdjMode::cmdWrite_Click);
    clicked(cmdAdjPwr, &FrmAdjMode::cmdAdjPwr_Click);
    clicked(cmdAdjDevSql, &FrmAdjMode::cmdAdjDevSql_Click);
    clicked(cmdKey, &FrmAdjMode::cmdKey_Click);
    clicked(cmdFlash, &FrmAdjMode::cmdFlash_Click);
    clicked(cmdSoft, &FrmAdjMode::cmdSoft_Click);
    clicked(cmdAutoTest, &FrmAdjMode::cmdAutoTest_Click);
    for (int i : {2, 3})
        connect(optRwSort[i], &QRadioButton::toggled, this, guardedSlot([this, i](bool chosen) {
                    if (chosen)
                        optRwSort_Click(i);
                }));
    connect(chkBps, &QCheckBox::toggled, this, guardedSlot([this] { chkBps_Click(); }));
    connect(chkAutoShowFlash, &QCheckBox::toggled, this, guardedSlot([this] { chkAutoShowFlash_Click(); }));
    connect(&tmrShowCompanyTag, &QTimer::timeout, this, guardedSlot([this] { tmrShowCompanyTag_Timer(); }));
    connect(&tmrAutoShowFlash, &QTimer::timeout, this, guardedSlot([this] { tmrAutoShowFlash_Timer(); }));
}

int FrmAdjMode::ControlValue(const Field& field) const {
    return adjfield::ControlValue(field, fieldControl(field));
}

void FrmAdjMode::SetControlValue(const Field& field, int value) {
    // The field's handler runs only when adjfield::SetControlValue returns true.
    if (adjfield::SetControlValue(field, fieldControl(field), value))
        RunFieldHandler(field);
}

void FrmAdjMode::RunFieldHandler(const Field& field) {
    const QString name = field.control();
    // Dispatch goes by control name alone, passing field.index for indexed controls. A field whose
    // name is not listed has no handler.
    if (name == QLatin1StringView("cboPwrAdj"))
        cboPwrAdj_Click(field.index);
    else if (name == QLatin1StringView("cboCryFre"))
        cboCryFre_Click();
    else if (name == QLatin1StringView("chkRadioFre"))
        chkRadioFre_Click();
    else if (name == QLatin1StringView("chkBpsHlPara"))
        chkBpsHlPara_Click();
    else if (name == QLatin1StringView("cboFreBand"))
        cboFreBand_Click(field.index);
    else if (name == QLatin1StringView("cboCompanName"))
        cboCompanName_Click();
}

adjmode::HeightSwitch FrmAdjMode::Heights() const {
    // The frame's extra height covers the title bar and borders, since the computed heights are
    // for the whole window.
    const int frameExtra = frameGeometry().height() - height();
    // Collapsed, the window ends where the option panel begins.
    const int collapsed = frameExtra + fraOptPara->y();
    const QSize panels = scroll_->sizeHint();
    int full = frameExtra + panels.height();
    // A window narrower than the panels shows them over their horizontal scroll bar.
    if (width() < panels.width())
        full += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // On a screen lower than that the full view is as high as the screen allows, and scrolls.
    if (const QScreen* shownOn = screen())
        full = std::max(collapsed, std::min(full, shownOn->availableGeometry().height()));
    return adjmode::ScaledHeights(collapsed, full);
}

void FrmAdjMode::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Collapsed, the window shows the top panel alone, without a way down to the others.
    scroll_->setVerticalScrollBarPolicy(height() <= fraOptPara->y() ? Qt::ScrollBarAlwaysOff
                                                                    : Qt::ScrollBarAsNeeded);
}

void FrmAdjMode::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // placed_ limits sizing and centring to the first show, so a window shown again keeps the size
    // and place the user gave it.
    if (placed_)
        return;
    placed_ = true;
    // Shown, the controls have their final fonts: the window opens at its full height, as far as the
    // screen allows, in the middle of the screen.
    const QSize natural = scroll_->sizeHint();
    // The window is first fitted with its natural height and at least its current width. It is
    // centred on the screen and then fitted again at its size there.
    screenfit::FitToScreen(this, QSize(std::max(width(), natural.width()), natural.height()));
    if (const QScreen* shownOn = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shownOn->availableGeometry().center());
        move(frame.topLeft());
        screenfit::FitToScreen(this, size());
    }
}

void FrmAdjMode::closeEvent(QCloseEvent* event) {
    // The close is ignored and the window is handed to unload<FrmAdjMode>() instead.
    event->ignore();
    unload<FrmAdjMode>();
}
