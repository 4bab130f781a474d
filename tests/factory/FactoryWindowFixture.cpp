/*
 * Sets up each factory window test with a zeroed image and the factory's shared state reset, and
 * routes every modal dialog to a handler instead of a modal loop. SetUp installs a handler that
 * fails on any prompt until a test calls onPrompt with the user's part. TearDown unloads the
 * forms, deletes them, and leaves a handler that fails on any modal window.
 */
#include "FactoryWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "factory/AccessGates.h"
#include "factory/FrmInputCode.h"
#include "factory/MenuList.h"
#include "factory/modAdjMode.h"
#include "link/LinkStart.h"
#include "platform/WidgetDialogs.h"
#include "platform/forms.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

namespace test {

void typeInto(FrmInputCode& prompt, const QString& text) {
    QTest::keyClicks(prompt.txtInputCode, text);
}

void typeAndWait(FrmInputCode& prompt, const QString& text) {
    typeInto(prompt, text);
    // Fires the prompt's timer by hand, and only while a prompt form is still loaded after the
    // typing.
    if (isLoaded<FrmInputCode>())
        prompt.tmrAutoExit_Timer();
}

void answerPrompts(std::function<void(FrmInputCode&)> user, int* shown) {
    // Stands in for the modal loop and returns 0 for every dialog. Only an access-code prompt is
    // counted and given to the user's part; any other dialog fails the test but is still answered.
    Dialogs::setModalHandler([shown, user = std::move(user)](QDialog& dialog) {
        auto* prompt = dynamic_cast<FrmInputCode*>(&dialog);
        EXPECT_NE(prompt, nullptr) << "a modal window other than the access-code prompt";
        if (prompt) {
            ++*shown;
            user(*prompt);
        }
        return 0;
    });
}

void resetFactoryState() {
    gblnAdjDatShowing = false;
    gblnTm = false;
    gstrInputCode.clear();
    gintMenuNameCnt = 0;
    gstrMenuName.fill(QString());
    gintLanguage = 1;
}

void FactoryWindowTest::SetUp() {
    ProgramFolderTest::SetUp();
    gbytFlashDat.fill(0);
    resetFactoryState();
    onPrompt([](FrmInputCode&) { ADD_FAILURE() << "the access-code prompt was not expected"; });
}

void FactoryWindowTest::TearDown() {
    unloadAllForms();
    // Comes after unloadAllForms so that the deletions the unloading left waiting run before the
    // next test.
    flushUnloadedWindows();
    Dialogs::setModalHandler([](QDialog&) {
        ADD_FAILURE() << "a modal window was shown without a handler set by the test";
        return 0;
    });
    gbytFlashDat.fill(0);
    resetFactoryState();
    ProgramFolderTest::TearDown();
}

void FactoryWindowTest::onPrompt(std::function<void(FrmInputCode&)> user) {
    answerPrompts(std::move(user), &promptsShown_);
}

void FactoryWindowTest::flushUnloadedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace test
