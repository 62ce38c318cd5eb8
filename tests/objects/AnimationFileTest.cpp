/*
 * Loads the Walker, Blank and Broken objects from the animation fixture tree through
 * AnimationData::Load and checks what their animation files produce. The checks cover the picture,
 * the named animation states with their intervals, loop flags, tracks and frame counts, and the
 * reports written to the general log with file and line. Faulty blocks are reported yet kept where
 * usable. A picture named "Nothing" ends reading before any state block.
 */
#include "objects/AnimationFile.h"

#include <gtest/gtest.h>

#include "objects/AnimationFixture.h"

namespace oppelby {
namespace {

using Names = std::vector<std::string>;

class AnimationFile : public testing::AnimationData {};

TEST_F(AnimationFile, ReadsThePictureAndTheStateBlocks) {
    GameObjectPtr walker = Load("Walker", "walkerobject");
    // "<rootobjectname>" is the name without "object".
    EXPECT_EQ(walker->PictureName(), "\\Info\\Walker\\walker.bmp");
    EXPECT_TRUE(walker->PictureSurface());
    EXPECT_FALSE(walker->NoPicture());

    KeyedList<std::shared_ptr<AnimationState>>& states = walker->AnimationStates();
    // Walker has five state blocks, kept in file order, so the first key is "still".
    ASSERT_EQ(states.Count(), 5u);
    EXPECT_EQ(states.At(0).key, "still");
    const AnimationState& slow = **states.Find("slowwalk");
    EXPECT_EQ(slow.Interval, 250);
    EXPECT_TRUE(slow.Loops());
    EXPECT_EQ(slow.TrackCount(), 1u);  // its block ended with "StateDone"
    const AnimationState& wave = **states.Find("wave");
    EXPECT_FALSE(wave.Loops());
    ASSERT_EQ(wave.TrackCount(), 2u);
    EXPECT_EQ(wave.GetNumFrames(), 5);  // "b1  b2 b3 b4 b5 ": empty pieces dropped
    // Before any step, each track shows its first frame, one name per track.
    EXPECT_EQ(wave.GetCurrAnimationPos(), (Names{"a1", "b1"}));
    // A one-frame state never steps, so its interval of 0 is no fault.
    EXPECT_EQ(Log().find("walkeranim.txt"), std::string::npos) << Log();
}

TEST_F(AnimationFile, ThePictureNothingStopsTheFile) {
    // The animation file begins with "Nothing", so neither the frame file it names nor the "idle"
    // block after it is read.
    m_root.WriteFile(
        "Info/Blank/blankdata.txt",
        "nothing\r\n<CurrentDirectory>\\blankanim.txt\r\nnothing\r\nnothing\r\nnothing\r\n");
    m_root.WriteFile("Info/Blank/blankanim.txt",
                     "Nothing\r\n<CurrentDirectory>\\missingframes.txt\r\nidle\r\n100\r\nloop\r\n"
                     "none\r\nf1\r\nstatedone\r\n");
    GameObjectPtr blank = Load("Blank", "blank");
    EXPECT_TRUE(blank->NoPicture());
    EXPECT_EQ(blank->PictureName(), "Nothing");
    EXPECT_TRUE(blank->Frames().Empty());
    EXPECT_TRUE(blank->AnimationStates().Empty());
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());  // the frame file was not opened
    EXPECT_EQ(blank->width(), 800);
}

TEST_F(AnimationFile, ReportsFaultyBlocksAndKeepsWhatCanBeUsed) {
    // Broken's file holds a duplicate "nolines", a zero interval, an empty frame line, an unknown
    // frame and a block cut off by the end of the file.
    GameObjectPtr broken = Load("Broken", "broken");
    KeyedList<std::shared_ptr<AnimationState>>& states = broken->AnimationStates();
    ASSERT_EQ(states.Count(), 3u);

    const AnimationState& noLines = **states.Find("nolines");
    EXPECT_EQ(noLines.TrackCount(), 0u);  // the first "nolines" stays
    EXPECT_EQ(noLines.Interval, 100);

    const AnimationState& gaps = **states.Find("gaps");
    ASSERT_EQ(gaps.TrackCount(), 1u);  // the empty line made no track
    EXPECT_EQ(gaps.GetCurrAnimationPos(), (Names{"f1"}));
    EXPECT_EQ(gaps.GetNumFrames(), 2);  // the unknown frame keeps its place

    const AnimationState& cutOff = **states.Find("cutoff");
    // The cut-off block keeps the track read before the file ended, along with its loop flag.
    EXPECT_EQ(cutOff.TrackCount(), 1u);
    EXPECT_TRUE(cutOff.Loops());

    ExpectLogged({
        "brokenanim.txt:4: the animation state \"nolines\" has no frame lines",
        "brokenanim.txt:10: the interval 0 is too short; the animation steps every 10 ms",
        "brokenanim.txt:13: an empty frame line is left out",
        "brokenanim.txt:14: no frame is named \"ghostframe\"",
        "brokenanim.txt:16: a second animation state is named \"nolines\"",
        "brokenanim.txt:22: the file ends inside the animation state \"cutoff\"",
    });
}

TEST_F(AnimationFile, StatesWithMissingFramesOrNoTracksStillStepAndEnd) {
    GameObjectPtr broken = Load("Broken", "broken");
    // The first step of "gaps" runs at once and shows f1.
    broken->RunAnimationState("gaps");
    ASSERT_EQ(broken->CurrentFrames().size(), 1u);
    EXPECT_EQ(broken->CurrentFrames()[0]->Name, "f1");
    EXPECT_EQ(broken->xpos(), 150);
    EXPECT_NE(broken->TimerID(), 0u);
    m_ptrPlatform->AdvanceClock(10);               // the clamped interval
    EXPECT_TRUE(broken->CurrentFrames().empty());  // "ghostframe" shows nothing
    EXPECT_EQ(broken->xpos(), 150);                // and moves nothing
    EXPECT_EQ(broken->TimerID(), 0u);              // the non-looping state has ended

    // A state with no tracks starts no timer at all, so the platform holds none.
    broken->RunAnimationState("nolines");
    EXPECT_EQ(broken->TimerID(), 0u);
    EXPECT_EQ(m_ptrPlatform->Timers().Count(), 0u);
}

}  // namespace
}  // namespace oppelby
