#include "FactoryWindowFixture.h"

#include "common/MemoryImages.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "factory/AccessGates.h"
#include "factory/FrmInputCode.h"
#include "factory/MenuList.h"
#include "factory/modAdjMode.h"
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
    if (isLoaded<FrmInputCode>())
        prompt.tmrAutoExit_Timer();
}

void FactoryWindowTest::SetUp() {
    gbytFlashDat.fill(0);
    gblnAdjDatShowing = false;
    gstrInputCode.clear();
    gintMenuNameCnt = 0;
    gstrMenuName.fill(QString());
    gintLanguage = 1;
    modShowErr::clearRecorded();
    onPrompt([](FrmInputCode&) { ADD_FAILURE() << "the access-code prompt was not expected"; });
}

void FactoryWindowTest::TearDown() {
    unloadAllForms();
    flushUnloadedWindows();
    Dialogs::setModalHandler([](QDialog&) {
        ADD_FAILURE() << "a modal window was shown without a handler set by the test";
        return 0;
    });
    gbytFlashDat.fill(0);
    gblnAdjDatShowing = false;
    gstrInputCode.clear();
}

void FactoryWindowTest::onPrompt(std::function<void(FrmInputCode&)> user) {
    Dialogs::setModalHandler([this, user = std::move(user)](QDialog& dialog) {
        auto* prompt = dynamic_cast<FrmInputCode*>(&dialog);
        EXPECT_NE(prompt, nullptr) << "a modal window other than the access-code prompt";
        if (prompt) {
            ++promptsShown_;
            user(*prompt);
        }
        return 0;
    });
}

void FactoryWindowTest::flushUnloadedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace test
