#include "data/DataFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

using DataFiles = testing::DataRootFixture;

TEST_F(DataFiles, FileExistsMatchesNamesWithoutRegardToCase) {
    m_root.WriteFile("Info/Hall/HallObj.txt", "x\r\n");
    EXPECT_TRUE(FileExists(Data("\\info\\hall\\hallobj.txt")));
    EXPECT_TRUE(FileExists(Data("\\INFO\\HALL\\HALLOBJ.TXT")));
    EXPECT_FALSE(FileExists(Data("\\Info\\Hall")));  // a folder is no file
    EXPECT_FALSE(FileExists(Data("\\Info\\Hall\\missing.txt")));
}

TEST_F(DataFiles, PathsThatLeaveTheDataRootAreRefusedAndReported) {
    m_root.WriteFile("Info/a.txt", "x");
    OpenEventLog();
    EXPECT_TRUE(FileExists(Data("\\Info\\..\\Info\\a.txt")));
    EXPECT_FALSE(FileExists(Data("\\Info\\..\\..\\etc\\passwd")));
    EXPECT_FALSE(FileExists("/etc/passwd"));
    EXPECT_EQ(OpenTextFile(Data("\\..\\outside.txt"), TextFileMode::Write, true), nullptr);
    std::string log = m_root.ReadFile("general.txt");
    EXPECT_NE(log.find("leaves the data folder"), std::string::npos) << log;
    EXPECT_NE(log.find("outside the data folder"), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(m_root.Path().parent_path() / "outside.txt"));
}

TEST_F(DataFiles, OpenTextFileOfAMissingFileShowsItsMessageUnlessCreating) {
    const std::string missing = Data("\\Info\\nothere.txt");
    EXPECT_EQ(OpenTextFile(missing, TextFileMode::Read, false), nullptr);
    ASSERT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes()[0].text, "File " + missing + " not found");
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes()[0].caption, kProductCaption);
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes()[0].buttons, MessageBoxButtons::Ok);

    const std::string created = Data("\\created.txt");
    auto stream = OpenTextFile(created, TextFileMode::Read, true);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->AtEndOfStream());
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), 1u);
    EXPECT_TRUE(FileExists(created));
}

TEST_F(DataFiles, WritingANameThatExistsInAnotherCaseWritesThatFile) {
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
    DeleteFileIfExists(Data("\\Helpsys.txt"));
    EXPECT_EQ(m_root.ReadFile("HelpSys.txt"), "<missing>");
    EXPECT_FALSE(FileExists(Data("\\HelpSys.txt")));
    DeleteFileIfExists(Data("\\Helpsys.txt"));
    DeleteFileIfExists(Data("\\Nowhere\\x.txt"));
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
}

TEST_F(DataFiles, GetObjectDirectoryGivesTheRootRelativeFolder) {
    EXPECT_EQ(GetObjectDirectory(Data("\\Info\\hall\\hallobj.txt")), "\\Info\\hall\\");
    EXPECT_EQ(GetObjectDirectory(Data("\\screens.txt")), "\\");
    EXPECT_EQ(GetObjectDirectory("noseparator"), "");
}

// The data layer over a shared data root with the player's own folder.
class PlayersFiles : public testing::DataRootFixture {
protected:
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
    EXPECT_EQ(ListDataFolder(Data("\\Info\\Canvas")),
              (std::vector<std::string>{"Blank.bmp", "Moon.bmp", "SUN.bmp"}));

    OpenEventLog();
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
    ReportDataProblem(Data("\\info\\a.txt"), 3, "damaged");
    ReportDataProblem(Data("\\info\\b.txt"), 4, "damaged");
    const std::string log = MyFile("general.txt");
    EXPECT_NE(log.find((Mine() / "Info/A.txt").string() + ":3: damaged"), std::string::npos) << log;
    EXPECT_NE(log.find(Data("\\info\\b.txt") + ":4: damaged"), std::string::npos) << log;
    EXPECT_EQ(m_root.ReadFile("general.txt"), "<missing>");
}

}  // namespace
}  // namespace oppelby
