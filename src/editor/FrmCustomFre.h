#pragma once
// The custom frequency range dialog frmCustomFre: a lower and an upper limit in MHz. OK starts a new data
// set without asking, then keeps the limits when they are accepted and the whole range 120 to 520 MHz when
// not; Cancel changes nothing. The last accepted limits belong to the dialog, not to a loaded window, so the
// next opening shows them again. Its rules are in CustomRangeRules.h.

#include "platform/forms.h"

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmCustomFre : public QDialog {
    Q_OBJECT
public:
    FrmCustomFre();

    void Form_Load();
    bool Form_QueryUnload() { return false; }
    void InitFace();
    void cmdOk_Click();
    void cmdCancel_Click();

    // The last accepted limits as typed; "120" and "520" until a range is accepted.
    static inline QString mstrFreMin;
    static inline QString mstrFreMax;

    QFrame* fraCustomFre = nullptr;
    QLabel* lblFreMin = nullptr;
    QLabel* lblFreMax = nullptr;
    QLineEdit* txtFreMin = nullptr;
    QLineEdit* txtFreMax = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
};

inline FrmCustomFre& frmCustomFre() {
    return form<FrmCustomFre>();
}
