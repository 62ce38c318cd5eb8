/*
 * Drives a small object tree through room->HandleMessage and checks, verb by verb, what each
 * message changes and which messages climb to the recording top. Every case builds a fresh Tree,
 * so no verb sees another's effects. The fixture registers a global "doctor" object with "default"
 * and "wave" states, which toobj messages are expected to reach when the tree has no object of
 * that name. Further tests cover enableactions undoing disableactions, messages short of words
 * being logged and ignored, fillcolor writing raw pixels into the object's rectangle, and
 * changebitmapcolor sparing the key colour in two pixel formats.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/ProcessSettings.h"
#include "objects/GameObject.h"
#include "objects/ObjectTables.h"
#include "support/DataRootFixture.h"
#include "support/RecordingParent.h"

namespace oppelby {
namespace {

// room (a "hall" at 30, 20, sized 4 by 1, in state "default") under a
// recording top, with the children
//   Lamp (a hidden "tool"), hammer (a "tool"),
//   shelf (a "furniture") > lamp (a "light") > bulb.
struct Tree {
    // Parent of the root; its messages vector collects whatever the tree passes upward, and each
    // case compares it with its Up list.
    std::shared_ptr<testing::RecordingParent> top = std::make_shared<testing::RecordingParent>();
    GameObjectPtr room, lamp, hammer, shelf, shelfLamp, bulb;

    // The room child "Lamp" and the shelf's child "lamp" differ only in case; the rows expect
    // showobj_lamp and xShowObjx_LAMP to reach the room's own hidden Lamp rather than the nested
    // one.
    Tree() {
        room = Make("room", "hall", nullptr);
        // Three states give runstate_open, processstate_open and incrementstate a target; the
        // incrementstate row expects default to move to better1.
        for (const char* state : {"default", "open", "better1"}) {
            room->ObjStates().Add(state, std::make_shared<ObjState>(
                                             ObjState{state, "nothing", "nothing", "nothing"}));
        }
        // Entering default first gives runstate_open a state to leave, which that row then expects
        // to find in ReturnState.
        room->ProcessState("default");
        // These are the values the getcoords row expects in the global coordinate table: 30, 20, 4
        // and 1.
        room->SetXpos(30);
        room->SetYpos(20);
        room->SetWidth(4);
        room->SetHeight(1);
        lamp = Make("Lamp", "tool", room);
        // Hidden, so the showobj, showtype and turnontype rows can see it become visible.
        lamp->SetVisible(false);
        hammer = Make("hammer", "tool", room);
        shelf = Make("shelf", "furniture", room);
        shelfLamp = Make("lamp", "light", shelf);
        bulb = Make("bulb", "gameobject", shelfLamp);
    }
    // The destructor releases the room, so copying is deleted; a copy would release the same room
    // a second time.
    ~Tree() { room->Release(false); }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    // Links each object both ways, the child naming its parent and the parent listing the child;
    // the root only points at top, which gets no child entry. The object is returned so tests can
    // hang further children on the tree.
    GameObjectPtr Make(const char* name, const char* type, const GameObjectPtr& parent) {
        auto object = std::make_shared<GameObject>();
        object->SetObjectName(name);
        object->SetObjectType(type);
        if (parent) {
            object->SetParent(parent);
            parent->AddChildObject(object);
        } else {
            object->SetParent(top);
        }
        return object;
    }
    // Sends with no sender and verify mode off; isValid is thrown away, so the tests judge only by
    // side effects and by top->messages.
    void Send(const std::string& message) {
        bool verifyMode = false;
        bool isValid = false;
        room->HandleMessage(message, nullptr, verifyMode, isValid);
    }
};

class MessageVerbs : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        // Opened so the lacks-words test can read its reports from general.txt.
        OpenEventLog();
        m_ptrDoctor = std::make_shared<GameObject>();
        m_ptrDoctor->SetObjectName("doctor");
        m_ptrDoctor->SetObjectType("doctor");
        for (const char* state : {"default", "wave"}) {
            m_ptrDoctor->ObjStates().Add(state, std::make_shared<ObjState>(ObjState{
                                                    state, "nothing", "nothing", "nothing"}));
        }
        m_ptrDoctor->ProcessState("default");
        // Registered under "doctor", which toobj_doctor is expected to reach when no child carries
        // that name.
        Tables().g_cGlobalObjects.Add("doctor", m_ptrDoctor);
    }
    std::string Log() const { return m_root.ReadFile("general.txt"); }

    GameObjectPtr m_ptrDoctor;
};

using Up = std::vector<std::string>;

// Each row names a message, the exact list expected at top afterwards, and an optional check run
// on the same fresh tree.
TEST_F(MessageVerbs, EachVerbActsAndPassesUpOrStopsAsItsRowSays) {
    struct Case {
        const char* message;
        Up up;  // what reaches the top of the tree
        std::function<void(Tree&)> check;
    };
    // An empty Up means the message stopped in the tree. For example showobj_lamp stops while
    // showobj_bulb climbs, useraction acts while useractions climbs, and a message with no known
    // verb such as hello_world climbs unchanged.
    const Case cases[] = {
        {"showobj_lamp", {}, [](Tree& t) { EXPECT_TRUE(t.lamp->Visible()); }},
        {"xShowObjx_LAMP", {}, [](Tree& t) { EXPECT_TRUE(t.lamp->Visible()); }},
        {"showobj_bulb", {"showobj_bulb"}, [](Tree& t) { EXPECT_TRUE(t.bulb->Visible()); }},
        {"runscript_nothing", {}, nullptr},
        {"useraction_wave", {}, [](Tree& t) { EXPECT_EQ(t.room->CurrActionState(), "wave"); }},
        {"useractions_wave",
         {"useractions_wave"},
         [](Tree& t) { EXPECT_EQ(t.room->CurrActionState(), ""); }},
        {"hidetype_tool", {"hidetype_tool"}, [](Tree& t) { EXPECT_FALSE(t.hammer->Visible()); }},
        {"hidetype__tool", {"hidetype__tool"}, [](Tree& t) { EXPECT_FALSE(t.hammer->Visible()); }},
        {"turnofftype_tool",
         {"turnofftype_tool"},
         [](Tree& t) {
             // turnofftype is expected both to hide the hammer and to switch it off.
             EXPECT_FALSE(t.hammer->Visible());
             EXPECT_FALSE(t.hammer->ObjectOn());
         }},
        {"turnontype_tool",
         {"turnontype_tool"},
         [](Tree& t) {
             // turnontype_tool also reaches the hidden Lamp, while the shelf, which is furniture,
             // stays off.
             EXPECT_TRUE(t.lamp->Visible());
             EXPECT_TRUE(t.lamp->ObjectOn());
             EXPECT_FALSE(t.shelf->ObjectOn());
         }},
        {"hideobj_hammer", {"hideobj_hammer"}, [](Tree& t) { EXPECT_FALSE(t.hammer->Visible()); }},
        {"hideobj_nobody", {"hideobj_nobody"}, nullptr},
        {"addglobalobj_doctor",
         {},
         [](Tree& t) { EXPECT_TRUE(t.room->Children().Contains("doctor")); }},
        {"addglobalobj_nobody", {}, [](Tree& t) { EXPECT_EQ(t.room->Children().Count(), 3u); }},
        {"SHOWTYPE_tool", {}, [](Tree& t) { EXPECT_TRUE(t.lamp->Visible()); }},
        {"showtype_none", {}, nullptr},
        {"totype_tool_disableactions",
         {},
         [](Tree& t) {
             // totype forwards disableactions to the two tools only.
             EXPECT_TRUE(t.lamp->ActionsDisabled());
             EXPECT_TRUE(t.hammer->ActionsDisabled());
             EXPECT_FALSE(t.shelf->ActionsDisabled());
         }},
        {"totype_none_showobj_x", {"totype_none_showobj_x"}, nullptr},
        {"toobj_shelf_toobj_lamp_hideobj_bulb",
         {"hideobj_bulb"},  // hideobj also climbs
         [](Tree& t) {
             // Only the innermost target, bulb, is hidden, and the lamp that relayed the message
             // stays visible; the hideobj_bulb tail climbs without its toobj prefixes.
             EXPECT_FALSE(t.bulb->Visible());
             EXPECT_TRUE(t.shelfLamp->Visible());
         }},
        {"toobj_nobody_showobj_x", {}, nullptr},
        {"toobj_doctor_runstate_wave", {}, nullptr},
        {"toscreen_hall2", {"toscreen_hall2"}, nullptr},
        {"runstate_open",
         {},
         [](Tree& t) {
             // runstate pushes the state it left, default, onto ReturnState.
             EXPECT_EQ(t.room->CurrentState(), "open");
             EXPECT_EQ(t.room->ReturnState(), std::vector<std::string>{"default"});
         }},
        {"copytocanvas", {}, nullptr},
        {"processstate_open", {}, [](Tree& t) { EXPECT_EQ(t.room->CurrentState(), "open"); }},
        {"ChangeState_open", {}, [](Tree& t) { EXPECT_EQ(t.room->CurrentState(), "open"); }},
        {"cs_hall2", {"cs_hall2"}, nullptr},
        {"specialeffect_sparkles", {}, nullptr},
        {"specialeffectremoveobj_hammer",
         {},
         [](Tree& t) { EXPECT_TRUE(t.room->Children().Contains("hammer")); }},
        {"removeobj_hammer",
         {},
         [](Tree& t) { EXPECT_FALSE(t.room->Children().Contains("hammer")); }},
        {"removeobj_nobody", {"removeobj_nobody"}, nullptr},
        {"incrementstate", {}, [](Tree& t) { EXPECT_EQ(t.room->CurrentState(), "better1"); }},
        {"rundoctorstate", {"toobj_doctor_runstate_defaultroom"}, nullptr},
        {"getcoords",
         {},
         [](Tree&) {
             // getcoords copies the room's 30, 20, 4 and 1 into the shared table, which needs no
             // tree access here.
             EXPECT_EQ(Tables().g_nCoordX, 30);
             EXPECT_EQ(Tables().g_nCoordY, 20);
             EXPECT_EQ(Tables().g_nCoordWidth, 4);
             EXPECT_EQ(Tables().g_nCoordHeight, 1);
         }},
        {"setcoords_100_40",
         {},
         [](Tree& t) {
             // Both numbers after the verb are expected to land as the new x and y.
             EXPECT_EQ(t.room->xpos(), 100);
             EXPECT_EQ(t.room->ypos(), 40);
         }},
        {"disableactions", {}, [](Tree& t) { EXPECT_TRUE(t.room->ActionsDisabled()); }},
        {"hello_world", {"hello_world"}, nullptr},
    };
    // A new Tree per row keeps the effects and messages of each verb apart; the message goes into
    // the failure text and the trace to name the failing row.
    for (const Case& c : cases) {
        Tree tree;
        tree.Send(c.message);
        EXPECT_EQ(tree.top->messages, c.up) << c.message;
        if (c.check) {
            SCOPED_TRACE(c.message);
            c.check(tree);
        }
    }
}

// In the second tree the shelf gets a child named doctor, and then only the bare hideobj_x is
// expected at top, the same way hideobj_bulb climbs in the table.
TEST_F(MessageVerbs, ToObjDoctorReachesTheGlobalDoctorOnlyWhenNoChildIsNamedSo) {
    Tree tree;
    tree.Send("toobj_doctor_runstate_wave");
    EXPECT_EQ(m_ptrDoctor->CurrentState(), "wave");

    Tree withDoctor;
    // Make also links the new child under shelf, so the returned pointer is not needed.
    withDoctor.Make("doctor", "patient", withDoctor.shelf);
    withDoctor.Send("toobj_shelf_toobj_doctor_hideobj_x");
    EXPECT_EQ(withDoctor.top->messages, Up{"hideobj_x"});
}

TEST_F(MessageVerbs, EnableActionsUndoesDisableActions) {
    Tree tree;
    tree.Send("disableactions");
    tree.Send("enableactions");
    EXPECT_FALSE(tree.room->ActionsDisabled());
    EXPECT_TRUE(tree.top->messages.empty());
}

// Each message is one word short of what its verb needs. The test expects no move, no pixel
// written, nothing passed up, and a log line quoting the message and naming the room.
TEST_F(MessageVerbs, AMessageMissingWordsIsReportedAndChangesNothing) {
    const char* const messages[] = {"setcoords_100", "fillcolor_1_2", "toobj_shelf", "showobj",
                                    "changebitmapcolor_1"};
    for (const char* message : messages) {
        Tree tree;
        // A 4 by 1 zeroed picture makes any write by fillcolor or changebitmapcolor show up as a
        // non-zero pixel at (0, 0).
        tree.room->SetPictureSurface(Surface::Create(4, 1, PixelFormat::Xrgb8888));
        tree.Send(message);
        EXPECT_EQ(tree.room->xpos(), 30) << message;
        EXPECT_EQ(tree.room->PictureSurface()->GetPixel(0, 0), 0u) << message;
        EXPECT_TRUE(tree.top->messages.empty()) << message;
        EXPECT_NE(Log().find(std::string("\"") + message + "\" to room lacks words"),
                  std::string::npos)
            << Log();
    }
}

// fillcolor_R_G_B writes the raw mapped pixel: 10, 20 and 30 become 0x0A, 0x14 and 0x1E, so
// Xrgb8888 gives 0x000A141E. It covers the room's 2 by 2 rectangle from the picture origin, so on
// the 3 by 3 picture column 2 and row 2 stay 0.
TEST_F(MessageVerbs, FillColorFillsTheObjectsRectangleWithTheRawPixel) {
    Tree tree;
    tree.room->SetWidth(2);
    tree.room->SetHeight(2);
    tree.Send("fillcolor_1_2");  // without a picture, and short: nothing at all
    tree.room->SetPictureSurface(Surface::Create(3, 3, PixelFormat::Xrgb8888));
    const std::shared_ptr<Surface> picture = tree.room->PictureSurface();
    tree.Send("fillcolor_10_20_30");
    EXPECT_EQ(picture->GetPixel(1, 1), 0x000A141Eu);
    EXPECT_EQ(picture->GetRgb(picture->GetPixel(0, 0)), (RgbColor{10, 20, 30}));
    EXPECT_EQ(picture->GetPixel(2, 1), 0u);
    EXPECT_EQ(picture->GetPixel(1, 2), 0u);

    // Even the complete message then does nothing and does not climb.
    tree.room->SetPictureSurface(nullptr);
    tree.Send("fillcolor_10_20_30");
    EXPECT_TRUE(tree.top->messages.empty());
}

// The object named "room" turns every non-key pixel of its 4 by 1 rectangle blue, while one named
// FloodFillTool changes only the red pixel and leaves grey and black as they were.
TEST_F(MessageVerbs, ChangeBitmapColorRecoloursAllButTheKeyColourInEitherFormat) {
    const RgbColor key = kTransparentColor;
    const RgbColor grey{183, 183, 183};
    const RgbColor black{0, 0, 0};
    const RgbColor red{255, 0, 0};
    const RgbColor blue{0, 0, 255};
    struct Case {
        const char* name;
        std::vector<RgbColor> row0;  // after the change; row 1 and column 4 lie outside
    };
    const Case cases[] = {
        {"room", {key, blue, blue, blue}},
        {"FloodFillTool", {key, grey, black, blue}},
    };
    // Expectations are built with MapRgb on the same surface, so the comparisons hold at Rgb565's
    // lower precision too.
    for (const PixelFormat format : {PixelFormat::Xrgb8888, PixelFormat::Rgb565}) {
        for (const Case& c : cases) {
            Tree tree;
            tree.room->SetObjectName(c.name);
            std::shared_ptr<Surface> picture = Surface::Create(5, 2, format);
            // Filling with red first makes every pixel outside the rectangle red, and the last two
            // checks expect it to stay red.
            picture->Fill(picture->MapRgb(red));
            const RgbColor before[] = {key, grey, black, red};
            for (int x = 0; x < 4; ++x) {
                picture->SetPixel(x, 0, picture->MapRgb(before[x]));
            }
            tree.room->SetPictureSurface(picture);
            tree.Send("changebitmapcolor_0_0_255");
            for (int x = 0; x < 4; ++x) {
                EXPECT_EQ(picture->GetPixel(x, 0),
                          picture->MapRgb(c.row0[static_cast<std::size_t>(x)]))
                    << c.name << " " << x;
            }
            EXPECT_EQ(picture->GetPixel(4, 0), picture->MapRgb(red)) << c.name;
            EXPECT_EQ(picture->GetPixel(0, 1), picture->MapRgb(red)) << c.name;
        }
    }
}

}  // namespace
}  // namespace oppelby
