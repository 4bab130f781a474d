/*
 * Builds the chip adjust window from the adjust data map and routes every field change through one
 * dispatcher. The constructor works in a fixed order: it creates and registers the field controls,
 * then the buttons and boxes, then binds the named members to the registry. Only after that does
 * it lay out and connect handlers. Every control is reached through controls_ by name and member
 * index, so binding, the scroll bars' text boxes and handler wiring all depend on the registration
 * done first. RunFieldHandler picks a handler by control name or field kind. It traps failures
 * either quietly or under the default tag.
 */
#include "factory/FrmAdjMore.h"

#include "factory/AdjFieldControls.h"
#include "factory/ChipWindowSetup.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"
#include "platform/ScreenFit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <exception>
#include <set>

namespace {

using adjdat::Field;
using adjdat::Kind;

// The name of the text box beside a deviation scroll bar.
QString textBoxOf(const QString& scrollBar) {
    // mid(3) drops the three-letter prefix, so "hscWideDev134174" becomes "txtWideDev134174". It
    // only gives the right name for scroll bar names that begin with exactly three prefix letters.
    return QStringLiteral("txt") + scrollBar.mid(3);
}

// Handlers that trap any failure and end quietly; the others report theirs under the default tag.
bool trapsQuietly(const QString& control) {
    // A failure in the handler of any of these eight lists is swallowed in RunFieldHandler with no
    // message; every other control's failure goes to guarded.
    static const std::set<QString> quiet = {
        QStringLiteral("cboRxResp42L"),      QStringLiteral("cboRxResp42H"),
        QStringLiteral("cboRxResp43L"),      QStringLiteral("cboRxResp43H"),
        QStringLiteral("cboPgaGain0AH"),     QStringLiteral("cboGainTx44H"),
        QStringLiteral("cboVoiceGainTx41H"), QStringLiteral("cboVoiceGainRx41H"),
    };
    return quiet.contains(control);
}

} // namespace

FrmAdjMore::FrmAdjMore() {
    setObjectName(QStringLiteral("frmAdjMore"));
    setWindowTitle(QStringLiteral("参数调节"));
    // Both creation steps must come before BindNames, since Bind reads the registry that they
    // fill; ConnectHandlers uses the bound members and vsfgGridMenu, so it comes after.
    CreateFieldControls();
    CreateOtherControls();
    BindNames();
    LayOut();
    ConnectHandlers();
    // It opens as large as its pages want, within the screen's free area.
    screenfit::FitWhenFirstShown(this);

    // The protected panels and the receiver range frame start hidden, as do the virtual-show box and the
    // medium power-output list.
    for (QWidget* hidden : std::initializer_list<QWidget*>{fraRxRespDev, fraSqlPara, fraReg34H, fraReg65H,
                                                           fraRadioRange, chkVirtualShow})
        hidden->setVisible(false);
    // The menu frame is shown explicitly, unlike the panels hidden just above.
    fraAdjMenu->setVisible(true);
}

// Only the menu grid is set up here; the field controls already hold their items from
// construction.
void FrmAdjMore::Form_Load() {
    modAdjMore::InitGridMenu();
}

void FrmAdjMore::Register(const QString& name, int index, QWidget* widget) {
    // A family member gets the object name "name(index)", for example "cboSqlWide(3)"; a single
    // control (index -1) keeps its plain name. Registering the same name and index again replaces
    // the earlier entry.
    widget->setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
    controls_[{name, index}] = widget;
}

QWidget* FrmAdjMore::control(const QString& name, int index) const {
    const auto it = controls_.find({name, index});
    return it == controls_.end() ? nullptr : it->second;
}

// The static_cast relies on CreateFieldControls registering a QLineEdit under the txt name; when
// none is registered the result is null.
QLineEdit* FrmAdjMore::DevTextBox(const QString& scrollBar, int index) const {
    return static_cast<QLineEdit*>(control(textBoxOf(scrollBar), index));
}

QWidget* FrmAdjMore::fieldControl(const Field& field) const {
    // All grid-row fields share the one grid, whatever their index, so their handlers and values
    // go through vsfgGridMenu.
    if (field.row->kind == Kind::GridRow)
        return vsfgGridMenu;
    return control(field.control(), field.index);
}

void FrmAdjMore::CreateFieldControls() {
    for (const Field& field : adjdat::FieldsOf(adjdat::Owner::frmAdjMore)) {
        QWidget* control = adjfield::CreateControl(field, this);
        // Fields for which CreateControl makes no control get no registry entry, so control()
        // returns null for them.
        if (!control)
            continue;
        Register(field.control(), field.index, control);
        // Every list holds its full items from the start, so no placeholder item is ever stored; its tip
        // names the field.
        if (field.row->kind == Kind::List)
            control->setToolTip(field.text());
        // Each scroll bar gets a companion box under the txt name and the same index, which is
        // where DevTextBox and hscDev_Change find it.
        if (field.row->kind == Kind::Scroll) {
            // Shows the value only; typing into it changes nothing.
            auto* box = new QLineEdit(QStringLiteral("0"), this);
            box->setFixedWidth(40);
            Register(textBoxOf(field.control()), field.index, box);
        }
    }
    // The grid is created after the loop but before ConnectHandlers, which maps every grid-row
    // field to it.
    vsfgGridMenu = new FlexGrid(this);
    vsfgGridMenu->setEditMode(flexgrid::EditKeyboardMouse);
    Register(QStringLiteral("vsfgGridMenu"), -1, vsfgGridMenu);
}

void FrmAdjMore::CreateOtherControls() {
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        Register(QString::fromLatin1(name), -1, b);
        return b;
    };
    cmdRespDevSql = button("cmdRespDevSql", QStringLiteral("接收响应和频偏"));
    cmdSqlPara = button("cmdSqlPara", QStringLiteral("SQL参数"));
    cmdMenuAdjust = button("cmdMenuAdjust", QStringLiteral("菜单"));
    cmdReg34H_Def = button("cmdReg34H_Def", QStringLiteral("默认"));
    cmdReg65H_Def = button("cmdReg65H_Def", QStringLiteral("默认"));

    chkVirtualShow = new QCheckBox(QStringLiteral("VS(默认不打勾)"), this);
    Register(QStringLiteral("chkVirtualShow"), -1, chkVirtualShow);
    // txtRadioRange(0) and txtRadioRange(1) start with these two texts.
    const char* const ranges[] = {"87", "108"};
    for (int i = 0; i < 2; ++i) {
        txtRadioRange[i] = new QLineEdit(QString::fromLatin1(ranges[i]), this);
        Register(QStringLiteral("txtRadioRange"), i, txtRadioRange[i]);
    }
    txtOffsetFreRange = new QLineEdit(QStringLiteral("99.99500"), this);
    Register(QStringLiteral("txtOffsetFreRange"), -1, txtOffsetFreRange);
}

// Fills members 0 to N-1 from the registry; a member with no registered control stays null, and
// the cast is not checked.
template <typename W, size_t N> void FrmAdjMore::Bind(std::array<W*, N>& family, const char* name) {
    for (size_t i = 0; i < N; ++i)
        family[i] = static_cast<W*>(control(QString::fromLatin1(name), static_cast<int>(i)));
}

template <typename W> void FrmAdjMore::Bind(W*& single, const char* name) {
    single = static_cast<W*>(control(QString::fromLatin1(name)));
}

// Each name must match its registered name exactly; a mismatch silently leaves the member null.
void FrmAdjMore::BindNames() {
    Bind(cboSqlWide, "cboSqlWide");
    Bind(cboSqlNarrow, "cboSqlNarrow");
    Bind(hscWideDev134174, "hscWideDev134174");
    Bind(hscNarrowDev134174, "hscNarrowDev134174");
    Bind(hscWideDev200260, "hscWideDev200260");
    Bind(hscNarrowDev200260, "hscNarrowDev200260");
    Bind(hscWideDev400520, "hscWideDev400520");
    Bind(hscNarrowDev400520, "hscNarrowDev400520");
    Bind(txtWideDev134174, "txtWideDev134174");
    Bind(txtNarrowDev134174, "txtNarrowDev134174");
    Bind(txtWideDev200260, "txtWideDev200260");
    Bind(txtNarrowDev200260, "txtNarrowDev200260");
    Bind(txtWideDev400520, "txtWideDev400520");
    Bind(txtNarrowDev400520, "txtNarrowDev400520");
    Bind(cboCdVoiSub, "cboCdVoiSub");
    Bind(cboRxResp42L, "cboRxResp42L");
    Bind(cboRxResp42H, "cboRxResp42H");
    Bind(cboRxResp43L, "cboRxResp43L");
    Bind(cboRxResp43H, "cboRxResp43H");
    Bind(cboVoiceGainTx41H, "cboVoiceGainTx41H");
    Bind(cboPgaGain0AH, "cboPgaGain0AH");
    Bind(cboGainTx44H, "cboGainTx44H");
    Bind(cboVoiceGainRx41H, "cboVoiceGainRx41H");
    Bind(chkEnableSqlCacl, "chkEnableSqlCacl");
    Bind(cboSqlThreshold, "cboSqlThreshold");
    Bind(cboReg5A, "cboReg5A");
    Bind(cboReg65H_Weak_Wide, "cboReg65H_Weak_Wide");
    Bind(cboReg65H_Strong_Wide, "cboReg65H_Strong_Wide");
    Bind(cboReg65H_Weak_Narr, "cboReg65H_Weak_Narr");
    Bind(cboReg65H_Strong_Narr, "cboReg65H_Strong_Narr");
    Bind(chkReg34_Interval_Dr, "chkReg34_Interval_Dr");
    Bind(chkReg34_Tone_Step_Dr, "chkReg34_Tone_Step_Dr");
    Bind(chkReg34_Limit_Sel, "chkReg34_Limit_Sel");
    Bind(cboReg34_Over_Th_Sel, "cboReg34_Over_Th_Sel");
    Bind(cboReg34_Dig_Gain, "cboReg34_Dig_Gain");
    Bind(cboReg34_Agc_Thd, "cboReg34_Agc_Thd");
    Bind(cboBatVoltPara, "cboBatVoltPara");
    Bind(cboRda1846SPwrOutput, "cboRda1846SPwrOutput");
    Bind(cboTimeTone, "cboTimeTone");
    Bind(chkSoftMute, "chkSoftMute");
    Bind(cboMuteTime, "cboMuteTime");
    Bind(cboSoftMuteGain, "cboSoftMuteGain");
    Bind(chkOffMindBaseCry, "chkOffMindBaseCry");
    Bind(chkOffAfcFunc, "chkOffAfcFunc");
}

void FrmAdjMore::ConnectHandlers() {
    // RunFieldHandler traps every failure itself, as its handler does: quietly or reported.
    for (const Field& field : adjdat::FieldsOf(adjdat::Owner::frmAdjMore))
        adjfield::OnChange(field, fieldControl(field), this, [this, field] { RunFieldHandler(field); });
    // Button handlers run inside guardedSlot, so a failure in one is trapped there rather than
    // escaping the click signal.
    const auto clicked = [this](QPushButton* button, void (FrmAdjMore::*handler)()) {
        connect(button, &QPushButton::clicked, this, guardedSlot([this, handler] { (this->*handler)(); }));
    };
    clicked(cmdReg34H_Def, &FrmAdjMore::cmdReg34H_Def_Click);
    clicked(cmdReg65H_Def, &FrmAdjMore::cmdReg65H_Def_Click);
    clicked(cmdMenuAdjust, &FrmAdjMore::cmdMenuAdjust_Click);
    clicked(cmdSqlPara, &FrmAdjMore::cmdSqlPara_Click);
    clicked(cmdRespDevSql, &FrmAdjMore::cmdRespDevSql_Click);
    // The grid's edit handler is connected directly, without guardedSlot.
    connect(vsfgGridMenu, &FlexGrid::AfterEdit, this,
            [this](int row, int col) { vsfgGridMenu_AfterEdit(row, col); });
}

// Name checks come first because cboReg5A and chkEnableSqlCacl recompute their whole family; for
// example, a change on cboReg5A(2) calls cboReg5A_Click(2). Any other scroll bar goes to
// hscDev_Change, and every remaining field goes to FieldControl_Click.
void FrmAdjMore::RunFieldHandler(const Field& field) {
    const auto body = [&] {
        const QString name = field.control();
        if (name == QLatin1StringView("cboReg5A"))
            cboReg5A_Click(field.index);
        else if (name == QLatin1StringView("chkEnableSqlCacl"))
            chkEnableSqlCacl_Click(field.index);
        else if (field.row->kind == Kind::Scroll)
            hscDev_Change(field);
        else
            FieldControl_Click(field);
    };
    if (!trapsQuietly(field.control())) {
        guarded(kUntrappedHandlerTag, body);
        // The return keeps the body from running a second time below.
        return;
    }
    // Any exception, standard or not, ends the handler with no report.
    try {
        body();
    } catch (const std::exception&) {
    } catch (...) {
    }
}

void FrmAdjMore::closeEvent(QCloseEvent* event) {
    // The close is refused and the window is unloaded through the forms registry instead.
    event->ignore();
    unload<FrmAdjMore>();
}
