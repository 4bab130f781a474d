#pragma once
// What the link shows. The link never touches a window: it sends its status texts, the progress and the
// state of the controls it drives through this notifier, and the raw memory window and the communication
// window connect to it and mirror what it says.

#include <QObject>
#include <QString>

// The controls of the two windows that the link drives. The link sets them and announces the change; the
// windows show them and write the ticks of the raw window's stop box back here, where the link reads them.
struct LinkControls {
    bool rawStopVisible = false;    // frmMain.chkStopCom
    bool rawStopTicked = false;     // frmMain.chkStopCom's tick
    bool communStopVisible = false; // frmCommun.chkStopCom
    bool readFlashBold = true;      // frmMain.cmdReadFlash's bold caption
    bool readFlashEnabled = true;   // frmMain.cmdReadFlash
    bool writeFlashEnabled = true;  // frmMain.cmdWriteFlash
};
inline LinkControls gLinkControls;

class LinkNotifier final : public QObject {
    Q_OBJECT
public:
    static LinkNotifier& instance();

signals:
    // A status text for the status lines of both windows, with the progress percentage of the moment.
    void comStatus(const QString& text, int percent);
    // A text for the communication window's status line only.
    void communStatus(const QString& text, int percent);
    // The serial control's settings text at the start of a script run (the raw window's settings label).
    void settingsShown(const QString& settings);
    // The link selected an entry of the baud list (list index, see protocol::kBpsList).
    void bpsSelected(int index);
    // gLinkControls changed.
    void controlsChanged();
};

namespace modCommun {

inline LinkNotifier& notifier() {
    return LinkNotifier::instance();
}

// Sets gLinkControls through a change and announces it.
template <typename Change> void changeControls(Change&& change) {
    change(gLinkControls);
    emit notifier().controlsChanged();
}

} // namespace modCommun
