/*
 * File commands of the main window: new, open, save and save as, plus setting up the data folder.
 * Every command runs inside guarded, which traps a VbError raised within it. A command reports its
 * failure message (texts 83, 84 or 86) when guarded reports that it did not run through, or when a
 * flag shows the file step failed. The current file name gstrCurFile changes only after a load or
 * save succeeds. Screen work goes through the View interface.
 */
#include "shell/FileCommands.h"

#include "chdata/DatFile.h"
#include "chdata/DataTemplates.h"
#include "common/MemoryImages.h"
#include "common/mdimoduMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/ProgramFolder.h"
#include "platform/vb.h"
#include "shell/MenuText.h"
#include "shell/TransferState.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace filecmd {

namespace {

// Asks a yes/no question from the text table, with text 70 as the title.
int Ask(int text) {
    return Dialogs::MsgBox(gstrSoftFace[text], Dialogs::vbYesNo + Dialogs::vbQuestion, gstrSoftFace[70]);
}

void Fail(int text) {
    Dialogs::MsgBox(gstrSoftFace[text], Dialogs::vbOKOnly + Dialogs::vbCritical, gstrSoftFace[70]);
}

} // namespace

QString FileStatusText(const QString& path) {
    return gstrSoftFace[85] + path;
}

QString WithDefaultExtension(const QString& name) {
    // Example: "setup" becomes "setup." plus kDefaultExtension; a name that already has a suffix
    // stays as it is.
    if (QFileInfo(name).suffix().isEmpty())
        return name + QLatin1Char('.') + kDefaultExtension;
    return name;
}

void GenerateDatFolder(View& view) {
    guarded(QStringLiteral("mdifrmMain->GenerateDatFolder"), [&] {
        const QString folder = platform::programFile(kDataFolder);
        // Anything of that name counts, a plain file too: the default name then points into it and the
        // first save there fails with its message.
        const bool made = QFileInfo::exists(folder) || QDir().mkdir(folder);
        // The default and current names are set and shown even when the folder could not be made;
        // the raise comes afterwards, so guarded still reports the failure.
        gstrDefFile = QDir(folder).filePath(kDefaultFileName);
        gstrCurFile = gstrDefFile;
        view.ShowFileStatus(FileStatusText(gstrCurFile));
        if (!made)
            vb::raise(vb::errPathAccess, QStringLiteral("cannot create the data folder ") + folder);
    });
}

void NewFile(View& view) {
    guarded(QStringLiteral("mdifrmMain->NewFile"), [&] {
        if (shell::RefusedWhileTransferRunning())
            return;
        gintMsgRet = static_cast<int16_t>(Ask(74));
        // Only Yes to question 74 resets the image.
        if (gintMsgRet == Dialogs::vbYes)
            StartNewFile(view);
    });
}

void StartNewFile(View& view) {
    gstrCurFile = gstrDefFile;
    view.ShowFileStatus(FileStatusText(gstrCurFile));
    NewFileSol(view);
}

void NewFileSol(View& view) {
    std::array<uint8_t, kKeptCount> kept{};
    // The kept range of gbytFlashDat is copied out before InitTempArray and written back after it,
    // so those bytes survive the template load.
    std::copy_n(gbytFlashDat.begin() + kKeptFirst, kKeptCount, kept.begin());
    InitTempArray();
    std::copy(kept.begin(), kept.end(), gbytFlashDat.begin() + kKeptFirst);
    // The tone box is hidden before the display is refreshed, so it no longer stands over a cell.
    view.HideToneBox();
    view.SoftDisplay();
}

void InitTempArray() {
    guarded(QStringLiteral("mdifrmMain->InitTempArray"), [] {
        const auto load =
            datatemplate::LoadTemplate(platform::programFile(datatemplate::kDefaultTemplateFile));
        // The built-in template stands in for a missing or refused file; the user loses nothing by it, so
        // it is only reported.
        if (load.source == datatemplate::TemplateSource::BuiltIn)
            vb::raise(vb::errFileNotFound, load.fileResult.detail);
    });
}

void OpenFile(View& view, const QString& strFilePath) {
    bool refused = false;
    const bool ran = guarded(QStringLiteral("mdifrmMain->OpenFile"), [&] {
        if (shell::RefusedWhileTransferRunning())
            return;
        QString path = strFilePath;
        // An empty path opens the file dialog, starting at the current file; cancelling it ends
        // the command without a message.
        if (path.isEmpty()) {
            path = Dialogs::GetOpenFileName(DialogTitle(22), gstrCurFile, kFileFilter);
            if (path.isEmpty())
                return;
        }
        const auto result = modAdjMode::DatFileToIicDat(path);
        if (!result.ok()) {
            // The flag makes sure message 83 is shown when the file is refused.
            refused = true;
            vb::raise(vb::errFileNotFound, result.detail);
        }
        // The display refreshes from the newly loaded image before the current file name is
        // updated.
        view.SoftDisplay();
        gstrCurFile = path;
        view.ShowFileStatus(FileStatusText(gstrCurFile));
    });
    if (!ran || refused)
        Fail(83);
}

void SaveFile(View& view) {
    const bool ran = guarded(QStringLiteral("mdifrmMain->SaveFile"), [&] {
        if (shell::RefusedWhileTransferRunning())
            return;
        view.FocusMainWindow();
        gintMsgRet = static_cast<int16_t>(Ask(82));
        if (gintMsgRet == Dialogs::vbYes)
            SaveAsFile(view);
    });
    // Message 84 appears only when the question step itself fails; failures inside SaveAsFile show
    // its own message.
    if (!ran)
        Fail(84);
}

void SaveAsFile(View& view) {
    // Starts true, so a cancelled dialog or a refusal while a transfer runs shows no failure
    // message.
    bool written = true;
    const bool ran = guarded(QStringLiteral("mdifrmMain->SaveAsFile"), [&] {
        if (shell::RefusedWhileTransferRunning())
            return;
        QString path = Dialogs::GetSaveFileName(DialogTitle(24), gstrCurFile, kFileFilter);
        if (path.isEmpty())
            return;
        path = WithDefaultExtension(path);
        written = SaveDatFile(view, path);
        if (!written)
            return;
        gstrCurFile = path;
        view.ShowFileStatus(FileStatusText(gstrCurFile));
    });
    if (!ran || !written)
        Fail(86);
}

bool SaveDatFile(View& view, const QString& path) {
    bool written = false;
    guarded(QStringLiteral("mdifrmMain->SaveDatFile"), [&] {
        // The channel table is encoded into the image first, so the file holds the editor's latest
        // edits.
        view.ChInfoToIicDat();
        const auto result = modAdjMode::IicDatToDatFile(path);
        if (!result.ok())
            vb::raise(vb::errPathAccess, result.detail);
        // Stays false when any step raises, so the caller sees the failure and keeps the old file
        // name.
        written = true;
    });
    return written;
}

} // namespace filecmd
