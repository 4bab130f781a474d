#pragma once
// The About box: the program's name, version and release date in the current language. It holds its own
// texts for the three languages instead of taking them from the UI text table.

#include "platform/forms.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class FrmAboutSoft : public QDialog {
public:
    FrmAboutSoft();

    void Form_Load();
    void InitFace();
    void cmdOk_Click();

    QFrame* fraMain = nullptr;
    QFrame* fraAboutSoft = nullptr;
    QLabel* lblDisClaimer = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblUseRange = nullptr;
    QLabel* lblRelease = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblRights = nullptr;
    QPushButton* cmdOk = nullptr;
};

inline FrmAboutSoft& frmAboutSoft() {
    return form<FrmAboutSoft>();
}
