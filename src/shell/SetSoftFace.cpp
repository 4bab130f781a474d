/*
 * Puts the current UI text table, gstrSoftFace, onto the main window: each menu and item takes the
 * entry paired with it in MenuCaptionEntries, nine toolbar buttons take theirs by position, and
 * the title and status panels are set. The window's constructor uses the same MenuCaptionEntries,
 * so both share one pairing of items to entries. SetSoftFace needs the menus, toolbar and status
 * bar built and gstrSoftFace filled before it runs, and guarded traps any error raised inside it.
 */
#include "shell/SetSoftFace.h"

#include "common/mdimoduMain.h"
#include "common/modSoftFace.h"
#include "platform/ErrorTrap.h"
#include "platform/vb.h"
#include "shell/FileCommands.h"
#include "shell/MdifrmMain.h"

#include <QAction>
#include <QMenu>

namespace mdimoduMain {

std::vector<std::pair<QAction*, int>> MenuCaptionEntries(MdifrmMain& w) {
    return {
        {w.mnuFile->menuAction(), 20},
        {w.mnuFileNew, 21},
        {w.mnuFileOpen, 22},
        {w.mnuFileSave, 23},
        {w.mnuFileSaveAs, 24},
        {w.mnuPrintFile, 43},
        {w.mnuExit, 25},
        {w.mnuProgram->menuAction(), 26},
        {w.mnuReadFre, 27},
        {w.mnuWriteFre, 28},
        {w.mnuReadWriteFre, 48},
        {w.mnuAddFre, 44},
        {w.mnuTestMode, 40},
        {w.mnuTestFre, 41},
        {w.mnuBatchTestVal, 42},
        {w.mnuOption->menuAction(), 29},
        {w.mnuModel, 39},
        {w.mnuFunc, 30},
        {w.mnuDtmf, 45},
        {w.mnuKeySet, 46},
        {w.mnuMcuVer, 49},
        {w.mnuChLock, 47},
        {w.mnuSet->menuAction(), 31},
        {w.mnuLockFace, 58},
        {w.mnuCommunicate, 32},
        {w.mnuLangSetting->menuAction(), 33},
        {w.mnuLangSel0, 34},
        {w.mnuLangSel1, 57},
        {w.mnuLangSel2, 35},
        {w.mnuHelp->menuAction(), 36},
        {w.mnuHelpTopic, 37},
        {w.mnuAboutSoft, 38},
    };
}

void SetSoftFace() {
    guarded(QStringLiteral("mdimoduMain->SetSoftFace"), [] {
        MdifrmMain& w = mdifrmMain();
        for (const auto& [item, entry] : MenuCaptionEntries(w))
            item->setText(gstrSoftFace[entry]);

        // Pairs of toolbar position and text entry; the entries do not follow position order, e.g.
        // position 12 (Print) takes entry 8 and position 14 (Help) takes entry 6.
        static constexpr std::pair<int, int> kToolbarCaptions[] = {
            {2, 0}, {4, 1}, {5, 2}, {7, 3}, {8, 4}, {10, 5}, {12, 8}, {14, 6}, {16, 7},
        };
        for (const auto& [position, entry] : kToolbarCaptions) {
            // at() checks the index, and an empty slot or separator at a captioned position raises
            // errSubscript, so a toolbar layout that no longer matches this table is reported
            // instead of captioned wrongly.
            QAction* button = w.tlbButtons.at(position).action;
            if (!button || button->isSeparator())
                vb::raise(vb::errSubscript, QStringLiteral("toolbar button %1").arg(position));
            button->setText(gstrSoftFace[entry]);
        }

        w.setWindowTitle(gstrSoftFace[16]);
        w.setPanelText(1, gstrSoftFace[94]);
        w.setPanelText(2, QStringLiteral("COM") + QString::number(gintComPort));
        w.setPanelText(3, filecmd::FileStatusText(gstrCurFile));
    });
}

} // namespace mdimoduMain
