#pragma once
// The communication window frmCommun: the modal dialog through which the user reads a radio into the
// program or writes the program's data into a radio. A button runs the read or write sequence, the window
// shows the link's status texts and progress, a lamp burns while the transfer runs, and the stop box ends
// the waiting. After a read the editor shows the image again. A transfer that succeeded closes the window
// half a second later; one that failed keeps the window, and its failure text, in view until the user
// closes it or tries again.

#include "platform/forms.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <cstdint>

// True while a read or write of this window runs; the window refuses to close meanwhile.
inline bool gblnCommunBusy = false;

class FrmCommun : public QDialog {
public:
    FrmCommun();

    void Form_Load();
    // True refuses the close.
    bool Form_QueryUnload() const { return gblnCommunBusy; }

    // Texts and fonts.
    void InitFace();
    void cmdRead_Click();
    void cmdWrite_Click();
    void chkAutoUpdate_Click();
    void chkStopCom_Click();
    void lblComStatus_Change();
    void fraOne_DblClick();
    void tmrLigGrint_Timer();
    void ShowComPercent(int16_t percent);

    QGroupBox* fraOne = nullptr;
    QPushButton* cmdRead = nullptr;
    QPushButton* cmdWrite = nullptr;
    QCheckBox* chkAutoUpdate = nullptr;
    QCheckBox* chkStopCom = nullptr;
    QProgressBar* prgCommunicate = nullptr;
    QLabel* lblComStatus = nullptr;
    // Why the transfer could not reach the radio, under the status line while its failure text stands.
    QLabel* lblComReason = nullptr;
    QLabel* lblComPercent = nullptr;
    QLabel* imgGreen = nullptr; // the activity lamp
    QTimer tmrLigGrint;

    // Sets the status line; a new text runs lblComStatus_Change and takes the reason line away.
    void SetComStatus(const QString& text);
    // The reason line; hidden while empty.
    void ShowComReason(const QString& reason);

    // Escape and the close box close the window unless a transfer runs.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A failure text stays until the window closes; shown again, the window starts with an empty line.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunTransfer(bool write);
    void EndSteps(bool failed);
    void ShowControls();
    void UpdateButtons();

    bool linkHeld_ = false;
};

inline FrmCommun& frmCommun() {
    return form<FrmCommun>();
}
