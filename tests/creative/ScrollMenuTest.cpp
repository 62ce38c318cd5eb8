/*
 * Exercises ScrollMenu loaded from a data file, and MenuObject's passing of score messages. The
 * fixture writes a menudata.txt whose fifth line holds the options and loads a scroll menu from
 * it, with the fixture's top object as parent. It then adds two control buttons and six tools as
 * children and keeps each group in its own list. The tests turn the menu on and read where each
 * tool and button was placed. They also scroll it with messages and catch the report for a bad
 * option through the data problem sink.
 */
#include "creative/ScrollMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creative/MenuObject.h"
#include "data/DataReport.h"
#include "support/ObjectFixture.h"

namespace oppelby {
namespace {

// A scroll menu whose options line is given, with two buttons first and then
// six tools as children.
class ScrollMenuTest : public testing::ObjectFixture {
protected:
    std::shared_ptr<ScrollMenu> MakeMenu(const std::string& options) {
        // The four filler lines put the options on line five, which is the line the bad-option
        // report is expected to name.
        m_root.WriteFile("Info/Menu/menudata.txt",
                         "nothing\r\nnothing\r\nnothing\r\nnothing\r\n" + options + "\r\n");
        auto menu = std::make_shared<ScrollMenu>();
        ObjectLoadArguments arguments;
        arguments.objType = "scrollmenu";
        arguments.objName = "scrollmenupens";
        arguments.dataFileName = Data("\\Info\\Menu\\menudata.txt");
        arguments.Parent = m_ptrTop;
        std::int16_t width = 0;
        std::int16_t height = 0;
        menu->LoadObject(arguments, width, height);
        m_cMade.push_back(menu);
        // Cleared so that a test calling MakeMenu more than once checks only the newest menu's
        // children.
        m_cButtons.clear();
        m_cTools.clear();
        // The two buttons go in before the tools, so they are the first children of the menu.
        for (const char* name : {"back", "forward"}) {
            m_cButtons.push_back(MakeObject(name, "button", std::string("Info/Menu/") + name, {}));
            menu->AddChildObject(m_cButtons.back());
        }
        for (int tool = 0; tool < 6; ++tool) {
            const std::string name = "tool" + std::to_string(tool);
            m_cTools.push_back(MakeObject(name, "tool", "Info/Menu/" + name, {}));
            menu->AddChildObject(m_cTools.back());
        }
        return menu;
    }

    // Only the delivery matters here; the verify and validity outputs are thrown away.
    static void Send(const GameObjectPtr& object, const std::string& message) {
        bool verifyMode = false;
        bool isValid = false;
        object->HandleMessage(message, nullptr, verifyMode, isValid);
    }

    // The x (or y) of each shown tool, -1 for a hidden one.
    std::vector<int> ToolPlaces(bool horizontal) const {
        std::vector<int> places;
        for (const auto& tool : m_cTools) {
            places.push_back(tool->Visible() ? (horizontal ? tool->xpos() : tool->ypos()) : -1);
        }
        return places;
    }

    std::vector<GameObjectPtr> m_cButtons;
    std::vector<GameObjectPtr> m_cTools;
};

TEST_F(ScrollMenuTest, LaysOutControlsAndShownToolsAlongTheStrip) {
    auto menu = MakeMenu("startx_100 starty_500  horizontal_on NumItems_4");
    menu->TurnOn();
    EXPECT_EQ(m_cButtons[0]->xpos(), 100);
    // The forward button closes the strip: 100 + 4·85 + 85 + 25 = 550, with the tools 85 apart
    // starting at 196.
    EXPECT_EQ(m_cButtons[1]->xpos(), 550);
    // With NumItems 4 only the first four tools are shown; the other two are hidden.
    EXPECT_EQ(ToolPlaces(true), (std::vector<int>{196, 281, 366, 451, -1, -1}));
    for (const auto& child : menu->Children()) {
        if (child.value->Visible()) {
            EXPECT_EQ(child.value->ypos(), 500) << child.key;
        }
    }
}

TEST_F(ScrollMenuTest, AVerticalStripKeepsEveryChildAtStartX) {
    // Leaving the option out and horizontal_off both give a vertical strip.
    for (const char* options : {"startx_100 starty_500", "startx_100 starty_500 horizontal_off"}) {
        auto menu = MakeMenu(options);
        menu->TurnOn();
        // Without NumItems three tools are shown, 85 apart from 596 downward.
        EXPECT_EQ(ToolPlaces(false), (std::vector<int>{596, 681, 766, -1, -1, -1})) << options;
        EXPECT_EQ(m_cButtons[1]->ypos(), 500 + 255 + 85 + 25);
        for (const auto& child : menu->Children()) {
            if (child.value->Visible()) {
                EXPECT_EQ(child.value->xpos(), 100) << child.key;
            }
        }
    }
}

TEST_F(ScrollMenuTest, NoOrZeroNumItemsShowsThree) {
    // "nothing" is an options line with no recognised option at all.
    for (const char* options : {"horizontal_on", "horizontal_on NumItems_0", "nothing"}) {
        auto menu = MakeMenu(options);
        menu->TurnOn();
        EXPECT_EQ(menu->Options().m_nNumItems, 3) << options;
    }
}

TEST_F(ScrollMenuTest, ScrollingForwardCountsTheControlsToo) {
    auto menu = MakeMenu("startx_100 starty_500 horizontal_on NumItems_4");
    menu->TurnOn();
    // Scrolling back at the start leaves the first item at 0 and the layout unchanged.
    Send(menu, "scrollbackward");
    EXPECT_EQ(menu->FirstItem(), 0);
    EXPECT_EQ(ToolPlaces(true), (std::vector<int>{196, 281, 366, 451, -1, -1}));
    // Seven steps forward stop at 5, so steps 6 and 7 change nothing.
    for (int step = 1; step <= 7; ++step) {
        Send(menu, "toobj_x_scrollforward");
        EXPECT_EQ(menu->FirstItem(), std::min(step, 5));
    }
    // At first item 5 only the last tool is shown, in the first slot at 196, although four slots
    // exist.
    EXPECT_EQ(ToolPlaces(true), (std::vector<int>{-1, -1, -1, -1, -1, 196}));
    Send(menu, "scrollbackward");
    // One step back shows tools 4 and 5 in the first two slots.
    EXPECT_EQ(ToolPlaces(true), (std::vector<int>{-1, -1, -1, -1, 196, 281}));
    menu->TurnOff();
    menu->TurnOn();
    EXPECT_EQ(menu->FirstItem(), 4) << "the position lasts the object's life";
}

TEST_F(ScrollMenuTest, AnOptionThatIsNoNumberIsReportedWithItsLine) {
    std::vector<std::string> reports;
    // The sink keeps only the file's name after its last backslash, the line and the message.
    SetDataProblemSink([&reports](std::string_view file, int line, std::string_view message) {
        reports.push_back(std::string(file.substr(file.rfind('\\') + 1)) + ":" +
                          std::to_string(line) + ": " + std::string(message));
    });
    auto menu = MakeMenu("startx_left NumItems_2");
    SetDataProblemSink(nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].substr(0, 15), "menudata.txt:5:");
    EXPECT_EQ(menu->Options().m_nStartX, 0);
    EXPECT_EQ(menu->Options().m_nNumItems, 2);
}

TEST_F(ScrollMenuTest, AMenuPassesScoresToItsScoringChildrenOnly) {
    auto menu = std::make_shared<MenuObject>();
    menu->SetObjectName("scores");
    menu->SetObjectType("menu");
    menu->SetParent(m_ptrTop);
    m_cMade.push_back(menu);
    auto top = std::make_shared<testing::RecordingParent>();
    auto scoring = MakeObject("points", "Scoring", "Info/Menu/points", {}, "nothing", top);
    auto other = MakeObject("label", "button", "Info/Menu/label", {}, "nothing", top);
    auto nested = MakeObject("deep", "scoring", "Info/Menu/deep", {}, "nothing", top);
    menu->AddChildObject(scoring);
    menu->AddChildObject(other);
    other->AddChildObject(nested);
    // Each child passes what it does not know up to its parent: the recorder.
    for (const auto& child : {scoring, other, nested}) {
        child->SetParent(top);
    }
    Send(menu, "scorevalue_10");
    // Exactly one scorevalue_10 reaches the recorder and none reaches the menu's own parent, so
    // the menu sends the message down to a child rather than up.
    EXPECT_EQ(top->messages, (std::vector<std::string>{"scorevalue_10"}));
    EXPECT_TRUE(m_ptrTop->messages.empty());
    Send(menu, "cs_hall");
    // A message the menu does not handle goes up to its own parent.
    EXPECT_EQ(m_ptrTop->messages, (std::vector<std::string>{"cs_hall"}));
}

}  // namespace
}  // namespace oppelby
