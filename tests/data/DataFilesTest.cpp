/*
 * Checks the data-file layer against a temporary data root made by the fixture, with paths written
 * the way the game's data names them and passed through Data. Lookups, writes and deletes ignore
 * the case of names. Writes and reads through symbolic links, and any path that leaves the root,
 * are refused and reported in the event log. Leftover temporary files of saves that were cut short
 * are swept away at start. A second fixture lays a player's folder over the installed root: writes
 * land there and reads look there first, listings join both folders, and deletes touch only the
 * player's copies.
 */
#include "data/DataFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

using DataFiles = testing::DataRootFixture;

TEST_F(DataFiles, FileExistsMatchesNamesWithoutRegardToCase) {
    m_root.WriteFile("Info/Hall/HallObj.txt", "x\r\n");
    // Both spellings find the file written as Info/Hall/HallObj.txt.
    EXPECT_TRUE(FileExists(Data("\\info\\hall\\hallobj.txt")));
    EXPECT_TRUE(FileExists(Data("\\INFO\\HALL\\HALLOBJ.TXT")));
    EXPECT_FALSE(FileExists(Data("\\Info\\Hall")));  // a folder is no file
    EXPECT_FALSE(FileExists(Data("\\Info\\Hall\\missing.txt")));
}

// A downloaded title may hold links where the game writes: each write is
// refused and reported, the file the link names is untouched, and the game
// goes on (the next write of a real file works).
TEST_F(DataFiles, NothingIsWrittenThroughALinkInTheDataFolder) {
    testing::TempDataRoot outside;
    const fs::path victim = outside.WriteFile("victim.txt", "keep");
    fs::create_directories(m_root.Path() / "Info");
    // Two file links and, below, a directory link named Canvas under Info, which the lowercase
    // "canvas" in the path must still reach.
    fs::create_symlink(victim, m_root.Path() / "GameRunning.txt");
    fs::create_symlink(victim, m_root.Path() / "userdata.txt");
    fs::create_directory_symlink(outside.Path(), m_root.Path() / "Info" / "Canvas");
    // The log is opened first so the refusals below can be found in it.
    OpenEventLog();

    for (const char* path : {"\\GameRunning.txt", "\\USERDATA.TXT", "\\Info\\canvas\\a.txt"}) {
        for (TextFileMode mode : {TextFileMode::Write, TextFileMode::Append}) {
            // A refusal may come at open, giving no stream, or at close, which then returns false;
            // either is accepted, but no write may land.
            std::unique_ptr<TextStream> file = OpenTextFile(Data(path), mode, true);
            if (file) {
                file->WriteLine("overwritten");
                EXPECT_FALSE(file->Close()) << path;
            }
        }
    }
    EXPECT_EQ(outside.ReadFile("victim.txt"), "keep");
    // The directory link did not let a.txt be created in the outside folder.
    EXPECT_FALSE(fs::exists(outside.Path() / "a.txt"));
    // The link itself is left in place, not replaced by a real file.
    EXPECT_TRUE(fs::is_symlink(m_root.Path() / "userdata.txt"));
    const std::string log = EventLogText();
    EXPECT_NE(log.find("refused to write"), std::string::npos) << log;
    EXPECT_NE(log.find("is a link"), std::string::npos) << log;
    // Reading a link that leads out of the data folder is refused as well.
    EXPECT_FALSE(FileExists(Data("\\userdata.txt")));

    // After all the refusals a plain file still writes, with its lines ended by CR LF.
    std::unique_ptr<TextStream> real =
        OpenTextFile(Data("\\Personalize.txt"), TextFileMode::Write, true);
    ASSERT_NE(real, nullptr);
    real->WriteLine("Off");
    EXPECT_TRUE(real->Close());
    EXPECT_EQ(m_root.ReadFile("Personalize.txt"), "Off\r\n");
}

// The event log itself is never opened through a link.
TEST_F(DataFiles, TheEventLogIsNotWrittenThroughALink) {
    testing::TempDataRoot outside;
    const fs::path victim = outside.WriteFile("victim.txt", "keep");
    // general.txt is the event log's file, here made a link to a file outside the root.
    fs::create_symlink(victim, m_root.Path() / "general.txt");
    OpenEventLog();
    // The warning must not reach the linked file.
    ReportWarning("a report");
    EXPECT_EQ(outside.ReadFile("victim.txt"), "keep");
}

// Temporary files of saves cut short are removed at the next start; those of
// a copy of the game that still runs, other files and anything behind a link
// are kept.
TEST_F(DataFiles, LeftoverTemporaryFilesAreRemovedAndReported) {
    testing::TempDataRoot outside;
    // The test's parent process is alive for the whole run, so a temporary name carrying its id
    // counts as a running copy's file and is kept.
    const std::string running = std::to_string(::getppid());
    m_root.WriteFile(".userdata.txt.tmp-999999999-3", "begin");
    m_root.WriteFile("Info/GlobalReferences/Canvas/.a.bmp.tmp-999999999-1", "BM");
    m_root.WriteFile(".general.txt.tmp-" + running + "-1", "live");
    // A dot name without the temporary pattern is not touched.
    m_root.WriteFile(".hidden.txt", "mine");
    outside.WriteFile(".x.txt.tmp-999999999-1", "not ours");
    // The outside folder is reachable only through this directory link, so its temporary-looking
    // file must survive the sweep.
    fs::create_directory_symlink(outside.Path(), m_root.Path() / "Linked");
    OpenEventLog();

    RemoveLeftoverTemporaryFiles();
    EXPECT_EQ(m_root.ReadFile(".userdata.txt.tmp-999999999-3"), "<missing>");
    EXPECT_EQ(m_root.ReadFile("Info/GlobalReferences/Canvas/.a.bmp.tmp-999999999-1"), "<missing>");
    EXPECT_EQ(m_root.ReadFile(".general.txt.tmp-" + running + "-1"), "live");
    EXPECT_EQ(m_root.ReadFile(".hidden.txt"), "mine");
    EXPECT_EQ(outside.ReadFile(".x.txt.tmp-999999999-1"), "not ours");
    EXPECT_NE(EventLogText().find("left by a save that was cut short"), std::string::npos);
}

TEST_F(DataFiles, PathsThatLeaveTheDataRootAreRefusedAndReported) {
    m_root.WriteFile("Info/a.txt", "x");
    OpenEventLog();
    // A ".." that stays inside the root is allowed.
    EXPECT_TRUE(FileExists(Data("\\Info\\..\\Info\\a.txt")));
    // Climbing above the root, or naming an absolute path outside it, fails for reading; writing
    // such a path gives no stream.
    EXPECT_FALSE(FileExists(Data("\\Info\\..\\..\\etc\\passwd")));
    EXPECT_FALSE(FileExists("/etc/passwd"));
    EXPECT_EQ(OpenTextFile(Data("\\..\\outside.txt"), TextFileMode::Write, true), nullptr);
    // The log is read straight from the root's general.txt.
    std::string log = m_root.ReadFile("general.txt");
    EXPECT_NE(log.find("leaves the data folder"), std::string::npos) << log;
    EXPECT_NE(log.find("outside the data folder"), std::string::npos) << log;
    // Nothing was created next to the root.
    EXPECT_FALSE(std::filesystem::exists(m_root.Path().parent_path() / "outside.txt"));
}

TEST_F(DataFiles, OpenTextFileOfAMissingFileShowsItsMessageUnlessCreating) {
    const std::string missing = Data("\\Info\\nothere.txt");
    // A missing file opened for reading without creating gives null and one Ok message box naming
    // the path under the product caption.
    EXPECT_EQ(OpenTextFile(missing, TextFileMode::Read, false), nullptr);
    ASSERT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes()[0].text, "File " + missing + " not found");
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes()[0].caption, kProductCaption);
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes()[0].buttons, MessageBoxButtons::Ok);

    const std::string created = Data("\\created.txt");
    // With creating allowed, the missing file is made empty and reads as already at its end, and
    // no second box is shown.
    auto stream = OpenTextFile(created, TextFileMode::Read, true);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->AtEndOfStream());
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), 1u);
    EXPECT_TRUE(FileExists(created));
}

TEST_F(DataFiles, WritingANameThatExistsInAnotherCaseWritesThatFile) {
    // Only the mixed-case file exists; the write through the lowercase name replaces its content
    // and creates no second file.
    m_root.WriteFile("UserData.txt", "old\r\n");
    {
        auto stream = OpenTextFile(Data("\\userdata.txt"), TextFileMode::Write, true);
        ASSERT_NE(stream, nullptr);
        stream->WriteLine("new");
        EXPECT_TRUE(stream->Close());
    }
    EXPECT_EQ(m_root.ReadFile("UserData.txt"), "new\r\n");
    EXPECT_EQ(m_root.ReadFile("userdata.txt"), "<missing>");
}

TEST_F(DataFiles, DeleteFileIfExistsDeletesInAnyCaseAndIgnoresMissingFiles) {
    m_root.WriteFile("HelpSys.txt", "True\r\n");
    // Deleting through another case removes the file.
    DeleteFileIfExists(Data("\\Helpsys.txt"));
    EXPECT_EQ(m_root.ReadFile("HelpSys.txt"), "<missing>");
    EXPECT_FALSE(FileExists(Data("\\HelpSys.txt")));
    // Deleting a file that is already gone, or one in a missing folder, does nothing and shows no
    // message box.
    DeleteFileIfExists(Data("\\Helpsys.txt"));
    DeleteFileIfExists(Data("\\Nowhere\\x.txt"));
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
}

TEST_F(DataFiles, GetObjectDirectoryGivesTheRootRelativeFolder) {
    // The result is the folder from the data root, ending in a backslash; a file at the root gives
    // a lone backslash, and a name with no separator gives an empty string.
    EXPECT_EQ(GetObjectDirectory(Data("\\Info\\hall\\hallobj.txt")), "\\Info\\hall\\");
    EXPECT_EQ(GetObjectDirectory(Data("\\screens.txt")), "\\");
    EXPECT_EQ(GetObjectDirectory("noseparator"), "");
}

// The data layer over a shared data root with the player's own folder.
class PlayersFiles : public testing::DataRootFixture {
protected:
    // Gives the data layer both the installed root and the player's folder inside m_user.
    PlayersFiles() { SetDataRoot(m_root.Path(), Mine()); }

    fs::path Mine() const { return m_user.Path() / "marrowick"; }
    std::string MyFile(const std::string& relative) const {
        return m_user.ReadFile("marrowick/" + relative);
    }

    testing::TempDataRoot m_user;
};

TEST_F(PlayersFiles, WritesGoToThePlayersFolderAndReadsFindThemThere) {
    m_root.WriteFile("Info/Hall/hall.txt", "installed\r\n");
    m_root.WriteFile("Log.txt", "first\r\n");
    {
        // The path is in another case; the copy lands in the player's folder under the installed
        // file's spelling, Info/Hall/hall.txt, and the installed file is left as it was.
        auto stream = OpenTextFile(Data("\\info\\hall\\HALL.TXT"), TextFileMode::Write, true);
        ASSERT_NE(stream, nullptr);
        stream->WriteLine("mine");
        EXPECT_TRUE(stream->Close());
    }
    EXPECT_EQ(MyFile("Info/Hall/hall.txt"), "mine\r\n");
    EXPECT_EQ(m_root.ReadFile("Info/Hall/hall.txt"), "installed\r\n");
    // Reading then finds the player's copy first.
    auto read = OpenTextFile(Data("\\Info\\Hall\\hall.txt"), TextFileMode::Read, false);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ReadLine(), "mine");

    // Appending to an installed file continues a copy of it.
    {
        // The stream is not closed by hand; leaving the block is enough for both lines to be in
        // the copy.
        auto log = OpenTextFile(Data("\\log.txt"), TextFileMode::Append, true);
        ASSERT_NE(log, nullptr);
        log->WriteLine("second");
    }
    EXPECT_EQ(MyFile("Log.txt"), "first\r\nsecond\r\n");
    EXPECT_EQ(m_root.ReadFile("Log.txt"), "first\r\n");
}

TEST_F(PlayersFiles, ListingsJoinBothFoldersAndOnlyThePlayersCopiesAreDeleted) {
    m_root.WriteFile("Info/Canvas/Blank.bmp", "b");
    m_root.WriteFile("Info/Canvas/Sun.bmp", "s");
    m_user.WriteFile("marrowick/Info/Canvas/SUN.bmp", "painted");
    m_user.WriteFile("marrowick/Info/Canvas/Moon.bmp", "painted");
    // The player's SUN.bmp replaces the installed Sun.bmp under its own spelling, and Moon.bmp,
    // found only in the player's folder, joins the sorted list.
    EXPECT_EQ(ListDataFolder(Data("\\Info\\Canvas")),
              (std::vector<std::string>{"Blank.bmp", "Moon.bmp", "SUN.bmp"}));

    OpenEventLog();
    // The first delete removes only the player's copy, so the installed Sun.bmp shows through
    // again.
    DeleteFileIfExists(Data("\\Info\\Canvas\\sun.bmp"));
    EXPECT_EQ(MyFile("Info/Canvas/SUN.bmp"), "<missing>");
    EXPECT_TRUE(FileExists(Data("\\Info\\Canvas\\sun.bmp")));  // the installed one again
    // A second delete leaves the installed file alone and says so in the event log, which is kept
    // in the player's folder.
    DeleteFileIfExists(Data("\\Info\\Canvas\\sun.bmp"));
    EXPECT_EQ(m_root.ReadFile("Info/Canvas/Sun.bmp"), "s");
    EXPECT_NE(MyFile("general.txt").find("belongs to the installed game"), std::string::npos)
        << MyFile("general.txt");
}

TEST_F(PlayersFiles, AReportNamesThePlayersCopyWhereItWasRead) {
    m_root.WriteFile("Info/a.txt", "installed");
    m_root.WriteFile("Info/b.txt", "installed");
    m_user.WriteFile("marrowick/Info/A.txt", "mine");
    OpenEventLog();
    // a.txt is read from the player's A.txt, while b.txt exists only under the root.
    ReportDataProblem(Data("\\info\\a.txt"), 3, "damaged");
    ReportDataProblem(Data("\\info\\b.txt"), 4, "damaged");
    const std::string log = MyFile("general.txt");
    // The player's copy is named by its full path, with the player's spelling.
    EXPECT_NE(log.find((Mine() / "Info/A.txt").string() + ":3: damaged"), std::string::npos) << log;
    // The installed file is named from the data root, as the data names it.
    EXPECT_NE(log.find("\\info\\b.txt:4: damaged"), std::string::npos) << log;
    // The root gets no event log of its own.
    EXPECT_EQ(m_root.ReadFile("general.txt"), "<missing>");
}

}  // namespace
}  // namespace oppelby
