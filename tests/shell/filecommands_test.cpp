/*
 * Tests the shell's file commands (new, open, save, save as, data folder) by running them against
 * scripted dialogs and a view that records what it was asked to do, inside a program-folder
 * fixture. SetUp fills the global flash image with a pattern and snapshots it and the status text.
 * The scenario table test restores that state before each row, builds the row's files, queues
 * answers and runs one command. It then checks the messages shown, the image, the current file,
 * the status line and which files exist. Other tests cover a save-then-open round trip, the data
 * folder, failed writes and their logs, a write cut short by a file size limit, and dialog titles.
 */
#include "shell/FileCommands.h"

#include "chdata/DatFile.h"
#include "chdata/DataAreaPayload.h"
#include "chdata/DataTemplates.h"
#include "common/MemoryImages.h"
#include "common/SettingsKeys.h"
#include "common/mdimoduMain.h"
#include "common/modMain.h"
#include "common/modShowErr.h"
#include "common/modSoftFace.h"
#include "factory/SoftConvert.h"
#include "link/modCommun.h"
#include "platform/Dialogs.h"
#include "shell/LanguageSwitch.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/ProgramFolderFixture.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace {

using dataarea::Payload;

// Records what the commands asked of the windows.
class RecordingView final : public filecmd::View {
public:
    // Names of the view requests in the order they arrived; tests check membership and, for New,
    // the last two entries.
    QStringList calls;
    // Only the most recent status text is kept; tests compare it with gstrSoftFace[85] followed by
    // the current path.
    QString fileStatus;

    void ShowFileStatus(const QString& text) override {
        fileStatus = text;
        calls << QStringLiteral("status");
    }
    void FocusMainWindow() override { calls << QStringLiteral("focus"); }
    void HideToneBox() override { calls << QStringLiteral("hideTone"); }
    void SoftDisplay() override { calls << QStringLiteral("display"); }
    void ChInfoToIicDat() override { calls << QStringLiteral("encode"); }
};

// Byte j is (j*31 + seed*7 + (j>>8)) mod 256. Since j*31 mod 256 repeats every 256 bytes, the j>>8
// term keeps blocks apart: for seed 3, j=0 gives 21 and j=256 gives 22.
Payload PatternPayload(int seed) {
    Payload p;
    for (size_t j = 0; j < p.size(); ++j)
        p[j] = static_cast<uint8_t>(j * 31 + seed * 7 + (j >> 8));
    return p;
}

class FileCommands : public test::ProgramFolderTest {
protected:
    // The language is set before InitSoftFace runs, and the gstrSoftFace texts compared by every
    // test are read after that.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        gintLanguage = 3;
        modSoftFace::InitSoftFace();
        gblnComBusy = false;
        // The template is copied before GenerateDatFolder, which sets the default file name and
        // the view's status text that statusBefore captures below.
        copyShipped(datatemplate::kDefaultTemplateFile);
        filecmd::GenerateDatFolder(view);
        // Every byte of the image differs from the template and from the other test files.
        for (size_t a = 0; a < gbytFlashDat.size(); ++a)
            gbytFlashDat[a] = static_cast<uint8_t>(a * 13 + 5);
        // This snapshot is the state each scenario restores and the reference for
        // ImageAfter::Unchanged.
        before = gbytFlashDat;
        statusBefore = view.fileStatus;
        // Clears the status call made by GenerateDatFolder so that only calls made by the command
        // under test are recorded.
        view.calls.clear();
    }
    // The globals outlive the fixture, so they are cleared here; otherwise a busy flag or a
    // current file would carry into the next test.
    void TearDown() override {
        gblnComBusy = false;
        gstrCurFile.clear();
        gstrDefFile.clear();
        ProgramFolderTest::TearDown();
    }

    // A channel-data file of the given payload in the program folder.
    void WriteDatFile(const QString& name, const Payload& payload) {
        // Encodes with the identity tables, so decoding the file gives back the same payload.
        writeFile(name, modAdjMode::EncodeDatFile(payload, modAdjMode::IdentityDatFileTables()));
    }
    // Returns nothing when the file cannot be opened; callers assert on that before comparing
    // contents.
    std::optional<Payload> ReadDatFile(const QString& fullPath) const {
        QFile file(fullPath);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return modAdjMode::DecodeDatFile(file.readAll());
    }
    QStringList shownTexts() { return dialogs().messageTexts(); }

    RecordingView view;
    FlashImage before{};
    QString statusBefore;
};

enum class Command { New, Open, OpenPath, Save, SaveAs };
// ShortFile is an encoded good file cut to 12799 bytes, BadTables one with a duplicated table
// byte, and NoTemplate removes the shipped template.
enum class Given { Nothing, GoodFile, ShortFile, BadTables, NoTemplate };
enum class ImageAfter { Unchanged, Template, GoodFile };

struct Scenario {
    const char* name;
    Given given;
    Command command;
    std::vector<int> answers;            // message answers in order
    // An empty answer is queued as a null QString, which the file dialog reports as cancelled;
    // other names are resolved inside the program folder.
    std::optional<QString> dialogAnswer; // a file dialog's answer; empty text = cancelled
    QString pathArgument;                // OpenFile's argument
    bool busy;                           // a transfer holds the link
    ImageAfter image;                    // what the image holds afterwards
    // The kDefault marker stands for gstrDefFile, which is only known once the fixture has run.
    std::optional<QString> currentFile;  // the current file afterwards; nothing = unchanged
    // Each entry is an index into gstrSoftFace, so the expected texts follow the loaded language.
    std::vector<int> messages;           // texts shown, in order
    std::optional<QString> writtenFile;  // a file written with the image's data area
    std::vector<QString> absentFiles;    // files that must not exist afterwards
};

const QString kGood = QStringLiteral("good.KDat");
const QString kDefault = QStringLiteral("<default>");

// clang-format off
const Scenario kScenarios[] = {
    {"New on Yes loads the template but keeps 0xE700-0xE710", Given::Nothing, Command::New,
     {Dialogs::vbYes}, {}, {}, false, ImageAfter::Template, kDefault, {74}, {}, {}},
    {"New on No changes nothing", Given::Nothing, Command::New,
     {Dialogs::vbNo}, {}, {}, false, ImageAfter::Unchanged, {}, {74}, {}, {}},
    {"New without the template file uses the built-in one and creates no file", Given::NoTemplate, Command::New,
     {Dialogs::vbYes}, {}, {}, false, ImageAfter::Template, kDefault, {74}, {}, {QStringLiteral("dhcpqec.def")}},
    {"Open loads the chosen file and makes it current", Given::GoodFile, Command::Open,
     {}, kGood, {}, false, ImageAfter::GoodFile, kGood, {}, {}, {}},
    {"Open cancelled changes nothing", Given::GoodFile, Command::Open,
     {}, QString(), {}, false, ImageAfter::Unchanged, {}, {}, {}, {}},
    {"Open with a path asks nothing", Given::GoodFile, Command::OpenPath,
     {}, {}, kGood, false, ImageAfter::GoodFile, kGood, {}, {}, {}},
    {"Open of a missing file refuses it and creates nothing", Given::Nothing, Command::Open,
     {Dialogs::vbOK}, QStringLiteral("missing.KDat"), {}, false, ImageAfter::Unchanged, {}, {83}, {},
     {QStringLiteral("missing.KDat")}},
    {"Open of a short file refuses it", Given::ShortFile, Command::Open,
     {Dialogs::vbOK}, kGood, {}, false, ImageAfter::Unchanged, {}, {83}, {}, {}},
    {"Open of a file whose tables are unsound refuses it", Given::BadTables, Command::Open,
     {Dialogs::vbOK}, kGood, {}, false, ImageAfter::Unchanged, {}, {83}, {}, {}},
    {"Save on No writes nothing and shows no dialog", Given::Nothing, Command::Save,
     {Dialogs::vbNo}, {}, {}, false, ImageAfter::Unchanged, {}, {82}, {}, {}},
    {"Save on Yes goes through the save dialog", Given::Nothing, Command::Save,
     {Dialogs::vbYes}, QStringLiteral("saved.KDat"), {}, false, ImageAfter::Unchanged,
     QStringLiteral("saved.KDat"), {82}, QStringLiteral("saved.KDat"), {}},
    {"Save As adds the extension to a name without one", Given::Nothing, Command::SaveAs,
     {}, QStringLiteral("named"), {}, false, ImageAfter::Unchanged, QStringLiteral("named.KDat"), {},
     QStringLiteral("named.KDat"), {QStringLiteral("named")}},
    {"Save As keeps an extension of the user's own", Given::Nothing, Command::SaveAs,
     {}, QStringLiteral("radio.dat"), {}, false, ImageAfter::Unchanged, QStringLiteral("radio.dat"), {},
     QStringLiteral("radio.dat"), {QStringLiteral("radio.dat.KDat")}},
    {"Save As over an existing file replaces it without a question", Given::GoodFile, Command::SaveAs,
     {}, kGood, {}, false, ImageAfter::Unchanged, kGood, {}, kGood, {}},
    {"Save As cancelled writes nothing", Given::Nothing, Command::SaveAs,
     {}, QString(), {}, false, ImageAfter::Unchanged, {}, {}, {}, {}},
    {"Save As that cannot write says so and keeps the current file", Given::Nothing, Command::SaveAs,
     {Dialogs::vbOK}, QStringLiteral("no/such/folder/x.KDat"), {}, false, ImageAfter::Unchanged, {}, {86}, {}, {}},
    {"New while a transfer runs is refused", Given::Nothing, Command::New,
     {Dialogs::vbOK}, {}, {}, true, ImageAfter::Unchanged, {}, {76}, {}, {}},
    {"Open while a transfer runs is refused", Given::GoodFile, Command::OpenPath,
     {Dialogs::vbOK}, {}, kGood, true, ImageAfter::Unchanged, {}, {76}, {}, {}},
    {"Save while a transfer runs is refused", Given::Nothing, Command::Save,
     {Dialogs::vbOK}, {}, {}, true, ImageAfter::Unchanged, {}, {76}, {}, {}},
    {"Save As while a transfer runs is refused", Given::Nothing, Command::SaveAs,
     {Dialogs::vbOK}, {}, {}, true, ImageAfter::Unchanged, {}, {76}, {}, {}},
};
// clang-format on

TEST_F(FileCommands, ScenarioTable) {
    const Payload good = PatternPayload(3);
    const Payload templ = datatemplate::BuiltInPayload();
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.name);
        // Each scenario starts from the same state.
        gbytFlashDat = before;
        gstrCurFile = gstrDefFile;
        view.fileStatus = statusBefore;
        view.calls.clear();
        dialogs().reset();
        // The folder is rebuilt because files from an earlier row, such as saved.KDat, would
        // otherwise change the result of a later row. The Data folder is made by hand because
        // GenerateDatFolder is not run again.
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        copyShipped(datatemplate::kDefaultTemplateFile);
        QDir(folder()).mkdir(filecmd::kDataFolder);

        switch (s.given) {
        case Given::GoodFile:
            WriteDatFile(kGood, good);
            break;
        case Given::ShortFile:
            writeFile(kGood,
                      modAdjMode::EncodeDatFile(good, modAdjMode::IdentityDatFileTables()).left(12799));
            break;
        case Given::BadTables: {
            QByteArray bytes = modAdjMode::EncodeDatFile(good, modAdjMode::IdentityDatFileTables());
            bytes[0x3000 + 1] = bytes[0x3000 + 3]; // D2 holds one value twice: no permutation
            writeFile(kGood, bytes);
            break;
        }
        case Given::NoTemplate:
            QFile::remove(path(datatemplate::kDefaultTemplateFile));
            break;
        case Given::Nothing:
            break;
        }
        for (int answer : s.answers)
            dialogs().queueAnswer(answer);
        if (s.dialogAnswer) {
            // The open dialog is used only for Command::Open. Save and SaveAs take their answer
            // from the save dialog, and OpenPath passes its path directly.
            const QString answer = s.dialogAnswer->isEmpty() ? QString() : path(*s.dialogAnswer);
            if (s.command == Command::Open)
                dialogs().queueOpenFile(answer);
            else
                dialogs().queueSaveFile(answer);
        }
        // The busy flag is raised only around the command and dropped right after, so the checks
        // and the following rows run with the link free.
        gblnComBusy = s.busy;

        switch (s.command) {
        case Command::New:
            filecmd::NewFile(view);
            break;
        case Command::Open:
            filecmd::OpenFile(view, QString());
            break;
        case Command::OpenPath:
            filecmd::OpenFile(view, path(s.pathArgument));
            break;
        case Command::Save:
            filecmd::SaveFile(view);
            break;
        case Command::SaveAs:
            filecmd::SaveAsFile(view);
            break;
        }
        gblnComBusy = false;

        // Fails when a command asks fewer questions than the row scripted, for example a Save on
        // No that opens a file dialog anyway.
        EXPECT_TRUE(dialogs().allAnswersUsed());
        QStringList expectedTexts;
        for (int text : s.messages)
            expectedTexts << gstrSoftFace[text];
        EXPECT_EQ(shownTexts(), expectedTexts);
        // gstrCurFile was reset to gstrDefFile above, so every file dialog in the table must open
        // there.
        for (const auto& prompt : dialogs().prompts()) {
            if (prompt.kind != test::ScriptedDialogs::Prompt::Message) {
                EXPECT_EQ(prompt.folder, gstrDefFile) << "a file dialog starts at the current file";
            }
        }

        switch (s.image) {
        case ImageAfter::Unchanged:
            EXPECT_TRUE(gbytFlashDat == before) << "the image changed";
            EXPECT_FALSE(view.calls.contains(QStringLiteral("display")));
            break;
        case ImageAfter::GoodFile:
            EXPECT_TRUE(dataarea::payloadFromImage(gbytFlashDat) == good);
            EXPECT_TRUE(view.calls.contains(QStringLiteral("display")));
            break;
        case ImageAfter::Template: {
            // Builds the expected image by writing the template into a copy of the start state,
            // then restoring 17 bytes from 0xE700. That covers 0xE700 through 0xE710, matching the
            // row's name.
            FlashImage expected = before;
            dataarea::payloadToImage(templ, expected);
            std::copy_n(before.begin() + 0xE700, 17, expected.begin() + 0xE700);
            EXPECT_TRUE(gbytFlashDat == expected) << "template with the band limits and model byte kept";
            // Display must come after hiding the tone box, and both must be the last two requests.
            EXPECT_EQ(view.calls.mid(view.calls.size() - 2),
                      (QStringList{QStringLiteral("hideTone"), QStringLiteral("display")}));
            break;
        }
        }

        // An absent expectation means unchanged (still gstrDefFile), the kDefault marker means
        // gstrDefFile, and any other name is resolved in the program folder.
        const QString expectedCurrent = !s.currentFile               ? gstrDefFile
                                        : *s.currentFile == kDefault ? gstrDefFile
                                                                     : path(*s.currentFile);
        EXPECT_EQ(gstrCurFile, expectedCurrent);
        // The status line changes only when the row names a current file afterwards; otherwise it
        // keeps the text captured in SetUp.
        EXPECT_EQ(view.fileStatus, s.currentFile ? gstrSoftFace[85] + expectedCurrent : statusBefore);

        // A written file must decode to the image's current data area and have exactly
        // kDatFileSize bytes, even when the image itself was left unchanged.
        if (s.writtenFile) {
            EXPECT_TRUE(view.calls.contains(QStringLiteral("encode")))
                << "the channel table is encoded first";
            const auto written = ReadDatFile(path(*s.writtenFile));
            ASSERT_TRUE(written.has_value());
            EXPECT_TRUE(*written == dataarea::payloadFromImage(gbytFlashDat));
            EXPECT_EQ(QFileInfo(path(*s.writtenFile)).size(), modAdjMode::kDatFileSize);
        }
        for (const QString& absent : s.absentFiles)
            EXPECT_FALSE(QFileInfo::exists(path(absent))) << absent.toStdString();
    }
}

// Saves the data area, inverts every byte of the image (so each byte differs), then opens the
// saved copy. The data area must come back exactly while the rest stays inverted.
TEST_F(FileCommands, SaveAsThenOpenRestoresTheDataAreaByteForByte) {
    const Payload saved = dataarea::payloadFromImage(gbytFlashDat);
    dialogs().queueSaveFile(path(QStringLiteral("Data/copy.KDat")));
    filecmd::SaveAsFile(view);

    for (auto& b : gbytFlashDat)
        b = static_cast<uint8_t>(~b);
    const FlashImage scrambled = gbytFlashDat;
    dialogs().queueOpenFile(path(QStringLiteral("Data/copy.KDat")));
    filecmd::OpenFile(view, QString());

    EXPECT_TRUE(dataarea::payloadFromImage(gbytFlashDat) == saved);
    // Outside the data area the image keeps what it held.
    for (int a : {0x0000, 0xC7FF, 0xF000, 0xF7FF, 0xFC00, 0xFFFF})
        EXPECT_EQ(gbytFlashDat[a], scrambled[a]) << a;
    EXPECT_EQ(gstrCurFile, path(QStringLiteral("Data/copy.KDat")));
    // The most recent prompt is the open dialog, which must start at the file just saved because
    // saving made it current.
    EXPECT_EQ(dialogs().prompts().last().folder, gstrCurFile) << "the open dialog starts at the saved file";
}

TEST_F(FileCommands, DataFolderAndDefaultFileName) {
    // The Data folder and the default name come from GenerateDatFolder in SetUp, and nothing has
    // been saved yet.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Data"))).isDir());
    EXPECT_EQ(gstrDefFile, path(QStringLiteral("Data/Untitled.KDat")));
    EXPECT_EQ(gstrCurFile, gstrDefFile);
    EXPECT_FALSE(QFileInfo::exists(gstrDefFile)) << "nothing is written there until the user saves";

    // A plain file named "Data" stays; the default name still points into it and the failure is reported.
    QDir(path(QStringLiteral("Data"))).removeRecursively();
    // Replaces the folder with a plain file of the same name and runs GenerateDatFolder again. The
    // file must survive and no error tag may be recorded.
    writeFile(QStringLiteral("Data"), "not a folder");
    modShowErr::clearRecorded();
    filecmd::GenerateDatFolder(view);
    EXPECT_EQ(readFile(QStringLiteral("Data")), QByteArray("not a folder"));
    EXPECT_EQ(gstrDefFile, path(QStringLiteral("Data/Untitled.KDat")));
    EXPECT_EQ(view.fileStatus, QStringLiteral("File Name:") + gstrDefFile);
    EXPECT_TRUE(modShowErr::recordedTags().isEmpty()) << "an existing entry of that name is no failure";
}

// Each target makes the write fail differently. Every case must show message 86, keep the default
// file current, and log a line "path: reason" whose reason is not blank.
TEST_F(FileCommands, FailedSaveLogsTheWritersReasonAndThePath) {
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("taken.KDat")));
    // mkfifo returns 0 on success; the FIFO must not be replaced by a regular file while saving
    // fails.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.KDat"))).constData(), 0666), 0);
    const struct {
        const char* name;
        QString target;
    } cases[] = {
        {"a missing folder", QStringLiteral("no/such/folder/x.KDat")},
        {"a folder in the file's place", QStringLiteral("taken.KDat")},
        {"a FIFO in the file's place", QStringLiteral("pipe.KDat")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dialog state and the log capture are fresh in each case, so the texts and log lines
        // belong to that case alone.
        dialogs().reset();
        const test::LogCapture log("kr.showerr");
        dialogs().queueSaveFile(path(c.target));
        dialogs().queueAnswer(Dialogs::vbOK);
        filecmd::SaveAsFile(view);

        EXPECT_EQ(shownTexts(), QStringList{gstrSoftFace[86]}) << "the user sees the message as it stands";
        EXPECT_EQ(gstrCurFile, gstrDefFile);
        const QStringList lines = log.messages();
        const auto logged = std::find_if(lines.cbegin(), lines.cend(), [&](const QString& line) {
            return line.contains(path(c.target) + QStringLiteral(": "));
        });
        ASSERT_NE(logged, lines.cend()) << lines.join(QLatin1Char('\n')).toStdString();
        // The reason is the text after the path and the two characters ": ".
        const QString reason = logged->mid(logged->indexOf(path(c.target)) + path(c.target).size() + 2);
        EXPECT_FALSE(reason.trimmed().isEmpty()) << logged->toStdString();
    }
    // After the three failed saves, the pipe's path still holds a FIFO.
    EXPECT_EQ(platform::nodeAt(path(QStringLiteral("pipe.KDat"))), platform::NodeKind::Fifo);

    // Opened, the FIFO is refused with the message of a file that cannot be read, and the log says why.
    const test::FifoWatch watch({path(QStringLiteral("pipe.KDat"))});
    const test::LogCapture log("kr.showerr");
    dialogs().reset();
    dialogs().queueAnswer(Dialogs::vbOK);
    filecmd::OpenFile(view, path(QStringLiteral("pipe.KDat")));
    EXPECT_EQ(shownTexts(), QStringList{gstrSoftFace[83]});
    EXPECT_TRUE(log.messages().join(u'\n').contains(path(QStringLiteral("pipe.KDat")) +
                                                    QStringLiteral(": a FIFO, not a plain file")))
        << log.messages().join(u'\n').toStdString();
    EXPECT_FALSE(watch.opened()) << "opened the FIFO";
}

// A disk that fills up part-way through a write: every file written below is larger than the room left, so
// the write fails after its first bytes. Each writer then fails as it does for a folder it may not write to,
// the old file stays byte for byte, and nothing is left beside it.
TEST_F(FileCommands, AWriteTheDiskCutsShortFailsAndKeepsTheOldFile) {
    // The size limit in bytes for the child; every file written below is larger than this.
    constexpr long kRoom = 4096;
    // A write past the file size limit fails with EFBIG, so the converter is expected to return
    // the system's text for that error.
    const QString systemReason = QString::fromLocal8Bit(std::strerror(EFBIG));
    WriteDatFile(QStringLiteral("mine.KDat"), PatternPayload(9));
    copyShipped(settings::kSettingsFileName);
    writeFile(QStringLiteral("SoftConvert.txt"), "an earlier conversion\r\n");
    // Choosing the value not stored now forces the switch to actually write the settings file.
    const QString otherLanguage = settings::readText(settings::Language) == QStringLiteral("1")
                                      ? QStringLiteral("2")
                                      : QStringLiteral("1");

    const struct {
        const char* name;
        QString file;
        std::function<QString()> write; // runs in the child: what the user is told, and what became current
        QString expected;
    } cases[] = {
        {"Save As over an existing channel file", QStringLiteral("mine.KDat"),
         [&] {
             dialogs().queueSaveFile(path(QStringLiteral("mine.KDat")));
             dialogs().queueAnswer(Dialogs::vbOK);
             filecmd::SaveAsFile(view);
             // Joins the shown texts with the current-file outcome so that one string comparison
             // checks both.
             return shownTexts().join(u'|') + QStringLiteral(" current:") +
                    (gstrCurFile == gstrDefFile ? QStringLiteral("kept") : gstrCurFile);
         },
         gstrSoftFace[86] + QStringLiteral(" current:kept")},
        {"the language switch", settings::kSettingsFileName,
         [&] {
             // The switch must report NotStored, show no prompt and not restart the program.
             const bool notStored = langswitch::StoreLanguageAndRestart(otherLanguage.toShort()) ==
                                    langswitch::SwitchResult::NotStored;
             return QStringLiteral("not stored:%1 told:%2 restarts:%3")
                 .arg(notStored)
                 .arg(dialogs().prompts().size())
                 .arg(desktop.restarts);
         },
         QStringLiteral("not stored:1 told:0 restarts:0")},
        {"the converter's output", QStringLiteral("SoftConvert.txt"),
         [&] {
             return softconvert::WriteOutput(path(QStringLiteral("SoftConvert.txt")), QByteArray(20000, 'x'));
         },
         systemReason},
    };
    // Hidden and system entries are listed too, so a leftover temporary file beside the target is
    // noticed.
    const auto entries = [&] {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray old = readFile(c.file);
        const QStringList before = entries();

        // The write runs in a child process under the size limit, so the fixture's own process
        // never hits it; only the child's returned string comes back.
        EXPECT_EQ(test::inChildWithFileSizeLimit(kRoom, c.write), c.expected);
        const QByteArray now = readFile(c.file);
        // Compares the whole file, so a truncated or partly rewritten file fails here.
        EXPECT_TRUE(now == old) << "the old file is now " << now.size() << " bytes, was " << old.size();
        EXPECT_EQ(entries(), before);
    }
}

// Both dialogs are cancelled, so no file work happens and only the two recorded titles are
// checked.
TEST_F(FileCommands, DialogTitlesComeFromTheMenuCaptionsWithoutAccessKeys) {
    dialogs().queueOpenFile(QString());
    filecmd::OpenFile(view, QString());
    dialogs().queueSaveFile(QString());
    filecmd::SaveAsFile(view);
    ASSERT_EQ(dialogs().prompts().size(), 2);
    EXPECT_EQ(dialogs().prompts()[0].title, QStringLiteral("Open"));
    EXPECT_EQ(dialogs().prompts()[1].title, QStringLiteral("Save As"));
}

} // namespace
