// The raw memory window: its load, the grids over the images (edits, tips, colours, the change display),
// the page boxes, the RAM range lists, the automatic write, the HEX loader, the baud rate and what is held
// back while a run holds the link.

#include "LinkWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "link/FrmCommun.h"
#include "link/FrmMain.h"
#include "link/FrmToolCom.h"
#include "link/GridModules.h"
#include "link/HexLoader.h"
#include "link/LinkLock.h"
#include "link/LinkNotifier.h"
#include "link/RawGridText.h"
#include "link/modCommun.h"
#include "platform/FlexGrid.h"
#include "platform/VbColor.h"
#include "platform/vb.h"
#include "support/SpecialFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using rawgrid::CellOf;

// The colour of the change display's marks and of a range's first column group.
const int32_t kRed = vb::RGB(255, 0, 0);

// Fixture: the raw window is loaded and shown, and flashEdits counts the flashEdited signals.
class RawWindow : public test::LinkWindowTest {
protected:
    void SetUp() override {
        LinkWindowTest::SetUp();
        FrmMain& window = w();
        // A child's isVisible() stays false while its window is hidden, so the window must be
        // shown for the visibility checks to mean anything.
        window.show();
        // receiver is the context object, so Qt drops the connection when the fixture is
        // destroyed.
        QObject::connect(&LinkNotifier::instance(), &LinkNotifier::flashEdited, &receiver,
                         [this] { ++flashEdits; });
    }
    static FrmMain& w() { return frmMain(); }
    static QString cell(FlexGrid* grid, int address) {
        return grid->textMatrix(CellOf(address).row, CellOf(address).col);
    }
    // The text goes through the grid's edit path, so the window's own handling stores the byte, as
    // the tests below check.
    static void type(FlexGrid* grid, int address, const QString& text) {
        test::typeIntoCell(*grid, CellOf(address).row, CellOf(address).col, text);
    }
    // Counts the flash writes started: with no port present each one ends showing the port dialog.
    void countWrites() {
        // With no port present every write fails to open. The handler returns 0
        // (QDialog::Rejected), so no port is ever chosen.
        ports.present.clear();
        onModal([this](QDialog&) {
            ++writesStarted;
            return 0;
        });
    }

    int writesStarted = 0;

    QObject receiver;
    int flashEdits = 0;
};

TEST_F(RawWindow, ItsLoadSetsUpThePortTheRateAndItsLists) {
    EXPECT_EQ(w().windowTitle(), QStringLiteral("ZQ61烧写文件读写    2012.07.28  V1.0"));
    EXPECT_EQ(gintComPort, 3);
    EXPECT_EQ(w().cmdPort->text(), QStringLiteral("端口 3"));
    // 14 rates with 9600 chosen; the line setting reads 9600 baud, no parity, 8 data bits and 2
    // stop bits.
    EXPECT_EQ(w().cboComBps->count(), 14);
    EXPECT_EQ(w().cboComBps->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(ports.settings(), QStringLiteral("9600,n,8,2"));
    EXPECT_EQ(w().cboFlashPage->count(), 64);
    EXPECT_EQ(w().cboFlashPage->currentText(), QStringLiteral("63"));
    EXPECT_EQ(w().txtWrRightCnt->text(), QStringLiteral("0"));
    EXPECT_EQ(w().txtWrInterval->text(), QStringLiteral("1500"));
    EXPECT_FALSE(w().chkAutoWr->isChecked());
    EXPECT_FALSE(w().tmrAutoWr.isActive());
    EXPECT_FALSE(w().chkStopCom->isVisible());
    EXPECT_EQ(w().cboRdExtRamFir->count(), 0);
    // One header row plus 4096, 16 and 176 rows of 16 bytes: 65536, 256 and 2816 bytes. The 17
    // columns are the address column plus 16.
    EXPECT_EQ(w().vsfgGridFlash->rows(), 4097);
    EXPECT_EQ(w().vsfgGridInRam->rows(), 17);
    EXPECT_EQ(w().vsfgGridExtRam->rows(), 177);
    EXPECT_EQ(w().vsfgGridFlash->cols(), 17);
    EXPECT_EQ(w().vsfgGridFlash->textMatrix(1, 0), QStringLiteral("0000"));
    EXPECT_EQ(w().vsfgGridFlash->textMatrix(4096, 0), QStringLiteral("FFF0"));
    EXPECT_EQ(w().vsfgGridInRam->textMatrix(16, 0), QStringLiteral("F0"));
    EXPECT_EQ(w().vsfgGridExtRam->textMatrix(176, 0), QStringLiteral("AF0"));
    // The last column header is the low digit F.
    EXPECT_EQ(w().vsfgGridExtRam->textMatrix(0, 16), QStringLiteral("F"));
    EXPECT_EQ(glngFlashLastAddr, 0xFFFF);
}

TEST_F(RawWindow, TheFlashGridShowsTheImageAndAnEditWritesThatCellOnly) {
    // a × 3 cut to a byte gives a pattern whose cells differ from their neighbours.
    for (int a = 0; a < kFlashSize; ++a)
        gbytFlashDat[a] = static_cast<uint8_t>(a * 3);
    FlexGrid* g = w().vsfgGridFlash;
    for (int a : {0, 0x1234, 0xC800, 0xFFFF})
        EXPECT_EQ(cell(g, a), rawgrid::ByteText(gbytFlashDat[a])) << a;

    const FlashImage before = gbytFlashDat;
    type(g, 0x1234, QStringLiteral("a"));
    EXPECT_EQ(gbytFlashDat[0x1234], 0x0A);
    EXPECT_EQ(cell(g, 0x1234), QStringLiteral("0A"));
    FlashImage expected = before;
    expected[0x1234] = 0x0A;
    // The copy taken before the edit proves that exactly one byte moved.
    EXPECT_TRUE(gbytFlashDat == expected) << "no other byte changed";
    // One stored edit gives one flashEdited signal.
    EXPECT_EQ(flashEdits, 1);

    // A cleared cell leaves its byte; a value above 0xFF is refused with a message.
    type(g, 0x20, QString());
    // The answer is queued ahead so the refusal's message box returns at once.
    dialogs().queueAnswer(Dialogs::vbOK);
    type(g, 0x21, QStringLiteral("1FF"));
    EXPECT_TRUE(gbytFlashDat == expected);
    // A refused cell shows the old byte again.
    EXPECT_EQ(cell(g, 0x21), rawgrid::ByteText(expected[0x21]));
    ASSERT_EQ(dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(dialogs().messageTexts()[0].contains(QStringLiteral("0x21")));
    // Neither the cleared cell nor the refused value emits flashEdited.
    EXPECT_EQ(flashEdits, 1);

    // A change elsewhere shows when the grid is painted again, never a stale text.
    gbytFlashDat[0x40] = 0x5C;
    // SetGridFlash(first, last) repaints that address range from the image.
    modGridFlash::SetGridFlash(0x40, 0x40);
    EXPECT_EQ(cell(g, 0x40), QStringLiteral("5C"));
}

TEST_F(RawWindow, RamGridEditsTakeTheEditedCellsBackIntoTheImage) {
    for (int a = 0; a < kInRamSize; ++a)
        gbytInRamDat[a] = 0x11;
    modGridInRam::SetGridInRam(0x30, 0xFF);
    modGridInRam::GetGridInRamTxt();
    FlexGrid* g = w().vsfgGridInRam;
    EXPECT_EQ(cell(g, 0x30), QStringLiteral("11"));
    // Only 0x30 to 0xFF were painted.
    EXPECT_EQ(cell(g, 0x2F), QString()) << "nobody wrote below 0x30";

    type(g, 0x31, QStringLiteral("a"));
    EXPECT_EQ(gbytInRamDat[0x31], 0x0A);
    EXPECT_EQ(cell(g, 0x31), QStringLiteral("0A"));
    // Here an emptied cell stores 0 and is shown as 00.
    type(g, 0x32, QString());
    EXPECT_EQ(gbytInRamDat[0x32], 0x00);
    EXPECT_EQ(cell(g, 0x32), QStringLiteral("00"));
    dialogs().queueAnswer(Dialogs::vbOK);
    type(g, 0x33, QStringLiteral("100"));
    EXPECT_EQ(gbytInRamDat[0x33], 0x11);
    EXPECT_EQ(cell(g, 0x33), QStringLiteral("11"));
    EXPECT_EQ(dialogs().messageTexts().size(), 1);
    // Only 0x31 and 0x32 left 0x11; the refused 0x33 kept its byte.
    EXPECT_EQ(std::count(gbytInRamDat.begin(), gbytInRamDat.end(), 0x11), kInRamSize - 2);

    // Cells below 0x30 never reach the image: they cannot be edited.
    g->setCurrentCell(CellOf(0x10).row, CellOf(0x10).col);
    // editCell on an address below 0x30 does not start editing.
    g->editCell();
    EXPECT_FALSE(g->isEditing());

    FlexGrid* ext = w().vsfgGridExtRam;
    modGridExtRam::SetGridExtRam(0, 0xAFF);
    modGridExtRam::GetGridExtRamTxt();
    type(ext, 0xAFF, QStringLiteral("7e"));
    EXPECT_EQ(gbytExtRamDat[0xAFF], 0x7E);
    EXPECT_EQ(cell(ext, 0xAFF), QStringLiteral("7E"));
    // Only the edited byte at 0xAFF left zero.
    EXPECT_EQ(std::count(gbytExtRamDat.begin(), gbytExtRamDat.end(), 0), kExtRamSize - 1);
}

TEST_F(RawWindow, LoadedAgainItStartsWithEmptyGridsAndItsOwnOptions) {
    // What the closed window showed and had ticked is gone: an edit in the fresh grid changes its one cell,
    // and the transfers follow the fresh window's unticked options and empty range lists.
    gbytInRamDat.fill(0x11);
    gbytExtRamDat.fill(0x22);
    modGridInRam::SetGridInRam(0x30, 0xFF);
    modGridInRam::GetGridInRamTxt();
    modGridExtRam::SetGridExtRam(0, 0xAFF);
    modGridExtRam::GetGridExtRamTxt();
    w().chkSoftShowGrid->click();
    w().chkGridFlashColor->click();
    w().chkGridInRamColor->click();
    w().chkGridExtRamColor->click();
    // Ticking it fills the range lists, which the ASSERT on rdExtRam.last confirms, so the reset
    // below is a real change.
    w().chkInitInExtRamAddr[0]->click();
    ASSERT_TRUE(gLinkControls.softShowGrid);
    ASSERT_EQ(gLinkControls.rdExtRam.last, 0xFF);
    // unload returns whether the window closed.
    ASSERT_TRUE(unload<FrmMain>());
    test::flushUnloadedWindows();

    FrmMain& fresh = w();
    // The new grid is blank although the image still holds 0x11.
    EXPECT_EQ(cell(fresh.vsfgGridInRam, 0x40), QString());
    type(fresh.vsfgGridInRam, 0x31, QStringLiteral("a"));
    EXPECT_EQ(gbytInRamDat[0x31], 0x0A);
    // Only the edited byte left 0x11: no text of the old grid came back into the image.
    EXPECT_EQ(std::count(gbytInRamDat.begin(), gbytInRamDat.end(), 0x11), kInRamSize - 1);
    type(fresh.vsfgGridExtRam, 0x100, QStringLiteral("b"));
    EXPECT_EQ(std::count(gbytExtRamDat.begin(), gbytExtRamDat.end(), 0x22), kExtRamSize - 1);

    // The fresh load starts every option unticked.
    EXPECT_FALSE(gLinkControls.softShowGrid);
    EXPECT_FALSE(gLinkControls.gridFlashColor);
    EXPECT_FALSE(gLinkControls.gridInRamColor);
    EXPECT_FALSE(gLinkControls.gridExtRamColor);
    for (const RamRange& r :
         {gLinkControls.rdInRam, gLinkControls.wrInRam, gLinkControls.rdExtRam, gLinkControls.wrExtRam}) {
        // -1 marks a range with no item chosen.
        EXPECT_EQ(r.first, -1);
        EXPECT_EQ(r.last, -1);
    }
}

TEST_F(RawWindow, TheTipDescribesTheCellUnderThePointer) {
    gbytFlashDat[0x1234] = 0xA5;
    const rawgrid::Cell c = CellOf(0x1234);
    // Hovering a cell sets the grid's tip and the address note, and moves the current cell there.
    w().GridFlashCellTipHint(c.row, c.col);
    const QString tip = rawgrid::CellTip(0x1234, QStringLiteral("A5"));
    EXPECT_EQ(w().vsfgGridFlash->toolTipText(), tip);
    EXPECT_TRUE(w().txtAddrNote->toPlainText().startsWith(QStringLiteral("0x1234 二进制:10100101  B7:1")));
    EXPECT_EQ(w().vsfgGridFlash->row(), c.row);
    EXPECT_EQ(w().vsfgGridFlash->col(), c.col);

    // Headers and empty cells leave the last tip.
    w().GridFlashCellTipHint(0, 3);
    w().GridInRamCellTipHint(2, 2);
    EXPECT_EQ(w().vsfgGridFlash->toolTipText(), tip);
    EXPECT_EQ(w().vsfgGridInRam->toolTipText(), QString());

    // A cell below 0x30 that a fill wrote has its tip too.
    gbytInRamDat[0x12] = 0x03;
    modGridInRam::SetGridInRam(0x12, 0x12);
    w().GridInRamCellTipHint(CellOf(0x12).row, CellOf(0x12).col);
    EXPECT_TRUE(w().vsfgGridInRam->toolTipText().startsWith(QStringLiteral("0x12 二进制:00000011")));
}

TEST_F(RawWindow, TransfersColourTheirRangesByColumnGroup) {
    FlexGrid* g = w().vsfgGridInRam;
    // Mode 1 colours eight bytes from 0x30 by column group: 0x30 is column 0, 0x37 column 7, and
    // 0x38 lies outside the range.
    modCommun::SetGridColor(1, gridInRam, 0x30, 8);
    EXPECT_EQ(g->cellForeColor(CellOf(0x30).row, CellOf(0x30).col), kRed);
    EXPECT_EQ(g->cellForeColor(CellOf(0x37).row, CellOf(0x37).col), vb::RGB(245, 50, 210));
    EXPECT_NE(g->cellForeColor(CellOf(0x38).row, CellOf(0x38).col), vb::RGB(0, 0, 255));
    // Mode 2 with no range clears the colours of the whole grid, down to cell (16, 16).
    modCommun::SetGridColor(2, gridInRam, 0, 0);
    EXPECT_EQ(g->cellForeColor(CellOf(0x30).row, CellOf(0x30).col), 0);
    EXPECT_EQ(g->cellForeColor(16, 16), 0);
    // A range past the grid's end colours what the grid has.
    modCommun::SetGridColor(1, gridExtRam, 0xAF0, 64);
    // 0xAF0 plus 64 bytes passes 0xAFF. Only the cells up to (176, 16) are coloured, with 0xAFF in
    // column 15's group.
    EXPECT_EQ(w().vsfgGridExtRam->cellForeColor(176, 16), vb::RGB(245, 115, 10));
}

TEST_F(RawWindow, TheChangeDisplayMarksChangedBytesRed) {
    gbytFlashDat[0x10] = 1;
    gbytFlashDat[0xC805] = 2;
    FlexGrid* g = w().vsfgGridFlash;
    // Each changed byte turns red, and the current cell and the address note move to the last
    // change, 0xC805.
    modGridFlash::ShowFlashChange();
    EXPECT_EQ(g->cellForeColor(CellOf(0x10).row, CellOf(0x10).col), kRed);
    EXPECT_EQ(g->cellForeColor(CellOf(0xC805).row, CellOf(0xC805).col), kRed);
    EXPECT_EQ(g->cellForeColor(CellOf(0x11).row, CellOf(0x11).col), 0);
    EXPECT_EQ(g->row(), CellOf(0xC805).row);
    EXPECT_EQ(g->col(), CellOf(0xC805).col);
    EXPECT_TRUE(w().txtAddrNote->toPlainText().startsWith(QStringLiteral("0xC805")));

    // No change: nothing is painted, the marks stay.
    g->setCurrentCell(1, 1);
    // With nothing changed, the marks and the current cell stay.
    modGridFlash::ShowFlashChange();
    EXPECT_EQ(g->cellForeColor(CellOf(0x10).row, CellOf(0x10).col), kRed);
    EXPECT_EQ(g->row(), 1);

    gbytFlashDat[0x11] = 9;
    // A new change clears the old marks and marks only the new byte.
    modGridFlash::ShowFlashChange();
    EXPECT_EQ(g->cellForeColor(CellOf(0x10).row, CellOf(0x10).col), 0);
    EXPECT_EQ(g->cellForeColor(CellOf(0x11).row, CellOf(0x11).col), kRed);
}

TEST_F(RawWindow, PageBoxesAreThePageSelection) {
    w().chkFlashPage[5]->click();
    EXPECT_TRUE(gblnFlashPageSel[5]);
    w().chkFlashPage[5]->click();
    EXPECT_FALSE(gblnFlashPageSel[5]);

    gblnFlashPageSel.set(50);
    // controlsChanged brings the boxes in line with gblnFlashPageSel after a change made
    // elsewhere.
    emit LinkNotifier::instance().controlsChanged();
    EXPECT_TRUE(w().chkFlashPage[50]->isChecked());

    // The button flips between selecting every page and none, and its label flips with it.
    w().cmdFlashPageAll->click();
    EXPECT_TRUE(gblnFlashPageSel.all());
    EXPECT_EQ(w().cmdFlashPageAll->text(), QStringLiteral("全否"));
    EXPECT_TRUE(w().chkFlashPage[0]->isChecked());
    w().cmdFlashPageAll->click();
    EXPECT_TRUE(gblnFlashPageSel.none());
    EXPECT_EQ(w().cmdFlashPageAll->text(), QStringLiteral("全选"));

    // A write locks the boot pages and the pages no sequence moves, and paints the boxes.
    modCommun::changeControls([](LinkControls& c) {
        c.pageBoxesLocked = true;
        c.pageBoxColor[50] = vb::RGB(255, 0, 0);
    });
    // Pages 0–5, 60, 61 and 63 are disabled; every other box stays usable.
    for (int p = 0; p < 64; ++p)
        EXPECT_EQ(w().chkFlashPage[p]->isEnabled(), !(p <= 5 || p == 60 || p == 61 || p == 63)) << p;
    // A page colour becomes a style sheet with its hexadecimal colour; a page without one keeps an
    // empty style sheet.
    EXPECT_TRUE(w().chkFlashPage[50]->styleSheet().contains(QStringLiteral("#ff0000")));
    EXPECT_TRUE(w().chkFlashPage[51]->styleSheet().isEmpty());
}

TEST_F(RawWindow, RangeListsFillOnRequestAndKeepFirstBeforeLast) {
    w().chkInitInExtRamAddr[1]->click();
    // 0x30 to 0xFF make 208 items; external RAM 0 to 0xAFF makes 2816.
    EXPECT_EQ(w().cboRdInRamFir->count(), 208);
    EXPECT_EQ(w().cboRdInRamFir->itemText(0), QStringLiteral("48 0x30"));
    EXPECT_EQ(w().cboRdInRamLast->currentText(), QStringLiteral("255 0xFF"));
    EXPECT_EQ(w().cboWrExtRamLast->count(), 2816);
    EXPECT_EQ(w().cboWrExtRamLast->currentIndex(), 0xFF);
    // The controls hold list indexes, not addresses: 207 is the item for 0xFF.
    EXPECT_EQ(gLinkControls.rdInRam.first, 0);
    EXPECT_EQ(gLinkControls.rdInRam.last, 207);
    EXPECT_EQ(gLinkControls.wrExtRam.last, 0xFF);

    // 0x40 as the first, then 0x35 as the last: the last follows the first.
    QComboBox* first = w().cboRdInRamFir;
    QComboBox* last = w().cboRdInRamLast;
    // The item index is the address minus 0x30.
    first->setCurrentIndex(0x40 - 0x30);
    // setCurrentIndex does not emit activated, so the user's choice is emitted by hand.
    emit first->activated(first->currentIndex());
    last->setCurrentIndex(0x35 - 0x30);
    emit last->activated(last->currentIndex());
    // 0x35 is below the first address 0x40, so the last is moved up to it.
    EXPECT_EQ(last->currentText(), QStringLiteral("64 0x40"));
    // 0x50 is above the last address 0x40, so the first is moved down to it.
    first->setCurrentIndex(0x50 - 0x30);
    emit first->activated(first->currentIndex());
    EXPECT_EQ(first->currentText(), QStringLiteral("64 0x40"));
    EXPECT_EQ(gLinkControls.rdInRam.first, 0x10);
    EXPECT_EQ(gLinkControls.rdInRam.last, 0x10);
}

TEST_F(RawWindow, TheAutomaticWriteWritesAtEachTickUnlessTheLinkIsHeld) {
    countWrites();

    // An interval that is not a whole number of 1 to 32767 ms is refused.
    for (const char* interval : {"0", "abc", "40000"}) {
        dialogs().queueAnswer(Dialogs::vbOK);
        w().txtWrInterval->setText(QString::fromLatin1(interval));
        w().chkAutoWr->click();
        EXPECT_FALSE(w().chkAutoWr->isChecked()) << interval;
        EXPECT_FALSE(w().tmrAutoWr.isActive());
    }
    EXPECT_EQ(dialogs().messageTexts().size(), 3);
    EXPECT_EQ(writesStarted, 0);

    w().txtWrInterval->setText(QStringLiteral("2000"));
    w().chkAutoWr->click();
    EXPECT_TRUE(w().tmrAutoWr.isActive());
    EXPECT_EQ(w().tmrAutoWr.interval(), 2000);
    // Ticking the box starts one write before the first tick.
    EXPECT_EQ(writesStarted, 1) << "ticking the box writes at once";

    w().tmrAutoWr_Timer();
    EXPECT_EQ(writesStarted, 2);
    {
        // While the lock lives, and while gblnComBusy is set, a tick starts nothing.
        modCommun::LinkLock held; // another run holds the link
        w().tmrAutoWr_Timer();
    }
    gblnComBusy = true;
    w().tmrAutoWr_Timer();
    gblnComBusy = false;
    EXPECT_EQ(writesStarted, 2) << "ticks while the link is held start nothing";

    // A flash transfer that ends re-arms the timer with the interval then in the box; a good write counts.
    w().txtWrInterval->setText(QStringLiteral("3000"));
    // Each end re-arms the timer with the box's current interval. Only endings passed (true,
    // false) count a good write: two of these four.
    emit LinkNotifier::instance().flashTransferEnded(true, false);
    EXPECT_EQ(w().tmrAutoWr.interval(), 3000);
    EXPECT_TRUE(w().tmrAutoWr.isActive());
    emit LinkNotifier::instance().flashTransferEnded(true, true);
    emit LinkNotifier::instance().flashTransferEnded(false, false);
    emit LinkNotifier::instance().flashTransferEnded(true, false);
    EXPECT_EQ(w().txtWrRightCnt->text(), QStringLiteral("2"));
    // The box is the user's: a number it cannot take further stays, one it cannot read starts again.
    w().txtWrRightCnt->setText(QStringLiteral("9223372036854775807"));
    // The largest 64-bit value cannot be raised, so it is left; text that is not a number counts
    // again from 1.
    emit LinkNotifier::instance().flashTransferEnded(true, false);
    EXPECT_EQ(w().txtWrRightCnt->text(), QStringLiteral("9223372036854775807"));
    w().txtWrRightCnt->setText(QStringLiteral("many"));
    emit LinkNotifier::instance().flashTransferEnded(true, false);
    EXPECT_EQ(w().txtWrRightCnt->text(), QStringLiteral("1"));
    w().cmdZero->click();
    EXPECT_EQ(w().txtWrRightCnt->text(), QStringLiteral("0"));

    // Unticking stops the timer.
    w().chkAutoWr->click();
    EXPECT_FALSE(w().tmrAutoWr.isActive());
}

TEST_F(RawWindow, WhileARunHoldsTheLinkNothingElseCanStartOne) {
    FrmCommun& commun = frmCommun();
    std::vector<QWidget*> traffic = {w().cmdReadFlash, w().cmdWriteFlash, w().cmdRdInRam, w().cmdWrInRam,
                                     w().cmdRdExtRam,  w().cmdWrExtRam,   w().cmdPort,    w().cboComBps,
                                     commun.cmdRead,   commun.cmdWrite};
    {
        modCommun::LinkLock held;
        // The lock disables the traffic controls of both windows.
        for (QWidget* control : traffic)
            EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
        // The window refuses to close and the port dialog does not open while the link is held.
        EXPECT_FALSE(unload<FrmMain>()) << "the window does not close meanwhile";
        w().cmdPort_Click();
        EXPECT_FALSE(isLoaded<FrmToolCom>());
    }
    // The controls are enabled again once the lock is released.
    for (QWidget* control : traffic)
        EXPECT_TRUE(control->isEnabled());
}

TEST_F(RawWindow, TheBaudListSetsTheLineAndFollowsTheLink) {
    // Item 8 is 19200, and choosing it in the list sets the line at once.
    w().cboComBps->setCurrentIndex(8);
    emit w().cboComBps->activated(8);
    EXPECT_EQ(ports.settings(), QStringLiteral("19200,n,8,2"));
    // A rate set by the link moves the list too: item 6 is 9600.
    modCommun::SelectComBps(6);
    EXPECT_EQ(w().cboComBps->currentIndex(), 6);
    EXPECT_EQ(ports.settings(), QStringLiteral("9600,n,8,2"));
}

TEST_F(RawWindow, TabsOfBothTabControlsFollowEachOther) {
    // A data tab moves the control tabs to the same index. Control tab 3 leaves the data tabs at
    // 2, while control tab 1 moves them to 1.
    w().sstabData->setCurrentIndex(2);
    EXPECT_EQ(w().sstabCtl->currentIndex(), 2);
    w().sstabCtl->setCurrentIndex(3);
    EXPECT_EQ(w().sstabData->currentIndex(), 2);
    w().sstabCtl->setCurrentIndex(1);
    EXPECT_EQ(w().sstabData->currentIndex(), 1);
}

// Fills the flash image with each address's low byte, so any byte the load changes can be seen.
class HexFileLoad : public RawWindow {
protected:
    void SetUp() override {
        RawWindow::SetUp();
        for (int a = 0; a < kFlashSize; ++a)
            gbytFlashDat[a] = static_cast<uint8_t>(a);
    }
};

TEST_F(HexFileLoad, AGoodFileLoadsAndTheGridShowsItsBytes) {
    // One data record at 0x30, then the end record.
    writeFile(QStringLiteral("fw.hex"), ":0300300002337A1E\n:00000001FF\n");
    // Showing the grid and its colours is ticked first, so the load repaints and colours the grid.
    w().chkSoftShowGrid->click();
    w().chkGridFlashColor->click();
    dialogs().queueOpenFile(path(QStringLiteral("fw.hex")));
    w().cmdReadDat->click();
    EXPECT_EQ(gbytFlashDat[0x30], 0x02);
    // Bytes the file does not name read 0xA5 after the load, both 0x00 and 0x33, which lie just
    // outside the three bytes at 0x30.
    EXPECT_EQ(gbytFlashDat[0x00], 0xA5);
    FlexGrid* g = w().vsfgGridFlash;
    EXPECT_EQ(cell(g, 0x30), QStringLiteral("02"));
    EXPECT_EQ(cell(g, 0x31), QStringLiteral("33"));
    EXPECT_EQ(cell(g, 0x33), QStringLiteral("A5"));
    // The loaded range is coloured, starting with the first column group's red.
    EXPECT_EQ(g->cellForeColor(CellOf(0x30).row, CellOf(0x30).col), kRed);
    EXPECT_EQ(w().lblFileName->text(), QStringLiteral("文件名: ") + path(QStringLiteral("fw.hex")));
    EXPECT_TRUE(w().cmdWriteFlash->isEnabled());
    EXPECT_EQ(flashEdits, 1);
    ASSERT_EQ(dialogs().prompts().size(), 1);
    // The file dialog opens in a fixed folder under the home folder.
    EXPECT_EQ(dialogs().prompts()[0].folder, home() + QStringLiteral("/生产文件/测试模式"));
}

TEST_F(HexFileLoad, AFileThatIsRefusedChangesNothing) {
    const FlashImage before = gbytFlashDat;
    // The write button starts disabled so that each refusal can be checked to leave it so.
    modCommun::changeControls([](LinkControls& c) { c.writeFlashEnabled = false; });
    // What is not a plain HEX file at all is refused before it is opened, or read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.hex"))).constData(), 0666), 0);
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("folder.hex")));
    // A sparse file one byte over kHexFileMaxSize; the expected message gives 8388609 against
    // 8388608.
    ASSERT_TRUE(test::makeSparseFile(path(QStringLiteral("big.hex")), kHexFileMaxSize + 1));
    // The watch reports whether anything opened the pipe during the loop.
    const test::FifoWatch watch({path(QStringLiteral("pipe.hex"))});
    const struct {
        const char* name;
        const char* text; // nullptr: made above
        const char* says; // nullptr: a message that names the file
    } files[] = {
        {"sum.hex", ":0300300002337A1F\r\n:00000001FF\r\n", nullptr},
        {"type.hex", ":0300300602337A18\r\n:00000001FF\r\n", nullptr},
        {"noend.hex", ":0300300002337A1E\r\n", nullptr},
        {"upper.hex", ":020000040001F9\r\n:00000001FF\r\n", nullptr},
        {"past.hex", ":04FFFE0001020304F5\r\n:00000001FF\r\n", nullptr},
        {"pipe.hex", nullptr, "无法读取文件 %1：这是命名管道，不是普通文件"},
        {"folder.hex", nullptr, "无法读取文件 %1：这是文件夹，不是普通文件"},
        {"big.hex", nullptr,
         "文件 %1 不是可以载入的 HEX 文件（文件有 8388609 字节，超过了这种文件最多的 8388608 字节），"
         "FLASH 数据没有改变。"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const QString file = path(QString::fromLatin1(f.name));
        // Reset per file so that each file leaves exactly one message.
        dialogs().reset();
        if (f.text)
            writeFile(QString::fromLatin1(f.name), f.text);
        dialogs().queueOpenFile(file);
        dialogs().queueAnswer(Dialogs::vbOK);
        w().cmdReadDat->click();
        ASSERT_EQ(dialogs().messageTexts().size(), 1);
        if (f.says) {
            EXPECT_EQ(dialogs().messageTexts()[0], QString::fromUtf8(f.says).arg(file));
        } else {
            EXPECT_TRUE(dialogs().messageTexts()[0].contains(QString::fromLatin1(f.name)));
        }
        // A refused file leaves the image, the file name and the write button as they were.
        EXPECT_TRUE(gbytFlashDat == before);
        EXPECT_EQ(w().lblFileName->text(), QString());
        EXPECT_FALSE(w().cmdWriteFlash->isEnabled()) << "the write button stays as it was";
    }
    EXPECT_FALSE(watch.opened()) << "opened the FIFO";
    // Cancelled: nothing at all.
    dialogs().reset();
    // An empty path is a cancelled file dialog: no message appears, and flashEdits stays 0 across
    // all the refusals above.
    dialogs().queueOpenFile(QString());
    w().cmdReadDat->click();
    EXPECT_TRUE(dialogs().messageTexts().isEmpty());
    EXPECT_EQ(flashEdits, 0);
}

} // namespace
