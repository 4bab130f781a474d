#include "editor/TextFieldDisplay.h"

#include "chdata/DtmfFields.h"
#include "chdata/NameFields.h"
#include "chdata/RadioCodeFields.h"
#include "editor/FrmChMem.h"
#include "editor/QuietUpdates.h"
#include "editor/SettingsTextControls.h"
#include "editor/TextCodeRules.h"
#include "link/modCommun.h"
#include "platform/ErrorTrap.h"
#include "platform/FlexGrid.h"

#include <QLineEdit>

namespace modChMem {

namespace {

constexpr int kPhoneBookNumberCol = 1;
constexpr int kPhoneBookNameCol = 2;

void showBoxes(SettingsTextControls& c, std::initializer_list<int> boxes) {
    for (int n : boxes)
        c.txtPc[n]->setText(textcode::TextBoxShown(gbytFlashDat, n));
}

} // namespace

void PhoneBookCallIdShow(int n) {
    const QString text = PhoneBookCallIdText(n);
    frmChMem().vsfgGridPhoneBook->setTextMatrix(n, kPhoneBookNumberCol, text);
}

void PhoneBookNameShow(int n) {
    const QString text = PhoneBookNameText(n);
    frmChMem().vsfgGridPhoneBook->setTextMatrix(n, kPhoneBookNameCol, text);
}

void ShowEmbedMsg(SettingsTextControls& c) {
    showBoxes(c, {2, 3});
}

void ShowPowerOnMsg(SettingsTextControls& c) {
    showBoxes(c, {8, 9});
}

void ShowPowerOnCode(SettingsTextControls& c) {
    showBoxes(c, {10});
}

void ShowFullResetCode(SettingsTextControls& c) {
    showBoxes(c, {11});
}

// Showing a code never stores it back: stored again from its shown text, positions the display skips
// (such as FF FF) would become spaces, and the radio would be locked with a code nobody entered.
void ShowRdWrCode(SettingsTextControls& c) {
    guarded(QStringLiteral("modChMem->ShowRdWrCode"),
            [&] { setTextQuietly(c.txtRdWrCode, RdWrCodeText(gbytFlashDat)); });
}

void ShowNewRdWrCode(SettingsTextControls& c) {
    guarded(QStringLiteral("modChMem->ShowNewRdWrCode"),
            [&] { setTextQuietly(c.txtNewRdWrCode, NewRdWrCodeText(gbytNewRdWrCode)); });
}

} // namespace modChMem
