// The pie menu lays its children out on a circle whenever its y is set.
#include <gtest/gtest.h>

#include "app/EngineScope.h"
#include "creative/PieMenuObject.h"

namespace oppelby {
namespace {

// Names the children item0, item1 and so on so each has its own key; the tests expect Children()
// to return them in the order they were added.
std::shared_ptr<PieMenuObject> MenuWith(int children) {
    auto menu = std::make_shared<PieMenuObject>();
    for (int index = 0; index < children; ++index) {
        auto child = std::make_shared<GameObject>();
        child->SetObjectName("item" + std::to_string(index));
        menu->Children().Add(child->ObjectName(), child);
    }
    return menu;
}

// Collects (x, y) for each child in the order Children() gives them, so a layout can be compared
// with a list.
std::vector<std::pair<int, int>> Places(const PieMenuObject& menu) {
    std::vector<std::pair<int, int>> places;
    for (const auto& child : menu.Children()) {
        places.emplace_back(child.value->xpos(), child.value->ypos());
    }
    return places;
}

using Places_ = std::vector<std::pair<int, int>>;

// With 3.14 for the half turn the raw places are (75, 0), (0.06, 75.0),
// (-75.0, 0.12) and (-0.18, -75.0).
TEST(PieMenuObject, FourChildrenSitOnTheCircleInTheirOrder) {
    const EngineScope scope;
    const auto menu = MenuWith(4);
    // The children land around (0, 0) although the menu is at y 200, so the places are not offset
    // by the menu's own position.
    menu->SetYpos(200);
    EXPECT_EQ(menu->ypos(), 200);
    EXPECT_EQ(Places(*menu), (Places_{{75, 0}, {0, 75}, {-75, 0}, {0, -75}}));
    // Moving one child and then setting y again puts it back at (75, 0): each layout places every
    // child afresh.
    menu->Children().At(0).value->SetXpos(3);
    menu->SetYpos(200);
    EXPECT_EQ(Places(*menu), (Places_{{75, 0}, {0, 75}, {-75, 0}, {0, -75}}));
}

TEST(PieMenuObject, SixChildrenRoundToTheNearestPixel) {
    const EngineScope scope;
    const auto menu = MenuWith(6);
    // Traced with 3.14: 75·cos(2·3.14/6) ≈ 37.53 rounds to 38, while 75·cos(4·3.14/6) ≈ −37.43
    // rounds to −37, hence the uneven pairs.
    menu->SetYpos(0);
    EXPECT_EQ(Places(*menu),
              (Places_{{75, 0}, {38, 65}, {-37, 65}, {-75, 0}, {-38, -65}, {37, -65}}));
}

TEST(PieMenuObject, SettingXLaysNothingOutAndAnEmptyMenuOnlyMoves) {
    const EngineScope scope;
    const auto menu = MenuWith(2);
    // Setting x runs no layout, so both children stay at their default (0, 0).
    menu->SetXpos(300);
    EXPECT_EQ(Places(*menu), (Places_{{0, 0}, {0, 0}}));
    // With no children, setting y only stores it.
    const auto empty = MenuWith(0);
    empty->SetYpos(120);
    EXPECT_EQ(empty->ypos(), 120);
}

}  // namespace
}  // namespace oppelby
