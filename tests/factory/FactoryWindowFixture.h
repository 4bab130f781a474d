#pragma once
// Test support of the factory's windows: a temporary program and home folder, a clean image and adjust
// state, and the access-code prompt answered by the test (what is typed, and when the prompt's timer fires)
// instead of a modal loop.

#include "support/ProgramFolderFixture.h"

#include <QString>

#include <functional>
#include <gtest/gtest.h>

class FrmInputCode;

namespace test {

// Types the text into the prompt's box one key at a time, as the user does.
void typeInto(FrmInputCode& prompt, const QString& text);
// Types the text, then lets the prompt's timer fire: one second after the last key it closes itself.
void typeAndWait(FrmInputCode& prompt, const QString& text);
// Every modal window shown from now on must be the access-code prompt; the user's part runs on it and
// `shown` counts the prompts.
void answerPrompts(std::function<void(FrmInputCode&)> user, int* shown);
// Resets what the factory's windows share: the adjust flags, the last code, the menu names, the language.
void resetFactoryState();

class FactoryWindowTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // What the user does in the access-code prompt each time it is shown modally.
    void onPrompt(std::function<void(FrmInputCode&)> user);
    int promptsShown() const { return promptsShown_; }
    // Deletes the windows that were unloaded (their deletion waits for the event loop).
    static void flushUnloadedWindows();

private:
    int promptsShown_ = 0;
};

} // namespace test
