// Pictures of the settings controls and the two dialogs in each language, for a look on a real X server:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/test/tests/editor_tests --gtest_also_run_disabled_tests
//       --gtest_filter='Screenshots.*'
// (one command) writes them to /tmp/kr-shots. Not run by the test suite.
#include "editor/FrmCustomFre.h"
#include "editor/FrmSetVolume.h"
#include "editor/SettingsTextControls.h"
#include "editor/SideKeyHandlers.h"

#include "chdata/VolumeTable.h"
#include "common/MemoryImages.h"
#include "common/modSoftFace.h"
#include "support/ProgramFolderFixture.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

class Screenshots : public test::ProgramFolderTest {};

// The DISABLED_ prefix keeps Google Test from running this unless disabled tests are requested; it
// only writes pictures and checks nothing.
TEST_F(Screenshots, DISABLED_SettingsControlsAndDialogs) {
    const QString out = QStringLiteral("/tmp/kr-shots");
    QDir().mkpath(out);
    modChMem::InitVolumeTbl();
    // The image is zeroed once, so the pictures of every language show the same stored settings.
    gbytFlashDat.fill(0);
    for (int16_t language : {1, 2, 3}) {
        // The language is set before InitSoftFace runs, ahead of any caption being read from
        // gstrSoftFace.
        gintLanguage = language;
        modSoftFace::InitSoftFace();

        QWidget page;
        auto* columns = new QHBoxLayout(&page);
        std::array<QGroupBox*, 20> frames{};
        for (int n = 0; n < 20; ++n) {
            // Frame n is captioned by text 680 + n, and every frame gets a vertical layout for the
            // controls placed in it.
            frames[n] = new QGroupBox(gstrSoftFace[680 + n], &page);
            new QVBoxLayout(frames[n]);
        }
        QWidget hidden;
        SettingsTextControls c = MakeSettingsTextControls([&](int n) { return frames[n]; }, &hidden);
        SetSettingsTextCaptions(c);
        settingsui::ShowSideKeys(c, gbytFlashDat);
        // Only frames 0, 3, 6, 8, 9 and 12 to 15 are laid out, in three columns; the other eleven
        // are hidden below.
        for (const auto& column : {std::vector<int>{0, 3, 6}, {8, 9, 12, 13, 14}, {15}}) {
            auto* box = new QVBoxLayout;
            for (int n : column)
                box->addWidget(frames[n]);
            box->addStretch();
            columns->addLayout(box);
        }
        for (int n : {1, 2, 4, 5, 7, 10, 11, 16, 17, 18, 19})
            frames[n]->hide();
        page.show();
        // processEvents lets showing and layout take effect before grab() renders the widget.
        QApplication::processEvents();
        page.grab().save(QStringLiteral("%1/settings-%2.png").arg(out).arg(language));
        hidden.show();
        QApplication::processEvents();
        hidden.grab().save(QStringLiteral("%1/hidden-%2.png").arg(out).arg(language));

        FrmSetVolume& volume = frmSetVolume();
        volume.show();
        QApplication::processEvents();
        volume.grab().save(QStringLiteral("%1/volume-%2.png").arg(out).arg(language));
        FrmCustomFre& custom = frmCustomFre();
        custom.show();
        QApplication::processEvents();
        custom.grab().save(QStringLiteral("%1/custom-%2.png").arg(out).arg(language));
        // Forms are unloaded and pending deferred deletions are run, so the next language starts
        // with newly built dialogs.
        unloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
