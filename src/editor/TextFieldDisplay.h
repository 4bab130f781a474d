#pragma once
// The control-filling half of the name and text fields (their coding is in src/chdata/NameFields,
// src/chdata/DtmfFields and src/chdata/RadioCodeFields): showing the image's phone book in the editor's
// phone-book grid, and the message lines, power-on message, passwords and read/write codes in their boxes.
// Setting a box's text raises its change event; the settings display runs them while gblnOptFilling is
// True, so nothing is stored back. The two code boxes are set without a change event at all, so showing a
// code never stores it whoever shows it. Only ShowRdWrCode and ShowNewRdWrCode trap their failures.

struct SettingsTextControls;

namespace modChMem {

// Cell (n, 1) of the phone-book grid: the 16 number bytes of entry n through gintAsciiBuf and AsciiToTxt.
void PhoneBookCallIdShow(int n);
// Cell (n, 2) of the phone-book grid: the seven name codes of entry n, untrimmed.
void PhoneBookNameShow(int n);

// txtPc(2) and txtPc(3): the two message lines.
void ShowEmbedMsg(SettingsTextControls& controls);
// txtPc(8) and txtPc(9): the two power-on message lines.
void ShowPowerOnMsg(SettingsTextControls& controls);
// txtPc(10): every digit byte of the power-on password.
void ShowPowerOnCode(SettingsTextControls& controls);
// txtPc(11): the full-reset password's digits up to the first byte that is not one.
void ShowFullResetCode(SettingsTextControls& controls);
// txtRdWrCode: the radio's read/write code.
void ShowRdWrCode(SettingsTextControls& controls);
// txtNewRdWrCode: the new read/write code kept in gbytNewRdWrCode.
void ShowNewRdWrCode(SettingsTextControls& controls);

} // namespace modChMem
