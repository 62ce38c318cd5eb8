/*
 * Tests the game logic layer through its text messages and its turn-on and turn-off calls, using
 * the fixture's screens, which record all they receive. Each test calls Start, sends messages such
 * as "cs_<screen>" or "tool_<...>", and then checks the current and previous screen, the cursor
 * and tools state, each screen's log, the files written under the data root and the exit and
 * deactivate counters. Table-driven tests run their rows in order against one layer, so each row
 * sees the state the rows before it left.
 */
#include "logic/GameLogicLayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/ProcessSettings.h"
#include "logic/GameLogicFixture.h"

namespace oppelby {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::ScreenLog;

class GameLogicLayerTest : public testing::GameLogicFixture {};

TEST_F(GameLogicLayerTest, TurnOnShowsTheIntroWithBothOverlaysAndTheHandCursor) {
    Start();
    EXPECT_EQ(Current(), "introscreen");
    ASSERT_TRUE(m_ptrLayer->ToolsScreen());
    EXPECT_TRUE(m_ptrLayer->ToolsScreen()->ObjectOn());
    ASSERT_TRUE(m_ptrLayer->CursorsScreen());
    EXPECT_TRUE(m_ptrLayer->CursorsScreen()->Children().Contains("handcursor"));
    EXPECT_EQ(m_ptrLayer->ToolsMode(), "off");
    EXPECT_EQ(m_ptrLayer->CursorKind(), "hand");
    EXPECT_FALSE(m_ptrLayer->PersonCursor());
    // A timer id of 0 means no timer, as after TurnOff.
    EXPECT_NE(m_ptrLayer->MainTimerID(), 0u);
    // The system cursor stays hidden while the layer shows its own cursor objects; TurnOff makes
    // it visible again.
    EXPECT_FALSE(m_ptrWindow->IsSystemCursorVisible());
    // The fixture has no title music: the game goes on without it, once reported.
    EXPECT_THAT(EventLogText(), ::testing::HasSubstr("doodle.wma does not exist"));
}

TEST_F(GameLogicLayerTest, PersonalizationPutsThePersonCursorBesideTheCursor) {
    // Set before Start, the point at which the test expects the person cursor to be in place.
    Settings().g_bPersonalize = true;
    Start();
    ASSERT_TRUE(m_ptrLayer->PersonCursor());
    EXPECT_TRUE(m_ptrLayer->CursorsScreen()->Children().Contains("personcursor"));
}

TEST_F(GameLogicLayerTest, ScreenChangeTurnsToolsOnForRoomsAndHallsOnly) {
    Start();
    Send("cs_floor1hall1");
    EXPECT_EQ(Current(), "floor1hall1");
    // The screen just left becomes the previous screen.
    EXPECT_EQ(m_ptrLayer->PreviousScreen()->ObjectName(), "introscreen");
    // Tools are on for a hall. The elevator below turns them off again and keeps the hand cursor.
    EXPECT_EQ(m_ptrLayer->ToolsMode(), "on");
    Send("cs_elevator");
    EXPECT_EQ(m_ptrLayer->ToolsMode(), "off");
    EXPECT_EQ(m_ptrLayer->CursorKind(), "hand");
    EXPECT_EQ(m_ptrLayer->PreviousScreen()->ObjectName(), "floor1hall1");
}

TEST_F(GameLogicLayerTest, OneTimeHelpIsGivenOnTheFirstVisitOnly) {
    struct Case {
        const char* screen;
        // A null help means the screen gives no one-time help at all.
        const char* help;  // nullptr: none
    };
    const Case cases[] = {
        {"floor1hall1", "toobj_doctor_runstate_helpmedicalbook"},
        {"floor1door1", "toobj_doctor_runstate_helppatientroom"},
        {"floor1empty1", "toobj_doctor_runstate_helptoolroom"},
        {"generalempty", nullptr},
    };
    Start();
    for (const Case& c : cases) {
        for (int visit = 0; visit < 2; ++visit) {
            // Cleared on each visit, so LogOf sees only this visit's messages.
            ScreenLog().clear();
            Send(std::string("cs_") + c.screen);
            const std::vector<std::string> log = LogOf(c.screen);
            // With no help expected, gotHelp stays false whatever the log holds.
            const bool gotHelp = c.help && std::find(log.begin(), log.end(), c.help) != log.end();
            // Help is expected only on visit 0 and only for screens that have it.
            EXPECT_EQ(gotHelp, c.help && visit == 0) << c.screen << " visit " << visit;
            // Going back to the intro between visits makes each "cs_" send a real change of
            // screen.
            Send("cs_introscreen");
        }
    }
    // Keywords and screen names in any case.
    ScreenLog().clear();
    // Keyword and screen name in mixed case still match.
    Send("CS_Elevator");
    EXPECT_EQ(Current(), "elevator");
    // The elevator had not been visited before this point, so its one-time help is still due.
    EXPECT_THAT(LogOf("elevator"), ::testing::Contains("toobj_doctor_runstate_helpelevator"));
    Send("cs_introscreen");
    ScreenLog().clear();
    Send("cs_elevator");
    // On a second visit nothing at all reaches the elevator screen.
    EXPECT_THAT(LogOf("elevator"), IsEmpty());
}

TEST_F(GameLogicLayerTest, HelpFlagsAreKeptAcrossRuns) {
    // Five flags. The fourth is True, and the elevator gives no help below, so the fourth flag is
    // the elevator's.
    m_root.WriteFile("HelpSys.txt", "False\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\n");
    Start();
    Send("CS_Elevator");
    EXPECT_THAT(LogOf("elevator"), IsEmpty());
    Send("cs_floor1hall1");
    // TurnOff writes the flags back; visiting the hall has set the first flag.
    m_ptrLayer->TurnOff();
    // Only the first flag has changed: the hall's medical book help has now been given.
    EXPECT_EQ(m_root.ReadFile("HelpSys.txt"), "True\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\n");
}

TEST_F(GameLogicLayerTest, DamagedHelpFileIsReportedAndReadAsNoHelpGiven) {
    // Two lines only, and the second is not a boolean.
    m_root.WriteFile("HelpSys.txt", "True\r\nmaybe\r\n");
    Start();
    // The readable first line is kept.
    EXPECT_TRUE(m_ptrLayer->Help().m_bHelpMedicalBook);
    // The unreadable "maybe" counts as help not yet given.
    EXPECT_FALSE(m_ptrLayer->Help().m_bHelpPatientRoom);
    EXPECT_THAT(EventLogText(), ::testing::HasSubstr("HelpSys.txt:2"));
    EXPECT_THAT(EventLogText(),
                ::testing::HasSubstr("HelpSys.txt:1: the file ends inside the five help flags"));
}

TEST_F(GameLogicLayerTest, ToolMessagesBecomeTheDoctorsAnswers) {
    Start();
    Send("cs_floor1hall1");
    struct Case {
        const char* message;
        // The messages the hall received for that row, in order.
        std::vector<std::string> current;  // what the current screen received
    };
    const Case cases[] = {
        {"tool_yes_medicalbook", {"toobj_medicalbook_runscript_toolwon"}},
        {"tool_yes_stethoscope",
         {"toobj_stethoscope_runscript_toolwon", "toobj_doctor_runstate_helptoolitem"}},
        {"tool_yes_bandage", {"toobj_bandage_runscript_toolwon"}},
        {"tool_alreadyhavetool", {"toobj_doctor_runstate_alreadyhaveone"}},
        {"tool_toomany", {"toobj_doctor_runstate_toomany"}},
        {"tool_a_b_c", {}},
    };
    // Rows run in order on the same layer after the move to the hall.
    for (const Case& c : cases) {
        ScreenLog().clear();
        Send(c.message);
        EXPECT_EQ(LogOf("floor1hall1"), c.current) << c.message;
        // Answers go only to the current screen; the tool box hears nothing of them.
        EXPECT_THAT(LogOf("tools"), IsEmpty()) << c.message;
    }
}

TEST_F(GameLogicLayerTest, APickedUpToolIsAskedOfTheToolBoxWhichAnswers) {
    Start();
    Send("cs_floor1hall1");
    ScreenLog().clear();
    Send("tool_stethoscope");
    // The tool box is asked with "Addchild?_<tool>". Its answer comes back to the layer and
    // reaches the hall as the same two messages as the stethoscope row above.
    EXPECT_THAT(LogOf("tools"), ElementsAre("Addchild?_stethoscope"));
    EXPECT_THAT(LogOf("floor1hall1"), ElementsAre("toobj_stethoscope_runscript_toolwon",
                                                  "toobj_doctor_runstate_helptoolitem"));
}

TEST_F(GameLogicLayerTest, ToScreenForwardsTheRestOfTheMessage) {
    Start();
    // "toscreen_<screen>_<rest>" hands <rest> to the named screen, and "currentscreen" names
    // whatever screen is current.
    Send("toscreen_tools_removeobj_x");
    EXPECT_THAT(LogOf("tools"), ElementsAre("removeobj_x"));
    Send("toscreen_currentscreen_hideobj_a_b");
    EXPECT_THAT(LogOf("introscreen"), ElementsAre("hideobj_a_b"));
    Send("toscreen_elevator_showobj_lamp");
    EXPECT_THAT(LogOf("elevator"), ElementsAre("showobj_lamp"));
    // Forwarding to a screen that is not current does not change screens.
    EXPECT_EQ(Current(), "introscreen");
}

// Each row's outcome shows which rule took the message: the state is checked after every row, and
// each row inherits the state left by the one before.
TEST_F(GameLogicLayerTest, TheFirstRowThatMatchesDecides) {
    Start();
    Send("cs_floor1door1");
    struct Case {
        const char* message;
        std::vector<std::string> tools;  // what the tool box received
        const char* current;             // the screen shown afterwards
        const char* cursorKind;
        const char* toolsMode;
    };
    const Case cases[] = {
        // First-word rows before the rows that look anywhere in the message.
        {"cursor_book_subgamedone", {}, "floor1door1", "book", "off"},
        {"TOOL_buynow", {"Addchild?_buynow"}, "floor1door1", "book", "off"},
        {"toscreen_buynow_screenprevious", {}, "floor1door1", "book", "off"},
        // "subgame" as the first word only after "subtoydone" anywhere.
        {"subgame_subtoydone", {}, "floor1door1", "hand", "on"},
        {"cs_resetalltools", {"removeallchildren"}, "floor1door1", "hand", "on"},
        {"hideobj_buynow", {}, "floor1door1", "hand", "on"},
        {"CS_Elevator", {}, "elevator", "hand", "off"},
        {"exitondemandnow", {}, "elevator", "hand", "off"},
    };
    for (const Case& c : cases) {
        ScreenLog().clear();
        Send(c.message);
        EXPECT_EQ(LogOf("tools"), c.tools) << c.message;
        EXPECT_EQ(Current(), c.current) << c.message;
        EXPECT_EQ(m_ptrLayer->CursorKind(), c.cursorKind) << c.message;
        EXPECT_EQ(m_ptrLayer->ToolsMode(), c.toolsMode) << c.message;
    }
    // Of the rows naming "buynow", only "hideobj_buynow" reaches the deactivate service.
    EXPECT_EQ(m_nDeactivateCalls, 1);  // from "hideobj_buynow" only
    // "exitondemandnow" leaves exit-on-demand off.
    EXPECT_FALSE(m_ptrLayer->ExitOnDemand());
}

TEST_F(GameLogicLayerTest, FloorAndDemoDoneAreEachGivenAtTheNextScreenChange) {
    Start();
    // Neither is given at once; both wait for the next change of screen.
    Send("playfloordone");
    Send("playdemodone");
    Send("cs_floor1door1");
    std::vector<std::string> log = LogOf("floor1door1");
    // Two messages: one for the floor and one for the demo, both sent to the screen just entered.
    EXPECT_EQ(std::count(log.begin(), log.end(), "toobj_doctor_runstate_floordone"), 2);
    Send("cs_floor1hall1");
    log = LogOf("floor1hall1");
    // Each is given only once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "toobj_doctor_runstate_floordone"), 0);
}

TEST_F(GameLogicLayerTest, CursorChangeSwapsTheCursorObjectAndSkipsOneClick) {
    Start();
    Send("cursor_medicalbook");
    EXPECT_EQ(m_ptrLayer->CursorKind(), "medicalbook");
    EXPECT_EQ(m_ptrLayer->PreviousCursorKind(), "hand");
    // The cursor object is found as kind + "cursor": "medicalbook" gives "medicalbookcursor".
    EXPECT_EQ(m_ptrLayer->Cursor()->ObjectName(), "medicalbookcursor");
    EXPECT_FALSE(m_ptrLayer->CursorsScreen()->Children().Contains("handcursor"));
    EXPECT_TRUE(m_ptrLayer->CursorsScreen()->Children().Contains("medicalbookcursor"));
    // The click that picked the tool should not also reach the screen; GameLogicMouseTest shows
    // this on one click.
    EXPECT_TRUE(m_ptrLayer->SkipScreenClick());
    // A kind without a cursor object leaves none.
    Send("cursor_nothingsuch");
    EXPECT_FALSE(m_ptrLayer->Cursor());
    // Removing the current tool brings back the hand kind and its cursor object.
    Send("removeobj_currenttool");
    EXPECT_EQ(m_ptrLayer->CursorKind(), "hand");
    EXPECT_EQ(m_ptrLayer->Cursor()->ObjectName(), "handcursor");
}

TEST_F(GameLogicLayerTest, ScreenPreviousGoesBackOnceAndThenStays) {
    Start();
    Send("cs_floor1hall1");
    Send("cs_floor1door1");
    Send("screenprevious");
    EXPECT_EQ(Current(), "floor1hall1");
    // Going back clears the previous screen, so a second "screenprevious" changes nothing.
    EXPECT_FALSE(m_ptrLayer->PreviousScreen());
    Send("screenprevious");
    EXPECT_EQ(Current(), "floor1hall1");
}

TEST_F(GameLogicLayerTest, SubGameStartsAndReturnsWithItsOutcome) {
    Start();
    Send("cs_floor1door1");
    Send("cursor_medicalbook");
    // The sub-game is entered from the door screen while the medical book cursor is held.
    Send("subgame_game1");
    EXPECT_EQ(Current(), "game1");
    ScreenLog().clear();
    // The outcome returns to the screen the sub-game started from and is passed on to it as a
    // patient user action.
    Send("subgame_won");
    EXPECT_EQ(Current(), "floor1door1");
    EXPECT_THAT(LogOf("floor1door1"), ::testing::Contains("totype_patient_useraction_gamewon"));
    // Entering and leaving the sub-game clears the skip that the cursor change had set.
    EXPECT_FALSE(m_ptrLayer->SkipScreenClick());
}

TEST_F(GameLogicLayerTest, AScreenThatStartsFreshIsReleasedOnceLeftBehind) {
    // A child holds its screen as parent: unreleased, the two keep each other alive.
    m_root.WriteFile("Info/tutorial1/tutorial1obj.txt",
                     "recordingscreen\r\ntutorial1\r\n0\r\n0\r\n0\r\n0\r\n"
                     "<CurrentDirectory>\\data.txt\r\n<CurrentDirectory>\\children.txt\r\n\r\n");
    m_root.WriteFile("Info/tutorial1/children.txt", "<CurrentDirectory>\\signobj.txt\r\n");
    m_root.WriteFile("Info/tutorial1/signobj.txt",
                     "button\r\nsign\r\n0\r\n0\r\n0\r\n0\r\n<CurrentDirectory>\\data.txt\r\n"
                     "nothing\r\n\r\n");
    Start();
    Send("cs_tutorial1");
    // A weak pointer, so the test does not keep the screen alive itself.
    const std::weak_ptr<GameObject> tutorial = m_ptrLayer->CurrentScreen();
    Send("cs_introscreen");
    // One step back it is still held as the previous screen.
    EXPECT_FALSE(tutorial.expired());  // still the previous screen
    Send("cs_elevator");
    // Two changes away nothing holds it, and it is gone.
    EXPECT_TRUE(tutorial.expired());
    // Left as the current screen at the end, it goes with the layer.
    Send("cs_tutorial1");
    const std::weak_ptr<GameObject> last = m_ptrLayer->CurrentScreen();
    // A fresh screen that is still current goes when the layer is released.
    m_ptrLayer->Release();
    m_ptrLayer.reset();
    EXPECT_TRUE(last.expired());
}

TEST_F(GameLogicLayerTest, AnUnknownScreenLeavesNoCurrentScreenAndNothingIsDrawn) {
    Start();
    Send("cs_nowhere");
    EXPECT_EQ(Current(), "<none>");
    // With no current screen, a draw presents nothing.
    m_ptrLayer->draw();
    EXPECT_EQ(m_ptrWindow->PresentCount(), 0);
    // The unknown name appears in the event log.
    EXPECT_THAT(EventLogText(), ::testing::HasSubstr("nowhere"));
}

TEST_F(GameLogicLayerTest, ResetGameLeavesNoSavedProgress) {
    // A minimal progress file holding only the outer begin and end lines.
    m_root.WriteFile("userdata.txt", "begin\r\nend\r\n");
    Start();
    Send("resetgame");
    // ReadFile gives "<missing>" here because the reset deleted the file.
    EXPECT_EQ(m_root.ReadFile("userdata.txt"), "<missing>");
    // Every canvas loaded so far belongs to the old game and saves nothing more.
    EXPECT_EQ(Tables().gameResets, 1u);
    m_ptrLayer->TurnOff();
    // Even TurnOff writes no progress after a reset.
    EXPECT_EQ(m_root.ReadFile("userdata.txt"), "<missing>");
}

TEST_F(GameLogicLayerTest, TurnOffSavesProgressAndShowsTheSystemCursor) {
    Start();
    Send("cs_floor1hall1");
    m_ptrLayer->TurnOff();
    // Turning off stops the main timer, leaving an id of 0.
    EXPECT_EQ(m_ptrLayer->MainTimerID(), 0u);
    EXPECT_TRUE(m_ptrWindow->IsSystemCursorVisible());
    EXPECT_THAT(m_root.ReadFile("userdata.txt"), ::testing::StartsWith("begin\r\n"));
    EXPECT_THAT(m_root.ReadFile("userdata.txt"), ::testing::HasSubstr("floor1hall1"));
}

// A crash or a kill in the middle of play loses at most the screen in play:
// each screen change writes the progress, before any exit.
TEST_F(GameLogicLayerTest, EachScreenChangeSavesTheProgress) {
    Start();
    // Start alone writes no progress.
    EXPECT_EQ(m_root.ReadFile("userdata.txt"), "<missing>");
    Send("cs_floor1hall1");
    // The change writes progress at once, and it already holds the screen just left.
    EXPECT_THAT(m_root.ReadFile("userdata.txt"), ::testing::HasSubstr("introscreen"));
    Send("cs_elevator");
    EXPECT_THAT(m_root.ReadFile("userdata.txt"), ::testing::HasSubstr("floor1hall1"));
    // A complete file, ending with its closing "end".
    EXPECT_THAT(m_root.ReadFile("userdata.txt"), ::testing::EndsWith("end\r\n"));
}

TEST_F(GameLogicLayerTest, ExitDialogAndExit) {
    Start();
    Send("exitondemand");
    // A second request shows the dialog again and leaves exit-on-demand on.
    Send("exitondemand");
    EXPECT_TRUE(m_ptrLayer->ExitOnDemand());
    // The dialog is asked of the cursors overlay.
    EXPECT_THAT(LogOf("cursors"), ElementsAre("showtype_dialog", "showtype_dialog"));
    Send("endexitondemand");
    EXPECT_FALSE(m_ptrLayer->ExitOnDemand());
    Send("exitgame");
    // Exactly one call to the exit service.
    EXPECT_EQ(m_nExitCalls, 1);
    // Nothing more happens before the game ends.
    Send("cs_elevator");
    EXPECT_EQ(Current(), "introscreen");
}

TEST_F(GameLogicLayerTest, ValueScreenShowsOneOfTheThreeReminders) {
    Start();
    std::set<std::string> seen;
    // Forty sends are expected to reach each of the three reminder screens; the set keeps no order
    // and no repeats.
    for (int draw = 0; draw < 40; ++draw) {
        Send("valuescreen");
        seen.insert(Current());
    }
    EXPECT_EQ(seen,
              (std::set<std::string>{"reminderscreen1", "reminderscreen2", "reminderscreen3"}));
}

TEST_F(GameLogicLayerTest, BuyNowOpensTheProductPageAndPausesTheGame) {
    Start();
    Send("buynow");
    // With no product page file present, the built-in default address is opened.
    EXPECT_THAT(m_ptrPlatform->OpenedAddresses(), ElementsAre("https://www.marrowick.org/"));
    // Opening the page also pauses the game through the deactivate service.
    EXPECT_EQ(m_nDeactivateCalls, 1);
}

TEST_F(GameLogicLayerTest, TheProductPageSettingTakesOnlyWebAddresses) {
    Start();
    // The setting is written after Start and read again at each "buynow".
    m_root.WriteFile("ProductPage.txt", "https://example.org/shop\r\n");
    Send("buynow");
    // A local file path is refused: the default address is opened instead and the refusal is
    // logged.
    m_root.WriteFile("ProductPage.txt", "/etc/passwd\r\n");
    Send("buynow");
    EXPECT_THAT(m_ptrPlatform->OpenedAddresses(),
                ElementsAre("https://example.org/shop", "https://www.marrowick.org/"));
    EXPECT_THAT(EventLogText(), ::testing::HasSubstr("is not a web address"));
}

}  // namespace
}  // namespace oppelby
