// The Marrowick title's cell games played headless from a patient's room: the
// penguin's stethoscope leads into the bobbler, whose germs are found in a
// screenshot taken the moment the game starts and then clicked before they
// move; winning makes the penguin better, losing lets the child try again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "support/ReplayLines.h"
#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

struct Point {
    int x = 0;
    int y = 0;
};

std::vector<std::string> Click(int x, int y, int waitMs) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    std::vector<std::string> lines = {"move " + at, "down " + at, "up " + at};
    if (waitMs > 0) {
        lines.push_back("wait " + std::to_string(waitMs));
    }
    return lines;
}

using testing::Join;

// From the intro to the penguin's room with the stethoscope, then the
// stethoscope on the penguin: the bobbler, left standing for a second, then
// its play button with the pointer put aside, all at once.
const auto kToTheBobbler = Join({{"wait 500"},
                                 Click(636, 354, 3000),  // the intro's play button
                                 Click(380, 260, 2500),  // the tool room
                                 Click(165, 172, 1500),  // the stethoscope
                                 Click(75, 442, 1000),   // back to the hall
                                 Click(235, 260, 2500),  // the penguin's door
                                 Click(185, 540, 200),   // the stethoscope in the tool box
                                 Click(320, 280, 1000),  // on the penguin: the game
                                 Click(400, 300, 0),     // "Play!"
                                 {"move 799 599"}});

// From the intro up to floor 2 with the flashlight and the reflex hammer
// (tools 1 and 2), into the room behind door x.
std::vector<std::string> ToFloor2Room(int doorX) {
    return Join({{"wait 500"},
                 Click(636, 354, 3000),  // the intro's play button
                 Click(535, 250, 1000),  // the elevator
                 Click(445, 265, 1000),  // floor 2
                 Click(295, 424, 1500),  // the flashlight
                 Click(380, 260, 2500),  // the tool room
                 Click(345, 345, 1500),  // the reflex hammer
                 Click(75, 442, 1000),   // back to the hall
                 Click(doorX, 260, 2500)});
}

// The body colours of the title's cells.
const std::set<std::array<int, 3>> kGermColours = {{170, 60, 200}, {220, 90, 40},  {200, 50, 120},
                                                   {120, 60, 210}, {230, 150, 30}, {160, 40, 160}};
const std::array<int, 3> kHappyColour = {120, 210, 110};

struct Cells {
    std::vector<Point> germs;  // one point on each germ, clear of every happy cell
    std::vector<Point> happy;  // one point on each happy cell
};

// The cells of a screenshot: pixels of one body colour that touch make one
// cell. A cell's frame reaches at most 29 pixels past its body, which is
// where a click would also touch it.
Cells FindCells(const fs::path& shot) {
    Cells cells;
    auto picture = Surface::Load(shot, PixelFormat::Xrgb8888);
    if (!picture) {
        return cells;
    }
    const int width = picture->Width();
    const int height = picture->Height();
    const auto colourAt = [&](int x, int y) {
        const RgbColor c = picture->GetRgb(picture->GetPixel(x, y));
        return std::array<int, 3>{c.red, c.green, c.blue};
    };
    std::vector<int> seen(static_cast<std::size_t>(width * height), 0);
    struct Blob {
        std::vector<Point> pixels;
        int left, top, right, bottom;
    };
    std::vector<Blob> germs;
    std::vector<Blob> happy;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto colour = colourAt(x, y);
            const bool germ = kGermColours.contains(colour);
            if ((!germ && colour != kHappyColour) ||
                seen[static_cast<std::size_t>(y * width + x)]) {
                continue;
            }
            Blob blob{{}, x, y, x, y};
            std::vector<Point> pending{{x, y}};
            seen[static_cast<std::size_t>(y * width + x)] = 1;
            while (!pending.empty()) {
                const Point p = pending.back();
                pending.pop_back();
                blob.pixels.push_back(p);
                blob.left = std::min(blob.left, p.x);
                blob.right = std::max(blob.right, p.x);
                blob.top = std::min(blob.top, p.y);
                blob.bottom = std::max(blob.bottom, p.y);
                for (const Point n : {Point{p.x + 1, p.y}, Point{p.x - 1, p.y}, Point{p.x, p.y + 1},
                                      Point{p.x, p.y - 1}}) {
                    if (n.x < 0 || n.y < 0 || n.x >= width || n.y >= height) {
                        continue;
                    }
                    auto& mark = seen[static_cast<std::size_t>(n.y * width + n.x)];
                    if (!mark && colourAt(n.x, n.y) == colour) {
                        mark = 1;
                        pending.push_back(n);
                    }
                }
            }
            (germ ? germs : happy).push_back(blob);
        }
    }
    const auto nearHappy = [&](Point p) {
        for (const Blob& cell : happy) {
            if (p.x > cell.left - 29 && p.x < cell.right + 29 && p.y > cell.top - 29 &&
                p.y < cell.bottom + 29) {
                return true;
            }
        }
        return false;
    };
    for (const Blob& germ : germs) {
        for (const Point p : germ.pixels) {
            if (!nearHappy(p)) {
                cells.germs.push_back(p);
                break;
            }
        }
    }
    for (const Blob& cell : happy) {
        cells.happy.push_back({(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
    }
    return cells;
}

class TitleSubgameTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
            GTEST_SKIP() << "the title folder has not been built";
        }
        fs::copy(fs::path(MARROWICK_TITLE_DIR) / "Info", m_root.Path() / "Info",
                 fs::copy_options::recursive);
    }

    // The cells as the lines leave them, from a screenshot of the frame drawn
    // after the last tick: the lines end half a tick after one.
    Cells CellsAfter(const std::vector<std::string>& lines) {
        EXPECT_EQ(m_game.Play("look", Join({lines, {"shot look.png"}})), 0);
        return FindCells(m_root.Path() / "play" / "look.png");
    }
    bool Heard(const std::string& event) const { return m_game.CountOf(event) > 0; }
    bool HeardPart(const std::string& part) const {
        for (const std::string& event : m_game.Events()) {
            if (event.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    testing::TempDataRoot m_root;
    testing::ReplayedGame m_game{m_root.Path()};
};

// Germs that lie off the screen or on a happy cell are left for a later look,
// once they have drifted.
TEST_F(TitleSubgameTest, PoppingEveryGermMakesThePenguinBetter) {
    std::vector<std::string> lines = kToTheBobbler;
    lines.push_back("wait 50");
    int looks = 0;
    for (Cells cells = CellsAfter(lines); !Heard("msg subgame_won") && looks < 10;
         cells = CellsAfter(lines), ++looks) {
        ASSERT_FALSE(Heard("msg subgame_lost"));
        for (const Point germ : cells.germs) {
            const auto click = Click(germ.x, germ.y, 0);
            lines.insert(lines.end(), click.begin(), click.end());
        }
        lines.push_back("wait 1500");
    }
    EXPECT_TRUE(m_game.InOrder({"msg subgame_bobblergame", "screen bobblergame", "msg subgame_won",
                                "msg subgamedone", "screen floor1door2"}))
        << ::testing::PrintToString(m_game.Events());
    EXPECT_TRUE(HeardPart("penguinyay1"));
    lines.insert(lines.end(), {"wait 3000", "key esc", "wait 300", "move 315 378", "down 315 378",
                               "up 315 378", "wait 300"});
    EXPECT_EQ(m_game.Play("win", lines), 0);
    EXPECT_THAT(m_root.ReadFile("userdata.txt"), ::testing::HasSubstr("better1"));
}

TEST_F(TitleSubgameTest, ClickingTheHappyCellsLosesAndTheDoctorSaysTryAgain) {
    std::vector<std::string> lines = Join({kToTheBobbler, {"wait 50"}});
    const Cells cells = CellsAfter(lines);
    ASSERT_GE(cells.happy.size(), 5U);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto click = Click(cells.happy[i].x, cells.happy[i].y, 0);
        lines.insert(lines.end(), click.begin(), click.end());
    }
    lines.insert(lines.end(), {"wait 3000", "key esc", "wait 300", "move 315 378", "down 315 378",
                               "up 315 378", "wait 300"});
    EXPECT_EQ(m_game.Play("lose", lines), 0);
    EXPECT_TRUE(m_game.InOrder(
        {"screen bobblergame", "msg subgame_lost", "msg subgamedone", "screen floor1door2"}))
        << ::testing::PrintToString(m_game.Events());
    EXPECT_TRUE(HeardPart("tryagain"));
    EXPECT_FALSE(HeardPart("penguinyay1"));
    EXPECT_THAT(m_root.ReadFile("userdata.txt"), ::testing::Not(::testing::HasSubstr("better1")));
}

TEST_F(TitleSubgameTest, TheHorsesBlinkerIsLostAfterThreeBubbles) {
    std::vector<std::string> lines = Join({ToFloor2Room(235),
                                           Click(270, 540, 200),   // the reflex hammer
                                           Click(320, 280, 1000),  // on the horse: the game
                                           Click(400, 425, 0),     // "Play!"
                                           {"move 5 5", "wait 4000"}});
    // "Again!" after each bubble lost, where "Play!" was.
    for (int again = 0; again < 2; ++again) {
        const auto click = Click(400, 425, 0);
        lines.insert(lines.end(), click.begin(), click.end());
        lines.insert(lines.end(), {"move 5 5", "wait 4000"});
    }
    lines.insert(lines.end(), {"wait 3000", "key esc", "wait 300", "move 315 378", "down 315 378",
                               "up 315 378", "wait 300"});
    EXPECT_EQ(m_game.Play("blinker", lines), 0);
    EXPECT_TRUE(m_game.InOrder({"msg subgame_blinkergame", "screen blinkergame", "msg subgame_lost",
                                "msg subgamedone", "screen floor2door2"}))
        << ::testing::PrintToString(m_game.Events());
    EXPECT_TRUE(HeardPart("tryagain"));
}

TEST_F(TitleSubgameTest, TheGiraffesShooterIsLostWhenTheGermsHitTheShipTwice) {
    std::vector<std::string> lines = Join({ToFloor2Room(90),
                                           Click(185, 540, 200),   // the flashlight
                                           Click(320, 280, 1000),  // on the giraffe: the game
                                           Click(400, 345, 0),     // "Play!"
                                           {"move 250 5"}});
    // With seed 7 the second hit comes after about 12 seconds of play.
    lines.push_back("wait 20000");
    lines.insert(lines.end(),
                 {"key esc", "wait 300", "move 315 378", "down 315 378", "up 315 378", "wait 300"});
    EXPECT_EQ(m_game.Play("shooter", lines), 0);
    EXPECT_TRUE(m_game.InOrder({"msg subgame_shootergame", "screen shootergame", "msg subgame_lost",
                                "msg subgamedone", "screen floor2door1"}))
        << ::testing::PrintToString(m_game.Events());
    EXPECT_TRUE(HeardPart("tryagain"));
}

}  // namespace
}  // namespace oppelby
