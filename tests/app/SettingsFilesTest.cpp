/*
 * Checks the settings text files kept in the data root. Each test writes files into the fixture's
 * temporary root, calls one of the settings functions, and checks the process-wide Settings() and
 * the files written back. The event log is opened before every test, so reports land in
 * general.txt, where the tests look for them. Within a test, Settings() keeps its values from one
 * case to the next, so each case sets every file or setting it depends on.
 */
#include "app/SettingsFiles.h"

#include <gtest/gtest.h>

#include <tuple>

#include "data/PersonPictures.h"
#include "data/ProcessSettings.h"
#include "platform/PictureFileFormat.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

class SettingsFiles : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        // Opened so that reports reach general.txt, which the first test reads.
        OpenEventLog();
    }
};

TEST_F(SettingsFiles, TheStartReadsThePhotoAndGraphicsChoicesAndAlwaysPlaysEasyInSafeMode) {
    // The photo stays on only with the pictures the wizard makes.
    for (const auto& [name, width, height] :
         {std::tuple{"face.bmp", kFaceSide, kFaceSide},
          std::tuple{"doctor.bmp", kFigureWidth, kFigureHeight}}) {
        // Both pictures are written once, at the sizes from PersonPictures.h, so only
        // Personalize.txt decides the photo in the cases below.
        m_root.WriteFile(std::string("Info/GlobalReferences/images/person/") + name,
                         EncodeBitmap24(width, height, [](int, int) {
                             return RgbColor{240, 190, 160};
                         }));
    }
    struct Case {
        const char* personalize;  // nullptr: no file
        const char* graphics;
        const char* difficulty;
        bool photo;
        int depth;
        // Whether "Tricky" must appear in general.txt after the read.
        bool reported;
    };
    // "oN" followed by "Off" still turns the photo on, so case is ignored and only the first line
    // counts. An unknown depth such as 24 falls back to 32, and every difficulty, even Hard, ends
    // as Easy.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false, 32, false},
        {"On\r\n", "16\r\n", "Hard\r\n", true, 16, false},
        {"oN\r\nOff\r\n", "32\r\n", "easy\r\n", true, 32, false},
        {"", "", "", false, 32, false},
        {"maybe\r\n", "24\r\n", "Tricky\r\n", false, 32, true},
    };
    for (const auto& c : cases) {
        for (const auto& [name, content] : {std::pair{"Personalize.txt", c.personalize},
                                            std::pair{"GraphicsMode.txt", c.graphics},
                                            std::pair{"DifficultyLevel.txt", c.difficulty}}) {
            if (content) {
                m_root.WriteFile(name, content);
            } else {
                // A null content removes the file, so the case sees it missing.
                std::filesystem::remove(m_root.Path() / name);
            }
        }
        ResetReportedProblems();
        ReadStartSettings();
        EXPECT_EQ(Settings().g_bPersonalize, c.photo);
        EXPECT_EQ(Settings().g_nBitDepth, c.depth);
        EXPECT_EQ(Settings().g_strDifficulty, "Easy");
        EXPECT_TRUE(Settings().g_bSafeMode);
        const std::string log = m_root.ReadFile("general.txt");
        // Only "Tricky" is looked for, so the test passes whether or not "maybe" and "24" in the
        // same case are also reported.
        EXPECT_EQ(log.find("Tricky") != std::string::npos, c.reported) << log;
    }
    // Across all five cases, no message box is shown.
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
}

TEST_F(SettingsFiles, AMissingGameModeIsCreatedAsNormal) {
    ReadStartSettings();
    EXPECT_EQ(m_root.ReadFile("GameMode.txt"), "Normal\r\n");
}

// The return value tells whether GameMode.txt chose Safe, ignoring case. Settings() is put into
// safe mode either way, and the file is not rewritten.
TEST_F(SettingsFiles, TheStartTellsWhetherTheFamilyChoseSafeModeBeforeItIsForcedOn) {
    const std::pair<const char*, bool> cases[] = {{"Safe\r\n", true},
                                                  {"sAFE\r\n", true},
                                                  {"", false},
                                                  {"Normal\r\n", false},
                                                  {"Unsafe\r\n", false}};
    for (const auto& [content, chosen] : cases) {
        m_root.WriteFile("GameMode.txt", content);
        EXPECT_EQ(ReadStartSettings(), chosen) << content;
        EXPECT_TRUE(Settings().g_bSafeMode);
        EXPECT_EQ(m_root.ReadFile("GameMode.txt"), content);
    }
    // Replaces whatever the last case left with Safe.
    WriteSafeGameMode();
    EXPECT_EQ(m_root.ReadFile("GameMode.txt"), "Safe\r\n");
}

TEST_F(SettingsFiles, TheAgeIsAskedUntilDialogModeSaysItWas) {
    EXPECT_FALSE(AgeWasAsked());
    WriteAgeAsked();
    EXPECT_EQ(m_root.ReadFile("DialogMode.txt"), "On\r\n");
    EXPECT_TRUE(AgeWasAsked());
}

// Personalize.txt already exists with a capital P, so SaveOptions must write into it rather than
// create a lower-case personalize.txt, as the last check shows.
TEST_F(SettingsFiles, SaveOptionsWritesTheThreeFilesInTheirExistingCase) {
    m_root.WriteFile("Personalize.txt", "Off\r\n");
    struct Case {
        bool photo;
        int depth;
        const char* difficulty;
        const char* photoLine;
        const char* depthLine;
        const char* difficultyLine;
    };
    // A depth other than 32 is written as 16, so 24 becomes "16". The difficulty is written with
    // its first letter upper case and the rest lower case.
    const Case cases[] = {
        {true, 32, "easy", "On\r\n", "32\r\n", "Easy\r\n"},
        {false, 16, "HARD", "Off\r\n", "16\r\n", "Hard\r\n"},
        {false, 24, "normal", "Off\r\n", "16\r\n", "Normal\r\n"},
    };
    for (const auto& c : cases) {
        Settings().g_bPersonalize = c.photo;
        Settings().g_nBitDepth = static_cast<std::int16_t>(c.depth);
        Settings().g_strDifficulty = c.difficulty;
        SaveOptions();
        EXPECT_EQ(m_root.ReadFile("Personalize.txt"), c.photoLine);
        EXPECT_EQ(m_root.ReadFile("GraphicsMode.txt"), c.depthLine);
        EXPECT_EQ(m_root.ReadFile("DifficultyLevel.txt"), c.difficultyLine);
    }
    EXPECT_EQ(m_root.ReadFile("personalize.txt"), "<missing>");
}

TEST_F(SettingsFiles, ResetForgetsProgressAndBlanksThePaintedCanvases) {
    for (const char* name : {"userdata.txt", "HelpSys.txt", "GameMode.txt", "DifficultyLevel.txt",
                             "DialogMode2.txt", "DialogMode.txt", "Personalize.txt"}) {
        m_root.WriteFile(name, "x\r\n");
    }
    m_root.WriteFile("Info/GlobalReferences/Canvas/GlobalCanvas.bmp", "blank");
    m_root.WriteFile("Info/GlobalReferences/Canvas/house.BMP", "painted");
    m_root.WriteFile("Info/GlobalReferences/Canvas/notes.txt", "kept");
    // Removes five files and keeps DialogMode.txt and Personalize.txt. A .BMP canvas such as
    // house.BMP takes GlobalCanvas.bmp's content, while notes.txt is left as it is.
    ResetGameData();
    for (const char* gone : {"userdata.txt", "HelpSys.txt", "GameMode.txt", "DifficultyLevel.txt",
                             "DialogMode2.txt"}) {
        EXPECT_EQ(m_root.ReadFile(gone), "<missing>") << gone;
    }
    EXPECT_EQ(m_root.ReadFile("DialogMode.txt"), "x\r\n");
    EXPECT_EQ(m_root.ReadFile("Personalize.txt"), "x\r\n");
    EXPECT_EQ(m_root.ReadFile("Info/GlobalReferences/Canvas/house.BMP"), "blank");
    EXPECT_EQ(m_root.ReadFile("Info/GlobalReferences/Canvas/notes.txt"), "kept");

    // With title id 3, the same reset leaves the painted canvas alone.
    Settings().g_nTitleId = 3;  // other titles have no canvases to blank
    m_root.WriteFile("Info/GlobalReferences/Canvas/house.BMP", "painted");
    ResetGameData();
    EXPECT_EQ(m_root.ReadFile("Info/GlobalReferences/Canvas/house.BMP"), "painted");
}

TEST_F(SettingsFiles, GameRunningTellsAnUncleanExit) {
    // With no GameRunning.txt, the game counts as having closed cleanly.
    EXPECT_FALSE(GameWasLeftRunning());
    WriteGameRunning(true);
    EXPECT_EQ(m_root.ReadFile("GameRunning.txt"), "On\r\n");
    EXPECT_TRUE(GameWasLeftRunning());
    // Writing false must make GameWasLeftRunning report a clean exit again.
    WriteGameRunning(false);
    EXPECT_FALSE(GameWasLeftRunning());
}

}  // namespace
}  // namespace oppelby
