#include "editor/TextFieldDisplay.h"

#include "chdata/DtmfFields.h"
#include "chdata/NameFields.h"
#include "editor/FrmChMem.h"
#include "platform/FlexGrid.h"

namespace modChMem {

namespace {

constexpr int kPhoneBookNumberCol = 1;
constexpr int kPhoneBookNameCol = 2;

} // namespace

void PhoneBookCallIdShow(int n) {
    const QString text = PhoneBookCallIdText(n);
    frmChMem().vsfgGridPhoneBook->setTextMatrix(n, kPhoneBookNumberCol, text);
}

void PhoneBookNameShow(int n) {
    const QString text = PhoneBookNameText(n);
    frmChMem().vsfgGridPhoneBook->setTextMatrix(n, kPhoneBookNameCol, text);
}

} // namespace modChMem
