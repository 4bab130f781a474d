// Qt's own texts (message-box buttons, file-dialog labels) follow the program's UI language: at start-up and
// when the user chooses another language.

#include "ShellWindowFixture.h"

#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "platform/Dialogs.h"
#include "platform/WidgetDialogs.h"
#include "shell/MdifrmMain.h"
#include "shell/QtTranslations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Runs the handler on the modal window the next prompt shows; the handler must close it.
void onNextModal(std::function<void(QWidget&)> handler) {
    QTimer::singleShot(0, qApp, [handler = std::move(handler)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal window was shown";
            return;
        }
        handler(*modal);
        if (modal->isVisible()) {
            ADD_FAILURE() << "the handler left the window open";
            modal->close();
        }
    });
}

struct ShownTexts {
    QString yes;
    QString no;
    QString lookIn;
    QString fileName;
    QString fileType;
};

// The texts of a Yes/No box and of the open dialog as the real dialogs show them.
ShownTexts showRealDialogs(const QString& folder) {
    Dialogs::WidgetProvider real;
    ShownTexts shown;
    onNextModal([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        shown.yes = box->button(QMessageBox::Yes)->text();
        shown.no = box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(
        real.messageBox(QStringLiteral("?"), Dialogs::vbYesNo + Dialogs::vbQuestion, QStringLiteral("t")),
        Dialogs::vbNo);
    onNextModal([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        const auto label = [&](const char* name) {
            const auto* found = dialog->findChild<QLabel*>(QString::fromLatin1(name));
            return found ? found->text() : QStringLiteral("<none>");
        };
        shown.lookIn = label("lookInLabel");
        shown.fileName = label("fileNameLabel");
        shown.fileType = label("fileTypeLabel");
        dialog->reject();
    });
    EXPECT_EQ(real.openFileName(QStringLiteral("t"), folder, QStringLiteral("(*.dat)")), QString());
    return shown;
}

struct LanguageTexts {
    int language;
    ShownTexts texts;
};

const LanguageTexts kTexts[] = {
    {1, {"是(&Y)", "否(&N)", "查找范围：", "文件名称(&N)：", "文件类型："}},
    {2, {"是(&Y)", "否(&N)", "尋找於：", "檔名(&N)：", "檔案型態："}},
    {3, {"&Yes", "&No", "Look in:", "File &name:", "Files of type:"}},
};

const LanguageTexts& textsOf(int language) {
    for (const auto& entry : kTexts)
        if (entry.language == language)
            return entry;
    throw std::out_of_range("language");
}

void expectTexts(const ShownTexts& shown, const ShownTexts& expected) {
    EXPECT_EQ(shown.yes, expected.yes);
    EXPECT_EQ(shown.no, expected.no);
    EXPECT_EQ(shown.lookIn, expected.lookIn);
    EXPECT_EQ(shown.fileName, expected.fileName);
    EXPECT_EQ(shown.fileType, expected.fileType);
}

// Qt's Yes button as a box made now would show it.
QString yesButtonText() {
    QMessageBox box;
    return box.addButton(QMessageBox::Yes)->text();
}

class QtTexts : public test::ShellWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(QtTexts, StandardButtonsAndFileDialogsSpeakTheLanguageOfTheStart) {
    startIn(GetParam());
    expectTexts(showRealDialogs(folder()), textsOf(GetParam()).texts);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, QtTexts, ::testing::Values(1, 2, 3));

class QtTextsSwitch : public test::ShellWindowTest {};

TEST_F(QtTextsSwitch, ChoosingALanguageBringsItsTextsAndAFailedChoiceKeepsTheOldOnes) {
    startIn(3);
    // Not stored: everything stays English.
    const QString setFile = gstrSetFile;
    gstrSetFile = path(QStringLiteral("no-such-folder/torvash.def"));
    mdifrmMain().mnuLangSel1->trigger();
    EXPECT_EQ(yesButtonText(), QStringLiteral("&Yes"));
    gstrSetFile = setFile;

    // Stored: the language message and every later box speak the chosen language.
    dialogs().queueAnswer(Dialogs::vbOK);
    mdifrmMain().mnuLangSel1->trigger();
    EXPECT_EQ(dialogs().messageTexts(),
              QStringList{QStringLiteral("Language has changed, you need to restart the software.")});
    EXPECT_EQ(yesButtonText(), QStringLiteral("是(&Y)"));
    EXPECT_EQ(QFileDialog::tr("Look in:"), QStringLiteral("尋找於："));
}

TEST(QtCatalogues, OfEachLanguage) {
    EXPECT_EQ(shell::QtCatalogueOf(1), QStringLiteral("qtbase_zh_CN"));
    EXPECT_EQ(shell::QtCatalogueOf(2), QStringLiteral("qtbase_zh_TW"));
    for (int16_t other : {0, 3, 4, -1})
        EXPECT_TRUE(shell::QtCatalogueOf(other).isEmpty()) << other;
}

} // namespace
