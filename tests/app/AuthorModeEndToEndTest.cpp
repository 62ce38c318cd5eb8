// The author's mode of the whole program on the test title, played headless:
// the inspector draws over the game and changes nothing the game keeps, and a
// bug report replays to the frame the author saw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Program.h"
#include "platform/Surface.h"
#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

// Into the hall, the medical book to the tool box, the pointer over the door.
const std::vector<std::string> kToTheHall = {
    "wait 200",     "move 400 450", "down 400 450", "up 400 450",   "wait 200",
    "down 140 340", "up 140 340",   "wait 200",     "move 560 300", "wait 100"};
const std::vector<std::string> kThroughTheDoor = {"down 560 300", "up 560 300", "wait 200",
                                                  "down 70 460",  "up 70 460",  "wait 200"};

std::vector<std::string> Join(std::vector<std::string> first,
                              const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The number of pixels that differ, or -1 when either picture is missing or
// their sizes differ.
int DifferingPixels(const std::filesystem::path& one, const std::filesystem::path& other) {
    const auto first = Surface::Load(one, PixelFormat::Xrgb8888);
    const auto second = Surface::Load(other, PixelFormat::Xrgb8888);
    if (!first || !second || first->Width() != second->Width() ||
        first->Height() != second->Height()) {
        return -1;
    }
    int differing = 0;
    for (int y = 0; y < first->Height(); ++y) {
        for (int x = 0; x < first->Width(); ++x) {
            differing += first->GetPixel(x, y) != second->GetPixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

class AuthorModeEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root.CopyFixtureTree("title");
        m_other.CopyFixtureTree("title");
    }

    testing::TempDataRoot m_root;
    testing::TempDataRoot m_other;
    testing::ReplayedGame m_game{m_root.Path()};
    testing::ReplayedGame m_authorGame{m_other.Path()};
};

TEST_F(AuthorModeEndToEndTest, TheInspectorDrawsTheTreeOverTheGameAndChangesNothingItKeeps) {
    const std::vector<std::string> plain =
        Join(Join(kToTheHall, {"wait 100", "shot hall.png"}), kThroughTheDoor);
    const std::vector<std::string> inspected =
        Join(Join(kToTheHall, {"key f2", "wait 100", "shot hall.png"}), kThroughTheDoor);
    ASSERT_EQ(m_game.Play("plain", plain), 0);
    ASSERT_EQ(m_authorGame.Play("inspected", inspected, 7, {"--author"}), 0);

    // The same game: every message, screen and sound, and what it saved.
    EXPECT_EQ(m_authorGame.Events(), m_game.Events());
    EXPECT_EQ(m_other.ReadFile("userdata.txt"), m_root.ReadFile("userdata.txt"));
    EXPECT_EQ(m_other.ReadFile("HelpSys.txt"), m_root.ReadFile("HelpSys.txt"));

    const std::filesystem::path shot = m_other.Path() / "play" / "hall.png";
    const std::filesystem::path expected =
        std::filesystem::path(MARROWICK_FIXTURES_DIR) / "tools" / "inspector-floor1hall1.png";
    if (std::getenv("MARROWICK_UPDATE_PICTURES") != nullptr) {
        std::filesystem::copy_file(shot, expected,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_EQ(DifferingPixels(shot, expected), 0) << "compare " << shot << " with " << expected;
    EXPECT_GT(DifferingPixels(shot, m_root.Path() / "play" / "hall.png"), 0);
}

TEST_F(AuthorModeEndToEndTest, ARecordedReportReplaysToTheFrameTheAuthorSaw) {
    // A first play leaves saved progress and help flags to start from.
    ASSERT_EQ(m_game.Play("before",
                          Join(kToTheHall, {"key esc", "wait 100", "down 320 350", "up 320 350"})),
              0);
    const std::string progress = m_root.ReadFile("userdata.txt");
    ASSERT_NE(progress, "<missing>");

    ASSERT_EQ(m_game.Play("author",
                          Join(Join(kToTheHall, kThroughTheDoor),
                               {"move 300 200", "wait 130", "key f2", "key f3", "wait 100"}),
                          7, {"--author"}),
              0);
    const std::filesystem::path report = m_root.Path() / "BugReports" / "0001";
    ASSERT_TRUE(std::filesystem::is_regular_file(report / "play.txt"));
    ASSERT_TRUE(std::filesystem::is_regular_file(report / "shot.png"));
    EXPECT_EQ(m_root.ReadFile("BugReports/0001/userdata.txt"), progress);

    // Replayed from the same start in a copy of the title.
    m_other.WriteFile("userdata.txt", progress);
    m_other.WriteFile("HelpSys.txt", m_root.ReadFile("BugReports/0001/HelpSys.txt"));
    ASSERT_EQ(RunProgram("marrowick", {"--root", m_other.Path().string(), "--headless", "--seed",
                                       "7", "--replay", (report / "play.txt").string()}),
              0);
    EXPECT_EQ(DifferingPixels(report / "replayed.png", report / "shot.png"), 0);
}

}  // namespace
}  // namespace oppelby
