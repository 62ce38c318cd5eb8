// The Marrowick title's painting studio played headless: a picture painted,
// filled, stamped and partly undone is there again in the next run, and the
// rocket the helper built can be put on the canvas to paint.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "support/ReplayLines.h"
#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

// Forwards to ClickAt with a 300 ms default wait; clicks that change screens pass longer waits.
std::vector<std::string> Click(int x, int y, int waitMs = 300) {
    return testing::ClickAt(x, y, waitMs);
}

// A stroke: pressed at the first point, dragged through the rest.
std::vector<std::string> Stroke(const std::vector<std::pair<int, int>>& points) {
    // Every point gets a move line and the first also gets a down, so the button is held from the
    // first point through the rest. For example, {{1,2},{3,4}} gives "move 1 2", "down 1 2", "move
    // 3 4", "up 3 4", "wait 300".
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string at =
            std::to_string(points[i].first) + " " + std::to_string(points[i].second);
        lines.push_back("move " + at);
        if (i == 0) {
            lines.push_back("down " + at);
        }
    }
    lines.push_back("up " + std::to_string(points.back().first) + " " +
                    std::to_string(points.back().second));
    lines.push_back("wait 300");
    return lines;
}

using testing::Join;

// Where things are (title/README.md).
const auto kPlay = Click(636, 354, 3000);
const auto kStudioDoor = Click(700, 260, 1500);
const auto kBigPen = Click(60, 218);
const auto kFill = Click(60, 388);
const auto kUndo = Click(60, 473);
const auto kStar = Click(740, 48);
const auto kRocket = Click(740, 388);
const auto kBack = Click(740, 473, 1000);
const auto kBlue = Click(496, 556);
// Sends Escape, waits 300 ms, then clicks at (315, 378).
const auto kLeave = Join({{"key esc", "wait 300"}, Click(315, 378, 300)});
// The canvas lies at (144, 0), 512 pixels square.
constexpr int kCanvasLeft = 144;
// With kCanvasLeft, bounds the comparison of the two runs to x from 144 to 655 and y from 0 to
// 511.
constexpr int kCanvasSide = 512;

class PaintStudioEndToEndTest : public ::testing::Test {
protected:
    // Skips when the title has not been built. Otherwise copies its Info tree into the temporary
    // root, so the game writes into the copy.
    void SetUp() override {
        if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
            GTEST_SKIP() << "the title folder has not been built";
        }
        fs::copy(fs::path(MARROWICK_TITLE_DIR) / "Info", m_root.Path() / "Info",
                 fs::copy_options::recursive);
    }

    // Loads a screenshot the replay saved under play/ in the root, in Xrgb8888.
    std::shared_ptr<Surface> Shot(const std::string& name) const {
        return Surface::Load(m_root.Path() / "play" / name, PixelFormat::Xrgb8888);
    }
    std::uint32_t PixelOf(const std::shared_ptr<Surface>& shot, int x, int y) const {
        // A null shot gives 0xFFFFFFFF instead of being dereferenced.
        return shot ? shot->GetPixel(x, y) : 0xFFFFFFFFu;
    }

    testing::TempDataRoot m_root;
    // Declared after m_root, whose path it is built with.
    testing::ReplayedGame m_game{m_root.Path()};
};

TEST_F(PaintStudioEndToEndTest, APaintingIsThereAgainInTheNextRun) {
    const auto painting =
        Join({{"wait 500"},
              kPlay,
              kStudioDoor,
              {"shot blank.png"},
              kBigPen,
              Stroke({{300, 200}, {340, 200}, {380, 220}, {380, 250}, {330, 260}, {300, 240}}),
              kBlue,
              kFill,
              Click(340, 230),
              kStar,
              Click(520, 380),
              Click(580, 120),
              kUndo,
              {"wait 500", "shot painted.png"},
              kBack,
              kLeave});
    ASSERT_EQ(m_game.Play("paint", painting, 3), 0);
    // paintcursor_40_90_220 names the same blue that the pixel checks below expect.
    EXPECT_TRUE(m_game.InOrder({"screen paintstudio", "msg cursor_pen", "msg paintcursor_40_90_220",
                                "msg cursor_floodfillsmall", "msg cursor_star",
                                "screen floor1hall1", "exit"}))
        << ::testing::PrintToString(m_game.Events());
    // An empty general.txt means nothing was reported during the run.
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");

    const auto blank = Shot("blank.png");
    const auto painted = Shot("painted.png");
    ASSERT_TRUE(blank && painted);
    // The stroke, filled blue; the star stamped where the pointer's picture
    // lay (16, 8 up and left); the second star undone.
    EXPECT_EQ(painted->GetRgb(PixelOf(painted, 340, 230)), (RgbColor{40, 90, 220}));
    EXPECT_EQ(painted->GetRgb(PixelOf(painted, 300, 210)), (RgbColor{40, 90, 220}));
    EXPECT_EQ(painted->GetRgb(PixelOf(painted, 536, 404)), (RgbColor{40, 90, 220}));
    // Stamps land 16 right and 24 down of the click, as the star clicked at (520, 380) shows at
    // (536, 404). The undone one clicked at (580, 120) would lie at (596, 144), which must match
    // the blank canvas.
    EXPECT_EQ(PixelOf(painted, 596, 144), PixelOf(blank, 596, 144));

    ASSERT_EQ(
        m_game.Play(
            "again",
            Join({{"wait 500"}, kPlay, kStudioDoor, {"wait 500", "shot again.png"}, kLeave}), 3),
        0);
    const auto again = Shot("again.png");
    ASSERT_TRUE(again);
    // Counts every canvas pixel that differs between the two runs; any non-zero count means the
    // picture was not brought back exactly.
    int differing = 0;
    for (int y = 0; y < kCanvasSide; ++y) {
        for (int x = kCanvasLeft; x < kCanvasLeft + kCanvasSide; ++x) {
            differing += PixelOf(again, x, y) != PixelOf(painted, x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "the canvas shows the same picture in the next run";
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
}

TEST_F(PaintStudioEndToEndTest, TheRocketGoesOntoTheCanvas) {
    ASSERT_EQ(m_game.Play("rocket",
                          Join({{"wait 500"},
                                kPlay,
                                kStudioDoor,
                                kRocket,
                                {"wait 500", "shot rocket.png"},
                                kLeave}),
                          3),
              0);
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
    const auto shot = Shot("rocket.png");
    ASSERT_TRUE(shot);
    // The 72-pixel rocket, centred on the 512-pixel canvas pasted at (125, 5):
    // its blue window at (36, 32) of the picture lands at 125 + 220 + 36, 5 + 220 + 32.
    EXPECT_EQ(shot->GetRgb(PixelOf(shot, 381, 257)), (RgbColor{40, 130, 220}));
}

}  // namespace
}  // namespace oppelby
