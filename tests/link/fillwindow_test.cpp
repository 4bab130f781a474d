// The range-fill window beside the raw memory window: its boxes, the target choice, a fill shown in the
// raw window's grid, and input it refuses.

#include "LinkWindowFixture.h"

#include "common/MemoryImages.h"
#include "link/FrmMain.h"
#include "link/FrmPartFill.h"
#include "link/LinkNotifier.h"
#include "link/RawGridText.h"
#include "platform/FlexGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Opens the main window and clicks its part-fill button, so every test starts with the range-fill
// window shown beside the raw window. It also counts each LinkNotifier::flashEdited signal in
// flashEdits, so a test can check how often the adjust windows are told of a flash change.
class FillWindow : public test::LinkWindowTest {
protected:
    void SetUp() override {
        LinkWindowTest::SetUp();
        frmMain().show();
        frmMain().cmdPartFill->click();
        // Passing receiver as the context object ties the connection to the fixture: Qt drops it
        // when receiver is destroyed, so no later test's signal reaches a dead lambda.
        QObject::connect(&LinkNotifier::instance(), &LinkNotifier::flashEdited, &receiver,
                         [this] { ++flashEdits; });
    }
    // Not cached: each call goes back to frmPartFill(), so a test that closes the window reaches
    // the instance loaded afterwards.
    static FrmPartFill& f() { return frmPartFill(); }
    // Maps a byte address to its row and column in the in-RAM grid with rawgrid::CellOf, and
    // returns that cell's text.
    static QString inRamCell(int address) {
        const auto c = rawgrid::CellOf(address);
        return frmMain().vsfgGridInRam->textMatrix(c.row, c.col);
    }
    // Types the value, its base ("H" or "D" in these tests) and both range ends into the boxes,
    // then clicks the fill button, so the fill runs through the same path as a click in the
    // window.
    void fill(const char* value, const char* base, const char* start, const char* end) {
        f().txtFillData->setText(QString::fromUtf8(value));
        f().cboFillData->setCurrentText(QString::fromLatin1(base));
        f().txtStartAddr->setText(QString::fromLatin1(start));
        f().txtEndAddr->setText(QString::fromLatin1(end));
        f().cmdFillData->click();
    }

    QObject receiver;
    int flashEdits = 0;
};

TEST_F(FillWindow, OpensBesideTheRawWindowWithTheLastRange) {
    EXPECT_TRUE(f().isVisible());
    EXPECT_EQ(f().windowTitle(), QStringLiteral("部分填充"));
    EXPECT_TRUE(f().optGridFlashRam[0]->isChecked());
    EXPECT_EQ(f().txtStartAddr->text(), QStringLiteral("C800"));
    EXPECT_EQ(f().txtEndAddr->text(), QStringLiteral("FFFF"));
    EXPECT_EQ(f().txtFillData->text(), QStringLiteral("FF"));
    EXPECT_EQ(f().cboFillData->currentText(), QStringLiteral("H"));

    // Each edit of an address box updates glngFillStartAddr or glngFillEndAddr as it is typed,
    // before any fill is clicked.
    f().txtStartAddr->setText(QStringLiteral("30"));
    f().txtEndAddr->setText(QStringLiteral("AFF"));
    f().txtEndAddr->setText(QStringLiteral("XYZ")); // not an address: the range keeps the last one
    EXPECT_EQ(glngFillStartAddr, 0x30);
    EXPECT_EQ(glngFillEndAddr, 0xAFF);
    f().close();
    EXPECT_FALSE(isLoaded<FrmPartFill>());
    test::flushUnloadedWindows();
    // The reopened window shows the range kept from the last session: here the start as 0030 and
    // the end as AFF.
    EXPECT_EQ(f().txtStartAddr->text(), QStringLiteral("0030"));
    EXPECT_EQ(f().txtEndAddr->text(), QStringLiteral("AFF"));
}

// With the start at 0x30 from the previous test, choosing target 1 keeps the start and cuts the
// end to FF. Choosing target 0 afterwards does not widen the range again. Each choice also
// switches the main window's tab to the target's index.
TEST_F(FillWindow, ChoosingATargetFitsTheRangeToItsImageAndShowsItsGrid) {
    f().optGridFlashRam[1]->click();
    EXPECT_EQ(f().txtStartAddr->text(), QStringLiteral("30"));
    EXPECT_EQ(f().txtEndAddr->text(), QStringLiteral("FF"));
    EXPECT_EQ(glngFillStartAddr, 0x30);
    EXPECT_EQ(glngFillEndAddr, 0xFF);
    EXPECT_EQ(frmMain().sstabData->currentIndex(), 1);
    f().optGridFlashRam[0]->click();
    EXPECT_EQ(f().txtStartAddr->text(), QStringLiteral("30"));
    EXPECT_EQ(f().txtEndAddr->text(), QStringLiteral("FF"));
    EXPECT_EQ(frmMain().sstabData->currentIndex(), 0);
}

TEST_F(FillWindow, AFillGoesIntoTheChosenImageAndShowsInItsGrid) {
    f().optGridFlashRam[1]->click();
    fill("5A", "H", "0", "2F");
    // The range 0 to 2F holds 0x30 bytes, so exactly 0x30 bytes of gbytInRamDat take 0x5A. The
    // grid shows the first and last of them, and cell 0x30 stays empty.
    EXPECT_EQ(std::count(gbytInRamDat.begin(), gbytInRamDat.end(), 0x5A), 0x30);
    EXPECT_EQ(inRamCell(0x00), QStringLiteral("5A"));
    EXPECT_EQ(inRamCell(0x2F), QStringLiteral("5A"));
    EXPECT_EQ(inRamCell(0x30), QString());

    f().optGridFlashRam[0]->click();
    // The decimal value 300 is accepted here and stores 0xFF in each of the four bytes 0xC800 to
    // 0xC803; 0xC804 stays at 0.
    fill("300", "D", "C800", "C803");
    EXPECT_EQ(gbytFlashDat[0xC800], 0xFF);
    EXPECT_EQ(gbytFlashDat[0xC803], 0xFF);
    EXPECT_EQ(gbytFlashDat[0xC804], 0x00);
    // Only the flash fill signals: the earlier in-RAM fill left the count at 0.
    EXPECT_EQ(flashEdits, 1);

    // Start above end stores nothing; the adjust windows are still told about the flash image.
    fill("11", "H", "C810", "C800");
    EXPECT_EQ(std::count(gbytFlashDat.begin(), gbytFlashDat.end(), 0x11), 0);
    EXPECT_EQ(flashEdits, 2);
}

// Target 2 is the external RAM image. Each row breaks one rule for the value, its base or the
// range, and must bring up exactly one message box.
TEST_F(FillWindow, InputTheImagesCannotTakeIsRefusedWithAMessage) {
    f().optGridFlashRam[2]->click();
    const struct {
        const char* value;
        const char* base;
        const char* start;
        const char* end;
    } refused[] = {
        {"FF", "D", "0", "10"},    {"-3", "D", "0", "10"}, {"40000", "D", "0", "10"},
        {"FFFFF", "H", "0", "10"}, {"5", "H", "0", "B00"}, {"5", "H", "AF0", "FFFFFFFFFF"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.value) + " " + r.base + " " + r.start + "-" + r.end);
        // Resetting clears the messages and answers left from the last row, so the count is per
        // row. The queued OK answers the single message box that is expected.
        dialogs().reset();
        dialogs().queueAnswer(Dialogs::vbOK);
        fill(r.value, r.base, r.start, r.end);
        EXPECT_EQ(dialogs().messageTexts().size(), 1);
    }
    // None of the refused fills stored a byte: the whole external image still holds zeros.
    EXPECT_EQ(std::count(gbytExtRamDat.begin(), gbytExtRamDat.end(), 0), kExtRamSize);
}

} // namespace
