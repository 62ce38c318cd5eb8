/*
 * Tests AudioMixer, which holds players by id. Each player is given a shared PCM buffer and a
 * volume, rate and play state. Mix fills an interleaved stereo buffer with the sum of the running
 * players, scaled by gain and clamped to 16 bits. AdvanceTo moves the same players along a
 * millisecond clock. The tests cover gain, end timing at different rates, play/pause/stop
 * positions, clock stepping, Beep's own player, and ids the mixer does not know.
 */
#include "platform/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace oppelby {
namespace {

// A sound of the given frames, every sample at value.
std::shared_ptr<const PcmBuffer> Constant(std::size_t frames, std::int16_t value) {
    auto sound = std::make_shared<PcmBuffer>();
    // The buffer is interleaved, so it holds frames times kMixerChannels samples.
    sound->samples.assign(frames * kMixerChannels, value);
    return sound;
}

std::vector<std::int16_t> MixFrames(AudioMixer& mixer, std::size_t frames) {
    // Filled with 123 beforehand, so any sample Mix leaves untouched shows up instead of passing
    // for silence.
    std::vector<std::int16_t> out(frames * kMixerChannels, 123);
    mixer.Mix(out);
    return out;
}

AudioPlayerId PlayerWith(AudioMixer& mixer, std::shared_ptr<const PcmBuffer> sound) {
    // A new player has its sound set but is not running until Play.
    AudioPlayerId player = mixer.CreatePlayer();
    mixer.SetSound(player, std::move(sound));
    return player;
}

TEST(AudioMixer, SumsRunningPlayersWithTheirGainAndClampsTheSum) {
    AudioMixer mixer;
    AudioPlayerId loud = PlayerWith(mixer, Constant(100, 20000));
    AudioPlayerId other = PlayerWith(mixer, Constant(100, 20000));
    AudioPlayerId idle = PlayerWith(mixer, Constant(100, 5000));
    // No player has been played yet, so all eight samples of four frames become 0.
    EXPECT_EQ(MixFrames(mixer, 4), std::vector<std::int16_t>(8, 0));
    mixer.Play(loud);
    EXPECT_EQ(MixFrames(mixer, 1)[0], 20000);
    mixer.Play(other);
    // 20000 + 20000 = 40000, which is clamped to 32767.
    EXPECT_EQ(MixFrames(mixer, 1)[0], 32767);
    struct Case {
        std::int32_t volume;
        int expected;
    };
    // The volumes are hundredths of a decibel: -600 gives 20000 × 10^(-0.3) ≈ 10024 and -2000
    // gives 20000 × 0.1 = 2000. -10000 and below are silent, and 300 is held at full level.
    const Case volumes[] = {{0, 20000},  {-600, 10024}, {-2000, 2000},
                            {-10000, 0}, {-12000, 0},   {300, 20000}};
    // With other stopped, only loud is measured.
    mixer.Stop(other);
    for (const auto& c : volumes) {
        mixer.SetVolume(loud, c.volume);
        EXPECT_NEAR(MixFrames(mixer, 1)[0], c.expected, 2) << c.volume;
    }
    // idle was given a sound but never played.
    EXPECT_FALSE(mixer.IsRunning(idle));
}

TEST(AudioMixer, RaisesTheEndFlagOnlyAfterTheWholeSoundAtItsRate) {
    struct Case {
        double rate;
        std::size_t framesToEnd;
    };
    // 1000 frames at a given rate end after ceil(1000 / rate) output frames; for 1.5, 666.7 rounds
    // up to 667.
    const Case cases[] = {{1.0, 1000}, {2.0, 500}, {0.5, 2000}, {1.5, 667}};
    for (const auto& c : cases) {
        AudioMixer mixer;
        AudioPlayerId player = PlayerWith(mixer, Constant(1000, 100));
        mixer.SetRate(player, c.rate);
        mixer.Play(player);
        // This is one frame short of the end, so the player still runs.
        MixFrames(mixer, c.framesToEnd - 1);
        EXPECT_FALSE(mixer.HasEnded(player)) << c.rate;
        EXPECT_TRUE(mixer.IsRunning(player));
        MixFrames(mixer, 1);
        EXPECT_TRUE(mixer.HasEnded(player)) << c.rate;
        EXPECT_FALSE(mixer.IsRunning(player));
        // The rest of a buffer after the end stays silent.
        EXPECT_EQ(MixFrames(mixer, 2), std::vector<std::int16_t>(4, 0));
    }
}

TEST(AudioMixer, PlayRestartsStopRewindsAndPauseHolds) {
    AudioMixer mixer;
    AudioPlayerId player = PlayerWith(mixer, Constant(1000, 100));
    mixer.Play(player);
    MixFrames(mixer, 1000);
    ASSERT_TRUE(mixer.HasEnded(player));
    // Play after the end starts over from the beginning and lowers the end flag.
    mixer.Play(player);
    EXPECT_FALSE(mixer.HasEnded(player));
    MixFrames(mixer, 441);
    // 441 frames make 0.01 s, which fits a mixer rate of 44100 frames a second.
    EXPECT_NEAR(mixer.PositionSeconds(player), 0.01, 1e-9);
    mixer.Pause(player);
    MixFrames(mixer, 441);
    // While paused, mixing does not move the position.
    EXPECT_NEAR(mixer.PositionSeconds(player), 0.01, 1e-9);
    mixer.Stop(player);
    // Stop rewinds to 0 without raising the end flag.
    EXPECT_EQ(mixer.PositionSeconds(player), 0.0);
    EXPECT_FALSE(mixer.HasEnded(player));
    mixer.SetRate(player, 0.0);  // ignored: the player keeps its rate
    mixer.Play(player);
    MixFrames(mixer, 441);
    EXPECT_NEAR(mixer.PositionSeconds(player), 0.01, 1e-9);
}

TEST(AudioMixer, TheClockEndsASoundOnTimeWhateverTheSteps) {
    AudioMixer stepwise;
    AudioMixer oneStep;
    // kMixerRate × 3 / 2 frames is 1.5 s at rate 1.
    const auto sound = Constant(kMixerRate * 3 / 2, 1);  // 1.5 s
    AudioPlayerId a = PlayerWith(stepwise, sound);
    AudioPlayerId b = PlayerWith(oneStep, sound);
    stepwise.Play(a);
    oneStep.Play(b);
    for (std::uint64_t ms = 7; ms < 1500; ms += 7) {
        // 7 ms steps up to 1498 must land on exactly the position that one jump to 1499 gives, so
        // the steps add no drift.
        stepwise.AdvanceTo(ms);
    }
    stepwise.AdvanceTo(1499);
    oneStep.AdvanceTo(1499);
    EXPECT_FALSE(stepwise.HasEnded(a));
    EXPECT_EQ(stepwise.PositionSeconds(a), oneStep.PositionSeconds(b));
    // The sound ends at 1500 ms, neither a step early nor late.
    stepwise.AdvanceTo(1500);
    EXPECT_TRUE(stepwise.HasEnded(a));
}

TEST(AudioMixer, BeepPlaysOnceOnAPlayerOfItsOwn) {
    AudioMixer mixer;
    mixer.Beep();
    // Beep adds one player of its own.
    EXPECT_EQ(mixer.PlayerCount(), 1u);
    std::vector<std::int16_t> tone = MixFrames(mixer, 2000);
    int peak = 0;
    for (std::int16_t sample : tone) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    EXPECT_GT(peak, 5000);
    // By 200 ms on the clock the beep has ended and its player is removed.
    mixer.AdvanceTo(200);
    EXPECT_EQ(mixer.PlayerCount(), 0u);
}

TEST(AudioMixer, UnknownPlayersAreIgnored) {
    AudioMixer mixer;
    // Id 42 was never created; each call on it does nothing and the queries answer false.
    mixer.Play(42);
    mixer.SetVolume(42, 0);
    mixer.DestroyPlayer(42);
    EXPECT_FALSE(mixer.HasEnded(42));
    EXPECT_FALSE(mixer.IsRunning(42));
    AudioPlayerId silent = mixer.CreatePlayer();
    mixer.Play(silent);  // no sound: nothing to run
    EXPECT_FALSE(mixer.IsRunning(silent));
}

}  // namespace
}  // namespace oppelby
