/*
 * Checks the about window in each language: its caption, its label texts and fonts, the empty
 * labels, and the fallback of an unknown language to 3. A second test checks that the main
 * window's About command shows the window as a modal, unloads it once it closes, and builds it
 * anew at the next command.
 */
#include "ShellWindowFixture.h"

#include "common/mdimoduMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "shell/FrmAboutSoft.h"
#include "shell/MdifrmMain.h"

#include <QLabel>
#include <QPushButton>

namespace {

class AboutBox : public test::ShellWindowTest {};

TEST_F(AboutBox, TextsOfEachLanguage) {
    // Languages 0 and 7 lie outside 1 to 3, so they expect the texts of language 3, and the check
    // near the end of the loop expects gintLanguage itself to be set to 3.
    const struct {
        int16_t language;
        const char* caption;
        const char* title;
        const char* ok;
        const char* version;
        const char* release;
    } cases[] = {
        {1, "关于", "对讲机编程软件", "确定", "中英文版: V1.0", "发布时间: 2013.08.08"},
        {2, "關於", "對講機編程軟體", "確定", "中英文版: V1.0", "發佈時間: 2013.08.08"},
        {3, "About", "Radio Software", "OK", "Version: V1.0", "Release: 2013.08.08"},
        {0, "About", "Radio Software", "OK", "Version: V1.0", "Release: 2013.08.08"},
        {7, "About", "Radio Software", "OK", "Version: V1.0", "Release: 2013.08.08"},
    };
    gstrFaceFont = QStringLiteral("DejaVu Sans");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        gintLanguage = c.language;
        // The window is built with the current gintLanguage. It is unloaded at the end of each
        // pass, so the next case builds a new one.
        FrmAboutSoft& about = frmAboutSoft();
        EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(about.lblTitle->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(about.cmdOk->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(about.lblVersion->text(), QString::fromUtf8(c.version));
        EXPECT_EQ(about.lblRelease->text(), QString::fromUtf8(c.release));
        for (QLabel* empty : {about.lblUseRange, about.lblDescription, about.lblRights, about.lblDisClaimer})
            EXPECT_TRUE(empty->text().isEmpty());
        // The rights label stays visible even though its text is empty.
        EXPECT_TRUE(about.lblRights->isVisibleTo(&about));
        EXPECT_EQ(about.lblTitle->font().pointSize(), 14);
        EXPECT_EQ(about.lblTitle->font().family(), gstrFaceFont);
        EXPECT_EQ(about.lblRelease->font().family(), gstrFaceFont);
        EXPECT_EQ(gintLanguage, c.language >= 1 && c.language <= 3 ? c.language : 3);
        unload<FrmAboutSoft>();
    }
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty());
}

TEST_F(AboutBox, TheAboutCommandShowsItAfreshEachTime) {
    startIn(2);
    int shown = 0;
    // The handler stands in for the modal run: it checks the title, changes it, and closes the
    // window with its OK handler.
    onModal([&](QDialog& dialog) {
        ++shown;
        auto& about = static_cast<FrmAboutSoft&>(dialog);
        EXPECT_EQ(about.lblTitle->text(), QStringLiteral("對講機編程軟體"));
        // A change left on the window is gone at the next showing.
        about.lblTitle->setText(QStringLiteral("changed"));
        about.cmdOk_Click();
        return 0;
    });
    mdifrmMain().mnuAboutSoft->trigger();
    // The window is unloaded after its first showing, so the changed title cannot reach the second
    // showing, where the handler checks it again.
    EXPECT_FALSE(isLoaded<FrmAboutSoft>());
    mdifrmMain().mnuAboutSoft->trigger();
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(isLoaded<FrmAboutSoft>());
}

} // namespace
