#pragma once
// Stand-in of the communication window until the link windows are built: the controls the main window
// prepares before showing it modally for a read or a write.

#include "platform/forms.h"
#include "shell/modSoftFace.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

class FrmCommun : public QDialog {
public:
    FrmCommun() {
        setObjectName(QStringLiteral("frmCommun"));
        setWindowTitle(gstrSoftFace[102]);
        auto* fraOne = new QGroupBox(gstrSoftFace[156], this);
        prgCommunicate = new QProgressBar(fraOne);
        prgCommunicate->setRange(0, 100);
        chkStopCom = new QCheckBox(fraOne);
        chkAutoUpdate = new QCheckBox(fraOne);
        cmdRead = new QPushButton(gstrSoftFace[100], this);
        cmdWrite = new QPushButton(gstrSoftFace[101], this);
        auto* frame = new QVBoxLayout(fraOne);
        frame->addWidget(prgCommunicate);
        frame->addWidget(chkStopCom);
        frame->addWidget(chkAutoUpdate);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(cmdRead);
        buttons->addWidget(cmdWrite);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fraOne);
        layout->addLayout(buttons);
        resize(360, 160);
    }

    QPushButton* cmdRead = nullptr;
    QPushButton* cmdWrite = nullptr;
    QCheckBox* chkAutoUpdate = nullptr;
    QCheckBox* chkStopCom = nullptr;
    QProgressBar* prgCommunicate = nullptr;
};

inline FrmCommun& frmCommun() {
    return form<FrmCommun>();
}
