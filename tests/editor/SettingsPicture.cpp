/*
 * Builds the picture of settings shared by the editor window tests. WriteSettings writes a varied
 * value into each settings field of an image and returns what each widget should then show.
 * ExpectEditorShows compares the editor window's widgets with that record. EditOneOfEveryKind
 * drives one widget of each kind as a user would, and applies the same change to an expected image
 * and to the record. The helpers load lookup tables on demand, fill and poke image ranges, and
 * open grid cell editors through key presses. EditOneOfEveryKind starts from the values in shown,
 * so the editor must already show that picture.
 */
#include "SettingsPicture.h"

#include "charset/modGbkHanZi.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "chdata/DtmfFields.h"
#include "chdata/NameFields.h"
#include "chdata/RadioCodeFields.h"
#include "chdata/VolumeTable.h"
#include "editor/FrmChMem.h"
#include "editor/SettingsBlockMap.h"
#include "editor/SettingsCodec.h"
#include "platform/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace fixture {

namespace {

using namespace settingsblock;

// Field addresses used by both WriteSettings and EditOneOfEveryKind. The two DTMF fields take 16
// bytes each and the ID and stun codes take 10 each.
constexpr int kDtmfBegin = 0xE100;
constexpr int kDtmfEnd = 0xE110;
constexpr int kIdCode = 0xE120;
constexpr int kStunCode = 0xE130;
// Four side-key bytes, one per list, at kSideKeys to kSideKeys+3.
constexpr int kSideKeys = 0xEC24;
// The two-tone area runs from kTwoToneFirst to kTwoToneLast inclusive and is blanked as a whole
// before records are put in.
constexpr int kTwoToneFirst = 0xE400;
constexpr int kTwoToneLast = 0xE4FF;

// Each table is built only when a sample entry shows it unbuilt, so repeated calls cost nothing.
// The volume table counts as built when its entry 255 is 255, which the volume table tests require
// of its last entry.
void ensureTables() {
    if (gstrGbkHanZi[0x41].isEmpty())
        modGbkHanZi::InitGbkHanZi();
    if (modChMem::gvarValidCharTbl[10].isEmpty())
        modChMem::GetValidCharTbl();
    if (gbytVolumeTbl[255] != 255)
        modChMem::InitVolumeTbl();
}

void fill(FlashImage& image, int first, int last, uint8_t value) {
    // last is inclusive, hence the +1: fill(image, a, a + 15, 0xFF) sets 16 bytes.
    std::fill(image.begin() + first, image.begin() + last + 1, value);
}

void put(FlashImage& image, int address, std::initializer_list<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + address);
}

// Shared bytes (two check boxes on one byte) get one answer.
bool ticked(const CheckSetting& s) {
    // The box's address and mask decide its tick, so neighbouring boxes mostly differ. For
    // example, byte 0x10 with mask 2 gives 18 % 3 = 0, an unticked box.
    return (s.byte + s.mask) % 3 != 0;
}

void pick(QComboBox* box, int position) {
    box->setCurrentIndex(position);
    // setCurrentIndex emits currentIndexChanged but not activated, the signal a user's choice
    // raises, so it is emitted by hand.
    emit box->activated(position);
}

void typeInto(QLineEdit* box, const QString& text) {
    // Selecting all and pressing Delete empties the box. keyClicks then types one key at a time,
    // so the box's per-key handling runs as it does for a user.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Enter on the current cell opens its editor, when the grid lets the user edit.
QWidget* openCell(FlexGrid& grid, int row, int col) {
    grid.setCurrentCell(row, col);
    QTest::keyClick(&grid, Qt::Key_Return);
    // Null when the key opened no editor; the callers check for this with qobject_cast.
    return grid.cellEditor();
}

void typeIntoCell(FlexGrid& grid, int row, int col, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(openCell(grid, row, col));
    // A failed ASSERT returns only from this helper; the calling test goes on.
    ASSERT_NE(line, nullptr) << "the user cannot type into cell " << row << "," << col;
    line->setText(text);
    // Return commits the edit, and processEvents lets any queued handling of it run before the
    // caller checks.
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void chooseInCell(FlexGrid& grid, int row, int col, const QString& item) {
    auto* list = qobject_cast<QComboBox*>(openCell(grid, row, col));
    ASSERT_NE(list, nullptr) << "the user cannot choose in cell " << row << "," << col;
    const int index = list->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    // The popup is opened and closed around the choice as a user's pick would be, and activated is
    // emitted by hand for the reason given in pick.
    list->showPopup();
    list->setCurrentIndex(index);
    emit list->activated(index);
    list->hidePopup();
    QCoreApplication::processEvents();
}

} // namespace

SettingsShown WriteSettings(FlashImage& image) {
    ensureTables();
    SettingsShown shown;

    for (const ComboSetting& s : kComboSettings) {
        // -1 marks boxes of kind None, which store nothing. The others get (n * 7 + 3) % items,
        // which is always a valid position and differs from box to box.
        shown.combos[s.n] = -1;
        if (s.kind == ComboKind::None)
            continue;
        shown.combos[s.n] = (s.n * 7 + 3) % s.items;
        StoreCombo(image, s.n, shown.combos[s.n]);
    }
    for (const CheckSetting& s : kCheckSettings) {
        if (s.kind == CheckKind::None)
            continue;
        shown.checks[s.n] = ticked(s);
        StoreCheck(image, s.n, shown.checks[s.n]);
    }
    // cboPc(36) is expected enabled exactly when cboPc(35) is not at position 0.
    shown.rxDistanceAlarmEnabled = shown.combos[35] != 0;

    for (int i = 1; i <= 10; ++i) {
        // Levels fall from 169 for i = 1 to 70 for i = 10. The byte stored is the position
        // cboVoxCmpDat(i) must show.
        shown.vox[i] = 180 - 11 * i;
        image[dataarea::voxLevel(i)] = static_cast<uint8_t>(shown.vox[i]);
    }
    // Each byte is the row its side-key list must select.
    shown.sideKeys = {3, 17, 15, 16};
    for (int k = 0; k < 4; ++k)
        image[kSideKeys + k] = static_cast<uint8_t>(shown.sideKeys[k]);

    // Entries 0 and 1 stay empty. Entries 2 and 3 are the two messages, the second mixing
    // ideographs and Latin letters.
    shown.texts[2] = QStringLiteral("Hello 1");
    shown.texts[3] = QStringLiteral("中文 Radio");
    modChMem::EmbedMsgToSave(image, 1, shown.texts[2]);
    modChMem::EmbedMsgToSave(image, 2, shown.texts[3]);
    shown.texts[4] = QStringLiteral("123A*#");
    shown.texts[5] = QStringLiteral("9D");
    shown.texts[6] = QStringLiteral("5551234567");
    shown.texts[7] = QStringLiteral("0123");
    modChMem::DtmfFieldToSave(image, kDtmfBegin, 16, shown.texts[4]);
    modChMem::DtmfFieldToSave(image, kDtmfEnd, 16, shown.texts[5]);
    modChMem::DtmfFieldToSave(image, kIdCode, 10, shown.texts[6]);
    modChMem::DtmfFieldToSave(image, kStunCode, 10, shown.texts[7]);
    // A stun code of four characters leaves cboPc(53) enabled; EditOneOfEveryKind shows that two
    // characters disable it.
    shown.stunTypeEnabled = true;
    shown.texts[8] = QStringLiteral("KRP5");
    shown.texts[9] = QStringLiteral("HELLO");
    modChMem::PowerOnMsgToSave(image, shown.texts[8], shown.texts[9]);
    shown.texts[10] = QStringLiteral("1234");
    shown.texts[11] = QStringLiteral("987654");
    modChMem::PowerOnCodeToSave(image, shown.texts[10]);
    modChMem::FullResetCodeToSave(image, shown.texts[11]);

    for (int i = 0; i < 16; ++i) {
        // Entry 15 uses all 16 DTMF characters and fills its field. The others read i*3i#; for
        // example, entry 4 is "4*12#".
        shown.autoDial[i] =
            i == 15 ? QStringLiteral("ABCD0123456789*#") : QStringLiteral("%1*%2#").arg(i).arg(i * 3);
        modChMem::DtmfFieldToSave(image, dataarea::autoDialMemory(i), 16, shown.autoDial[i]);
    }

    for (int n = 1; n <= 25; ++n) {
        // Blanks all 25 entries: 16 number bytes and 7 name bytes each. Only entries 1, 2 and 25
        // then get values; the rest must show empty cells.
        fill(image, dataarea::phoneBookNumber(n), dataarea::phoneBookNumber(n) + 15, 0xFF);
        fill(image, dataarea::phoneBookName(n), dataarea::phoneBookName(n) + 6, 0xFF);
    }
    for (int n : {1, 2, 25}) {
        shown.phoneNumbers[n] = QStringLiteral("0%1 555 12%2").arg(n).arg(n * 7);
        modChMem::DtmfFieldToSave(image, dataarea::phoneBookNumber(n), 16, shown.phoneNumbers[n]);
        modChMem::PhoneBookNameToSave(image, n, n == 2 ? QStringLiteral("Ann") : QStringLiteral("BOB"));
        // The grid shows names padded to seven characters, for example "Ann    ".
        shown.phoneNames[n] = (n == 2 ? QStringLiteral("Ann") : QStringLiteral("BOB")).leftJustified(7);
    }

    // Blanks channels 1 to 25, the last through its fourth byte.
    fill(image, dataarea::fmChannel(1), dataarea::fmChannel(25) + 3, 0xFF);
    // A blank entry shows as a single space. Row 0 is cleared because it is never compared.
    shown.fm.fill(QStringLiteral(" "));
    shown.fm[0].clear();
    put(image, dataarea::fmChannel(1), {0x00, 0x00, 0x85, 0x09});
    shown.fm[1] = QStringLiteral("98.5");
    put(image, dataarea::fmChannel(2), {0x00, 0x00, 0x71, 0x08});
    shown.fm[2] = QStringLiteral("87.1");
    put(image, dataarea::fmChannel(25), {0x00, 0x00, 0x80, 0x10});
    shown.fm[25] = QStringLiteral("108.0");

    // Record 1 sets every field. Record 32 sets only the first two, and its 0xFF fields must show
    // empty cells. Column 0 of each row is not compared.
    fill(image, kTwoToneFirst, kTwoToneLast, 0xFF);
    put(image, dataarea::twoToneRecord(1), {0x10, 0x27, 5, 0x20, 0x4E, 10, 3, 0x5A});
    shown.twoTone[1] = {QString(),
                        QStringLiteral("1000.0"),
                        QStringLiteral("0.5"),
                        QStringLiteral("2000.0"),
                        QStringLiteral("1.0"),
                        QStringLiteral("0.3")};
    put(image, dataarea::twoToneRecord(32), {0x30, 0x75, 100, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A});
    shown.twoTone[32] = {QString(), QStringLiteral("3000.0"), QStringLiteral("10.0"), QString(), QString(),
                         QString()};

    shown.rdWrCode = QStringLiteral("K9");
    modChMem::RdWrCodeToSave(image, shown.rdWrCode);
    return shown;
}

void ExpectEditorShows(const SettingsShown& shown) {
    FrmChMem& w = frmChMem();
    EXPECT_FALSE(gblnOptFilling);
    for (int n = 0; n < kComboCount; ++n)
        EXPECT_EQ(w.cboPc[n]->currentIndex(), shown.combos[n]) << "cboPc(" << n << ")";
    for (int n = 0; n < kCheckCount; ++n)
        EXPECT_EQ(w.chkPc[n]->isChecked(), shown.checks[n]) << "chkPc(" << n << ")";
    // isEnabledTo asks about the box itself, relative to its frame, so a hidden or disabled page
    // around the frame does not change the answer.
    EXPECT_EQ(w.cboPc[36]->isEnabledTo(w.fraPc[10]), shown.rxDistanceAlarmEnabled);
    EXPECT_EQ(w.cboPc[53]->isEnabledTo(w.fraPc[14]), shown.stunTypeEnabled);
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(w.txtPc[n]->text(), shown.texts[n]) << "txtPc(" << n << ")";
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(w.txtAutoMem[i]->text(), shown.autoDial[i]) << "txtAutoMem(" << i << ")";
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(w.cboVoxCmpDat[i]->currentIndex(), shown.vox[i]) << "cboVoxCmpDat(" << i << ")";
    for (int k = 0; k < 4; ++k) {
        const QListWidget* list = w.sideKeyLists()[k];
        EXPECT_EQ(list->currentRow(), shown.sideKeys[k]) << list->objectName().toStdString();
        // Exactly one selected item is required as well, since currentRow alone would pass with a
        // stale extra selection.
        EXPECT_EQ(list->selectedItems().size(), 1) << list->objectName().toStdString();
    }
    for (int r = 1; r <= 25; ++r)
        EXPECT_EQ(w.vsfgGridRadio->textMatrix(r, 1), shown.fm[r]) << "FM row " << r;
    for (int r = 1; r <= 32; ++r)
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(w.vsfgGridTwoTone[0]->textMatrix(r, c), shown.twoTone[r][c])
                << "two-tone " << r << "," << c;
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(w.vsfgGridPhoneBook->textMatrix(r, 1), shown.phoneNumbers[r]) << "phone number " << r;
        EXPECT_EQ(w.vsfgGridPhoneBook->textMatrix(r, 2), shown.phoneNames[r]) << "phone name " << r;
    }
    EXPECT_EQ(w.txtRdWrCode->text(), shown.rdWrCode);
}

void EditOneOfEveryKind(SettingsShown& shown, FlashImage& expected) {
    ensureTables();
    FrmChMem& w = frmChMem();

    // Moves the box five positions on, wrapping at its item count.
    const int timeout = (shown.combos[4] + 5) % Combo(4).items;
    pick(w.cboPc[4], timeout);
    expected[Combo(4).byte] = static_cast<uint8_t>(timeout);
    shown.combos[4] = timeout;
    // The digit interval follows the digit length.
    const int digitLength = (shown.combos[46] + 11) % Combo(46).items;
    pick(w.cboPc[46], digitLength);
    // The coupled box 47 takes the same value, both in the image and in what must be shown.
    expected[Combo(46).byte] = expected[Combo(47).byte] = static_cast<uint8_t>(digitLength);
    shown.combos[46] = shown.combos[47] = digitLength;

    w.chkPc[5]->click();
    // The click toggles the box's bit, so the expected byte is XORed with the box's mask.
    expected[Check(5).byte] ^= Check(5).mask;
    shown.checks[5] = !shown.checks[5];

    typeInto(w.txtPc[4], QStringLiteral("12ab#e"));
    // The box upper-cases letters and turns e into *.
    shown.texts[4] = QStringLiteral("12AB#*");
    // Expected bytes come from the same save routine with the corrected text, not from
    // hand-written values.
    modChMem::DtmfFieldToSave(expected, kDtmfBegin, 16, shown.texts[4]);
    // A stun code of two characters leaves no stun type to choose.
    typeInto(w.txtPc[7], QStringLiteral("12"));
    shown.texts[7] = QStringLiteral("12");
    shown.stunTypeEnabled = false;
    modChMem::DtmfFieldToSave(expected, kStunCode, 10, shown.texts[7]);
    // The ideograph comes as an input method commits it, with the space before it.
    typeInto(w.txtPc[2], QStringLiteral("Hi"));
    // insert adds the text as one commit rather than key by key.
    w.txtPc[2]->insert(QStringLiteral(" 中"));
    shown.texts[2] = QStringLiteral("Hi 中");
    modChMem::EmbedMsgToSave(expected, 1, shown.texts[2]);
    typeInto(w.txtPc[8], QStringLiteral("NEW"));
    shown.texts[8] = QStringLiteral("NEW");
    // The power-on message is saved as both lines together; the second line keeps its earlier
    // text.
    modChMem::PowerOnMsgToSave(expected, shown.texts[8], shown.texts[9]);
    typeInto(w.txtPc[10], QStringLiteral("4x321"));
    // The x is dropped.
    shown.texts[10] = QStringLiteral("4321");
    modChMem::PowerOnCodeToSave(expected, shown.texts[10]);

    typeInto(w.txtAutoMem[3], QStringLiteral("#1f2"));
    // The f becomes #.
    shown.autoDial[3] = QStringLiteral("#1#2");
    modChMem::DtmfFieldToSave(expected, dataarea::autoDialMemory(3), 16, shown.autoDial[3]);

    pick(w.cboVoxCmpDat[4], 77);
    expected[dataarea::voxLevel(4)] = 77;
    shown.vox[4] = 77;

    // listSk2Long holds the fourth side-key byte, index 3.
    w.listSk2Long->setCurrentRow(12);
    expected[kSideKeys + 3] = 12;
    shown.sideKeys[3] = 12;

    chooseInCell(*w.vsfgGridRadio, 3, 1, QStringLiteral("101.7"));
    put(expected, dataarea::fmChannel(3), {0x00, 0x00, 0x17, 0x10});
    shown.fm[3] = QStringLiteral("101.7");

    typeIntoCell(*w.vsfgGridTwoTone[0], 2, 1, QStringLiteral("1000"));
    // Typing only the first frequency is expected to add 0.3 in column 2 and leave the rest of the
    // record 0xFF, except its last byte.
    put(expected, dataarea::twoToneRecord(2), {0x10, 0x27, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A});
    shown.twoTone[2] = {QString(), QStringLiteral("1000.0"), QStringLiteral("0.3"), QString(), QString(),
                        QString()};

    typeIntoCell(*w.vsfgGridPhoneBook, 4, 1, QStringLiteral("12 34f"));
    // The number is stored as the characters 1, 2, space, 3, 4 and #; the f became #, and the
    // other 10 bytes are 0xFF.
    put(expected, dataarea::phoneBookNumber(4), {0x31, 0x32, 0x20, 0x33, 0x34, 0x23});
    fill(expected, dataarea::phoneBookNumber(4) + 6, dataarea::phoneBookNumber(4) + 15, 0xFF);
    shown.phoneNumbers[4] = QStringLiteral("12 34#");
    typeIntoCell(*w.vsfgGridPhoneBook, 4, 2, QStringLiteral("Tom"));
    // The name takes seven bytes and is shown padded to seven characters.
    put(expected, dataarea::phoneBookName(4), {0x1D, 0x32, 0x30, 0x3E, 0x3E, 0x3E, 0x3E});
    shown.phoneNames[4] = QStringLiteral("Tom    ");

    typeInto(w.txtRdWrCode, QStringLiteral("AB"));
    shown.rdWrCode = QStringLiteral("AB");
    modChMem::RdWrCodeToSave(expected, shown.rdWrCode);
}

} // namespace fixture
