// The editor's list grids edited through their cells, with the after-edit handlers connected as the window
// connects them.
#include "editor/ListGridEditing.h"

#include "chdata/ChannelTable.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modSoftFace.h"
#include "editor/FrmChMem.h"
#include "platform/FlexGrid.h"
#include "support/ProgramFolderFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Copies n bytes of the flash image starting at address, for comparing with expected bytes.
Bytes imageAt(int address, int n) {
    return Bytes(gbytFlashDat.begin() + address, gbytFlashDat.begin() + address + n);
}

class ListGridEditing : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        gintLanguage = 3;
        modSoftFace::InitSoftFace();
        // Every test starts from an all-0xFF image with filling off, so the after-edit handlers
        // store whatever is edited.
        gbytFlashDat.fill(0xFF);
        gblnOptFilling = false;
        FrmChMem& form = frmChMem();
        radio = form.vsfgGridRadio;
        twoTone = form.vsfgGridTwoTone[0];
        phoneBook = form.vsfgGridPhoneBook;
        // The two-tone handler is given 0 as its fourth argument, matching the grid taken from
        // vsfgGridTwoTone[0].
        QObject::connect(radio, &FlexGrid::AfterEdit, radio, [this](int row, int col) {
            settingsui::vsfgGridRadio_AfterEdit(*radio, gbytFlashDat, row, col);
        });
        QObject::connect(twoTone, &FlexGrid::AfterEdit, twoTone, [this](int row, int col) {
            settingsui::vsfgGridTwoTone_AfterEdit(*twoTone, gbytFlashDat, 0, row, col);
        });
        QObject::connect(phoneBook, &FlexGrid::AfterEdit, phoneBook, [this](int row, int col) {
            settingsui::vsfgGridPhoneBook_AfterEdit(*phoneBook, gbytFlashDat, row, col);
        });
        for (FlexGrid* grid : {radio, twoTone, phoneBook}) {
            // Edit mode 2, a size and a shown widget let editCell open a cell editor in each grid.
            grid->setEditMode(2);
            grid->resize(600, 400);
            grid->show();
        }
    }
    void TearDown() override {
        gintSoftExit = 1;
        ProgramFolderTest::TearDown();
        gintSoftExit = 0;
    }
    // Types into a cell and commits with Enter, as the user does.
    static void typeInto(FlexGrid* grid, int row, int col, const QString& text) {
        grid->setCurrentCell(row, col);
        grid->editCell();
        auto* line = qobject_cast<QLineEdit*>(grid->cellEditor());
        ASSERT_NE(line, nullptr);
        line->setText(text);
        // Enter commits the edit. processEvents then runs what the commit queued, so AfterEdit has
        // stored before the test checks.
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Opens the drop-down list of a cell and chooses an item, as the user does.
    static void choose(FlexGrid* grid, int row, int col, const QString& item) {
        grid->setCurrentCell(row, col);
        grid->editCell();
        auto* combo = qobject_cast<QComboBox*>(grid->cellEditor());
        ASSERT_NE(combo, nullptr);
        EXPECT_FALSE(combo->isEditable()); // pick-only
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        combo->showPopup();
        // In Qt, setting the index alone does not emit activated, so the test emits it as a user's
        // click would.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        combo->hidePopup();
        QCoreApplication::processEvents();
    }

    FlexGrid* radio = nullptr;
    FlexGrid* twoTone = nullptr;
    FlexGrid* phoneBook = nullptr;
};

TEST_F(ListGridEditing, ChoosingAnFmChannel) {
    choose(radio, 25, 1, QStringLiteral("108.0"));
    // Radio rows hold four bytes each: row 1 at 0xE650 and row 25 at 0xE650 + 24 × 4 = 0xE6B0.
    EXPECT_EQ(imageAt(0xE6B0, 4), (Bytes{0x00, 0x00, 0x80, 0x10}));
    choose(radio, 1, 1, QStringLiteral("87.1"));
    EXPECT_EQ(imageAt(0xE650, 4), (Bytes{0x00, 0x00, 0x71, 0x08}));
    // The blank item clears the channel's four bytes back to 0xFF.
    choose(radio, 1, 1, QStringLiteral(" "));
    EXPECT_EQ(imageAt(0xE650, 4), Bytes(4, 0xFF));
}

TEST_F(ListGridEditing, TwoToneCellsAreCorrectedInTheGrid) {
    // A typed 100 is replaced by 350, stored as 3500 tenths in bytes AC 0D, low byte first. The
    // empty time column is filled with 0.3, stored as 3, and the entry's last byte is set to 0x5A.
    typeInto(twoTone, 1, 1, QStringLiteral("100"));
    EXPECT_EQ(twoTone->textMatrix(1, 1), QStringLiteral("350"));
    EXPECT_EQ(twoTone->textMatrix(1, 2), QStringLiteral("0.3"));
    EXPECT_EQ(imageAt(0xE400, 8), (Bytes{0xAC, 0x0D, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A}));
    // All three time columns offer pick-only lists; finishEditing closes each editor without a
    // pick.
    for (int col : {2, 4, 5}) {
        twoTone->setCurrentCell(1, col);
        twoTone->editCell();
        auto* combo = qobject_cast<QComboBox*>(twoTone->cellEditor());
        ASSERT_NE(combo, nullptr) << col;
        EXPECT_FALSE(combo->isEditable()) << col; // times are picked, never typed
        twoTone->finishEditing();
    }
    // 10.0 seconds is stored as 100 tenths. Picking the empty item puts back 0.3 and 3.
    choose(twoTone, 1, 2, QStringLiteral("10.0"));
    EXPECT_EQ(imageAt(0xE402, 1), Bytes{100});
    choose(twoTone, 1, 2, QString());
    EXPECT_EQ(twoTone->textMatrix(1, 2), QStringLiteral("0.3"));
    EXPECT_EQ(imageAt(0xE402, 1), Bytes{3});
}

TEST_F(ListGridEditing, PhoneBookCellsShowWhatWasStored) {
    // The typed f is stored and shown as #. Digits and the space go in as their ASCII codes, with
    // 0xFF after the last.
    typeInto(phoneBook, 1, 1, QStringLiteral("12 34f"));
    EXPECT_EQ(phoneBook->textMatrix(1, 1), QStringLiteral("12 34#"));
    EXPECT_EQ(imageAt(0xE150, 7), (Bytes{0x31, 0x32, 0x20, 0x33, 0x34, 0x23, 0xFF}));
    // The name is padded to seven characters: with spaces in the cell, and as seven codes followed
    // by 0xFF in the image.
    typeInto(phoneBook, 1, 2, QStringLiteral("Tom"));
    EXPECT_EQ(phoneBook->textMatrix(1, 2), QStringLiteral("Tom    "));
    EXPECT_EQ(imageAt(0xE2F0, 8), (Bytes{0x1D, 0x32, 0x30, 0x3E, 0x3E, 0x3E, 0x3E, 0xFF}));
}

TEST_F(ListGridEditing, TheDisplayFillsTheTwoToneGrid) {
    // Entry 1 holds frequency 0x2710 (10000 tenths, shown as 1000.0), time 200, interval 30 and
    // the 0x5A mark. The display shows 1.0 and 0.5, and rewrites the time byte to 10 and the
    // interval byte to 5 in the image.
    const Bytes entry{0x10, 0x27, 200, 0x20, 0x4E, 7, 30, 0x5A};
    std::copy(entry.begin(), entry.end(), gbytFlashDat.begin() + 0xE400);
    // Row 2's entry is all 0xFF, so the display must clear the stale text.
    twoTone->setTextMatrix(2, 1, QStringLiteral("stale"));
    settingsui::ShowTwoToneGrid(*twoTone, gbytFlashDat);
    EXPECT_EQ(twoTone->textMatrix(1, 1), QStringLiteral("1000.0"));
    EXPECT_EQ(twoTone->textMatrix(1, 2), QStringLiteral("1.0"));
    EXPECT_EQ(twoTone->textMatrix(1, 5), QStringLiteral("0.5"));
    EXPECT_EQ(twoTone->textMatrix(2, 1), QString());
    EXPECT_EQ(imageAt(0xE400, 8), (Bytes{0x10, 0x27, 10, 0x20, 0x4E, 7, 5, 0x5A}));
}

} // namespace
