#include "data/DataFiles.h"

#include <gtest/gtest.h>

#include "data/ProcessSettings.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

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

}  // namespace
}  // namespace oppelby
