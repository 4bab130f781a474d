/*
 * Tests the code prompt FrmInputCode on its own. Loading it clears gstrInputCode and starts
 * tmrAutoExit at 2500 ms. Every edit copies the upper-cased text into gstrInputCode and restarts
 * the timer at 1000 ms. The timer's slot closes the prompt and keeps the code. The tests call
 * tmrAutoExit_Timer directly instead of waiting for it.
 */
#include "FactoryWindowFixture.h"

#include "factory/AccessGates.h"
#include "factory/FrmInputCode.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

namespace {

class InputCodePrompt : public test::FactoryWindowTest {};

TEST_F(InputCodePrompt, LoadClearsTheCodeAndClosesAfterTwoAndAHalfSeconds) {
    // Set beforehand to show that loading the prompt clears it.
    gstrInputCode = QStringLiteral("58302946");
    FrmInputCode& prompt = frmInputCode();
    EXPECT_EQ(gstrInputCode, QString());
    EXPECT_TRUE(prompt.tmrAutoExit.isActive());
    EXPECT_EQ(prompt.tmrAutoExit.interval(), 2500);

    // Nothing typed: the timer closes it and the code stays empty.
    prompt.tmrAutoExit_Timer();
    EXPECT_FALSE(isLoaded<FrmInputCode>());
    // Closing stops the timer, so it does not fire on an unloaded prompt.
    EXPECT_FALSE(prompt.tmrAutoExit.isActive());
    EXPECT_EQ(gstrInputCode, QString());
}

TEST_F(InputCodePrompt, EveryChangeKeepsTheTextUpperCasedAndRestartsOneSecond) {
    FrmInputCode& prompt = frmInputCode();
    test::typeInto(prompt, QStringLiteral("58302946key"));
    EXPECT_EQ(gstrInputCode, QStringLiteral("58302946KEY"));
    EXPECT_TRUE(prompt.tmrAutoExit.isActive());
    EXPECT_EQ(prompt.tmrAutoExit.interval(), 1000);
    // Deleting counts as a change too; typed and deleted again leaves nothing.
    prompt.tmrAutoExit.stop();
    // Eleven backspaces remove all eleven typed characters, each one an edit.
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(prompt.txtInputCode, Qt::Key_Backspace);
    EXPECT_EQ(gstrInputCode, QString());
    EXPECT_TRUE(prompt.tmrAutoExit.isActive());
    EXPECT_EQ(prompt.tmrAutoExit.interval(), 1000);
    // So does a paste.
    prompt.txtInputCode->setText(QStringLiteral("97145459gtzh"));
    EXPECT_EQ(gstrInputCode, QStringLiteral("97145459GTZH"));
    // The timeout closes the prompt but leaves the last code for the gate to read.
    prompt.tmrAutoExit_Timer();
    EXPECT_FALSE(isLoaded<FrmInputCode>());
    EXPECT_EQ(gstrInputCode, QStringLiteral("97145459GTZH"));
}

TEST_F(InputCodePrompt, EnterAndEscapeMeanNothingButTheCloseBoxCloses) {
    FrmInputCode& prompt = frmInputCode();
    prompt.show();
    test::typeInto(prompt, QStringLiteral("12"));
    // Return and Escape, sent to the field and to the window itself, leave the prompt open and the
    // code as typed.
    QTest::keyClick(prompt.txtInputCode, Qt::Key_Return);
    QTest::keyClick(prompt.txtInputCode, Qt::Key_Escape);
    QTest::keyClick(&prompt, Qt::Key_Escape);
    EXPECT_TRUE(isLoaded<FrmInputCode>());
    EXPECT_TRUE(prompt.isVisible());
    EXPECT_EQ(gstrInputCode, QStringLiteral("12"));

    // Closing through the close box unloads the prompt and stops the timer, but keeps the code.
    prompt.close();
    EXPECT_FALSE(isLoaded<FrmInputCode>());
    EXPECT_FALSE(prompt.tmrAutoExit.isActive());
    EXPECT_EQ(gstrInputCode, QStringLiteral("12"));
}

TEST_F(InputCodePrompt, ShowsHashesAndTakesAtMostOneHundredCharacters) {
    FrmInputCode& prompt = frmInputCode();
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("输入密码"));
    EXPECT_EQ(prompt.lblInputCode->text(), QStringLiteral("请输入密码"));
    // The prompt is a tool window.
    EXPECT_TRUE(prompt.windowFlags() & Qt::Tool);
    EXPECT_EQ(prompt.txtInputCode->echoMode(), QLineEdit::Password);
    EXPECT_EQ(prompt.txtInputCode->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                      prompt.txtInputCode),
              '#');
    // 120 characters are set but only the first 100 reach gstrInputCode, so the field caps its
    // length at 100.
    prompt.txtInputCode->setText(QString(120, u'7'));
    EXPECT_EQ(gstrInputCode, QString(100, u'7'));
}

} // namespace
