#pragma once
// Stand-in of the port dialog until the link windows are built: sixteen port options, OK stores the ticked
// port in gintComPort and in "COM" of section "Config", Cancel keeps the port. It probes nothing.

#include "platform/forms.h"
#include "shell/mdimoduMain.h"
#include "shell/modMain.h"
#include "shell/modSoftFace.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

class FrmToolCom : public QDialog {
public:
    FrmToolCom() {
        setObjectName(QStringLiteral("frmToolCom"));
        setWindowTitle(gstrSoftFace[60]);
        auto* fraToolCom = new QGroupBox(gstrSoftFace[61], this);
        auto* lblToolCom = new QLabel(gstrSoftFace[62], fraToolCom);
        auto* grid = new QGridLayout;
        for (int i = 0; i < 16; ++i) {
            COM1[i] = new QRadioButton(QStringLiteral("COM%1").arg(i + 1), fraToolCom);
            grid->addWidget(COM1[i], i / 4, i % 4);
        }
        auto* frame = new QVBoxLayout(fraToolCom);
        frame->addWidget(lblToolCom);
        frame->addLayout(grid);
        cmdOk = new QPushButton(gstrSoftFace[63], this);
        cmdCancel = new QPushButton(gstrSoftFace[64], this);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(cmdOk);
        buttons->addWidget(cmdCancel);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fraToolCom);
        layout->addLayout(buttons);
        connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
        connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    }

    void Form_Load() {
        remembered_ = gintComPort;
        if (gintComPort >= 1 && gintComPort <= 16)
            COM1[gintComPort - 1]->setChecked(true);
    }

    void cmdOk_Click() {
        for (int i = 0; i < 16; ++i)
            if (COM1[i]->isChecked()) {
                gintComPort = static_cast<int16_t>(i + 1);
                remembered_ = gintComPort;
                break;
            }
        settings::write(settings::ConfigCom, QString::number(gintComPort));
        unload<FrmToolCom>();
    }

    void cmdCancel_Click() {
        gintComPort = remembered_;
        unload<FrmToolCom>();
    }

    std::array<QRadioButton*, 16> COM1{};
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    int16_t remembered_ = 1;
};

inline FrmToolCom& frmToolCom() {
    return form<FrmToolCom>();
}
