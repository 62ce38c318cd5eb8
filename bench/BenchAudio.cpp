/*
 * Times two audio paths: decoding a three-minute stereo file and mixing sixteen players. The
 * decode benchmark shares one function-local LongSound. LongSound runs ffmpeg once into a
 * per-process temporary folder and deletes that folder at program exit, and the benchmark is
 * skipped if the file was not made. The mix benchmark gives one shared PCM buffer to sixteen
 * players and times enough 1024-frame Mix calls to cover a second, restarting the players untimed
 * after each pass.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/AudioDecoder.h"
#include "platform/AudioMixer.h"

// Decoding

namespace {

namespace fs = std::filesystem;

// Three minutes of stereo ".wma" at 128 kbit/s, the longest music a game
// plays, made once by the ffmpeg command and removed when the program ends.
class LongSound {
public:
    // The process id in the folder name keeps two runs at once from writing the same file.
    LongSound()
        : m_folder(fs::temp_directory_path() /
                   ("marrowick-bench-audio-" + std::to_string(::getpid()))) {
        fs::create_directories(m_folder);
        const std::string command =
            "ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=440:duration=180 "
            "-ac 2 -ar 44100 -c:a wmav2 -b:a 128k '" +
            Path().string() + "'";
        // Both checks are needed, since a zero exit status alone does not prove the file is there;
        // the path is quoted in the command so spaces in the temporary folder survive the shell.
        m_bMade = std::system(command.c_str()) == 0 && fs::exists(Path());
    }
    ~LongSound() {
        std::error_code ignored;
        // The error_code overload keeps removal at program exit from throwing.
        fs::remove_all(m_folder, ignored);
    }
    LongSound(const LongSound&) = delete;
    LongSound& operator=(const LongSound&) = delete;

    bool Made() const { return m_bMade; }
    fs::path Path() const { return m_folder / "long.wma"; }

private:
    fs::path m_folder;
    bool m_bMade = false;
};

void BM_DecodeThreeMinuteWma(benchmark::State& state) {
    // Built on the first call and destroyed at exit, so ffmpeg runs once for all three iterations.
    static const LongSound s_sound;
    if (!s_sound.Made()) {
        state.SkipWithError("ffmpeg could not make the sound file (is it installed?)");
        return;
    }
    double megabytes = 0.0;
    for (auto _ : state) {
        std::string error;
        auto pcm = oppelby::DecodeAudioFile(s_sound.Path(), &error);
        if (!pcm) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Decoded bytes in millions: with 2-byte samples, 180 s of 44100 Hz stereo would give 180
        // × 44100 × 2 × 2 / 1e6 = 31.752.
        megabytes = static_cast<double>(pcm->samples.size() * sizeof(pcm->samples[0])) / 1e6;
        benchmark::DoNotOptimize(pcm->samples.data());
    }
    state.counters["decoded_MB"] = megabytes;
}
BENCHMARK(BM_DecodeThreeMinuteWma)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {

// Sixteen players of a 10 s sound each, at mixed rates and volumes, mixed for
// one second of output in the device's 1024-frame buffers.
void BM_MixSixteenPlayersOneSecond(benchmark::State& state) {
    auto sound = std::make_shared<oppelby::PcmBuffer>();
    sound->samples.resize(
        static_cast<std::size_t>(10 * oppelby::kMixerRate * oppelby::kMixerChannels));
    for (std::size_t at = 0; at < sound->samples.size(); ++at) {
        // Every value lies in 0 to 19999, inside the int16_t range, so the cast never wraps.
        sound->samples[at] = static_cast<std::int16_t>((at * 37) % 20000);
    }
    oppelby::AudioMixer mixer;
    for (int i = 0; i < 16; ++i) {
        oppelby::AudioPlayerId player = mixer.CreatePlayer();
        mixer.SetSound(player, sound);
        mixer.SetRate(player, i % 2 == 0 ? 1.0 : 1.25);
        // Volumes fall by 100 per player, from 0 for the first to -1500 for the sixteenth.
        mixer.SetVolume(player, -100 * i);
        mixer.Play(player);
    }
    std::vector<std::int16_t> buffer(1024 * oppelby::kMixerChannels);
    // Integer division rounds down, so one more buffer makes sure a full second is mixed: at a
    // rate of 44100, 44100 / 1024 = 43, plus one gives 44 buffers, or 45056 frames.
    const int buffersPerSecond = oppelby::kMixerRate / 1024 + 1;
    for (auto _ : state) {
        for (int i = 0; i < buffersPerSecond; ++i) {
            mixer.Mix(buffer);
        }
        benchmark::DoNotOptimize(buffer.data());
        // The players are restarted untimed so each pass mixes from where Play starts them; ids 1
        // to 16 are taken to be the ones CreatePlayer gave above.
        state.PauseTiming();
        for (int i = 1; i <= 16; ++i) {
            mixer.Play(static_cast<oppelby::AudioPlayerId>(i));
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MixSixteenPlayersOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
