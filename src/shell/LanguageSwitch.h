#pragma once
// The language switch: the UI texts are fixed for the life of a running program, so another language is
// stored and the program restarts.

#include <cstdint>

namespace langswitch {

enum class SwitchResult {
    Restarting,   // stored, the user told, the new instance started: the caller closes without question
    NotStored,    // the settings file could not be written: nothing changed, nothing said
    NotRestarted, // stored and the user told a restart is needed, but the new instance did not start
};

// Writes the language to "Language", shows text 68 under the title "Message", starts a new instance of the
// program and then sets gblnExitNoAsk.
SwitchResult StoreLanguageAndRestart(int16_t intLang);

} // namespace langswitch
