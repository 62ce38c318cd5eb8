/*
 * Checks ScreenObject through its messages and the layout of its children, using ObjectFixture
 * objects whose top parent records every message passed up to it. The tool box lays out up to six
 * tools in one row between two arrows and scrolls them with a counter. Other screens leave their
 * children where they are. Send returns only what one call passed up, and Layout turns the
 * children into one compact string, so each expected arrangement reads as a single line. Globals
 * registered by MakeGlobal feed the addchild, addglobalobj and random hot-spot paths.
 */
#include "logic/ScreenObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/ObjectTables.h"
#include "support/ObjectFixture.h"

namespace oppelby {
namespace {

class ScreenObjectTest : public testing::ObjectFixture {
protected:
    std::shared_ptr<ScreenObject> MakeScreen(const std::string& name) {
        // Screens are made with the type "overlay" and a data folder named after them.
        return MakeObject<ScreenObject>(name, "overlay", "Info/" + name, {});
    }
    GameObjectPtr MakeChild(const std::string& name, const std::string& type = "tool") {
        return MakeObject(name, type, "Info/" + name, {});
    }
    GameObjectPtr MakeGlobal(const std::string& name, const std::string& type = "tool") {
        GameObjectPtr global = MakeChild(name, type);
        // Registering under its own name lets "addchild_<name>" and "addglobalobj_<name>" messages
        // find the object in the global table.
        Tables().g_cGlobalObjects.Add(name, global);
        return global;
    }
    // A left arrow, the tools t0, t1, ..., and a right arrow, in that order.
    std::shared_ptr<ScreenObject> ToolBox(int tools) {
        auto box = MakeScreen("tools");
        box->AddChildObject(MakeChild("arrowleft", "button"));
        for (int tool = 0; tool < tools; ++tool) {
            box->AddChildObject(MakeChild('t' + std::to_string(tool)));
        }
        box->AddChildObject(MakeChild("arrowright", "button"));
        return box;
    }
    // Each child as name@x,y when shown and name- when hidden.
    static std::string Layout(const GameObject& box) {
        std::string layout;
        for (const auto& child : box.Children()) {
            const GameObject& object = *child.value;
            // Names are separated by single spaces, so an expected layout must match that spacing
            // exactly.
            layout += (layout.empty() ? "" : " ") + object.ObjectName();
            layout += object.Visible() ? "@" + std::to_string(object.xpos()) + "," +
                                             std::to_string(object.ypos())
                                       : "-";
        }
        return layout;
    }
    std::vector<std::string> Send(GameObject& screen, const std::string& message) {
        // Clearing first makes the returned list hold only what this one message passed up to the
        // top parent.
        m_ptrTop->messages.clear();
        bool verifyMode = false;
        bool isValid = false;
        // No sender is passed, both flags start false, and their values after the call are not
        // inspected.
        screen.HandleMessage(message, nullptr, verifyMode, isValid);
        return m_ptrTop->messages;
    }
};

TEST_F(ScreenObjectTest, TheToolBoxShowsAllToolsUntilTheArrowsAreNeeded) {
    // Six tools fit with both arrows hidden, because tools sit at x = 60 + 85 * i, so t5 lands at
    // 485.
    auto box = ToolBox(6);
    EXPECT_TRUE(box->IsToolBox());
    EXPECT_EQ(Layout(*box),
              "arrowleft- t0@60,500 t1@145,500 t2@230,500 t3@315,500 t4@400,500 t5@485,500 "
              "arrowright-");
    // A seventh tool shows both arrows, at 15 and 620, and hides t6, which falls beyond the sixth
    // slot.
    box->AddChildObject(MakeChild("t6"));
    EXPECT_EQ(Layout(*box),
              "arrowleft@15,500 t0@60,500 t1@145,500 t2@230,500 t3@315,500 t4@400,500 t5@485,500 "
              "arrowright@620,500 t6-");
    // Removing the seventh tool hides the arrows again.
    box->RemoveChild("t6");
    EXPECT_EQ(Layout(*box),
              "arrowleft- t0@60,500 t1@145,500 t2@230,500 t3@315,500 t4@400,500 t5@485,500 "
              "arrowright-");

    auto hall = MakeScreen("hall1");
    hall->AddChildObject(MakeChild("lamp", "button"));
    EXPECT_FALSE(hall->IsToolBox());
    EXPECT_EQ(Layout(*hall), "lamp@0,0");  // only the tool box lays its children out
}

TEST_F(ScreenObjectTest, TheToolCountersScrollWhileTheChildrenLast) {
    auto box = ToolBox(7);
    for (int step = 0; step < 5; ++step) {
        // Each "inctoolcounter" moves the first shown tool one place to the right.
        Send(*box, "inctoolcounter");
    }
    EXPECT_EQ(box->FirstTool(), 4);  // 9 children: the counter stops where 4 + 6 > 9
    EXPECT_EQ(Layout(*box),
              "arrowleft@15,500 t0- t1- t2- t3- t4@60,500 t5@145,500 t6@230,500 "
              "arrowright@620,500");
    // One step back gives FirstTool 3, so t3 to t6 fill the first four slots and the other slots
    // stay empty.
    Send(*box, "dectoolcounter");
    EXPECT_EQ(Layout(*box),
              "arrowleft@15,500 t0- t1- t2- t3@60,500 t4@145,500 t5@230,500 t6@315,500 "
              "arrowright@620,500");
    for (int step = 0; step < 5; ++step) {
        // The counter words match regardless of case, and five steps back from 3 stop at 0 rather
        // than going negative.
        Send(*box, "DecToolCounter");
    }
    EXPECT_EQ(box->FirstTool(), 0);

    // A new global tool scrolls the row so the newest ones show.
    MakeGlobal("newtool");
    // The new tool is added after the right arrow as the tenth child. FirstTool jumps from 0 to 2,
    // so the six slots hold t2 to t6 and then newtool at 485.
    Send(*box, "addglobalobj_newtool");
    EXPECT_EQ(box->Children().Count(), 10u);
    EXPECT_EQ(box->FirstTool(), 2);
    EXPECT_EQ(Layout(*box),
              "arrowleft@15,500 t0- t1- t2@60,500 t3@145,500 t4@230,500 t5@315,500 t6@400,500 "
              "arrowright@620,500 newtool@485,500");
}

TEST_F(ScreenObjectTest, ToolMessagesAreAnsweredOrPassedUpToTheLogic) {
    auto box = MakeScreen("Tools");
    // The screen is named "Tools" with a capital letter, yet the counter message below is still
    // handled here and not passed up.
    for (const char* name : {"handtool", "medicalbooktool", "stethoscopetool", "pentool"}) {
        box->AddChildObject(MakeChild(name));
    }
    struct Case {
        const char* message;
        std::vector<std::string> up;
    };
    // Each case pairs a message with the exact list passed up to the logic, and an empty list
    // means the screen handled it itself. The query "addchild?_" is answered from the children:
    // stethoscopetool is already held, otoscope is not, and the empty piece from "__" is skipped.
    const Case cases[] = {
        {"addchild?_Stethoscope", {"tool_alreadyhavetool"}},
        {"addchild?__otoscope", {"tool_yes_otoscope"}},
        {"tool_selected_pen", {"tool_selected_pen"}},
        {"subgame_won", {"subgame_won"}},
        {"toolboxon", {"toolboxon"}},
        {"inctoolcounter", {}},
        {"toobj_pentool_showtype_x", {}},  // routed to the child, not up
        {"cs_hall2", {"cs_hall2"}},        // the base object's verbs still apply
        // "tool" or "subgame" anywhere in the message, not only in its first word.
        {"hideobj_pentool", {"hideobj_pentool"}},
        {"showtype_tool", {"showtype_tool"}},
        {"addchild_pliertool", {"addchild_pliertool"}},
        {"runscript_toolwon", {}},
        {"removeobj_oldtool", {"removeobj_oldtool"}},  // no such child: the base passes it up
        {"toobj_x_subgame_won", {"toobj_x_subgame_won"}},
        {"showobj_subgamedoor", {"showobj_subgamedoor"}},
        {"inctoolcounter_now", {"inctoolcounter_now"}},  // the counters are whole messages
    };
    // pliertool is a registered global, yet "addchild_pliertool" is still passed up untouched, as
    // the child count below confirms.
    MakeGlobal("pliertool");
    for (const Case& sent : cases) {
        EXPECT_EQ(Send(*box, sent.message), sent.up) << sent.message;
    }
    // Passed up untouched: nothing was hidden or added here.
    EXPECT_TRUE((*box->Children().Find("pentool"))->Visible());
    EXPECT_EQ(box->Children().Count(), 4u);
    for (int more = 0; more < 8; ++more) {
        box->AddChildObject(MakeChild("extra" + std::to_string(more)));
    }
    // With 4 + 8 = 12 children, the same query that answered yes before now answers
    // "tool_toomany".
    EXPECT_EQ(Send(*box, "addchild?_otoscope"), std::vector<std::string>{"tool_toomany"});
}

TEST_F(ScreenObjectTest, RemovingChildrenKeepsTheHandAndTheBookAndOnlyInTheToolBox) {
    auto box = MakeScreen("tools");
    auto hall = MakeScreen("hall1");
    // Both screens get the same five children, so any difference comes only from which one is the
    // tool box.
    for (const auto& screen : {box, hall}) {
        screen->AddChildObject(MakeChild("arrowleft", "button"));
        for (const char* name : {"handtool", "medicalbooktool", "stethoscopetool", "pentool"}) {
            screen->AddChildObject(MakeChild(name));
        }
    }
    // "removechildren" is handled without passing up. It drops stethoscopetool and pentool, keeps
    // the arrow, the hand and the book, and lays the two tools out again with the arrow still
    // hidden.
    EXPECT_TRUE(Send(*box, "removechildren").empty());
    EXPECT_EQ(Layout(*box), "arrowleft- handtool@60,500 medicalbooktool@145,500");
    // "removeallchildren" keeps only the arrow and the hand.
    Send(*box, "removeallchildren");
    EXPECT_EQ(Layout(*box), "arrowleft- handtool@60,500");

    // On hall1 the same message is passed up and removes nothing.
    EXPECT_EQ(Send(*hall, "removeallchildren"), std::vector<std::string>{"removeallchildren"});
    EXPECT_EQ(hall->Children().Count(), 5u);
}

TEST_F(ScreenObjectTest, AddChildAttachesAGlobalObjectToTheScreen) {
    // The event log is opened first so the reports from the failed addchild messages can be read
    // back.
    OpenEventLog();
    auto hall = MakeScreen("hall1");
    GameObjectPtr lamp = MakeGlobal("lamp", "button");
    EXPECT_TRUE(Send(*hall, "addchild_lamp").empty());
    ASSERT_EQ(hall->Children().Count(), 1u);
    // The stored child is the global object itself, and its parent becomes the screen.
    EXPECT_EQ(hall->Children().At(0).value, lamp);
    EXPECT_EQ(lamp->Parent(), hall);

    // An unknown name and a bare "addchild" both add nothing and write reports instead.
    Send(*hall, "addchild_nobody");
    Send(*hall, "addchild");
    EXPECT_EQ(hall->Children().Count(), 1u);
    const std::string log = EventLogText();
    EXPECT_NE(log.find("no global object is named \"nobody\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"addchild\" to hall1 names no object"), std::string::npos) << log;
}

TEST_F(ScreenObjectTest, ARandomHotSpotLineAddsItsSecondNamedGlobalBeforeTheScreenLoads) {
    OpenEventLog();
    // All three hot-spots are registered as button globals before any screen loads.
    for (const char* name : {"spota", "spotb", "spotc"}) {
        MakeGlobal(name, "button");
    }
    struct Case {
        const char* fifthLine;
        const char* child;  // or none
        const char* report;
    };
    // Each entry is the fifth line of a screen's data file. The second named hot-spot is added,
    // and neither letter case nor an empty "__" piece matters. Too few names or an unknown name is
    // reported with "data.txt:5: ". "nothing" adds no child and reports nothing.
    const Case cases[] = {
        {"randomhotspot_spota_spotb_spotc", "spotb", nullptr},
        {"RandomHotSpot__spota_spotb", "spotb", nullptr},
        {"randomhotspot_spota", nullptr, "names fewer than two hot-spots"},
        {"randomhotspot_spota_nobody", nullptr, "no global hot-spot object is named \"nobody\""},
        {"nothing", nullptr, nullptr},
    };
    int number = 0;
    for (const Case& line : cases) {
        SCOPED_TRACE(line.fifthLine);
        // Each case gets its own folder, hall1 to hall5, so one case's data file never shadows
        // another's.
        const std::string folder = "Info/hall" + std::to_string(++number);
        m_root.WriteFile(folder + "/data.txt", "nothing\r\nnothing\r\nnothing\r\nnothing\r\n" +
                                                   std::string(line.fifthLine) + "\r\n");
        auto screen = std::make_shared<ScreenObject>();
        m_cMade.push_back(screen);
        ObjectLoadArguments arguments;
        arguments.objType = "hall";
        arguments.objName = "hall";
        // The path is written with backslashes and passed through Data, unlike the forward-slash
        // path used to write the file.
        arguments.dataFileName = Data("\\Info\\hall" + std::to_string(number) + "\\data.txt");
        arguments.Parent = m_ptrTop;
        std::int16_t width = 0;
        std::int16_t height = 0;
        // Width and height are output values that this test does not check.
        screen->LoadObject(arguments, width, height);
        if (line.child != nullptr) {
            ASSERT_EQ(screen->Children().Count(), 1u);
            EXPECT_EQ(screen->Children().At(0).value->ObjectName(), line.child);
        } else {
            EXPECT_TRUE(screen->Children().Empty());
        }
        if (line.report != nullptr) {
            const std::string log = EventLogText();
            EXPECT_NE(log.find("data.txt:5: "), std::string::npos) << log;
            EXPECT_NE(log.find(line.report), std::string::npos) << log;
        }
    }
}

}  // namespace
}  // namespace oppelby
