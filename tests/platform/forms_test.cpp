/*
 * Tests a per-type form registry. form<T>() loads a widget once and hands back that same instance,
 * isLoaded<T>() reports whether one is held, and unload<T>() asks the window before dropping it.
 * The two window types load each other through shared global counters and flags. SetUp resets
 * these before each test, and TearDown unloads every form so that no instance carries over into
 * the next test.
 */
#include "platform/forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct FrmOuter;
struct FrmInner;

int outerLoads = 0;
int innerLoads = 0;
bool innerSawOuterLoaded = false;
FrmOuter* outerSeenFromInner = nullptr;
bool refuseClose = false;
int unloadHandlerRuns = 0;

struct FrmOuter : QWidget {
    void Form_Load();
    // Returning true refuses the unload; the second test relies on this when it sets refuseClose.
    bool Form_QueryUnload() { return refuseClose; }
    void Form_Unload() { ++unloadHandlerRuns; }
};

struct FrmInner : QWidget {
    void Form_Load() {
        ++innerLoads;
        // A use of the outer window from inside its own load gets the same instance, not a new one.
        innerSawOuterLoaded = isLoaded<FrmOuter>();
        outerSeenFromInner = &form<FrmOuter>();
    }
};

// Loading the outer window loads the inner one from inside its own Form_Load, which is the nested
// use the first test checks.
void FrmOuter::Form_Load() {
    ++outerLoads;
    form<FrmInner>();
}

// Plain has none of the handlers, so form<Plain>() must register it without calling anything.
struct Plain : QObject {}; // no load handler at all

class FormRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        outerLoads = innerLoads = unloadHandlerRuns = 0;
        refuseClose = false;
    }
    void TearDown() override { unloadAllForms(); }
};

TEST_F(FormRegistry, LoadMarksLoadedBeforeLoadHandlerSoNestedUsesShareTheInstance) {
    EXPECT_FALSE(isLoaded<FrmOuter>());
    FrmOuter& outer = form<FrmOuter>();
    EXPECT_TRUE(isLoaded<FrmOuter>());
    EXPECT_TRUE(isLoaded<FrmInner>());
    EXPECT_TRUE(innerSawOuterLoaded);
    EXPECT_EQ(outerSeenFromInner, &outer);
    EXPECT_EQ(&form<FrmOuter>(), &outer);
    EXPECT_EQ(outerLoads, 1);
    EXPECT_EQ(innerLoads, 1);
    form<Plain>();
    EXPECT_TRUE(isLoaded<Plain>());
}

TEST_F(FormRegistry, UnloadAsksTheWindowAndALaterUseLoadsAfresh) {
    form<FrmOuter>();
    refuseClose = true;
    EXPECT_FALSE(unload<FrmOuter>());
    EXPECT_TRUE(isLoaded<FrmOuter>());
    EXPECT_EQ(unloadHandlerRuns, 0);

    refuseClose = false;
    QPointer<FrmOuter> old = &form<FrmOuter>();
    EXPECT_TRUE(unload<FrmOuter>());
    EXPECT_FALSE(isLoaded<FrmOuter>());
    EXPECT_EQ(unloadHandlerRuns, 1);
    EXPECT_TRUE(old); // deletion waits for the event loop
    // Delivering the pending DeferredDelete events destroys the old window, so the QPointer then
    // reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old);

    EXPECT_TRUE(unload<FrmOuter>()); // not loaded: nothing to do
    form<FrmOuter>();
    // A use after a successful unload runs Form_Load again, hence two loads in total.
    EXPECT_EQ(outerLoads, 2);
}

} // namespace
