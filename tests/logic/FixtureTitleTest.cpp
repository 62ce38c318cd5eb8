// The small title under tests/fixtures/title, which the end-to-end tests
// play: it loads without a single report, every button sends its message,
// the tool pick-up and the doctor's help work, and each screen draws in its
// colours. The clicks and colours here are the ones its README promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ProcessSettings.h"
#include "logic/ScreenKeeper.h"
#include "objects/GlobalReferences.h"
#include "objects/IllnessScripts.h"
#include "objects/ObjectFactory.h"
#include "objects/ObjectTables.h"
#include "render/GlobalPictures.h"
#include "render/GraphicsMode.h"
#include "render/GraphicsState.h"
#include "render/PenTexture.h"
#include "script/ScriptTables.h"
#include "support/DataRootFixture.h"
#include "support/RecordingParent.h"

namespace oppelby {
namespace {

using Messages = std::vector<std::string>;

// Every screen of the title, in the order the keeper's ScreenInfos must list them.
const std::vector<std::string> kScreens = {
    "introscreen",     "floor1hall1",     "floor1door1",     "floor1empty1", "elevator",
    "reminderscreen1", "reminderscreen2", "reminderscreen3", "tools",        "cursors"};

// Loads the title as the start-up does, with a recording game logic layer
// above every screen and global object.
class FixtureTitleTest : public testing::DataRootFixture {
protected:
    // Order matters here. The settings and the 32-bit back surface depth are set before any data
    // is read, and the fixture tree is copied in before the 800 by 600 surface is made and the
    // loaders use it. Illness scripts are put in place before the global references load, and the
    // keeper is initialised last with the same logic and surface. The loading callback counts
    // ticks for the TimeToLoad check.
    void SetUp() override {
        DataRootFixture::SetUp();
        Settings().g_bUseDirectX = true;
        Settings().g_bAppActive = true;
        SetBackSurfaceDepth(32);
        OpenEventLog();
        m_root.CopyFixtureTree("title");
        m_ptrSurface = Surface::Create(800, 600, Graphics().g_backSurfaceFormat);
        PutIllnessScriptsInPlace(true);
        LoadGlobalReferences(m_ptrSurface, m_ptrLogic, [this] { ++m_nLoadingTicks; });
        m_keeper.InitializeScreenKeeper("\\Info\\screens.txt", m_ptrLogic, m_ptrSurface);
    }
    void TearDown() override {
        // Every cached screen is turned off before the keeper releases them.
        for (const auto& entry : m_keeper.ScreenCache()) {
            entry.value->m_ptrGameObject->TurnOff();
        }
        m_keeper.Release();
        DataRootFixture::TearDown();
    }

    // Returns null, turning nothing on, when the keeper has no such screen.
    GameObjectPtr On(const std::string& name) {
        GameObjectPtr screen = m_keeper.GetScreen(name);
        if (screen) {
            screen->TurnOn();
        }
        return screen;
    }
    Messages Send(GameObject& target, const std::string& message) {
        // Clearing first means the result holds only the messages this one call sends upward. The
        // call has no sender, and both verify flags start false.
        m_ptrLogic->messages.clear();
        bool verifyMode = false;
        bool isValid = false;
        target.HandleMessage(message, nullptr, verifyMode, isValid);
        return m_ptrLogic->messages;
    }
    // As the game logic hands a mouse event to a screen.
    Messages Click(GameObject& screen, int x, int y, const std::string& action) {
        // Clears the record as well, so only the click's own messages come back.
        m_ptrLogic->messages.clear();
        screen.UpdateGameObject(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), action);
        return m_ptrLogic->messages;
    }
    // As "r,g,b", so a wrong colour reads plainly.
    std::string PixelAt(int x, int y) const {
        // Reads the pixel and turns it into the same "r,g,b" text that Text gives, so the two
        // compare directly.
        return Text(m_ptrSurface->GetRgb(m_ptrSurface->GetPixel(x, y)));
    }
    static std::string Text(RgbColor colour) {
        return std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
               std::to_string(colour.blue);
    }
    static GameObjectPtr Child(const GameObject& parent, const std::string& name) {
        const GameObjectPtr* child = parent.Children().Find(name);
        // Null when the parent has no child of that name.
        return child != nullptr ? *child : nullptr;
    }

    // Stands in as the game logic above every screen and global object, and records each message
    // sent up to it.
    std::shared_ptr<testing::RecordingParent> m_ptrLogic =
        std::make_shared<testing::RecordingParent>();
    std::shared_ptr<Surface> m_ptrSurface;
    ScreenKeeper m_keeper;
    // Raised once for each loader tick through the callback given in SetUp.
    int m_nLoadingTicks = 0;
};

TEST_F(FixtureTitleTest, EveryScreenAndGlobalLoadsAndTurnsOnWithoutAReport) {
    std::vector<std::string> names;
    // The keeper must list exactly the kScreens names, in that order.
    for (const auto& entry : m_keeper.ScreenInfos()) {
        names.push_back(entry.key);
    }
    EXPECT_EQ(names, kScreens);
    for (const std::string& name : kScreens) {
        GameObjectPtr screen = On(name);
        ASSERT_TRUE(screen) << name;
        screen->TurnOff();
    }

    for (const char* name : {"doctor", "handcursor", "medicalbookcursor", "stethoscopecursor",
                             "personcursor", "handtool", "medicalbooktool", "stethoscopetool"}) {
        EXPECT_TRUE(FindGlobalObject(name)) << name;
    }
    // Nine global objects in all, one more than the eight named above.
    EXPECT_EQ(Tables().g_cGlobalObjects.Count(), 9u);
    ASSERT_TRUE(Tables().g_ptrGlobalCanvas);
    EXPECT_TRUE(FindGlobalPicture("whitebutton"));
    ASSERT_TRUE(FindGlobalSoundState("elevatorhum"));
    EXPECT_TRUE(FindGlobalSoundState("elevatorhum")->DoWeLoop);
    ASSERT_TRUE(FindGlobalSoundState("fanfare"));
    EXPECT_FALSE(FindGlobalSoundState("fanfare")->DoWeLoop);
    EXPECT_TRUE(FindGlobalScript("toolpick"));
    // Two pen textures are loaded, the first plain and the second a stamp, and the first undo
    // buffer exists.
    ASSERT_EQ(Graphics().g_aPenTextures.size(), 2u);
    EXPECT_FALSE(Graphics().g_aPenTextures[0]->m_bIsStamp);
    EXPECT_TRUE(Graphics().g_aPenTextures[1]->m_bIsStamp);
    EXPECT_TRUE(Graphics().g_aUndoBuffers[0]);
    // PutIllnessScriptsInPlace(true) wrote each illness script as the single line change easy.
    for (std::string_view stem : kIllnessScriptStems) {
        EXPECT_EQ(m_root.ReadFile("Info/GlobalReferences/scripts/" + std::string(stem) + ".txt"),
                  "change easy\r\n")
            << stem;
    }

    // The start's own windows: one loading step for the start-up's first tick
    // and one for each tick of the loaders, and the role model.
    const std::string steps = m_root.ReadFile("Info/TimeToLoad.txt");
    // One line per loading step: the start-up's first tick plus each tick counted by the callback.
    // With 4 loader ticks, the file has 5 line breaks.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), '\n'), 1 + m_nLoadingTicks);
    GameObjectPtr roleModel =
        CreateGameObject(Data("\\Info\\rolemodel\\patientobj.txt"), m_ptrSurface, nullptr);
    ASSERT_TRUE(roleModel);
    EXPECT_EQ(roleModel->width(), 80);
    EXPECT_EQ(roleModel->height(), 160);
    roleModel->TurnOn();
    roleModel->TurnOff();
    roleModel->Release(false);

    // Nothing went to the event log, and no message box was shown, during all the loading.
    EXPECT_EQ(EventLogText(), "");
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
}

// One click: the screen, a message it gets first, the point, the action string as the game logic
// passes it, and the exact messages expected upward.
struct ClickCase {
    const char* screen;
    const char* prepare;  // a message the screen gets first, or ""
    int x;
    int y;
    const char* action;
    Messages expected;
};

TEST_F(FixtureTitleTest, EveryButtonSendsItsMessageWithAnyCursor) {
    const std::vector<ClickCase> cases = {
        {"introscreen", "", 400, 450, "handmouseclick", {"cs_floor1hall1"}},
        {"introscreen", "", 400, 450, "handmouseover", {}},
        {"introscreen", "", 100, 100, "handmouseclick", {}},
        // The first column of a rectangle is its edge, which is not on it.
        {"introscreen", "", 300, 450, "handmouseclick", {}},
        {"introscreen", "", 301, 450, "handmouseclick", {"cs_floor1hall1"}},
        {"floor1hall1", "", 140, 340, "handmouseclick", {"tool_medicalbook"}},
        {"floor1hall1", "", 560, 300, "handmouseclick", {"cs_floor1door1"}},
        {"floor1hall1", "", 560, 300, "medicalbookmouseclick", {"cs_floor1door1"}},
        {"floor1hall1", "", 700, 460, "handmouseclick", {"cs_elevator"}},
        {"floor1hall1", "", 350, 300, "handmouseclick", {"cs_floor1empty1"}},
        {"floor1hall1", "", 720, 120, "handmouseclick", {}},  // the doctor
        {"floor1door1", "", 70, 460, "handmouseclick", {"screenprevious"}},
        {"floor1empty1", "", 240, 290, "handmouseclick", {"tool_stethoscope"}},
        {"floor1empty1", "", 70, 460, "stethoscopemouseclick", {"cs_floor1hall1"}},
        {"elevator", "", 400, 300, "handmouseclick", {"cs_floor1hall1"}},
        {"elevator", "", 650, 460, "handmouseclick", {"valuescreen"}},
        {"reminderscreen1", "", 400, 490, "handmouseclick", {"cs_introscreen"}},
        {"reminderscreen2", "", 400, 490, "handmouseclick", {"cs_introscreen"}},
        {"reminderscreen3", "", 400, 490, "handmouseclick", {"cs_introscreen"}},
        {"tools", "", 100, 540, "handmouseclick", {"cursor_hand"}},
        {"tools", "", 100, 540, "medicalbookmouseclick", {"cursor_hand"}},
        {"tools", "", 400, 560, "handmouseclick", {}},  // the bare strip
        {"cursors", "hidetype_dialog", 320, 350, "handmouseclick", {}},
        {"cursors", "showtype_dialog", 320, 350, "handmouseclick", {"exitgame"}},
        {"cursors",
         "showtype_dialog",
         480,
         350,
         "handmouseclick",
         {"endexitondemand", "hidetype_dialog"}},
    };
    // Each case turns its screen on, sends the prepare message if there is one, clicks, then turns
    // the screen off, so the next case turns it on again.
    for (const ClickCase& click : cases) {
        SCOPED_TRACE(std::string(click.screen) + " " + click.prepare + " at " +
                     std::to_string(click.x) + "," + std::to_string(click.y) + " " + click.action);
        GameObjectPtr screen = On(click.screen);
        ASSERT_TRUE(screen);
        // An empty prepare string sends nothing. The cursors cases show or hide the dialog first,
        // and with the dialog hidden the same click sends nothing.
        if (*click.prepare != '\0') {
            Send(*screen, click.prepare);
        }
        EXPECT_EQ(Click(*screen, click.x, click.y, click.action), click.expected);
        screen->TurnOff();
    }
    // The no button put the dialog away again.
    EXPECT_FALSE(Child(*m_keeper.GetScreen("cursors"), "exitdialog")->Visible());
    // The event log must still be empty after every click.
    EXPECT_EQ(EventLogText(), "");
}

// One tool to win: the room it lies in, the item's name and place there, and the colour its tool
// shows in the tool box.
struct ToolCase {
    const char* screen;
    const char* item;
    int itemX;
    int itemY;
    int toolX;  // where the tool lands in the tool box, at y 540
    RgbColor colour;
};

TEST_F(FixtureTitleTest, AnItemWonGoesToTheToolBoxAndPicksItsCursor) {
    GameObjectPtr tools = On("tools");
    ASSERT_TRUE(tools);
    const std::vector<ToolCase> cases = {
        {"floor1hall1", "medicalbook", 140, 340, 185, {220, 40, 40}},
        {"floor1empty1", "stethoscope", 240, 290, 270, {20, 200, 200}},
    };
    for (const ToolCase& tool : cases) {
        SCOPED_TRACE(tool.item);
        const std::string name = tool.item;
        GameObjectPtr room = On(tool.screen);
        ASSERT_TRUE(room);
        // Before the item is won, the tool box answers tool_yes for it.
        EXPECT_EQ(Send(*tools, "Addchild?_" + name), Messages{"tool_yes_" + name});
        // Running toolwon on the item asks the tool box to add the global tool object and hides
        // the item. A click where the item lay then sends nothing.
        EXPECT_EQ(Send(*room, "toobj_" + name + "_runscript_toolwon"),
                  (Messages{"toscreen_tools_addglobalobj_" + name + "tool", "hideobj_" + name}));
        EXPECT_FALSE(Child(*room, name)->Visible());
        EXPECT_EQ(Click(*room, tool.itemX, tool.itemY, "handmouseclick"), Messages{});

        // Sending the add message straight to the tool box adds the child without sending anything
        // up.
        EXPECT_EQ(Send(*tools, "addglobalobj_" + name + "tool"), Messages{});
        GameObjectPtr added = Child(*tools, name + "tool");
        ASSERT_TRUE(added);
        // The tool sits 40 left of and 40 above the probe point at toolX, 540, so the click and
        // the pixel read land inside it. For the medical book, that puts its x at 145.
        EXPECT_EQ(added->xpos(), tool.toolX - 40);
        EXPECT_EQ(added->ypos(), 500);
        EXPECT_EQ(Click(*tools, tool.toolX, 540, "handmouseclick"), Messages{"cursor_" + name});
        // A second query for the same tool now answers tool_alreadyhavetool.
        EXPECT_EQ(Send(*tools, "Addchild?_" + name), Messages{"tool_alreadyhavetool"});
        // Draws the tool box onto the surface so the colour at the probe point can be read.
        tools->RefreshDirectXDD(*m_ptrSurface, 0, 0);
        EXPECT_EQ(PixelAt(tool.toolX, 540), Text(tool.colour));
        room->TurnOff();
    }
    EXPECT_EQ(EventLogText(), "");
}

TEST_F(FixtureTitleTest, TheDoctorTalksUntilItsSoundEndsThenStandsAgain) {
    GameObjectPtr hall = On("floor1hall1");
    ASSERT_TRUE(hall);
    GameObjectPtr doctor = Child(*hall, "doctor");
    ASSERT_TRUE(doctor);
    // For each help state the doctor starts talking at once and keeps the state 200 ms later while
    // its sound plays. 1000 ms after that it is back to default, with no timer left.
    for (const char* state : {"helpmedicalbook", "helppatientroom", "helptoolroom", "helpelevator",
                              "helptoolitem", "alreadyhaveone", "toomany", "floordone"}) {
        SCOPED_TRACE(state);
        Send(*hall, std::string("toobj_doctor_runstate_") + state);
        EXPECT_EQ(doctor->CurrentState(), state);
        EXPECT_EQ(doctor->CurrentAnimationState(), "talk");
        m_ptrPlatform->AdvanceClock(200);
        EXPECT_EQ(doctor->CurrentState(), state);  // its sound still plays
        m_ptrPlatform->AdvanceClock(1000);
        EXPECT_EQ(doctor->CurrentState(), "default");
        EXPECT_EQ(doctor->TimerID(), 0u);
    }
    EXPECT_EQ(EventLogText(), "");
}

// A point on the surface and the colour it must have after the screen draws.
struct Probe {
    int x;
    int y;
    RgbColor colour;
};

struct DrawCase {
    const char* screen;
    const char* prepare;
    std::vector<Probe> probes;
};

TEST_F(FixtureTitleTest, EachScreenDrawsItsBackgroundAndButtons) {
    // The surface is filled with this colour before each draw, so any pixel a screen does not
    // paint reads back as 1,2,3. The tools and cursors probes at 400, 300 rely on it.
    const RgbColor untouched{1, 2, 3};
    const RgbColor white{255, 255, 255};
    const std::vector<DrawCase> cases = {
        {"introscreen", "", {{10, 10, {30, 90, 200}}, {400, 450, {250, 210, 40}}}},
        {"floor1hall1",
         "",
         {{10, 10, {60, 160, 80}},
          {100, 300, {220, 40, 40}},
          {179, 379, {220, 40, 40}},
          {560, 300, {140, 90, 40}},
          {700, 460, {230, 230, 230}},
          {350, 300, {90, 90, 160}},
          {690, 50, {255, 220, 180}},  // the doctor
          {720, 84, {0, 0, 0}}}},      // and his shut mouth
        {"floor1door1", "", {{300, 10, {200, 120, 160}}, {70, 460, white}}},
        {"floor1empty1",
         "",
         {{10, 10, {240, 200, 120}}, {240, 290, {20, 200, 200}}, {70, 460, white}}},
        {"elevator",
         "",
         {{10, 10, {120, 120, 120}}, {400, 300, {250, 140, 0}}, {650, 460, {180, 0, 180}}}},
        {"reminderscreen1", "", {{10, 10, {255, 0, 0}}, {400, 490, white}}},
        {"reminderscreen2", "", {{10, 10, {0, 255, 0}}, {400, 490, white}}},
        {"reminderscreen3", "", {{10, 10, {0, 0, 255}}, {400, 490, white}}},
        {"tools", "", {{400, 300, untouched}, {400, 560, {90, 60, 30}}, {100, 540, white}}},
        {"cursors", "", {{400, 300, untouched}}},
        {"cursors",
         "showtype_dialog",
         {{400, 250, {255, 250, 220}}, {320, 350, {0, 180, 0}}, {480, 350, {200, 0, 0}}}},
    };
    for (const DrawCase& draw : cases) {
        SCOPED_TRACE(std::string(draw.screen) + " " + draw.prepare);
        GameObjectPtr screen = On(draw.screen);
        ASSERT_TRUE(screen);
        if (*draw.prepare != '\0') {
            Send(*screen, draw.prepare);
        }
        // Refilled before every case, so one screen's drawing cannot pass for the next one's.
        m_ptrSurface->Fill(m_ptrSurface->MapRgb(untouched));
        screen->RefreshDirectXDD(*m_ptrSurface, 0, 0);
        for (const Probe& probe : draw.probes) {
            EXPECT_EQ(PixelAt(probe.x, probe.y), Text(probe.colour))
                << "at " << probe.x << "," << probe.y;
        }
        screen->TurnOff();
    }
    // The event log must stay empty through all the drawing.
    EXPECT_EQ(EventLogText(), "");
}

}  // namespace
}  // namespace oppelby
