// The shell's decisions without windows: first run and language at start-up, the lock's status texts, the
// language switch, the exit question, help files and dialog titles.

#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "link/modCommun.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "shell/ExitQuestion.h"
#include "shell/InterfaceLock.h"
#include "shell/LanguageFiles.h"
#include "shell/LanguageSwitch.h"
#include "shell/MenuText.h"
#include "shell/StartupSettings.h"
#include "support/ProgramFolderFixture.h"

#include <optional>

namespace {

// Resets every global the shell decisions read or write, so one case's exit, busy or blink state
// cannot leak into the next. InitSoftFace is called with language 3 to fill the English texts,
// which the expectations take from gstrSoftFace.
class ShellDecisions : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        gintLanguage = 3;
        modSoftFace::InitSoftFace();
        gblnExitNoAsk = false;
        gintExitAsk = 0;
        gintSoftExit = 0;
        gblnComBusy = false;
        gintChLockBlink = 0;
    }
    // Clears the flags that would make a later test's exit close without asking or refuse as busy.
    void TearDown() override {
        gblnExitNoAsk = false;
        gintSoftExit = 0;
        gblnComBusy = false;
        ProgramFolderTest::TearDown();
    }
    // Reads a [Setting] key straight from the file, bypassing the key table and its defaults.
    // "<missing>" marks a key that is absent, so an expectation can tell "not written" from an
    // empty value.
    QString value(const char* key) {
        return platform::GetPrivateProfileString(QStringLiteral("Setting"), QString::fromLatin1(key),
                                                 QStringLiteral("<missing>"), 100, gstrSetFile);
    }
};

TEST_F(ShellDecisions, FirstRunFlagAndSystemLanguage) {
    // Each case gives the file text after "[Setting]", the locale the desktop stub reports,
    // whether ArmFirstRun ends the start, what the file holds afterwards, and the resulting
    // gintLanguage. For example, "FirRun=5" with locale 2052 counts as a first run. The system
    // language 1 is stored, FirRun becomes 0 and gintLanguage reads 1.
    const struct {
        const char* file;
        int localeId;
        bool endsAtOnce;
        const char* firRunAfter;
        const char* languageAfter;
        int16_t language; // gintLanguage after the language read
    } cases[] = {
        {"", 1028, true, "1", "<missing>", 0},                // no flag: arm it, end
        {"FirRun=2\nLanguage=1\n", 1028, true, "1", "1", 0},  // 2: the same
        {"FirRun=abc\n", 1028, true, "1", "<missing>", 0},    // not a number reads as missing
        {"FirRun=1\n", 1028, false, "0", "2", 2},             // traditional Chinese system
        {"FirRun=5\n", 2052, false, "0", "1", 1},             // any other flag acts as 1
        {"FirRun=1\n", 1033, false, "0", "3", 3},             // US English
        {"FirRun=100\n", 1041, false, "0", "3", 3},           // "10" after the cut; another locale
        {"FirRun=0\nLanguage=1\n", 1028, false, "0", "1", 1}, // later starts keep the language
        {"FirRun=0\nLanguage=7\n", 1028, false, "0", "7", 3}, // out of range: English, file keeps 7
        {"FirRun=0\n", 1033, false, "0", "<missing>", 2},     // no language stored: the default 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(QStringLiteral("torvash.def"), QByteArray("[Setting]\n") + c.file);
        desktop.languageId = c.localeId;
        // Reset for each case so a language left by the previous case cannot pass for one read
        // from this file.
        gintLanguage = 0;
        // true means the start stops after arming FirRun=1. Only when it goes on are the system
        // language taken and the stored language read, which is why gintLanguage is checked only
        // then.
        const bool ends = startup::ArmFirstRun();
        EXPECT_EQ(ends, c.endsAtOnce);
        if (!ends) {
            startup::TakeSystemLanguage();
            startup::ReadLanguage();
            EXPECT_EQ(gintLanguage, c.language);
        }
        EXPECT_EQ(value("FirRun"), QString::fromLatin1(c.firRunAfter));
        EXPECT_EQ(value("Language"), QString::fromLatin1(c.languageAfter));
    }
}

TEST_F(ShellDecisions, AnUnwritableSettingsFileDoesNotKeepTheProgramFromStarting) {
    gstrSetFile = path(QStringLiteral("no-such-folder/torvash.def"));
    // The failed write is recorded under the splash's tag, and ArmFirstRun still returns false, so
    // the start goes on without a stored flag.
    EXPECT_FALSE(startup::ArmFirstRun());
    EXPECT_EQ(modShowErr::recordedTags(), QStringList{QStringLiteral("frmSplash->Form_Load")});
}

TEST_F(ShellDecisions, FontsOfTheLanguage) {
    writeFile(QStringLiteral("torvash.def"), "[Setting]\nEngFont=DejaVu Sans\nChsFont=Noto Sans CJK SC\n");
    // Only simplified Chinese (1) takes ChsFont. Traditional Chinese (2) and English (3) both take
    // EngFont.
    for (int16_t language : {1, 2, 3}) {
        gintLanguage = language;
        startup::ReadFonts();
        EXPECT_EQ(gstrFaceFont,
                  language == 1 ? QStringLiteral("Noto Sans CJK SC") : QStringLiteral("DejaVu Sans"));
    }
    // With an empty file both font names fall back to their defaults, whatever the language.
    writeFile(QStringLiteral("torvash.def"), "");
    startup::ReadFonts();
    EXPECT_EQ(gstrEngFont, QStringLiteral("Times New Roman"));
    EXPECT_EQ(gstrChsFont, QStringLiteral("宋体"));
}

TEST_F(ShellDecisions, LockStateIsStoredAndRestored) {
    writeFile(QStringLiteral("torvash.def"), "");
    // With no stored key the interface starts unlocked, and gstrChLock holds "ShowNo", the
    // unlocked text.
    EXPECT_FALSE(interfacelock::ReadStoredLock());
    EXPECT_EQ(gstrChLock, QStringLiteral("ShowNo"));
    gstrChLock = interfacelock::LockStateText(true);
    EXPECT_TRUE(interfacelock::StoreLock());
    EXPECT_EQ(value("ChannelLock"), QStringLiteral("ShowLock"));
    EXPECT_TRUE(interfacelock::ReadStoredLock());
    // Any other stored text starts unlocked; the file keeps its text.
    writeFile(QStringLiteral("torvash.def"), "[Setting]\nChannelLock=showlock\n");
    // The comparison is exact, so the lower-case "showlock" does not count as locked, and reading
    // does not rewrite it.
    EXPECT_FALSE(interfacelock::ReadStoredLock());
    EXPECT_EQ(value("ChannelLock"), QStringLiteral("showlock"));
}

TEST_F(ShellDecisions, LockCheckAndBlinkTexts) {
    // Entries 94 and 116 of the English table are "Ready" and "Interface Locked", the two texts
    // the lock alternates between.
    const QString ready = gstrSoftFace[94];
    const QString locked = gstrSoftFace[116];
    // A new panel text comes only when locked and the panel shows "Ready". std::nullopt tells the
    // caller to leave the panel as it is.
    EXPECT_EQ(interfacelock::LockCheckPanelText(true, ready), locked);
    EXPECT_EQ(interfacelock::LockCheckPanelText(true, locked), std::nullopt);
    EXPECT_EQ(interfacelock::LockCheckPanelText(false, ready), std::nullopt);

    const struct {
        bool isLocked;
        QString panel;
        int16_t phaseBefore;
        int16_t phaseAfter;
        std::optional<QString> text;
    } cases[] = {
        {false, ready, 0, 0, std::nullopt},                 // unlocked: nothing moves
        {true, ready, 0, 1, locked},                        // phase 1 shows the lock text
        {true, locked, 1, 0, ready},                        // phase 0 shows "Ready"
        {true, QString(), 0, 1, locked},                    // an empty panel takes part
        {true, QStringLiteral("COM3"), 1, 0, std::nullopt}, // another text stays, the phase moves on
    };
    // LockBlinkPanelText toggles the global gintChLockBlink, so each case sets the phase first.
    // For example, locked with phase 0 yields the lock text and leaves phase 1. Any unrelated
    // panel text still advances the phase.
    for (const auto& c : cases) {
        gintChLockBlink = c.phaseBefore;
        EXPECT_EQ(interfacelock::LockBlinkPanelText(c.isLocked, c.panel), c.text) << c.panel.toStdString();
        EXPECT_EQ(gintChLockBlink, c.phaseAfter);
    }
}

TEST_F(ShellDecisions, LanguageSwitchStoresTellsAndRestarts) {
    writeFile(QStringLiteral("torvash.def"), "[Setting]\nLanguage=3\n");
    dialogs().queueAnswer(Dialogs::vbOK);
    // Stores 2, shows the restart message, answered by the queued OK, and asks the desktop stub
    // for one restart. It then sets gblnExitNoAsk so that closing for the restart skips the exit
    // question.
    EXPECT_EQ(langswitch::StoreLanguageAndRestart(2), langswitch::SwitchResult::Restarting);
    EXPECT_EQ(value("Language"), QStringLiteral("2"));
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().prompts()[0].text,
              QStringLiteral("Language has changed, you need to restart the software."));
    EXPECT_EQ(dialogs().prompts()[0].title, QStringLiteral("Message"));
    // The style adds vbQuestion to vbOKOnly, so the box has a single OK button with the question
    // icon.
    EXPECT_EQ(dialogs().prompts()[0].style, Dialogs::vbOKOnly + Dialogs::vbQuestion);
    EXPECT_EQ(desktop.restarts, 1);
    EXPECT_TRUE(gblnExitNoAsk);
}

TEST_F(ShellDecisions, LanguageSwitchThatCannotRestartKeepsTheProgramOpen) {
    writeFile(QStringLiteral("torvash.def"), "[Setting]\nLanguage=3\n");
    // With the desktop stub failing, the restart does not happen. The language is still stored,
    // and gblnExitNoAsk stays false, so the program that keeps running still asks before it exits.
    desktop.succeed = false;
    dialogs().queueAnswer(Dialogs::vbOK);
    EXPECT_EQ(langswitch::StoreLanguageAndRestart(1), langswitch::SwitchResult::NotRestarted);
    EXPECT_EQ(value("Language"), QStringLiteral("1")) << "the next start comes up in it, as the message says";
    EXPECT_FALSE(gblnExitNoAsk);
}

TEST_F(ShellDecisions, LanguageSwitchThatCannotStoreSaysNothing) {
    gstrSetFile = path(QStringLiteral("no-such-folder/torvash.def"));
    // When storing fails, nothing is said and no restart is tried, so the user is not told a
    // change happened that will not take effect.
    EXPECT_EQ(langswitch::StoreLanguageAndRestart(1), langswitch::SwitchResult::NotStored);
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    EXPECT_EQ(desktop.restarts, 0);
    EXPECT_FALSE(gblnExitNoAsk);
}

TEST_F(ShellDecisions, ExitQuestion) {
    // Each case gives the flags before the question, the queued answer if any, whether the program
    // closes, the recorded gintExitAsk and the texts shown. A busy port always wins: its message
    // 76 is shown and exit is refused even when gblnExitNoAsk would skip the question.
    const struct {
        const char* name;
        bool noAsk;
        bool busy;
        std::optional<int> answer;
        bool closes;
        int16_t exitAsk;
        QStringList texts;
    } cases[] = {
        {"No", false, false, Dialogs::vbNo, false, Dialogs::vbNo, {gstrSoftFace[73]}},
        {"Yes", false, false, Dialogs::vbYes, true, Dialogs::vbYes, {gstrSoftFace[73]}},
        {"no question after a restart", true, false, std::nullopt, true, Dialogs::vbYes, {}},
        {"busy", false, true, Dialogs::vbOK, false, 0, {gstrSoftFace[76]}},
        {"busy even without a question", true, true, Dialogs::vbOK, false, 0, {gstrSoftFace[76]}},
    };
    // dialogs().reset() empties the queued answers and recorded prompts, so messageTexts holds
    // only this case's boxes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs().reset();
        gblnExitNoAsk = c.noAsk;
        gblnComBusy = c.busy;
        gintExitAsk = 0;
        gintSoftExit = 0;
        if (c.answer)
            dialogs().queueAnswer(*c.answer);
        EXPECT_EQ(exitcmd::ConfirmExit(), c.closes);
        EXPECT_EQ(gintExitAsk, c.exitAsk);
        // gintSoftExit becomes 1 exactly when ConfirmExit agrees to close, and stays 0 otherwise.
        EXPECT_EQ(gintSoftExit, c.closes ? 1 : 0);
        EXPECT_EQ(dialogs().messageTexts(), c.texts);
    }
    gblnComBusy = false;
}

TEST_F(ShellDecisions, HelpFileAndSplashPictureOfTheLanguage) {
    const struct {
        int16_t language;
        const char* help;
        int16_t languageAfter;
        const char* splash;
    } cases[] = {
        {1, "ChsHelp.CHM", 1, "Vespo_CHS_3.jpg"}, {2, "ChtHelp.CHM", 2, "Vespo_CHT_3.jpg"},
        {3, "EngHelp.CHM", 3, "Vespo_ENG_3.jpg"}, {7, "EngHelp.CHM", 3, "Vespo_ENG_3.jpg"},
        {0, "EngHelp.CHM", 3, "Vespo_ENG_3.jpg"},
    };
    // SplashPicturePath takes the language by value. HelpFilePath takes it by reference and turns
    // codes outside 1 to 3 into 3, so 7 and 0 both leave 3 behind, as the languageAfter column
    // shows.
    for (const auto& c : cases) {
        EXPECT_EQ(shell::SplashPicturePath(c.language), path(QString::fromLatin1(c.splash)));
        int16_t language = c.language;
        EXPECT_EQ(shell::HelpFilePath(language), path(QString::fromLatin1(c.help)));
        EXPECT_EQ(language, c.languageAfter);
    }
}

// WithoutAccessKey removes a single "&" marker or a trailing "(&X)" suffix, and turns a doubled
// "&&" into one literal ampersand.
TEST(MenuText, CaptionsWithoutTheirAccessKeys) {
    const struct {
        const char* caption;
        const char* text;
    } cases[] = {
        {"&Open", "Open"},
        {"S&ave As", "Save As"},
        {"打开(&O)", "打开"},
        {"另存為(&A)", "另存為"},
        {"Lock Face(&D)", "Lock Face"},
        {"R&&D", "R&D"},
        {"Plain", "Plain"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutAccessKey(QString::fromUtf8(c.caption)), QString::fromUtf8(c.text)) << c.caption;
}

} // namespace
