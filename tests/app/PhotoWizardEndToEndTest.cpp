// The photo wizard in the Marrowick title as the build lays it out, played
// headless from the start prompt: a real photo of a face chosen, outlined,
// placed on the suit, and then the game showing the face beside the
// pointer; and a parent forgetting the photo again from the options.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/PersonPictures.h"
#include "platform/PictureFileFormat.h"
#include "platform/WholeFile.h"
#include "support/ReplayLines.h"
#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"
#include "support/TestPhotos.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;

// Forwards to ClickAt with a 100 ms default wait.
std::vector<std::string> Click(int x, int y, int waitMs = 100) {
    return testing::ClickAt(x, y, waitMs);
}

using testing::Join;

// Where the buttons are, in each window's own pixels.
const std::vector<std::string> kPrompt = {"window TallowinPrompt", "wait 100"};
const auto kPhotoButton = Click(230, 284);
const auto kOptionsButton = Click(230, 362);
const auto kPlay = Click(230, 128);
const auto kClosePrompt = Click(435, 25);
const std::vector<std::string> kSelect = {"window frmSelectPicture"};
const auto kSelectPicture = Click(189, 128);
const auto kSelectNext = Click(302, 318);
const std::vector<std::string> kPartition = {"window frmPartitionPicture"};
const auto kPartitionNext = Click(196, 92);
const std::vector<std::string> kHead = {"window frmEditDoctorCursor"};
const auto kDown = Click(168, 334);
const auto kHeadNext = Click(276, 376);
const std::vector<std::string> kDone = {"window frmDone"};
const auto kDoneButton = Click(181, 250);
const std::vector<std::string> kAge = {"window frmDifficultyMenu"};
const auto kAgeOk = Click(205, 392);
const std::vector<std::string> kOptions = {"window frmOptionsMenu"};
const auto kForgetThePhoto = Click(40, 378);
const auto kOptionsOk = Click(205, 332);
const std::vector<std::string> kGame = {"window Oppelby_Game_Screen", "wait 500"};
// Sends Escape, then a press and release at (315, 378) to leave the game.
const std::vector<std::string> kLeaveGame = {"key esc", "wait 300", "down 315 378", "up 315 378"};

// Around the face of a 400 by 300 photo, in stage 2's pixels (the photo lies
// below the 131-pixel band).
std::vector<std::string> OutlineTheFace() {
    // Eight clicks on an octagon around (200, 150), each moved down past the 131-pixel band. For
    // example, (200, 30) becomes a click at (200, 161).
    std::vector<std::string> lines;
    for (const auto& [x, y] :
         {std::pair{200, 30}, std::pair{290, 60}, std::pair{330, 150}, std::pair{290, 240},
          std::pair{200, 270}, std::pair{110, 240}, std::pair{70, 150}, std::pair{110, 60}}) {
        const auto click = Click(x, 131 + y);
        lines.insert(lines.end(), click.begin(), click.end());
    }
    return lines;
}

class PhotoWizardEndToEndTest : public ::testing::Test {
protected:
    // Skips when the title has not been built. Otherwise copies both the Info and InfoEasy trees
    // into the temporary root.
    void SetUp() override {
        if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
            GTEST_SKIP() << "the title folder has not been built";
        }
        for (const char* folder : {"Info", "InfoEasy"}) {
            fs::copy(fs::path(MARROWICK_TITLE_DIR) / folder, m_root.Path() / folder,
                     fs::copy_options::recursive);
        }
    }

    fs::path PersonFile(std::string_view name) const {
        return m_root.Path() / "Info" / "GlobalReferences" / "images" / "person" / name;
    }

    // A separate root for the photo, so the picture chosen lies outside the game's data root.
    testing::TempDataRoot m_photos;
    testing::TempDataRoot m_root;
    // Built after m_root, whose path it takes.
    testing::ReplayedGame m_game{m_root.Path()};
};

TEST_F(PhotoWizardEndToEndTest, ThroughTheFourStagesAndThenTheFaceBesideThePointer) {
    // The file name holds "holiday", the word the end of the test looks for in the log and in
    // every event.
    const fs::path photo =
        testing::WritePhoto(*testing::MakeFacePhoto(400, 300), testing::PhotoKind::Jpeg,
                            m_photos.Path() / "Our holiday photo.jpg");
    const auto script = Join({kPrompt,
                              kPhotoButton,
                              kSelect,
                              {"choose " + photo.string()},
                              kSelectPicture,
                              {"shot stage1.png"},
                              kSelectNext,
                              kPartition,
                              OutlineTheFace(),
                              {"shot stage2.png"},
                              kPartitionNext,
                              kHead,
                              kDown,
                              kDown,
                              {"shot stage3.png"},
                              kHeadNext,
                              kDone,
                              {"shot stage4.png"},
                              kDoneButton,
                              kPrompt,
                              kPlay,
                              kAge,
                              kAgeOk,
                              kGame,
                              {"move 400 300", "wait 200", "shot game.png"},
                              kLeaveGame});
    ASSERT_EQ(m_game.Play("wizard", script), 0);
    // "chooser chosen" falls between showing and hiding frmSelectPicture, and the intro screen
    // follows the prompt, so the wizard ran to its end and the game then started.
    EXPECT_TRUE(m_game.InOrder(
        {"window show frmSelectPicture", "chooser Personalize Tallowin", "chooser chosen",
         "window hide frmSelectPicture", "window show frmPartitionPicture",
         "window hide frmPartitionPicture", "window show frmEditDoctorCursor",
         "window hide frmEditDoctorCursor", "window show frmDone", "window hide frmDone",
         "window show TallowinPrompt", "screen introscreen"}))
        << ::testing::PrintToString(m_game.Events());
    // After the wizard the photo is switched on in personalize.txt.
    EXPECT_EQ(m_root.ReadFile("personalize.txt"), "On\r\n");

    std::string problem;
    std::string error;
    ASSERT_TRUE(fs::exists(PersonFile("face.bmp")));
    ASSERT_TRUE(fs::exists(PersonFile("doctor.bmp")));
    const auto face = Surface::Load(PersonFile("face.bmp"), PixelFormat::Xrgb8888, &error);
    ASSERT_NE(face, nullptr) << error;
    EXPECT_EQ(face->Width(), 32);
    // Outside the octagon the key colour, inside the skin of the face.
    EXPECT_EQ(face->GetRgb(face->GetPixel(0, 0)), kTransparentColor);
    const RgbColor middle = face->GetRgb(face->GetPixel(16, 12));
    // A high red channel at the middle marks skin, not the key colour.
    EXPECT_GT(middle.red, 150);

    // The game shows the face with its top-left 82 pixels left of and 50
    // above the pointer, in the face's own colours.
    for (const auto& [x, y] : {std::pair{16, 12}, std::pair{8, 16}, std::pair{20, 26}}) {
        // For (16, 12) this samples (334, 262) of game.png, since the pointer was moved to (400,
        // 300).
        const auto shown = m_game.PixelOf("game.png", 400 - 82 + x, 300 - 50 + y);
        const RgbColor want = face->GetRgb(face->GetPixel(x, y));
        EXPECT_EQ(shown, (std::array<int, 3>{want.red, want.green, want.blue})) << x << "," << y;
    }
    // Stage 3's picture shows the figure with the face two pixels down.
    const auto figure = Surface::Load(PersonFile("doctor.bmp"), PixelFormat::Xrgb8888, &error);
    ASSERT_NE(figure, nullptr) << error;
    // The face sits 16 across and 2 down in the figure, so face pixel (16, 12) is figure pixel
    // (32, 14) and must match the face's own middle.
    const RgbColor faceInFigure = figure->GetRgb(figure->GetPixel(16 + 16, 2 + 12));
    EXPECT_EQ(faceInFigure, middle);
    // Stage 3 draws the figure with its top-left at (136, 112), so the same pixel is sampled at
    // (168, 126).
    EXPECT_EQ(m_game.PixelOf("stage3.png", 136 + 32, 112 + 14),
              (std::array<int, 3>{middle.red, middle.green, middle.blue}));
    // The intro screen shows the child as the doctor on the path.
    EXPECT_EQ(m_game.PixelOf("game.png", 248 + 32, 455 + 14),
              (std::array<int, 3>{middle.red, middle.green, middle.blue}));
    // Nothing names the photo: not the event log, not the trace.
    EXPECT_THAT(m_root.ReadFile("general.txt"), Not(HasSubstr("holiday")));
    // Every traced event, not only the log, is checked for the photo's file name.
    for (const std::string& event : m_game.Events()) {
        EXPECT_THAT(event, Not(HasSubstr("holiday")));
    }
}

TEST_F(PhotoWizardEndToEndTest, ForgettingThePhotoDeletesTheFaceAndSwitchesItOff) {
    // Grey in the first eight columns and skin-coloured beyond them, written as 24-bit bitmaps.
    const auto picture = [](int width, int height) {
        return EncodeBitmap24(width, height, [](int x, int) {
            return x < 8 ? RgbColor{200, 200, 200} : RgbColor{240, 190, 160};
        });
    };
    ASSERT_TRUE(ReplaceWholeFile(PersonFile("face.bmp"), picture(32, 32)));
    ASSERT_TRUE(ReplaceWholeFile(PersonFile("doctor.bmp"), picture(64, 128)));
    // Written with a capital P; the final check reads the same name, so the game must update that
    // file in place.
    m_root.WriteFile("Personalize.txt", "On\r\n");
    // Opens the options from the prompt, forgets the photo, confirms with OK and closes the
    // prompt.
    ASSERT_EQ(m_game.Play("forget", Join({kPrompt, kOptionsButton, kOptions, kForgetThePhoto,
                                          kOptionsOk, kPrompt, kClosePrompt})),
              0);
    // The question must appear in a message box between showing and hiding the options window.
    EXPECT_TRUE(m_game.InOrder({"window show frmOptionsMenu",
                                "msgbox Options Menu -- Tallowin Plus:"
                                "Delete the pictures of your child's face that the game made from "
                                "the photo? The game then shows no photo until you make new ones "
                                "with \"Your Child's Photo\".",
                                "window hide frmOptionsMenu"}))
        << ::testing::PrintToString(m_game.Events());
    EXPECT_FALSE(fs::exists(PersonFile("face.bmp")));
    EXPECT_FALSE(fs::exists(PersonFile("doctor.bmp")));
    // Only the two pictures made from the photo are removed; doctorsuit.bmp from the copied title
    // remains.
    EXPECT_TRUE(fs::exists(PersonFile("doctorsuit.bmp")));
    EXPECT_EQ(m_root.ReadFile("Personalize.txt"), "Off\r\n");
}

}  // namespace
}  // namespace oppelby
