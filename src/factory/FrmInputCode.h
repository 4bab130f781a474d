#pragma once
// The access-code prompt frmInputCode ("输入密码"): a small fixed tool window with one box in which every
// character shows as "#". It has no OK or Cancel: it closes itself 2.5 s after it opened, or 1 s after the
// last change of its text, leaving the text upper-cased in gstrInputCode. Enter and Escape mean nothing;
// the close box closes it too. It is loaded anew for every gate and shown modally (FactoryGates.h).

#include "platform/forms.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QLineEdit;

class FrmInputCode : public QDialog {
public:
    FrmInputCode();

    void Form_Load();
    void txtInputCode_Change();
    void tmrAutoExit_Timer();

    QLabel* lblInputCode = nullptr;
    QLineEdit* txtInputCode = nullptr;
    QTimer tmrAutoExit;

    // The close box: the prompt unloads, keeping gstrInputCode as last set.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UnloadSelf();
};

inline FrmInputCode& frmInputCode() {
    return form<FrmInputCode>();
}
