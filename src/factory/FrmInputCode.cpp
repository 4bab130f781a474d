#include "factory/FrmInputCode.h"

#include "factory/AccessGates.h"
#include "platform/ErrorTrap.h"
#include "platform/vb.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>

namespace {

// Shows every character of a password box as '#'.
class HashEchoStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '#';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

FrmInputCode::FrmInputCode() {
    setObjectName(QStringLiteral("frmInputCode"));
    setWindowTitle(QStringLiteral("输入密码"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(vb::twipsToPixels(3795), vb::twipsToPixels(915));

    lblInputCode = new QLabel(QStringLiteral("请输入密码"), this);
    txtInputCode = new QLineEdit(this);
    txtInputCode->setObjectName(QStringLiteral("txtInputCode"));
    txtInputCode->setMaxLength(100);
    txtInputCode->setEchoMode(QLineEdit::Password);
    auto* style = new HashEchoStyle;
    style->setParent(txtInputCode);
    txtInputCode->setStyle(style);
    // No completion, no history: nothing of what is typed is kept beyond gstrInputCode.
    txtInputCode->setContextMenuPolicy(Qt::NoContextMenu);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lblInputCode);
    layout->addWidget(txtInputCode, 1);

    connect(txtInputCode, &QLineEdit::textChanged, this, guardedSlot([this] { txtInputCode_Change(); }));
    connect(&tmrAutoExit, &QTimer::timeout, this, guardedSlot([this] { tmrAutoExit_Timer(); }));
}

void FrmInputCode::Form_Load() {
    gstrInputCode.clear();
    tmrAutoExit.stop();
    tmrAutoExit.setInterval(accessgate::kAutoExitAfterLoadMs);
    tmrAutoExit.start();
}

void FrmInputCode::txtInputCode_Change() {
    gstrInputCode = accessgate::InputCodeOf(txtInputCode->text());
    // Every change starts the one-second count anew.
    tmrAutoExit.stop();
    tmrAutoExit.setInterval(accessgate::kAutoExitAfterChangeMs);
    tmrAutoExit.start();
}

void FrmInputCode::tmrAutoExit_Timer() {
    tmrAutoExit.stop();
    UnloadSelf();
}

void FrmInputCode::reject() {
    tmrAutoExit.stop();
    UnloadSelf();
}

void FrmInputCode::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape have no meaning here; a dialog would otherwise take Escape as Cancel.
    QWidget::keyPressEvent(event);
}

void FrmInputCode::UnloadSelf() {
    QDialog::done(QDialog::Rejected);
    // Only the prompt in use unloads; a timer of one already unloaded has nothing to close.
    if (isLoaded<FrmInputCode>() && &frmInputCode() == this)
        unload<FrmInputCode>();
}
