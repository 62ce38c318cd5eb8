/*
 * Exercises DShowObj, the player of one sound file, on a headless platform whose clock the test
 * moves by hand, so sound length is measured in virtual milliseconds. The fixture copies a 1.5 s
 * tone into the data root before each test and counts the message boxes the platform has shown,
 * which is how a failed load is seen. StillPlaying turns false only when the sound has reached its
 * end: before the first Play, while paused and after StopSound it stays true.
 */
#include "audio/DShowObj.h"

#include <gtest/gtest.h>

#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

// A 1.5 s tone in the data root, played on the headless platform's virtual clock.
class DShowObjTest : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        m_root.CopyFixture("audio/tone-wmav2.wma", "Info/Sounds/Hello.wma");
        m_strHello = Data("\\Info\\Sounds\\Hello.wma");
    }
    // Tests compare this count before and after a load, so each failure must add exactly one box.
    std::size_t Boxes() const { return m_ptrPlatform->ShownMessageBoxes().size(); }

    std::string m_strHello;
};

TEST_F(DShowObjTest, StillPlayingIsFalseOnlyOnceTheSoundRanToItsEnd) {
    DShowObj player;
    player.Initialize(m_strHello);
    ASSERT_TRUE(player.HasControls());
    EXPECT_TRUE(player.StillPlaying(0));  // never started
    player.Play();
    EXPECT_TRUE(player.StillPlaying(0));
    // 1400 ms is short of the 1500 ms tone, and the next 200 ms carry it past the end.
    m_ptrPlatform->AdvanceClock(1400);
    EXPECT_TRUE(player.StillPlaying(0));
    m_ptrPlatform->AdvanceClock(200);
    EXPECT_FALSE(player.StillPlaying(0));
    EXPECT_FALSE(player.StillPlaying(0));  // the end stays reported
    player.Play();                         // from the start again
    // Paused 700 ms in; the two seconds that follow do not run the sound on, so it still has not
    // ended.
    m_ptrPlatform->AdvanceClock(700);
    player.Pause();
    m_ptrPlatform->AdvanceClock(2000);
    EXPECT_TRUE(player.StillPlaying(0));
    player.Play();
    // 1600 ms covers what is left whether Play resumes at 700 ms or starts over.
    m_ptrPlatform->AdvanceClock(1600);
    EXPECT_FALSE(player.StillPlaying(0));
    // Stopping clears the reported end, so StillPlaying is true again.
    player.StopSound();
    EXPECT_TRUE(player.StillPlaying(0));
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(DShowObjTest, TheSameFileInAnotherCaseIsKeptAsLoaded) {
    DShowObj player;
    player.Initialize(m_strHello);
    player.Play();
    m_ptrPlatform->AdvanceClock(1000);
    // Played 1000 ms, then 600 more makes 1600 and the tone ends; a reload from the start would
    // still be sounding at 600 ms.
    player.Initialize(Data("\\INFO\\sounds\\HELLO.WMA"));
    // Not reloaded: the sound plays on from where it was and ends on time.
    m_ptrPlatform->AdvanceClock(600);
    EXPECT_FALSE(player.StillPlaying(0));
    // The name keeps the first spelling, not the one asked for later.
    EXPECT_EQ(player.FileName(), m_strHello);
}

TEST_F(DShowObjTest, AFileThatCannotBePlayedIsReportedOnceAndLeavesThePlayerSilent) {
    m_root.WriteFile("Info/Sounds/garbage.wma", "this is not a sound at all, only some text\r\n");
    // One file that does not exist and one whose bytes are plain text; both must fail the same
    // way.
    const std::string cases[] = {Data("\\Info\\Sounds\\missing.wma"),
                                 Data("\\Info\\Sounds\\garbage.wma")};
    for (const std::string& file : cases) {
        const std::size_t before = Boxes();
        DShowObj player;
        player.Initialize(file);
        ASSERT_EQ(Boxes(), before + 1) << file;
        const auto& box = m_ptrPlatform->ShownMessageBoxes().back();
        EXPECT_EQ(box.caption, "Tallowin");
        EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
        EXPECT_NE(box.text.find(file), std::string::npos) << box.text;
        EXPECT_FALSE(player.HasControls());
        player.Play();
        player.Pause();
        player.StopSound();
        // A player that failed to load ignores Play, Pause and StopSound and never reports itself
        // playing.
        EXPECT_FALSE(player.StillPlaying(0));
        player.Initialize(file);  // asked again: nothing new to say
        EXPECT_EQ(Boxes(), before + 1);
        player.Initialize(m_strHello);  // a good file afterwards plays
        EXPECT_TRUE(player.HasControls());
    }
}

TEST_F(DShowObjTest, RateAndVolumeAreClampedAndWrittenBack) {
    DShowObj player;
    struct RateCase {
        double asked;
        double used;
    };
    // Rates are clamped below at 0.1 and written back through the reference; 2.0 passes unchanged.
    for (const RateCase& c : {RateCase{0.0, 0.1}, RateCase{-3.0, 0.1}, RateCase{2.0, 2.0}}) {
        double rate = c.asked;
        player.SetRate(rate);  // before any load too: the value is still clamped
        EXPECT_EQ(rate, c.used);
    }
    struct VolumeCase {
        std::int32_t asked;
        std::int32_t used;
    };
    // Volumes are clamped to the range -10000 to 0; -2500 passes unchanged.
    for (const VolumeCase& c :
         {VolumeCase{500, 0}, VolumeCase{-20000, -10000}, VolumeCase{-2500, -2500}}) {
        std::int32_t volume = c.asked;
        player.SetVolume(volume);
        EXPECT_EQ(volume, c.used);
    }
    player.Initialize(m_strHello);
    double twice = 2.0;
    player.SetRate(twice);  // Initialize set the rate back to 1; now it plays in half the time
    player.Play();
    // At rate 2 the 1500 ms tone lasts 750 ms, so 800 ms is past its end.
    m_ptrPlatform->AdvanceClock(800);
    EXPECT_FALSE(player.StillPlaying(0));
}

TEST_F(DShowObjTest, RemoveAndDestructionFreeThePlayer) {
    AudioMixer& mixer = m_ptrPlatform->Audio();
    {
        DShowObj player;
        player.Initialize(m_strHello);
        // Each loaded player is one player in the platform's mixer; Remove takes it out again.
        EXPECT_EQ(mixer.PlayerCount(), 1u);
        player.Remove();
        EXPECT_EQ(mixer.PlayerCount(), 0u);
        EXPECT_FALSE(player.StillPlaying(0));
        player.Initialize(m_strHello);  // loads again after a Remove
        EXPECT_TRUE(player.HasControls());
    }
    // Destroying the player after its second load leaves the mixer empty too.
    EXPECT_EQ(mixer.PlayerCount(), 0u);
}

}  // namespace
}  // namespace oppelby
