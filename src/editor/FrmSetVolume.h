#pragma once
// The volume table dialog frmSetVolume: edits levels 1 to 10 of the radio's own volume table and the flag
// that tells the radio to use it, offers the defaults, and switches between the two volume modes, which the
// settings file remembers. Shown modally by the editor's volume button and unloaded when it closes, so every
// opening loads it afresh. Its rules are in VolumeTableRules.h.

#include "editor/VolumeTableRules.h"
#include "platform/forms.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class FrmSetVolume : public QDialog {
    Q_OBJECT
public:
    FrmSetVolume();

    void Form_Load();
    // Never refuses: closing the dialog unloads it.
    bool Form_QueryUnload() { return false; }

    // Shows the ten stored levels in the ten boxes by the current mode.
    void SeqVolumeDatToSeq();
    // The position whose volume-step byte equals iVol, searched from 255 down; 0 when none does. Touches no
    // control, so calling it does not load the dialog.
    static int16_t VolumeDatToSeq(int16_t iVol);

    void cboVolumeDat_Click(int16_t index);
    void chkVolumeIic_Click();
    void chkVolMode_Click();
    void cmdDefault_Click();
    void cmdOk_Click();

    QFrame* fraMain = nullptr;
    std::array<QLabel*, 11> lblVolumeLevel{};  // 1 to 10
    std::array<QComboBox*, 11> cboVolumeDat{}; // 1 to 10
    QCheckBox* chkVolMode = nullptr;
    QCheckBox* chkVolumeIic = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdOk = nullptr;

private:
    void InitFace();
};

inline FrmSetVolume& frmSetVolume() {
    return form<FrmSetVolume>();
}
