/*
 * Exercises SoundState, which holds one sound's file name and plays it through the DShowObj its
 * owner hands out or, when initialized as global, through a player of its own that it makes the
 * first time it plays. The fixture copies two tones: hello, which lasts 1.5 s, and music, which
 * ends within 700 ms. A given .wav name is always played from the .wma beside it, and a missing
 * file only marks the state unavailable, with no message box.
 */
#include "audio/SoundState.h"

#include <gtest/gtest.h>

#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

// An object's single sound player, as the owner of sound states.
class PlayerOwner : public SoundOwner {
public:
    // The same pointer is returned on every call, so every state parented to this owner drives one
    // player.
    std::shared_ptr<DShowObj> SoundPlayer() override { return player; }
    std::shared_ptr<DShowObj> player = std::make_shared<DShowObj>();
};

class SoundStateTest : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        m_root.CopyFixture("audio/tone-wmav2.wma", "Info/Voices/hello.wma");
        m_root.CopyFixture("audio/tone-wmav1.wma", "Info/music.wma");
    }

    // Sets the parent first, then initializes with false, the flag the global-sound test passes as
    // true.
    std::unique_ptr<SoundState> Owned(const std::string& relative) {
        auto state = std::make_unique<SoundState>();
        state->SetParent(m_ptrOwner);
        state->Initialize(Data(relative), false);
        return state;
    }

    std::shared_ptr<PlayerOwner> m_ptrOwner = std::make_shared<PlayerOwner>();
};

TEST_F(SoundStateTest, EveryWaveFileIsPlayedFromTheWmaOfTheSameName) {
    struct Case {
        const char* given;
        const char* played;
        bool available;
    };
    // The extension is matched in any case, and a.wav.wav shows that only its first .wav is
    // replaced.
    const Case cases[] = {
        {"\\Info\\Voices\\hello.wav", "\\Info\\Voices\\hello.wma", true},
        {"\\Info\\music.WAV", "\\Info\\music.wma", true},
        {"\\Info\\music.wma", "\\Info\\music.wma", true},
        {"\\Info\\a.wav.wav", "\\Info\\a.wma.wav", false},
        {"\\Info\\Voices\\gone.wav", "\\Info\\Voices\\gone.wma", false},
    };
    for (const auto& c : cases) {
        auto state = Owned(c.given);
        EXPECT_EQ(state->Sound, Data(c.played));
        EXPECT_EQ(state->IsAvailable(), c.available) << c.given;
    }
    // Unlike a DShowObj given a bad file, an unavailable sound state shows nothing.
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
}

TEST_F(SoundStateTest, AnUnavailableSoundDoesNothing) {
    auto state = Owned("\\Info\\Voices\\gone.wav");
    state->PlaySound();
    state->StopSound();
    EXPECT_FALSE(state->IsPlaying());
    // The owner's player was never handed a file at all.
    EXPECT_EQ(m_ptrOwner->player->FileName(), "");
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
}

TEST_F(SoundStateTest, OwnedSoundsShareTheOwnersOnePlayer) {
    auto hello = Owned("\\Info\\Voices\\hello.wav");
    auto music = Owned("\\Info\\music.wav");
    hello->PlaySound();
    EXPECT_TRUE(hello->IsPlaying());
    m_ptrPlatform->AdvanceClock(100);
    // 100 ms into hello, music replaces it on the shared player.
    music->PlaySound();
    // The second took the player over: the first no longer sounds.
    EXPECT_EQ(m_ptrOwner->player->FileName(), music->Sound);
    m_ptrPlatform->AdvanceClock(700);
    // Music ends within the 700 ms that follow its start.
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(hello->IsPlaying());  // asks the same player
    hello->StopSound();
    EXPECT_TRUE(music->IsPlaying());  // stopped, not ended
}

TEST_F(SoundStateTest, LoadHandsTheFileToTheOwnersPlayerAtOnce) {
    auto hello = Owned("\\Info\\Voices\\hello.wav");
    // Initialize alone does not load; LoadSound passes the file to the player right away.
    EXPECT_FALSE(hello->IsLoaded());
    hello->LoadSound();
    EXPECT_TRUE(hello->IsLoaded());
    EXPECT_EQ(m_ptrOwner->player->FileName(), hello->Sound);
    hello->PlaySound();
    // 1600 ms is past the end of the 1.5 s hello tone.
    m_ptrPlatform->AdvanceClock(1600);
    EXPECT_FALSE(hello->IsPlaying());
}

TEST_F(SoundStateTest, AGlobalSoundHasAPlayerOfItsOwnOnlyWhenItsFileExists) {
    SoundState click;
    click.Initialize(Data("\\Info\\music.wav"), true);
    EXPECT_TRUE(click.IsAvailable());
    // A global sound loads its own player lazily, on the first PlaySound.
    EXPECT_FALSE(click.IsLoaded());
    click.PlaySound();
    EXPECT_TRUE(click.IsLoaded());
    EXPECT_TRUE(click.IsPlaying());
    m_ptrPlatform->AdvanceClock(700);
    EXPECT_FALSE(click.IsPlaying());

    SoundState missing;
    missing.Initialize(Data("\\Info\\none.wav"), true);
    EXPECT_FALSE(missing.IsAvailable());
    // Every call on a missing global sound is ignored, and none of them creates a player.
    double rate = 0;
    std::int32_t volume = 100;
    missing.SetRate(rate);
    missing.SetVolume(volume);
    missing.Pause();
    missing.LoadSound();
    missing.PlaySound();
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_FALSE(missing.IsPlaying());
    EXPECT_EQ(m_ptrPlatform->Audio().PlayerCount(), 1u);  // the click's own player only
}

TEST_F(SoundStateTest, PassesRateAndVolumeThroughWithTheClampedValues) {
    auto hello = Owned("\\Info\\Voices\\hello.wav");
    double rate = -1;
    std::int32_t volume = 50;
    hello->SetRate(rate);
    hello->SetVolume(volume);
    // The owner's player clamps the values and they are written back through the references, to
    // 0.1 and 0.
    EXPECT_EQ(rate, 0.1);
    EXPECT_EQ(volume, 0);
}

TEST(SoundStateLoop, OnlyTheWordLoopLoops) {
    struct Case {
        const char* line;
        bool loops;
    };
    // Only the exact word loops, in any case; a trailing space or a longer word does not.
    for (const Case& c : {Case{"loop", true}, Case{"LOOP", true}, Case{"nonloop", false},
                          Case{"", false}, Case{"loop ", false}}) {
        SoundState state;
        // Starting from the opposite value proves that SetLoopState writes the flag in every case.
        state.DoWeLoop = !c.loops;
        state.SetLoopState(c.line);
        EXPECT_EQ(state.DoWeLoop, c.loops) << '"' << c.line << '"';
    }
}

}  // namespace
}  // namespace oppelby
