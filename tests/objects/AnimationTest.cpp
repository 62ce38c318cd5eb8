#include <gtest/gtest.h>

#include "data/ProcessSettings.h"
#include "objects/AnimationFixture.h"
#include "objects/ObjectTables.h"

namespace oppelby {
namespace {

using Names = std::vector<std::string>;

class Animation : public testing::AnimationData {
protected:
    GameObjectPtr Walker(const std::string& preferences) {
        GameObjectPtr walker = Load("Walker", "walkerobject", preferences);
        walker->TurnOn();
        return walker;
    }
    static Names Shown(const GameObjectPtr& object) {
        Names names;
        for (const auto& frame : object->CurrentFrames()) {
            names.push_back(frame->Name);
        }
        return names;
    }
    void Advance(std::uint64_t milliseconds) { m_ptrPlatform->AdvanceClock(milliseconds); }
};

TEST_F(Animation, ObjectsStepOnlyOnTheirOwnTimers) {
    GameObjectPtr fast = Walker("state_fast");  // 100 ms, a1 a2 a3
    GameObjectPtr slow = Walker("state_slow");  // 250 ms, b1 b2
    ASSERT_NE(fast->TimerID(), slow->TimerID());
    EXPECT_EQ(Tables().g_colAnimatedObjects.Count(), 2u);
    // The first step runs at once; a1 leads with its frame-set size.
    EXPECT_EQ(Shown(fast), Names{"a1"});
    EXPECT_EQ(fast->width(), 64);
    EXPECT_EQ(fast->height(), 48);
    EXPECT_EQ(Shown(slow), Names{"b1"});

    Advance(100);
    EXPECT_EQ(Shown(fast), Names{"a2"});
    EXPECT_EQ(fast->width(), 10);  // a2 has none: its own size
    EXPECT_EQ(fast->CurrentTextureXCoord(), 10);
    EXPECT_EQ(Shown(slow), Names{"b1"});
    Advance(150);
    EXPECT_EQ(Shown(fast), Names{"a3"});
    EXPECT_EQ(Shown(slow), Names{"b2"});
    Advance(50);
    EXPECT_EQ(Shown(fast), Names{"a1"});
    EXPECT_EQ(Shown(slow), Names{"b2"});
}

TEST_F(Animation, ANonLoopingRunStateEndsWhenItsLongerTrackWrapsAndReturns) {
    GameObjectPtr walker = Walker("state_default");
    EXPECT_EQ(walker->TimerID(), 0u);   // one frame: no timer
    walker->RunTemporaryState("wave");  // 100 ms, tracks of 3 and 5 frames
    EXPECT_EQ(Shown(walker), (Names{"a1", "b1"}));
    Advance(300);
    EXPECT_EQ(Shown(walker), (Names{"a1", "b4"}));  // the short track wrapped and goes on
    EXPECT_EQ(walker->CurrentState(), "wave");
    Advance(99);
    EXPECT_EQ(walker->CurrentState(), "wave");
    Advance(1);  // the fifth step: the long track wraps too
    EXPECT_EQ(walker->CurrentState(), "default");
    EXPECT_EQ(walker->CurrentAnimationState(), "still");
    EXPECT_EQ(walker->TimerID(), 0u);
    EXPECT_TRUE(Tables().g_colAnimatedObjects.Empty());
    EXPECT_EQ(m_ptrPlatform->Timers().Count(), 0u);
}

TEST_F(Animation, AStablePlusFourLeaderAtOneHundredMsMovesFortyPixelsASecond) {
    GameObjectPtr walker = Walker("state_walk xpos_10 ypos_20");
    EXPECT_EQ(walker->xpos(), 14);
    EXPECT_EQ(walker->ypos(), 20);
    EXPECT_EQ(walker->width(), 30);
    EXPECT_EQ(walker->height(), 40);
    Advance(1000);
    EXPECT_EQ(walker->xpos(), 54);
    EXPECT_EQ(walker->ypos(), 20);
}

TEST_F(Animation, TicksWhileTheProgramIsInactiveAreDropped) {
    GameObjectPtr walker = Walker("state_walk xpos_10");
    Settings().g_bAppActive = false;
    Advance(1000);
    EXPECT_EQ(walker->xpos(), 14);
    Settings().g_bAppActive = true;
    Advance(100);  // one tick, no catching up
    EXPECT_EQ(walker->xpos(), 18);
}

TEST_F(Animation, TimersStopOnKillNothingTerminateAndTurnOffAndRestartOnlyOnANewName) {
    GameObjectPtr walker = Walker("state_fast");
    Advance(100);
    const TimerId first = walker->TimerID();
    walker->ProcessState("fast");  // the same animation goes on
    EXPECT_EQ(walker->TimerID(), first);
    EXPECT_EQ(Shown(walker), Names{"a2"});

    walker->KillAnimationTimer();
    EXPECT_EQ(walker->TimerID(), 0u);
    EXPECT_TRUE(Tables().g_colAnimatedObjects.Empty());
    EXPECT_EQ(m_ptrPlatform->Timers().Count(), 0u);
    Advance(500);
    EXPECT_EQ(Shown(walker), Names{"a2"});  // the frames stay
    walker->ProcessState("fast");           // the same name does not restart it
    EXPECT_EQ(walker->TimerID(), 0u);

    walker->ProcessState("slow");
    EXPECT_NE(walker->TimerID(), 0u);
    walker->RunAnimationState("nothing");
    EXPECT_EQ(walker->TimerID(), 0u);
    EXPECT_EQ(walker->CurrentAnimationState(), "slowwalk");

    walker->ProcessState("fast");
    walker->RunAnimationState("terminate");
    EXPECT_EQ(walker->TimerID(), 0u);
    EXPECT_EQ(walker->CurrentAnimationState(), "fastwalk");

    walker->ProcessState("slow");
    ASSERT_EQ(Tables().g_colAnimatedObjects.Count(), 1u);
    walker->TurnOff();
    EXPECT_EQ(walker->TimerID(), 0u);
    EXPECT_TRUE(Tables().g_colAnimatedObjects.Empty());
    EXPECT_EQ(m_ptrPlatform->Timers().Count(), 0u);
}

TEST_F(Animation, ALoopingStateEndsOnceTheLastStartedSoundHasFinished) {
    GameObjectPtr walker = Walker("state_default");
    walker->RunTemporaryState("sing");  // the 0.51 s "hello" over a looping walk
    Advance(400);
    EXPECT_EQ(walker->CurrentState(), "sing");
    Advance(200);
    EXPECT_EQ(walker->CurrentState(), "default");
    EXPECT_EQ(walker->TimerID(), 0u);
}

TEST_F(Animation, AStateEnteredAfterTheSoundHasEndedEndsAtItsFirstStep) {
    GameObjectPtr walker = Walker("state_sing");
    Advance(600);  // "hello" has played out; with no return state the object stays
    EXPECT_EQ(walker->CurrentState(), "sing");
    EXPECT_EQ(walker->TimerID(), 0u);

    // "quiet" leaves the sound unchanged, so the ended "hello" is still the last one started.
    walker->RunTemporaryState("quiet");
    EXPECT_EQ(walker->CurrentState(), "sing");
    EXPECT_EQ(walker->CurrentAnimationState(), "fastwalk");
}

TEST_F(Animation, AStateNamingAMissingAnimationEndsAtOnce) {
    GameObjectPtr walker = Walker("state_default");
    walker->RunTemporaryState("ghost");
    EXPECT_EQ(walker->CurrentState(), "default");
    EXPECT_EQ(Shown(walker), Names{"a1"});
}

}  // namespace
}  // namespace oppelby
