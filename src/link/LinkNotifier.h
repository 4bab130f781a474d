#pragma once
// What the link shows. The link never touches a window: it sends its status texts, the progress and the
// state of the controls it drives through this notifier, and the raw memory window and the communication
// window connect to it and mirror what it says. The link's windows tell the windows above the link (the
// channel editor, the main window) what to do the same way; those connect when they load, directly, so
// each step runs at the point where it is announced.

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

// The raw memory window's three hexadecimal grids, by the numbers the link passes for them.
enum LinkGrid : int { gridFlash = 1, gridInRam = 2, gridExtRam = 3 };

// A page box not painted by a transfer yet.
constexpr int32_t kPageBoxPlain = -1;

// The chosen items of a pair of range lists of the raw memory window (first and last address), as list
// positions; -1 while nothing is chosen (the lists are empty until the user fills them).
struct RamRange {
    int first = -1;
    int last = -1;
};

// The controls of the two windows that the link drives or reads. The link sets the shown state and
// announces the change; the windows show it, and write what the user sets (the raw window's stop box, its
// options and range lists) back here, where the link reads it. The page selection of the next flash
// transfer is gblnFlashPageSel (MemoryImages.h); the link announces its changes the same way.
struct LinkControls {
    bool rawStopVisible = false;    // frmMain.chkStopCom
    bool rawStopTicked = false;     // frmMain.chkStopCom's tick
    bool communStopVisible = false; // frmCommun.chkStopCom
    bool readFlashBold = true;      // frmMain.cmdReadFlash's bold caption
    bool readFlashEnabled = true;   // frmMain.cmdReadFlash
    bool writeFlashEnabled = true;  // frmMain.cmdWriteFlash

    // frmMain.chkFlashPage: boxes 0 to 5, 60, 61 and 63 are disabled while a write runs; a transfer paints
    // the boxes' back colours (VB colour numbers) to show its progress.
    bool pageBoxesLocked = false;
    std::array<int32_t, 64> pageBoxColor = plainPageBoxes();

    // Options of the raw window that the transfers follow.
    bool softShowGrid = false;    // chkSoftShowGrid: refresh the Flash grid after each page read
    bool gridFlashColor = false;  // chkGridFlashColor: colour what a transfer moved, in the Flash grid
    bool gridInRamColor = false;  // chkGridInRamColor
    bool gridExtRamColor = false; // chkGridExtRamColor

    // RAM transfers: the range lists (cboRdInRamFir/Last, cboWrInRamFir/Last, cboRdExtRamFir/Last,
    // cboWrExtRamFir/Last) and the four buttons, disabled while their transfer runs.
    RamRange rdInRam, wrInRam, rdExtRam, wrExtRam;
    bool rdInRamEnabled = true;  // cmdRdInRam
    bool wrInRamEnabled = true;  // cmdWrInRam
    bool rdExtRamEnabled = true; // cmdRdExtRam
    bool wrExtRamEnabled = true; // cmdWrExtRam

    static std::array<int32_t, 64> plainPageBoxes() {
        std::array<int32_t, 64> boxes;
        boxes.fill(kPageBoxPlain);
        return boxes;
    }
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
    // Why the run that just failed could not reach the radio: its port did not open or its device went
    // away. Both windows show it after their status text for as long as that text stays.
    void comReason(const QString& reason);
    // The serial control's settings text at the start of a script run (the raw window's settings label).
    void settingsShown(const QString& settings);
    // The link selected an entry of the baud list (list index, see protocol::kBpsList).
    void bpsSelected(int index);
    // gLinkControls or gblnFlashPageSel changed.
    void controlsChanged();
    // A grid's text colours (SetGridColor): mode 2 resets every cell to black, mode 1 colours the cells of
    // count addresses from first by column group.
    void gridColored(int mode, int grid, int first, int count);
    // The image bytes first to last changed: show them in the grid.
    void gridShown(int grid, int first, int last);
    // Take the grid's text snapshot (after a RAM read).
    void gridSnapshot(int grid);
    // A flash transfer ended; the raw window re-arms its automatic write and counts successful writes.
    void flashTransferEnded(bool write, bool failed);
    // A run started to hold the link (true) or the last one let it go (false). While it is held, the
    // windows keep every control that would start another run disabled.
    void linkHeld(bool held);
    // A probe could not open the port (1 to 16): the port dialog disables its option.
    void portProbeFailed(int port);
    // The automatic choice made the port the one in use: the port dialog ticks it, the main window shows it.
    void portAutoChosen(int port);
    // A write from the communication window is about to start: the channel editor commits its edits into
    // the image (modChMem.ChInfoToIicDat).
    void commitEdits();
    // A read from the communication window replaced the image: the channel editor shows it
    // (modChMem.SoftDisplay).
    void imageReplaced();
    // The production window loaded a production file into the image, which batch writes send as it is:
    // the channel editor shows it without storing its display's corrections (modChMem.ShowAsLoaded).
    void productionFileLoaded();
    // The port in use is the one to show: the main window puts it in its status bar.
    void portShown(int port);
    // The raw memory window or the range fill changed the flash image by hand: the factory's adjust windows
    // show the image afresh (modAdjMode.AdjDatShow).
    void flashEdited();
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
