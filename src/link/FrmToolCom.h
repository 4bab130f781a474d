#pragma once
// The port dialog frmToolCom: sixteen port options COM1 to COM16, each with the device it stands for, OK
// and Cancel. Its load probes every port: the options of ports that do not open are unticked and disabled,
// and the port in use is ticked. OK makes the first ticked port the port in use and stores it in "COM" of
// section "Config"; Cancel goes back to the port the dialog remembered. Both unload the dialog.
//
// The dialog stays loaded while hidden after a failed probe or the automatic choice touched it; showing it
// probes every port again, so what it offers is how the ports are now.

#include "platform/forms.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>

class FrmToolCom : public QDialog {
public:
    FrmToolCom();

    void Form_Load();
    void cmdOk_Click();
    void cmdCancel_Click();

    // A probe of the port (1 to 16) failed: its option is unticked and disabled.
    void PortFailed(int port);
    // The automatic choice made the port the one in use: its option is ticked and the dialog remembers it.
    void PortChosen(int port);
    // Why the port did not open, when the link shows the dialog after a failed open; empty hides it.
    void ShowOpenFailure(const QString& reason);
    // The port the dialog goes back to on Cancel.
    int16_t rememberedPort() const { return remembered_; }

    QGroupBox* fraToolCom = nullptr;
    QLabel* lblToolCom = nullptr;
    std::array<QRadioButton*, 16> COM1{}; // index i stands for port i + 1
    std::array<QLabel*, 16> lblDevice{};  // the device behind each port
    QLabel* lblOpenFailure = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Escape and the close box cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Enables every option, shows the devices, probes all ports and ticks the port in use.
    void ProbePorts();
    void TickPort(int port);

    int16_t remembered_ = 1;
};

inline FrmToolCom& frmToolCom() {
    return form<FrmToolCom>();
}
