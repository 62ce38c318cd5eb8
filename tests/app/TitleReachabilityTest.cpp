// The Marrowick title's screens as a child reaches them: one headless replay
// clicks its way from the intro through every door, button, cell game and
// workshop the map of title/README.md names, and every screen of the screens
// file but the overlays and the celebration must turn up in its trace. The
// celebration waits for every patient to be well (TitleWholePlayTest).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/TextCompare.h"
#include "platform/TextStream.h"
#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

Lines Click(int x, int y, int waitMs = 1500) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return {"move " + at, "down " + at, "up " + at, "wait " + std::to_string(waitMs)};
}

void Append(Lines& lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) {
        Append(all, part);
    }
    return all;
}

// The middles of the things clicked (title/README.md).
const Lines kBack = Click(75, 442);
const Lines kToolRoom = Click(380, 260);
const Lines kWorkshopDoor = Click(680, 260);
const Lines kWorkshopBack = Click(60, 439);
const Lines kElevatorDoor = Click(535, 250);
const Lines kPatient = Click(320, 280, 2000);
const Lines kGameBack = Click(64, 547);

Lines Tool(int k) {
    return Click(60 + 85 * k + 40, 540, 300);
}

Lines FloorButton(int floor) {
    return Click(floor % 2 == 1 ? 255 : 445, floor <= 2 ? 235 : 395);
}

// Floors 3 and 4: four patient rooms in a row, then the elevator.
Lines UpperFloor(int floor) {
    Lines lines = Join({FloorButton(floor)});
    for (int door = 0; door < 4; ++door) {
        Append(lines, Click(80 + 135 * door, 260));
        // The tiger's and the elephant's rooms hold their floor's workshop door.
        if ((floor == 3 && door == 1) || (floor == 4 && door == 0)) {
            Append(lines, Join({Click(680, 200), kWorkshopBack}));
        }
        Append(lines, kBack);
    }
    Append(lines, Click(660, 250));
    return lines;
}

// Every screen the screens file lists, by the name its header gives.
std::set<std::string> ListedScreens(const fs::path& root) {
    std::set<std::string> names;
    for (const std::string& line :
         ReadTextLines(root / "Info" / "screens.txt").value_or(std::vector<std::string>{})) {
        std::string path = line.substr(1);
        std::replace(path.begin(), path.end(), '\\', '/');
        const auto header = ReadTextLines(root / path);
        if (header && header->size() > 1) {
            names.insert(ToLowerAscii((*header)[1]));
        }
    }
    return names;
}

TEST(TitleReachabilityTest, EveryScreenIsReachedFromTheIntroByClicksAlone) {
    if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
        GTEST_SKIP() << "the title folder has not been built";
    }
    testing::TempDataRoot root;
    for (const char* folder : {"Info", "InfoEasy"}) {
        fs::copy(fs::path(MARROWICK_TITLE_DIR) / folder, root.Path() / folder,
                 fs::copy_options::recursive);
    }
    Lines lines =
        Join({{"wait 500"},    Click(635, 481),  // "How to play"
              Click(400, 535),                   // "Let's play!"
              Click(90, 260),  kBack,           kToolRoom,
              Click(165, 172),                                    // the stethoscope, tool 1
              kWorkshopDoor,   kWorkshopBack,   Click(235, 260),  // the penguin
              Tool(1),         kPatient,        kGameBack,
              kBack,           Click(700, 260),  // the painting studio
              Click(740, 473), kElevatorDoor,   FloorButton(2),
              Click(295, 424),  // the flashlight, tool 2
              Click(90, 260),   // the giraffe
              Tool(2),         kPatient,        kGameBack,
              kBack,           kToolRoom,       Click(345, 345),  // the reflex hammer, tool 3
              kWorkshopDoor,   kWorkshopBack,   Click(235, 260),  // the horse
              Tool(3),         kPatient,        kGameBack,
              kBack,           kElevatorDoor,   UpperFloor(3),
              UpperFloor(4)});
    // The elevator's heart picks one of the reminders at random; the house
    // on each leads back to the intro.
    for (int visit = 0; visit < 6; ++visit) {
        Append(lines,
               Join({Click(685, 85), Click(400, 530), Click(636, 354, 3000), kElevatorDoor}));
    }
    Append(lines, {"key esc", "wait 300", "move 315 378", "down 315 378", "up 315 378"});
    testing::ReplayedGame game(root.Path());
    ASSERT_EQ(game.Play("tour", lines, 5), 0);

    std::set<std::string> reached;
    for (const std::string& event : game.Events()) {
        if (event.rfind("screen ", 0) == 0) {
            reached.insert(ToLowerAscii(event.substr(7)));
        }
    }
    std::set<std::string> expected = ListedScreens(root.Path());
    for (const char* apart : {"tools", "cursors", "celebration"}) {
        ASSERT_EQ(expected.erase(apart), 1u) << apart;
    }
    EXPECT_EQ(reached, expected);
    EXPECT_EQ(root.ReadFile("general.txt"), "");
}

}  // namespace
}  // namespace oppelby
