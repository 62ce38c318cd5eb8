/*
 * Tests how the game logic layer routes pointer input, from MapMouse* calls or from messages, to
 * the cursors overlay, the tools overlay and the current screen. The order of delivery, the one
 * click skipped after a cursor change and the cursor positions with their offsets are checked
 * against the shared screen log and the cursor objects. Further tests check that the frame timer
 * draws only while the game is active, and that the music restarts after a fixed count of frames.
 * Action names join the cursor kind with mouseclick, mouseover or mousedrag, as the logged lines
 * show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/ProcessSettings.h"
#include "logic/GameLogicFixture.h"
#include "objects/ObjectTables.h"
#include "platform/TraceLog.h"

namespace oppelby {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::ScreenLog;

class GameLogicMouseTest : public testing::GameLogicFixture {};

TEST_F(GameLogicMouseTest, AClickReachesTheOverlaysInUseBeforeTheScreen) {
    Start();
    Send("cs_floor1hall1");
    // The open exit dialog puts the cursors overlay into use; the hall has put the tools overlay
    // into use.
    Send("exitondemand");
    ScreenLog().clear();
    m_ptrLayer->MapMouseClick(120, 80);
    // Overlays come first, then the screen, each with the same coordinates.
    EXPECT_THAT(ScreenLog(),
                ElementsAre("cursors: handmouseclick@120,80", "tools: handmouseclick@120,80",
                            "floor1hall1: handmouseclick@120,80"));
}

TEST_F(GameLogicMouseTest, OverlaysNotInUseGetNoClick) {
    Start();
    m_ptrLayer->MapMouseClick(5, 6);
    // At the intro the tools are off and no dialog is open, so only the screen gets the click.
    EXPECT_THAT(ScreenLog(), ElementsAre("introscreen: handmouseclick@5,6"));
}

TEST_F(GameLogicMouseTest, APickedToolSkipsTheScreenForThatClickOnly) {
    Start();
    Send("cs_floor1hall1");
    Send("cursor_medicalbook");
    ScreenLog().clear();
    // The first click after the cursor change goes to the tool box and skips the hall.
    m_ptrLayer->MapMouseClick(10, 10);
    EXPECT_THAT(LogOf("floor1hall1"), IsEmpty());
    EXPECT_THAT(LogOf("tools"), ElementsAre("medicalbookmouseclick@10,10"));
    m_ptrLayer->MapMouseClick(11, 11);
    // The skip covers one click only.
    EXPECT_THAT(LogOf("floor1hall1"), ElementsAre("medicalbookmouseclick@11,11"));
}

TEST_F(GameLogicMouseTest, TheFirstClickInASubgameIsNeverSkipped) {
    m_root.WriteFile("Info/game1/game1obj.txt",
                     "subgame\r\ngame1\r\n0\r\n0\r\n0\r\n0\r\n<CurrentDirectory>\\data.txt\r\n"
                     "nothing\r\n\r\n");
    Start();
    Send("cs_floor1door1");
    Send("cursor_medicalbook");
    // Entered from a script, as when a patient's state ends, not from a click.
    Send("subgame_game1");
    EXPECT_EQ(m_ptrLayer->CurrentScreen()->ObjectType(), "subgame");
    // Entering a sub-game clears the skip, so its first click gets through.
    EXPECT_FALSE(m_ptrLayer->SkipScreenClick());
}

TEST_F(GameLogicMouseTest, MovesAndDragsNameTheirActionsAndTheDialogStillSeesAMove) {
    Start();
    Send("cs_floor1hall1");
    Send("exitondemand");
    ScreenLog().clear();
    m_ptrLayer->MapMouseCoords(1, 2);
    m_ptrLayer->MapMouseDrag(3, 4);
    // During a drag the cursors overlay still receives a move, while the tools overlay and the
    // screen receive the drag.
    EXPECT_THAT(ScreenLog(),
                ElementsAre("cursors: handmouseover@1,2", "tools: handmouseover@1,2",
                            "floor1hall1: handmouseover@1,2", "cursors: handmouseover@3,4",
                            "tools: handmousedrag@3,4", "floor1hall1: handmousedrag@3,4"));
}

TEST_F(GameLogicMouseTest, CursorsFollowThePointerWithTheirOffsets) {
    Settings().g_bPersonalize = true;
    Start();
    const GameObjectPtr cursor = m_ptrLayer->Cursor();
    const GameObjectPtr person = m_ptrLayer->PersonCursor();
    ASSERT_TRUE(cursor && person);
    m_ptrLayer->MapMouseCoords(200, 100);
    // Offsets here: the cursor sits 16 left and 8 up of the pointer (200-16=184, 100-8=92), and
    // the person cursor 82 left and 50 up (118, 50).
    EXPECT_EQ(std::make_pair(cursor->xpos(), cursor->ypos()),
              std::make_pair(std::int16_t{184}, std::int16_t{92}));
    EXPECT_EQ(std::make_pair(person->xpos(), person->ypos()),
              std::make_pair(std::int16_t{118}, std::int16_t{50}));
    // A click moves the cursor only.
    m_ptrLayer->MapMouseClick(300, 300);
    // 300 - 16 = 284, and the person cursor stays at 118.
    EXPECT_EQ(cursor->xpos(), 284);
    EXPECT_EQ(person->xpos(), 118);
}

TEST_F(GameLogicMouseTest, WithoutPersonalizationNoPersonCursorMoves) {
    Start();
    // The global object still exists but is never moved, so it stays at 0.
    const GameObjectPtr person = FindGlobalObject("personcursor");
    m_ptrLayer->MapMouseCoords(200, 100);
    EXPECT_EQ(person->xpos(), 0);
}

TEST_F(GameLogicMouseTest, MessagesCanClickAndMoveToo) {
    Start();
    // Messages "mouseclick_x_y" and "mousemove_x_y"; a move is logged as mouseover.
    Send("mouseclick_12_34");
    Send("mousemove_5_6");
    EXPECT_THAT(ScreenLog(),
                ElementsAre("introscreen: handmouseclick@12,34", "introscreen: handmouseover@5,6"));
}

TEST_F(GameLogicMouseTest, TheFrameTimerDrawsOnlyWhileTheGameIsActive) {
    Start();
    Settings().g_bAppActive = true;
    m_ptrPlatform->AdvanceClock(200);
    const int shown = m_ptrWindow->PresentCount();
    // 200 ms gives four presents, one for each 50 ms of clock in this setup.
    EXPECT_EQ(shown, 4);
    Settings().g_bAppActive = false;
    m_ptrPlatform->AdvanceClock(200);
    // While inactive the clock still runs, but nothing is presented.
    EXPECT_EQ(m_ptrWindow->PresentCount(), shown);
    Settings().g_bAppActive = true;
    m_ptrPlatform->AdvanceClock(50);
    // One more 50 ms step while active gives exactly one more present.
    EXPECT_EQ(m_ptrWindow->PresentCount(), shown + 1);
}

TEST_F(GameLogicMouseTest, TheMusicIsStartedAgainEvery3500Frames) {
    // A real audio file, so the music actually plays and is traced.
    m_root.CopyFixture("audio/tone-wmav2.wma", "Info/doodle.wma");
    const auto trace = m_root.Path() / "trace.txt";
    ASSERT_TRUE(OpenTraceLog(trace));
    Start();
    // Frames are counted even when there is nothing to draw, which keeps this quick.
    Send("cs_nowhere");
    // Two full periods of kMusicRestartFrames give two restarts.
    for (int frame = 0; frame < 2 * GameLogicLayer::kMusicRestartFrames; ++frame) {
        m_ptrLayer->draw();
    }
    CloseTraceLog();
    const std::string text = m_root.ReadFile("trace.txt");
    std::size_t plays = 0;
    // Counts every "sound play" line in the trace.
    for (std::size_t at = text.find("sound play"); at != std::string::npos;
         at = text.find("sound play", at + 1)) {
        ++plays;
    }
    // Once at turn-on, then once at each 3500th frame.
    EXPECT_EQ(plays, 3u);
    // The counter restarts at each restart, and 2 × the period ends on one, so it reads 0.
    EXPECT_EQ(m_ptrLayer->FrameCount(), 0);
}

}  // namespace
}  // namespace oppelby
