#include "platform/AudioDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/SoundCache.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

fs::path Fixture(const std::string& name) {
    return fs::path(MARROWICK_FIXTURES_DIR) / "audio" / name;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Channel {
    int peak = 0;
    int signChanges = 0;
};

// The loudest sample and the zero crossings of one channel (0 left, 1 right).
Channel Measure(const PcmBuffer& sound, std::size_t channel) {
    Channel result;
    int sign = 0;
    for (std::size_t i = channel; i < sound.samples.size(); i += kMixerChannels) {
        const int sample = sound.samples[i];
        result.peak = std::max(result.peak, std::abs(sample));
        // A little hysteresis, so noise near zero does not count as crossings.
        const int now = sample > 200 ? 1 : (sample < -200 ? -1 : sign);
        result.signChanges += sign != 0 && now != sign ? 1 : 0;
        sign = now;
    }
    return result;
}

TEST(AudioDecoder, DecodesEveryKindToStereoAtMixerRate) {
    struct Case {
        std::string file;
        double seconds;
        double leftPeak;  // of full scale
        double rightPeak;
        bool mono;
        // Frames in the source and its rate, where no encoder pads or primes.
        int sourceFrames = 0;
        int sourceRate = 0;
    };
    // All are 440 Hz sines; lavfi's sine has an amplitude of 1/8.
    const std::vector<Case> cases = {
        {"tone-wmav2.wma", 1.5, 0.125, 0.125, true},
        {"tone-wmav1.wma", 0.5, 0.125, 0.125, true},
        {"tone-8bit-mono-11025.wav", 0.5, 0.125, 0.125, true, 5513, 11025},
        {"tone-16bit-stereo-22050.wav", 0.25, 0.8, 0.2, false, 5513, 22050},
        {"tone-adpcm-ima-8000.wav", 0.5, 0.125, 0.125, true, 4082, 8000},
        {"tone-adpcm-ms-48000.wav", 0.25, 0.125, 0.125, true, 12216, 48000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        auto sound = DecodeAudioFile(Fixture(c.file), &error);
        ASSERT_TRUE(sound) << error;
        EXPECT_EQ(error, "");
        ASSERT_EQ(sound->samples.size() % kMixerChannels, 0U);
        // Encoders prime and pad by a few tens of milliseconds.
        EXPECT_NEAR(sound->Seconds(), c.seconds, 0.06);
        if (c.sourceRate != 0) {
            // Every frame, including what the resampler holds back to the end.
            const double frames =
                std::ceil(static_cast<double>(c.sourceFrames) * kMixerRate / c.sourceRate);
            EXPECT_NEAR(static_cast<double>(sound->Frames()), frames, 1.0);
        }

        const Channel left = Measure(*sound, 0);
        const Channel right = Measure(*sound, 1);
        EXPECT_NEAR(left.peak / 32768.0, c.leftPeak, c.leftPeak * 0.15);
        EXPECT_NEAR(right.peak / 32768.0, c.rightPeak, c.rightPeak * 0.15);
        // The pitch shows the rate was converted, not just relabelled, and
        // that the samples were read in their own format.
        EXPECT_NEAR(left.signChanges / 2.0 / sound->Seconds(), 440.0, 440.0 * 0.05);
        if (c.mono) {
            for (std::size_t i = 0; i < sound->samples.size(); i += 2) {
                ASSERT_EQ(sound->samples[i], sound->samples[i + 1]) << "frame " << i / 2;
            }
        }
    }
}

TEST(AudioDecoder, RefusesWhatIsNoSound) {
    testing::TempDataRoot root;
    fs::create_directories(root.Path() / "Sounds.wma");
    struct Case {
        fs::path path;
        std::string error;  // empty: any description will do
    };
    const std::vector<Case> cases = {
        {root.Path() / "missing.wma", "Cannot find the sound file"},
        {root.Path() / "NoFolder" / "missing.wav", "Cannot find the sound file"},
        {root.Path() / "Sounds.wma", "That is a folder, not a sound file"},
        {root.WriteFile("empty.wma", ""), "The sound file is empty"},
        {Fixture("not-audio.wma"), "Not a sound file"},
        {Fixture("garbage.wma"), ""},
        {fs::path(MARROWICK_FIXTURES_DIR) / "platform" / "surface" / "colors.gif",
         "The file holds no sound"},
        {"/dev/zero", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string error;
        EXPECT_EQ(DecodeAudioFile(c.path, &error), nullptr);
        if (c.error.empty()) {
            EXPECT_NE(error, "");
        } else {
            EXPECT_EQ(error, c.error);
        }
        EXPECT_EQ(DecodeAudioFile(c.path), nullptr);
        EXPECT_EQ(SoundCache().Load(c.path, &error), nullptr);
        EXPECT_NE(error, "");
    }
}

TEST(AudioDecoder, KeepsTheSoundAroundTheDamage) {
    const double whole = DecodeAudioFile(Fixture("tone-wmav2.wma"))->Seconds();
    std::string error;
    auto truncated = DecodeAudioFile(Fixture("truncated.wma"), &error);
    ASSERT_TRUE(truncated) << error;
    EXPECT_GT(truncated->Seconds(), 0.3);
    EXPECT_LT(truncated->Seconds(), whole - 0.3);
    EXPECT_GT(Measure(*truncated, 0).peak, 2000);

    // One frame a third of the way in fails to decode; the rest still plays.
    auto damaged = DecodeAudioFile(Fixture("damaged-frame.wma"), &error);
    ASSERT_TRUE(damaged) << error;
    EXPECT_GT(damaged->Seconds(), whole - 0.1);
    EXPECT_LE(damaged->Seconds(), whole);
}

// Cuts and overwritten bytes all through the file: each gives a sound or a
// reason, never a crash or a hang.
TEST(AudioDecoder, SurvivesDamageAnywhere) {
    testing::TempDataRoot root;
    for (const std::string name : {"tone-wmav2.wma", "tone-adpcm-ms-48000.wav"}) {
        const std::string whole = Bytes(Fixture(name));
        const std::string extension = fs::path(name).extension().string();
        for (std::size_t at = 0; at < whole.size(); at += whole.size() / 40 + 1) {
            SCOPED_TRACE(name + " at " + std::to_string(at));
            std::string overwritten = whole;
            for (std::size_t i = at; i < std::min(at + 64, whole.size()); ++i) {
                overwritten[i] = static_cast<char>(i * 37 + 11);
            }
            for (const std::string& bytes : {whole.substr(0, at), overwritten}) {
                std::string error;
                auto sound = DecodeAudioFile(root.WriteFile("damaged" + extension, bytes), &error);
                EXPECT_NE(sound == nullptr, error.empty());
                if (sound) {
                    EXPECT_FALSE(sound->samples.empty());
                    EXPECT_LE(sound->Seconds(), 3.0);
                }
            }
        }
    }
}

TEST(AudioDecoder, TheCacheSharesASoundUntilTheFileChanges) {
    testing::TempDataRoot root;
    SoundCache cache;
    const fs::path path = root.WriteFile("sound.wav", Bytes(Fixture("tone-adpcm-ima-8000.wav")));
    auto first = cache.Load(path, nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.Load(path, nullptr), first);
    EXPECT_NE(DecodeAudioFile(path), first);

    const fs::file_time_type before = fs::last_write_time(path);
    root.WriteFile("sound.wav", Bytes(Fixture("tone-adpcm-ms-48000.wav")));
    // Coarse file times could otherwise hide the change.
    fs::last_write_time(path, before + std::chrono::seconds(2));
    auto second = cache.Load(path, nullptr);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_NEAR(second->Seconds(), 0.25, 0.06);
    EXPECT_NEAR(first->Seconds(), 0.5, 0.06);
    EXPECT_EQ(cache.Load(path, nullptr), second);
    // Rewritten with bytes of the same length, the file shows its change only
    // in its time.
    fs::last_write_time(path, before + std::chrono::seconds(4));
    auto third = cache.Load(path, nullptr);
    EXPECT_NE(third, second);
    EXPECT_EQ(cache.Load(path, nullptr), third);

    fs::remove(path);
    std::string error;
    EXPECT_EQ(cache.Load(path, &error), nullptr);
    EXPECT_EQ(error, "Cannot find the sound file");
}

}  // namespace
}  // namespace oppelby
