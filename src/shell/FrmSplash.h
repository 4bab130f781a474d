#pragma once
// The start-up window. Its load reads the first-run flag and the language, fills the text and character
// tables and shows the splash picture of the language above all windows; a 10 ms timer then hands over to
// the main window's initialisation, so the splash is on screen while the program sets itself up.

#include "platform/forms.h"

#include <QTimer>
#include <QWidget>

class QLabel;

class FrmSplash : public QWidget {
public:
    FrmSplash();

    void Form_Load();
    void GetSysLang();
    void tmrSoftInit_Timer();

    // True when this start only armed the first-run flag: the program ends without showing a window.
    bool EndsAtOnce() const { return endsAtOnce_; }

    QLabel* imgSplash = nullptr;
    QTimer tmrSoftInit;

private:
    bool endsAtOnce_ = false;
};

inline FrmSplash& frmSplash() {
    return form<FrmSplash>();
}

namespace shell {

// Starts the program the way the platform starts it: loads the start-up window and shows it. False when
// the program is to end at once (the first-run exit); the start-up window is then gone.
bool StartProgram();

} // namespace shell
