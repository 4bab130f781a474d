// The started program's editor with its files: edits made through the editor's widgets survive Save As and
// Open with nothing else changed, and the editor's requests (restore the factory defaults, a new data set,
// the access button) are carried out by the main window, each leaving every page showing the image.

#include "ChannelImageFixture.h"
#include "SettingsPicture.h"
#include "ShellWindowFixture.h"

#include "chdata/DatFile.h"
#include "chdata/DataAreaMap.h"
#include "chdata/DataAreaPayload.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modShowErr.h"
#include "editor/ChannelGridDisplay.h"
#include "editor/EditorNotifier.h"
#include "editor/FrmChMem.h"
#include "editor/SettingsBlockMap.h"
#include "factory/FrmAdjMode.h"
#include "factory/FrmInputCode.h"
#include "platform/Dialogs.h"
#include "platform/WidgetDialogs.h"
#include "shell/MdifrmMain.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using namespace settingsblock;

class EditorFiles : public test::ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        startIn(3);
        frmChMem().show();
    }
    MdifrmMain& w() { return mdifrmMain(); }

    // The settings written into the image and shown, as a read from a radio leaves them.
    fixture::SettingsShown showSettings() {
        fixture::SettingsShown shown = fixture::WriteSettings(gbytFlashDat);
        modChMem::SoftDisplay();
        return shown;
    }
    // Every numbered box that keeps its list position in a byte shows the image's byte.
    static void expectBoxesShowTheImage() {
        for (const ComboSetting& s : kComboSettings) {
            if (s.kind != ComboKind::Position || gbytFlashDat[s.byte] >= s.items)
                continue;
            EXPECT_EQ(frmChMem().cboPc[s.n]->currentIndex(), gbytFlashDat[s.byte]) << "cboPc(" << s.n << ")";
        }
    }
    static std::vector<int> differences(const dataarea::Payload& a, const dataarea::Payload& b) {
        std::vector<int> at;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                at.push_back(static_cast<int>(i));
        return at;
    }
};

TEST_F(EditorFiles, EditsSurviveSaveAsAndOpenAndNothingElseChanges) {
    // Channels present and absent, some with bytes that no column holds.
    fixture::BuildChannelImage();
    fixture::SettingsShown shown = showSettings();
    auto expected = std::make_unique<FlashImage>(gbytFlashDat);
    const QString original = path(QStringLiteral("Data/radio.KDat"));
    ASSERT_TRUE(modAdjMode::IicDatToDatFile(original).ok());
    dialogs().queueAnswer(Dialogs::vbYes);
    w().mnuFileNew->trigger();

    dialogs().queueOpenFile(original);
    w().mnuFileOpen->trigger();
    ASSERT_NO_FATAL_FAILURE(fixture::ExpectEditorShows(shown));
    // Saved without an edit, the file differs from the opened one only by what the display of present
    // channels corrects; absent channels keep every byte.
    const auto put = [&](int address, std::initializer_list<uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), expected->begin() + address);
    };
    put(dataarea::channelRecord(1) + 12, {0x00});  // bit 3 and the value 11 of bits 1-0 cleared
    put(dataarea::channelRecord(12) + 12, {0x01}); // bit 3 cleared
    put(dataarea::channelRecord(2) + 4, {0xFF, 0xFF, 0xFF, 0xFF}); // a transmit field that reads as none
    put(dataarea::channelRecord(2) + 8, {0xFF, 0xFF});             // a tone word that reads as no tone
    put(dataarea::channelRecord(9) + 4, {0xFF, 0xFF, 0xFF, 0xFF}); // a transmit field that is not BCD
    const QString plain = path(QStringLiteral("Data/plain.KDat"));
    dialogs().queueSaveFile(plain);
    w().mnuFileSaveAs->trigger();
    QFile saved(plain);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const auto payload = modAdjMode::DecodeDatFile(saved.readAll());
    ASSERT_TRUE(payload.has_value());
    std::vector<int> wrong = differences(*payload, dataarea::payloadFromImage(*expected));
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " bytes of the file differ, the first at payload offset "
                               << wrong.front();

    fixture::EditOneOfEveryKind(shown, *expected);
    const QString edited = path(QStringLiteral("Data/edited.KDat"));
    dialogs().queueSaveFile(edited);
    w().mnuFileSaveAs->trigger();
    EXPECT_EQ(gstrCurFile, edited);
    dialogs().queueAnswer(Dialogs::vbYes);
    w().mnuFileNew->trigger();
    ASSERT_NE(frmChMem().txtPc[4]->text(), shown.texts[4]) << "the new data set shows other settings";

    dialogs().queueOpenFile(edited);
    w().mnuFileOpen->trigger();
    fixture::ExpectEditorShows(shown);
    wrong = differences(dataarea::payloadFromImage(gbytFlashDat), dataarea::payloadFromImage(*expected));
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " bytes of the file differ, the first at payload offset "
                               << wrong.front();
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << modShowErr::recordedTags().join(u',').toStdString();
}

TEST_F(EditorFiles, RestoringTheDefaultsOpensTheDefaultsFileAndShowsIt) {
    showSettings();
    const QString defaults = path(QStringLiteral("DefRadioSet.def"));
    QFile file(defaults);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto fromFile = modAdjMode::DecodeDatFile(file.readAll());
    ASSERT_TRUE(fromFile.has_value());

    frmChMem().cmdPc[0]->click();
    EXPECT_TRUE(dataarea::payloadFromImage(gbytFlashDat) == *fromFile);
    EXPECT_EQ(gstrCurFile, defaults);
    EXPECT_EQ(w().panelText(3), QStringLiteral("File Name:") + defaults);
    expectBoxesShowTheImage();
    EXPECT_TRUE(dialogs().prompts().isEmpty()) << "no question is asked";

    // Without the file the image stays as it was, and the user is told.
    const fixture::SettingsShown shown = showSettings();
    const FlashImage before = gbytFlashDat;
    ASSERT_TRUE(QFile::remove(defaults));
    dialogs().queueAnswer(Dialogs::vbOK);
    frmChMem().cmdPc[0]->click();
    EXPECT_TRUE(gbytFlashDat == before);
    EXPECT_EQ(dialogs().messageTexts(), QStringList{QStringLiteral("Wrong file type!")});
    EXPECT_EQ(gstrCurFile, defaults);
    fixture::ExpectEditorShows(shown);
}

TEST_F(EditorFiles, ANewDataSetAskedForByTheCustomRangeIsShownOnEveryPage) {
    const fixture::SettingsShown shown = showSettings();
    gstrCurFile = path(QStringLiteral("Data/other.KDat"));
    gintMsgRet = 0;

    emit editorNotifier().newFileRequested();
    EXPECT_EQ(gintMsgRet, Dialogs::vbYes);
    EXPECT_EQ(gstrCurFile, gstrDefFile);
    EXPECT_EQ(w().panelText(3), QStringLiteral("File Name:") + gstrDefFile);
    EXPECT_NE(frmChMem().txtPc[2]->text(), shown.texts[2]);
    expectBoxesShowTheImage();
    EXPECT_TRUE(dialogs().prompts().isEmpty()) << "no question is asked";
}

TEST_F(EditorFiles, TheAccessButtonOpensTheProductionWindowOnlyForItsCode) {
    int prompts = 0;
    const auto answer = [&](const QString& code) {
        onModal([&prompts, code](QDialog& dialog) {
            auto* prompt = dynamic_cast<FrmInputCode*>(&dialog);
            EXPECT_NE(prompt, nullptr) << "a modal window other than the access-code prompt";
            if (!prompt)
                return 0;
            ++prompts;
            QTest::keyClicks(prompt->txtInputCode, code);
            if (isLoaded<FrmInputCode>())
                prompt->tmrAutoExit_Timer();
            return 0;
        });
    };
    answer(QStringLiteral("12345678"));
    frmChMem().cmdPc[4]->click();
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(isLoaded<FrmAdjMode>());

    answer(QStringLiteral("58302946"));
    frmChMem().cmdPc[4]->click();
    EXPECT_EQ(prompts, 2);
    ASSERT_TRUE(isLoaded<FrmAdjMode>());
    EXPECT_TRUE(frmAdjMode().isVisible());
}

} // namespace
