#pragma once
// The virtual keypad frmVitualKey ("键盘"): a small fixed tool window with which the factory presses the
// radio's keys from the computer. Each button sends one key frame through the script engine (hello, the
// key frame, the closing exchange); the keys rules are in VirtualKeys.h. Three side keys (PTT, SK1, SK2),
// each with a box that chooses its second code, and an eighteen-key keypad.
//
// The window disables itself while its frame is sent and whenever another run holds the link, so no key
// frame starts while one is under way. It does not close while its own exchange runs.

#include "platform/forms.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;

class FrmVitualKey : public QWidget {
public:
    FrmVitualKey();

    void cmdKeyPf_Click(int index);
    void cmdKeyMa_Click(int index);

    // True while a key frame is sent from this window.
    bool Form_QueryUnload() const { return sending_; }

    std::array<QPushButton*, 3> cmdKeyPf{};
    std::array<QCheckBox*, 3> chkKeyPf{};
    QGroupBox* fraKeyMa = nullptr;
    std::array<QPushButton*, 18> cmdKeyMa{};
    QCheckBox* chkKeyDown = nullptr; // no function
    QCheckBox* chkKeyUp = nullptr;   // no function

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LayOut();
    void SendKey(const std::function<QString()>& script);
    void UpdateEnabled();

    bool sending_ = false;
    bool linkHeld_ = false;
};

inline FrmVitualKey& frmVitualKey() {
    return form<FrmVitualKey>();
}
