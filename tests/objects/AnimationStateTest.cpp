/*
 * Drives AnimationState on its own, with frame sets added by hand. The tests check how tracks
 * step, when a non-looping state counts as done, how empty states and tracks behave, and how the
 * step interval is clamped. TwoTracks builds the shared case of a 3-frame and a 5-frame track
 * under one loop flag, so the frame count is the longest track's 5.
 */
#include "objects/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oppelby {
namespace {

using Names = std::vector<std::string>;

// The loop flag is set before the frame sets are added, because each track keeps the flag it was
// added with.
AnimationState TwoTracks(std::string_view loop) {
    AnimationState state;
    state.SetLoopState(loop);
    state.AddFrameSet({"s1", "s2", "s3"});
    state.AddFrameSet({"l1", "l2", "l3", "l4", "l5"});
    return state;
}

TEST(AnimationState, ANonLoopingStateEndsWhenItsLongestTrackWraps) {
    AnimationState state = TwoTracks("nonloop");
    EXPECT_EQ(state.GetNumFrames(), 5);
    const std::vector<Names> shown = {
        {"s1", "l1"}, {"s2", "l2"}, {"s3", "l3"}, {"s1", "l4"}, {"s2", "l5"},
    };
    // The short track wraps after 3 steps while the long one goes on, so step 3 shows s1 with l4.
    for (std::size_t step = 0; step < shown.size(); ++step) {
        EXPECT_FALSE(state.IsLoopDone()) << "before step " << step;
        EXPECT_EQ(state.GetCurrAnimationPos(), shown[step]) << "step " << step;
        state.UpdateAnimationPos();
    }
    EXPECT_TRUE(state.IsLoopDone());
    // Once done, the positions stay where the last step left them.
    const Names last = state.GetCurrAnimationPos();
    state.UpdateAnimationPos();
    EXPECT_EQ(state.GetCurrAnimationPos(), last);

    // Reset puts both tracks back at their first frames and clears the done flag.
    state.Reset();
    EXPECT_FALSE(state.IsLoopDone());
    EXPECT_EQ(state.GetCurrAnimationPos(), (Names{"s1", "l1"}));
}

TEST(AnimationState, ALoopingStateNeverEnds) {
    AnimationState state = TwoTracks("LOOP");
    // "LOOP" matches in any case. After 31 steps the tracks sit at 31 mod 3 = 1 and 31 mod 5 = 1,
    // which gives s2 and l2.
    for (int step = 0; step < 31; ++step) {
        state.UpdateAnimationPos();
        ASSERT_FALSE(state.IsLoopDone()) << "after step " << step;
    }
    EXPECT_EQ(state.GetCurrAnimationPos(), (Names{"s2", "l2"}));
}

TEST(AnimationState, EachTrackKeepsTheLoopFlagItWasAddedWith) {
    AnimationState state;
    state.SetLoopState("loop");
    state.AddFrameSet({"a1", "a2"});
    state.SetLoopState("nonloop");
    state.AddFrameSet({"b1"});
    // Ten steps would wrap the one-frame non-looping track many times, yet the looping two-frame
    // track keeps the state from being done.
    for (int step = 0; step < 10; ++step) {
        state.UpdateAnimationPos();
    }
    EXPECT_FALSE(state.IsLoopDone());
    EXPECT_FALSE(state.Loops());
}

TEST(AnimationState, EmptyStatesAndTracksEndInsteadOfSpinningOrDividingByZero) {
    AnimationState none;
    EXPECT_EQ(none.GetNumFrames(), 0);
    EXPECT_TRUE(none.IsLoopDone());
    none.UpdateAnimationPos();
    EXPECT_TRUE(none.GetCurrAnimationPos().empty());

    AnimationState emptyTrack;
    emptyTrack.AddFrameSet({});
    emptyTrack.AddFrameSet({"x1", "x2"});
    // The empty track reports an empty name. With no SetLoopState, the state ends after two steps,
    // once its 2-frame track wraps.
    EXPECT_EQ(emptyTrack.GetCurrAnimationPos(), (Names{"", "x1"}));
    emptyTrack.UpdateAnimationPos();
    emptyTrack.UpdateAnimationPos();
    EXPECT_TRUE(emptyTrack.IsLoopDone());
}

TEST(AnimationState, StepIntervalNeverFallsBelowTenMilliseconds) {
    AnimationState state;
    // Intervals of 0, negative values and 7 ms all clamp to 10, while 100 stays as it is.
    for (const auto& [interval, expected] : std::vector<std::pair<std::int16_t, std::uint32_t>>{
             {0, 10}, {-5, 10}, {7, 10}, {100, 100}}) {
        state.Interval = interval;
        EXPECT_EQ(state.StepIntervalMs(), expected) << interval;
    }
}

}  // namespace
}  // namespace oppelby
