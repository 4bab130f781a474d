#pragma once
// The channel-data file commands of the main window: New, Open, Save and Save As over the data-file
// container, the data folder with its default file name, and the default template. The windows they touch
// (status panel 3, the channel editor) are reached through View, so the commands run without widgets.

#include <QString>

namespace filecmd {

inline const QString kDataFolder = QStringLiteral("Data");
inline const QString kDefaultFileName = QStringLiteral("Untitled.KDat");
inline const QString kDefaultExtension = QStringLiteral("KDat");
inline const QString kFileFilter = QStringLiteral("KData File(*.KDat)");

// The image bytes New keeps: the band limits 0xE700 to 0xE70F and the model byte 0xE710.
constexpr int kKeptFirst = 0xE700;
constexpr int kKeptCount = 17;

// What the commands need of the windows.
class View {
public:
    virtual ~View() = default;
    // Status panel 3 of the main window.
    virtual void ShowFileStatus(const QString& text) = 0;
    virtual void FocusMainWindow() = 0;
    // The channel editor's floating tone box.
    virtual void HideToneBox() = 0;
    // Shows the image in the channel editor (modChMem::SoftDisplay).
    virtual void SoftDisplay() = 0;
    // Encodes the channel table into the image (modChMem::ChInfoToIicDat).
    virtual void ChInfoToIicDat() = 0;
};

// Text 85 ("File Name:") directly followed by the path.
QString FileStatusText(const QString& path);

// A chosen save name without an extension gets ".KDat", as the save dialog's default extension gives it.
QString WithDefaultExtension(const QString& name);

// Creates the data folder when nothing of its name exists, sets the default and the current file name and
// shows it. A folder that cannot be created is reported; the names are set all the same.
void GenerateDatFolder(View& view);

// Asks (text 74); on Yes, StartNewFile.
void NewFile(View& view);

// What follows a Yes to New: the default file becomes the current file, shown in the status panel, and
// NewFileSol starts the new data set.
void StartNewFile(View& view);

// Loads the default template keeping the 17 bytes at 0xE700, hides the tone box and redisplays. No
// question, no change of the current file. A failure passes to the caller.
void NewFileSol(View& view);

// Loads the default template "dhcpqec.def" into the image; when it is missing or refused, the built-in
// blank template. No file is created.
void InitTempArray();

// Loads a channel-data file (the open dialog chooses it when the path is empty), redisplays and makes it the
// current file. A file that cannot be loaded leaves the image and the current file as they were and says so
// (text 83, "Wrong file type!").
void OpenFile(View& view, const QString& strFilePath);

// Asks (text 82); on Yes, SaveAsFile.
void SaveFile(View& view);

// The save dialog chooses a name; the channel table is encoded and the data area written there. The name
// becomes the current file only when the file was written; otherwise text 86 ("Save file failed!").
void SaveAsFile(View& view);

// Encodes the channel table into the image and writes the data area to the path. False, reported, when the
// file could not be written.
bool SaveDatFile(View& view, const QString& path);

} // namespace filecmd
