#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/AudioDecoder.h"
#include "platform/sdl/SdlPlatform.h"

namespace oppelby {
namespace {

// A real ".wma" through the SDL mixer on SDL's dummy audio driver, whose thread
// pulls the mix at the speed a sound card would.
TEST(SdlAudio, PlaysARealWmaToItsEnd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::shared_ptr<SdlPlatform> platform = SdlPlatform::Create(&error);
    ASSERT_TRUE(platform) << error;
    ASSERT_TRUE(platform->OpenAudio(&error)) << error;

    auto sound =
        DecodeAudioFile(std::string(MARROWICK_FIXTURES_DIR) + "/audio/tone-wmav1.wma", &error);
    ASSERT_TRUE(sound) << error;
    AudioMixer& mixer = platform->Audio();
    AudioPlayerId player = mixer.CreatePlayer();
    mixer.SetSound(player, sound);
    mixer.Play(player);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(mixer.IsRunning(player));
    while (!mixer.HasEnded(player) &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(mixer.HasEnded(player));
    // Played, not skipped: the end comes no sooner than the sound lasts.
    EXPECT_GE(took, std::chrono::duration<double>(sound->Seconds() * 0.8));
    mixer.DestroyPlayer(player);
}

}  // namespace
}  // namespace oppelby
