// The generated text, code, VOX, auto-dial, side-key and read/write code controls and the settings buttons,
// driven through their widgets with the handlers connected as the editor window connects them.
#include "editor/SettingsTextControls.h"

#include "charset/modGbkHanZi.h"
#include "chdata/ChannelTable.h"
#include "chdata/DataAreaMap.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modSoftFace.h"
#include "editor/EditorNotifier.h"
#include "editor/FrmSetVolume.h"
#include "editor/SettingsCommandHandlers.h"
#include "editor/SideKeyHandlers.h"
#include "editor/TextCodeRules.h"
#include "editor/TextFieldDisplay.h"
#include "editor/TextSettingsHandlers.h"
#include "link/modCommun.h"
#include "platform/ErrorTrap.h"
#include "platform/WidgetDialogs.h"
#include "platform/forms.h"
#include "support/ProgramFolderFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Copies n bytes of the global flash image, starting at address, into a vector so a test can
// compare one field with a brace list. address + n must not pass the end of gbytFlashDat.
Bytes imageAt(int address, int n) {
    return Bytes(gbytFlashDat.begin() + address, gbytFlashDat.begin() + address + n);
}

// The editor's frames and hidden panel, with the generated controls connected as the window connects them.
class SettingsTextControlsTest : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The character table is loaded only while entry 65 is still empty, so later tests in the
        // same run reuse the table already loaded.
        if (gstrGbkHanZi[65].isEmpty())
            modGbkHanZi::InitGbkHanZi();
        // InitSoftFace must run after every change of gintLanguage for the captions to follow it.
        // Language 3 gives the English texts the caption checks expect.
        gintLanguage = 3;
        modSoftFace::InitSoftFace();
        // Every byte starts as 0xFF, so a test can see exactly which bytes a handler wrote. For
        // example, the 0xFF after a DTMF code is this fill, left untouched.
        gbytFlashDat.fill(0xFF);
        gblnOptFilling = false;
        // Twenty group boxes, indexed by the window's frame numbers. Frame 15, which receives the
        // sixteen auto-dial boxes, is given no layout, so the test can check that
        // MakeSettingsTextControls adds one.
        for (int n = 0; n < 20; ++n) {
            frames[n] = new QGroupBox(&window);
            if (n != 15) // one frame comes without a layout of its own
                new QVBoxLayout(frames[n]);
        }
        // A label already in frame 0 shows that the generated controls are appended after what a
        // frame held and do not replace it.
        existing = new QLabel(QStringLiteral("before"), frames[0]);
        frames[0]->layout()->addWidget(existing);
        // The hidden panel receives txtPc 0 and 1, cmdPc[3] and the read/write code controls.
        hidden = new QWidget(&window);
        hidden->hide();
        // The lambda maps a frame number to its group box. Captions are not part of construction;
        // SetSettingsTextCaptions sets them and can be called again after a language change.
        c = MakeSettingsTextControls([this](int n) { return frames[n]; }, hidden);
        SetSettingsTextCaptions(c);
        // The stun type combo belongs to frame 14 but is handed to the controls, so the stun code
        // handler can enable it once three characters are typed and disable it below that.
        c.cboStunType = stunType = new QComboBox(frames[14]);
        // Connect only after c is complete, because every slot captures this and reaches the
        // controls through c.
        connectHandlers();
    }
    void TearDown() override {
        gblnOptFilling = false;
        // gintSoftExit is 1 only around the base TearDown and is set back to 0, the value the
        // other tests start from.
        gintSoftExit = 1;
        ProgramFolderTest::TearDown();
        gintSoftExit = 0;
    }

    void connectHandlers() {
        const auto slot = [](auto body) { return guardedSlot(body); };
        // textChanged also fires on setText. This is why display() raises gblnOptFilling, so the
        // handlers store nothing while the image is being shown.
        for (int i = 0; i < 12; ++i)
            QObject::connect(c.txtPc[i], &QLineEdit::textChanged, &window,
                             slot([this, i] { settingsui::txtPc_Change(c, gbytFlashDat, i); }));
        for (int i = 0; i < 16; ++i)
            QObject::connect(c.txtAutoMem[i], &QLineEdit::textChanged, &window,
                             slot([this, i] { settingsui::txtAutoMem_Change(c, gbytFlashDat, i); }));
        // The VOX boxes are numbered 1 to 10, and index 0 stays null. QComboBox::activated fires
        // only on a user pick, which is why pickVox emits it by hand.
        for (int i = 1; i <= 10; ++i)
            QObject::connect(c.cboVoxCmpDat[i], &QComboBox::activated, &window,
                             slot([this, i] { settingsui::cboVoxCmpDat_Click(c, gbytFlashDat, i); }));
        for (int n = 0; n < 5; ++n)
            QObject::connect(c.cmdPc[n], &QPushButton::clicked, &window,
                             slot([this, n] { settingsui::cmdPc_Click(c, gbytFlashDat, n); }));
        const auto lists = c.sideKeyLists();
        // The four side-key lists, in sideKeyLists() order, pass their index k to listSk_Click.
        for (int k = 0; k < 4; ++k)
            QObject::connect(lists[k], &QListWidget::itemSelectionChanged, &window,
                             slot([this, k] { settingsui::listSk_Click(c, gbytFlashDat, k); }));
        QObject::connect(c.txtRdWrCode, &QLineEdit::textChanged, &window,
                         slot([this] { settingsui::txtRdWrCode_Change(c, gbytFlashDat); }));
        // Unlike the other text handlers, this one gets no image. Its code goes to
        // gbytNewRdWrCode, and ReadWriteCodeBoxes checks that the flash image stays as it was.
        QObject::connect(c.txtNewRdWrCode, &QLineEdit::textChanged, &window,
                         slot([this] { settingsui::txtNewRdWrCode_Change(c); }));
        QObject::connect(c.chkNewRdWrCode, &QCheckBox::toggled, &window,
                         slot([this] { settingsui::chkNewRdWrCode_Click(c); }));
    }

    // Clearing first makes textChanged fire once with an empty box and then once per keystroke.
    // Each character therefore passes through the handler, which filters the text as it grows:
    // "A\"B" ends as "AB".
    static void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // The user picks an item of a VOX box.
    void pickVox(int index, int item) {
        // setCurrentIndex alone raises no activated signal, so the pick is completed with an
        // explicit emit carrying the same item.
        c.cboVoxCmpDat[index]->setCurrentIndex(item);
        emit c.cboVoxCmpDat[index]->activated(item);
    }
    // The settings display's part for these controls, in its order.
    void display() {
        // With gblnOptFilling raised, the change events these Show calls cause store nothing. It
        // is lowered again so that later typing stores.
        gblnOptFilling = true;
        settingsui::ShowVoxLevels(c, gbytFlashDat);
        settingsui::ShowSideKeys(c, gbytFlashDat);
        settingsui::ShowDtmfCodes(c, gbytFlashDat);
        settingsui::ShowAutoMem(c, gbytFlashDat);
        modChMem::ShowEmbedMsg(c);
        modChMem::ShowPowerOnMsg(c);
        modChMem::ShowPowerOnCode(c);
        modChMem::ShowFullResetCode(c);
        modChMem::ShowRdWrCode(c);
        gblnOptFilling = false;
    }

    // The window is the parent of every frame and of the hidden panel, so destroying it at the end
    // of the fixture deletes all the generated widgets.
    QWidget window;
    std::array<QGroupBox*, 20> frames{};
    QLabel* existing = nullptr;
    QWidget* hidden = nullptr;
    QComboBox* stunType = nullptr;
    SettingsTextControls c;
};

TEST_F(SettingsTextControlsTest, ControlsGoIntoTheirFrames) {
    const auto inFrame = [](QWidget* w, QWidget* frame) { return frame->isAncestorOf(w); };
    // A frame number of -1 means the hidden panel. Boxes 2 to 11 go to frames 8, 12, 13, 14 and 9.
    const int textFrames[] = {-1, -1, 8, 8, 12, 12, 13, 14, 9, 9, 9, 9};
    // The message lines and the first two DTMF codes take 16 characters, the next two DTMF codes
    // 10, and the power-on lines and passwords 7.
    const int maxLengths[] = {3, 3, 16, 16, 16, 16, 10, 10, 7, 7, 7, 7};
    for (int n = 0; n < 12; ++n) {
        QWidget* frame = textFrames[n] < 0 ? hidden : frames[textFrames[n]];
        EXPECT_TRUE(inFrame(c.txtPc[n], frame)) << n;
        EXPECT_TRUE(inFrame(c.lblPcTxt[n], frame)) << n;
        EXPECT_EQ(c.txtPc[n]->maxLength(), maxLengths[n]);
        // Only the four DTMF boxes, 4 to 7, carry the allowed-characters tooltip.
        EXPECT_EQ(c.txtPc[n]->toolTip(), n >= 4 && n <= 7 ? QStringLiteral("0--9, A--D, *, #") : QString());
    }
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(inFrame(c.txtAutoMem[i], frames[15]));
        EXPECT_EQ(c.txtAutoMem[i]->maxLength(), 16);
        EXPECT_EQ(c.txtAutoMem[i]->toolTip(), QStringLiteral("0--9, A--D, *, #, "));
        EXPECT_EQ(c.lblAutoMem[i]->text(), QString::number(i + 1));
    }
    EXPECT_EQ(c.lblAutoMemHint->text(), QStringLiteral("0--9, A--D, *, #"));
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(inFrame(c.cboVoxCmpDat[i], frames[3]));
        // Each VOX box lists 0 to 255, and an item's text is its own index, so the current index
        // is the stored byte.
        ASSERT_EQ(c.cboVoxCmpDat[i]->count(), 256);
        EXPECT_EQ(c.cboVoxCmpDat[i]->itemText(255), QStringLiteral("255"));
        EXPECT_FALSE(c.cboVoxCmpDat[i]->isEditable());
    }
    EXPECT_EQ(c.cboVoxCmpDat[0], nullptr);
    for (QListWidget* list : c.sideKeyLists())
        EXPECT_TRUE(inFrame(list, frames[6]));
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.cmdPc[0], c.cmdPc[1], c.cmdPc[4], c.chkDelChA, c.chkDelChB})
        EXPECT_TRUE(inFrame(w, frames[0]));
    EXPECT_TRUE(inFrame(c.cmdPc[2], frames[3]));
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.cmdPc[3], c.txtRdWrCode, c.txtNewRdWrCode, c.chkNewRdWrCode})
        EXPECT_TRUE(inFrame(w, hidden));
    EXPECT_EQ(c.txtRdWrCode->maxLength(), 6);
    EXPECT_EQ(c.txtNewRdWrCode->maxLength(), 6);
    // What a frame held before stays first; a frame without a layout got one.
    EXPECT_EQ(frames[0]->layout()->itemAt(0)->widget(), existing);
    EXPECT_NE(frames[15]->layout(), nullptr);
    EXPECT_EQ(c.cmdPc[4]->size(), QSize(9, 7));
}

TEST_F(SettingsTextControlsTest, CaptionsInEachLanguage) {
    const struct {
        int16_t language;
        const char* message1;
        const char* restore;
        const char* level1;
        const char* sk2Long;
    } cases[] = {{3, "Message1", "Restore Default Setting", "1Level", "SK2(Long)"},
                 {2, "訊息1", "恢復默認設置", "1級", "SK2(長按)"},
                 {1, "信息1", "恢复默认设置", "1级", "SK2(长按)"}};
    // For each language the captions are rebuilt by InitSoftFace followed by
    // SetSettingsTextCaptions. cmdPc[4] has no text, and the A/B boxes read the same in every
    // language.
    for (const auto& l : cases) {
        gintLanguage = l.language;
        modSoftFace::InitSoftFace();
        SetSettingsTextCaptions(c);
        EXPECT_EQ(c.lblPcTxt[2]->text(), QString::fromUtf8(l.message1));
        EXPECT_EQ(c.cmdPc[0]->text(), QString::fromUtf8(l.restore));
        EXPECT_EQ(c.lblVoxCmpLevel[0]->text(), QString::fromUtf8(l.level1));
        EXPECT_EQ(c.lblKeySk[3]->text(), QString::fromUtf8(l.sk2Long));
        EXPECT_EQ(c.cmdPc[4]->text(), QString());
        EXPECT_EQ(c.chkDelChA->text(), QStringLiteral("A"));
        EXPECT_EQ(c.chkDelChB->text(), QStringLiteral("B"));
    }
    gintLanguage = 3;
    modSoftFace::InitSoftFace();
    SetSettingsTextCaptions(c);
    EXPECT_EQ(c.lblVoxCmpLevel[9]->text(), QStringLiteral("10Level"));
    EXPECT_EQ(c.lblPcTxt[11]->text(), QStringLiteral("Full Reset Code"));
    EXPECT_EQ(c.cmdPc[3]->text(), QStringLiteral(">>"));
}

TEST_F(SettingsTextControlsTest, TypingIntoTheTextBoxes) {
    // The double quote is not in the character table and is dropped. A message stores two bytes
    // per character, low byte first, and pads with zeros: "AB" becomes 41 00 42 00 00 00.
    typeInto(c.txtPc[2], QStringLiteral("A\"B"));
    EXPECT_EQ(c.txtPc[2]->text(), QStringLiteral("AB"));
    EXPECT_EQ(imageAt(0xE610, 6), (Bytes{0x41, 0, 0x42, 0, 0, 0}));

    // Lower-case letters become capitals and 'e' becomes '*'. The code is stored as ASCII and ends
    // at the first untouched 0xFF, and the cursor stays at the end, position 6.
    typeInto(c.txtPc[4], QStringLiteral("12ab#e"));
    EXPECT_EQ(c.txtPc[4]->text(), QStringLiteral("12AB#*"));
    EXPECT_EQ(c.txtPc[4]->cursorPosition(), 6);
    EXPECT_EQ(imageAt(0xE100, 7), (Bytes{0x31, 0x32, 0x41, 0x42, 0x23, 0x2A, 0xFF}));

    typeInto(c.txtPc[7], QStringLiteral("12"));
    EXPECT_FALSE(stunType->isEnabled());
    // keyClicks without clearing appends a third character, which turns the stun type combo on.
    QTest::keyClicks(c.txtPc[7], QStringLiteral("3"));
    EXPECT_TRUE(stunType->isEnabled());
    EXPECT_EQ(imageAt(0xE130, 4), (Bytes{0x31, 0x32, 0x33, 0xFF}));

    typeInto(c.txtPc[9], QStringLiteral("Hi "));
    EXPECT_EQ(c.txtPc[9]->text(), QStringLiteral("Hi ")); // the space stays for what follows it
    // Passwords keep only digits and store their values, 1 and 2, not ASCII codes.
    typeInto(c.txtPc[11], QStringLiteral("1x2"));
    EXPECT_EQ(c.txtPc[11]->text(), QStringLiteral("12"));
    EXPECT_EQ(imageAt(0xE717, 3), (Bytes{1, 2, 0xFF}));

    // In an auto-dial box 'f' becomes '#'. Memory 15 lies at 0xE000 + 16 * 15 = 0xE0F0, sixteen
    // bytes per memory.
    typeInto(c.txtAutoMem[15], QStringLiteral("#1f2"));
    EXPECT_EQ(c.txtAutoMem[15]->text(), QStringLiteral("#1#2"));
    EXPECT_EQ(imageAt(0xE0F0, 5), (Bytes{0x23, 0x31, 0x23, 0x32, 0xFF}));
}

TEST_F(SettingsTextControlsTest, TheDisplayShowsTheImageAndStoresNothing) {
    // VOX level i is stored at 0xE720 + i, so level 1 is at 0xE721.
    gbytFlashDat[0xE721] = 170;
    // The side keys are stored at 0xEC24 to 0xEC27, in the order SK1 short, SK1 long, SK2 short
    // and SK2 long. SK2 short has only 16 items, so 16 is out of range.
    gbytFlashDat[0xEC24] = 3;
    gbytFlashDat[0xEC25] = 17;
    gbytFlashDat[0xEC26] = 16; // beyond its list: corrected to 0
    gbytFlashDat[0xEC27] = 5;
    const Bytes pttId{0x31, 0x41, 0x2A, 0xFF};
    std::copy(pttId.begin(), pttId.end(), gbytFlashDat.begin() + 0xE100);
    const Bytes stun{0x31, 0x32, 0x33};
    std::copy(stun.begin(), stun.end(), gbytFlashDat.begin() + 0xE130);
    gbytFlashDat[0xE000] = 0x23;
    // The 0xFFFF code in the middle of the line is skipped, so the line shows "AB".
    const Bytes message{0x41, 0, 0xFF, 0xFF, 0x42, 0};
    std::copy(message.begin(), message.end(), gbytFlashDat.begin() + 0xE610);
    const Bytes code{0x41, 0, 0x42, 0, 0xFF, 0xFF};
    std::copy(code.begin(), code.end(), gbytFlashDat.begin() + 0xE780);
    gbytFlashDat[0xE6E0] = 5;
    // The one byte the display is expected to write is its correction of 0xEC26 to 0. Every other
    // byte must stay as it was.
    FlashImage before = gbytFlashDat;
    before[0xEC26] = 0;

    display();
    EXPECT_EQ(c.cboVoxCmpDat[1]->currentIndex(), 170);
    EXPECT_EQ(c.cboVoxCmpDat[2]->currentIndex(), 255);
    // The mV tooltip is set only by a pick, not by the display.
    EXPECT_EQ(c.cboVoxCmpDat[1]->toolTip(), QString());
    EXPECT_EQ(c.listSk1Long->currentRow(), 17);
    EXPECT_EQ(c.listSk1Long->count(), 18);
    EXPECT_EQ(c.listSk2Short->currentRow(), 0);
    EXPECT_EQ(c.listSk2Short->count(), 16);
    EXPECT_EQ(c.txtPc[4]->text(), QStringLiteral("1A*"));
    EXPECT_EQ(c.txtPc[7]->text(), QStringLiteral("123"));
    EXPECT_EQ(c.txtAutoMem[0]->text(), QStringLiteral("#"));
    EXPECT_EQ(c.txtPc[2]->text(), QStringLiteral("AB"));
    EXPECT_EQ(c.txtPc[10]->text(), QStringLiteral("5"));
    EXPECT_EQ(c.txtRdWrCode->text(), QStringLiteral("AB"));
    for (int a = 0; a < kFlashSize; ++a)
        ASSERT_EQ(gbytFlashDat[a], before[a]) << "the display stored at " << a;
}

TEST_F(SettingsTextControlsTest, VoxLevelsAndTheirDefaultButton) {
    std::fill_n(gbytFlashDat.begin() + 0xE721, 10, 100);
    display();
    // Picking 170 on level 3 stores the byte at 0xE723 and puts the level's voltage, "2200mv", in
    // the tooltip.
    pickVox(3, 170);
    EXPECT_EQ(gbytFlashDat[0xE723], 170);
    EXPECT_EQ(c.cboVoxCmpDat[3]->toolTip(), QStringLiteral("2200mv"));
    // Picking 0 on level 1 resets all ten levels to 180 - 10 * i, from 170 for level 1 down to 80
    // for level 10, in both the boxes and the image.
    pickVox(1, 0);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(c.cboVoxCmpDat[i]->currentIndex(), 180 - 10 * i);
        EXPECT_EQ(gbytFlashDat[0xE720 + i], 180 - 10 * i);
    }
    EXPECT_EQ(c.cboVoxCmpDat[10]->toolTip(), QStringLiteral("1035mv"));
    gbytFlashDat.fill(0xFF);
    // The default button writes the same descending table into an image that was cleared to 0xFF.
    c.cmdPc[2]->click();
    EXPECT_EQ(imageAt(0xE721, 10), (Bytes{170, 160, 150, 140, 130, 120, 110, 100, 90, 80}));
}

TEST_F(SettingsTextControlsTest, ButtonsAskTheMainWindowOrActThemselves) {
    QSignalSpy opens(&editorNotifier(), &EditorNotifier::openFileRequested);
    QSignalSpy access(&editorNotifier(), &EditorNotifier::adjustAccessRequested);
    // The restore button does not load the file itself. It asks, through the notifier, for
    // DefRadioSet.def in the program folder to be opened.
    c.cmdPc[0]->click();
    ASSERT_EQ(opens.count(), 1);
    EXPECT_EQ(opens.at(0).at(0).toString(), path(QStringLiteral("DefRadioSet.def")));
    c.cmdPc[4]->click();
    EXPECT_EQ(access.count(), 1);

    // Delete with only group B ticked.
    gbytFlashDat.fill(0x11);
    // Group B covers channel 128 and on, 16 bytes each from 0xC800, and entries 128 and on of the
    // 8-byte table at 0xD800. Channel 127 and entry 127 of group A keep their 0x11.
    c.chkDelChB->setChecked(true);
    c.cmdPc[1]->click();
    EXPECT_EQ(gbytFlashDat[0xC800 + 16 * 127], 0x11);
    EXPECT_EQ(gbytFlashDat[0xC800 + 16 * 128], 0xFF);
    EXPECT_EQ(gbytFlashDat[0xD800 + 8 * 255 + 7], 0xFF);
    EXPECT_EQ(gbytFlashDat[0xD800 + 8 * 127], 0x11);
    EXPECT_TRUE(c.chkDelChB->isChecked());

    // The volume table dialog, modal and loaded anew for each use.
    int shown = 0;
    // The handler counts the modal dialog and returns 0 without showing it.
    Dialogs::setModalHandler([&](QDialog& dialog) {
        ++shown;
        EXPECT_EQ(dialog.objectName(), QStringLiteral("frmSetVolume"));
        return 0;
    });
    c.cmdPc[3]->click();
    EXPECT_EQ(shown, 1);
    // The volume dialog is not left loaded after it closes, so each click builds it anew.
    EXPECT_FALSE(isLoaded<FrmSetVolume>());

    // Nothing while the display fills the controls.
    gblnOptFilling = true;
    // With gblnOptFilling raised, none of the five buttons acts: no request, no dialog, no change.
    for (QPushButton* b : c.cmdPc)
        b->click();
    EXPECT_EQ(opens.count(), 1);
    EXPECT_EQ(access.count(), 1);
    EXPECT_EQ(shown, 1);
    // The handler set last fails any modal dialog opened after this test without a handler of its
    // own.
    Dialogs::setModalHandler([](QDialog&) {
        ADD_FAILURE() << "a modal window was shown without a handler set by the test";
        return 0;
    });
}

TEST_F(SettingsTextControlsTest, SideKeyListsKeepOneItemSelected) {
    display();
    // A stray selection next to the shown row. After the row change the handler leaves exactly one
    // selected item, row 17.
    c.listSk2Long->item(3)->setSelected(true); // a stray selection beside the shown one
    c.listSk2Long->setCurrentRow(17);
    // A side key stores its list row as the byte: row 17 of SK2 long goes to 0xEC27.
    EXPECT_EQ(gbytFlashDat[0xEC27], 17);
    EXPECT_EQ(c.listSk2Long->selectedItems().size(), 1);
    EXPECT_EQ(c.listSk2Long->currentRow(), 17);
    c.listSk1Short->setCurrentRow(0);
    EXPECT_EQ(gbytFlashDat[0xEC24], 0);
    EXPECT_EQ(c.listSk2Long->item(17)->text(), QStringLiteral("18--1750Hz"));
}

TEST_F(SettingsTextControlsTest, ReadWriteCodeBoxes) {
    // Unlike a message line, the read/write code drops a trailing space. Its 12 bytes hold two per
    // character, padded with zeros, and the two bytes after it stay 0xFF.
    typeInto(c.txtRdWrCode, QStringLiteral("AB "));
    EXPECT_EQ(c.txtRdWrCode->text(), QStringLiteral("AB"));
    EXPECT_EQ(imageAt(0xE780, 14), (Bytes{0x41, 0, 0x42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}));
    // An empty code stores 0xFF over its twelve bytes instead of zero padding.
    typeInto(c.txtRdWrCode, QString());
    EXPECT_EQ(imageAt(0xE780, 14), Bytes(14, 0xFF));

    // gbytNewRdWrCode is global. It is cleared before and after this test so no other test sees
    // the code typed here.
    gbytNewRdWrCode.fill(0xFF);
    const FlashImage before = gbytFlashDat;
    typeInto(c.txtNewRdWrCode, QStringLiteral("XY"));
    EXPECT_EQ(Bytes(gbytNewRdWrCode.begin(), gbytNewRdWrCode.begin() + 4), (Bytes{0x58, 0, 0x59, 0}));
    EXPECT_TRUE(gbytFlashDat == before);
    modChMem::ShowNewRdWrCode(c);
    EXPECT_EQ(c.txtNewRdWrCode->text(), QStringLiteral("XY"));

    EXPECT_TRUE(c.txtNewRdWrCode->isHidden());
    // Ticking the box shows the new code box, its label and the second hint, and unticking hides
    // them again without touching the image.
    c.chkNewRdWrCode->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.txtNewRdWrCode, c.lblNewRdWrCode, c.lblRdWrCodeHint[1]})
        EXPECT_FALSE(w->isHidden());
    c.chkNewRdWrCode->setChecked(false);
    EXPECT_TRUE(c.txtNewRdWrCode->isHidden());
    EXPECT_TRUE(gbytFlashDat == before);
    gbytNewRdWrCode.fill(0xFF);
}

} // namespace
