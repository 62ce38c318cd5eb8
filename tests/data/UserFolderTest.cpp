/*
 * Tests where the player's own folder lies and how the data layer splits work between a shared
 * data root and that folder. Writes land in the player's folder under the installed file's
 * spelling. Reads, listings and reports prefer the player's copy, and a delete removes only that
 * copy.
 */
#include "data/UserFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

// An absolute XDG_DATA_HOME gets the title folder appended. An empty or relative one falls back to
// .local/share under the home folder. An empty or relative home gives an empty path, so there is
// no player folder.
TEST(UserFolder, ComesFromXdgDataHomeOrTheHomeFolder) {
    struct Case {
        std::string xdgDataHome;
        std::string home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"/home/ann/data", "/home/ann", "/home/ann/data/marrowick"},
        {"", "/home/ann", "/home/ann/.local/share/marrowick"},
        // A relative XDG_DATA_HOME is not to be used.
        {"data", "/home/ann", "/home/ann/.local/share/marrowick"},
        {"", "", ""},
        {"", "ann", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerFolderFrom(c.xdgDataHome, c.home), fs::path(c.expected))
            << c.xdgDataHome << " | " << c.home;
    }
}

TEST(UserFolder, AnInstalledOrReadOnlyDataFolderIsShared) {
    const testing::TempDataRoot machine;
    // The two folders under usr/share and usr/local/share differ from each other in the title
    // folder's letter case and in a trailing slash.
    for (const char* folder : {"usr/share/marrowick", "usr/local/share/Marrowick/", "Marrowick"}) {
        fs::create_directories(machine.Path() / folder);
    }
    // A folder under usr/share or usr/local/share counts as installed and shared, whatever its
    // letter case or trailing slash.
    EXPECT_TRUE(DataRootIsShared(machine.Path() / "usr/share/marrowick"));
    EXPECT_TRUE(DataRootIsShared(machine.Path() / "usr/local/share/Marrowick/"));
    // The portable title folder the build lays out keeps its files beside its data.
    EXPECT_FALSE(DataRootIsShared(machine.Path() / "Marrowick"));
    // Root ignores the owner's write bit, so the read-only case can only be checked for another
    // user.
    if (::geteuid() != 0) {
        fs::permissions(machine.Path() / "Marrowick", fs::perms::owner_write,
                        fs::perm_options::remove);
        EXPECT_TRUE(DataRootIsShared(machine.Path() / "Marrowick"));
        // Write permission is given back so that the temporary root can remove the folder.
        fs::permissions(machine.Path() / "Marrowick", fs::perms::owner_write,
                        fs::perm_options::add);
    }
}

// The data layer over a shared data root with the player's own folder.
class PlayersFiles : public testing::DataRootFixture {
protected:
    // Sets the fixture's root as the shared data root and Mine() as the player's folder, before
    // any test body runs.
    PlayersFiles() { SetDataRoot(m_root.Path(), Mine()); }

    fs::path Mine() const { return m_user.Path() / "marrowick"; }
    std::string MyFile(const std::string& relative) const {
        // Reads "<missing>" when the player has no such file, as the assertions below expect.
        return m_user.ReadFile("marrowick/" + relative);
    }

    testing::TempDataRoot m_user;
};

TEST_F(PlayersFiles, WritesGoToThePlayersFolderAndReadsFindThemThere) {
    m_root.WriteFile("Info/Hall/hall.txt", "installed\r\n");
    m_root.WriteFile("Log.txt", "first\r\n");
    {
        // The path is spelled in another letter case, yet it resolves to the installed
        // Info/Hall/hall.txt. The write goes to that spelling in the player's folder, and the
        // installed file is left as it was.
        auto stream = OpenTextFile(Data("\\info\\hall\\HALL.TXT"), TextFileMode::Write, true);
        ASSERT_NE(stream, nullptr);
        stream->WriteLine("mine");
        EXPECT_TRUE(stream->Close());
    }
    EXPECT_EQ(MyFile("Info/Hall/hall.txt"), "mine\r\n");
    EXPECT_EQ(m_root.ReadFile("Info/Hall/hall.txt"), "installed\r\n");
    auto read = OpenTextFile(Data("\\Info\\Hall\\hall.txt"), TextFileMode::Read, false);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ReadLine(), "mine");

    // Appending to an installed file continues a copy of it.
    {
        // "log.txt" matches the installed Log.txt. Appending first copies it into the player's
        // folder, so the copy holds both lines while the installed file keeps one.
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
    // The listing is the sorted union of both folders. Where names match ignoring case, the
    // player's spelling wins: SUN.bmp replaces Sun.bmp.
    EXPECT_EQ(ListDataFolder(Data("\\Info\\Canvas")),
              (std::vector<std::string>{"Blank.bmp", "Moon.bmp", "SUN.bmp"}));

    OpenEventLog();
    // The first delete removes only the player's copy, so the installed file shows through again.
    // The second delete leaves the installed file in place and logs a refusal in the player's
    // general.txt.
    DeleteFileIfExists(Data("\\Info\\Canvas\\sun.bmp"));
    EXPECT_EQ(MyFile("Info/Canvas/SUN.bmp"), "<missing>");
    EXPECT_TRUE(FileExists(Data("\\Info\\Canvas\\sun.bmp")));  // the installed one again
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
    // a.txt is read from the player's copy, so its report names that real path. b.txt exists only
    // in the installed data, so its report names the data path as given.
    ReportDataProblem(Data("\\info\\a.txt"), 3, "damaged");
    ReportDataProblem(Data("\\info\\b.txt"), 4, "damaged");
    const std::string log = MyFile("general.txt");
    EXPECT_NE(log.find((Mine() / "Info/A.txt").string() + ":3: damaged"), std::string::npos) << log;
    EXPECT_NE(log.find(Data("\\info\\b.txt") + ":4: damaged"), std::string::npos) << log;
    // The log lives in the player's folder, never in the shared root.
    EXPECT_EQ(m_root.ReadFile("general.txt"), "<missing>");
}

}  // namespace
}  // namespace oppelby
