/*
 * Turns tone and tune recipes into 16-bit mono samples at kSampleRate. SampleCount converts
 * lengths in seconds to sample counts, Fade shapes the start and end of each sound, and ToSample
 * scales the result to the 16-bit range.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oppelby::maker {
namespace {

std::int16_t ToSample(double value) {
    // Values are clamped to -1..1 before scaling, so an over-loud value saturates instead of going
    // past the int16 range.
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Rises from 0 over fadeIn samples and falls to 0 over the last fadeOut, so
// no sound starts or stops with a click.
double Fade(std::size_t at, std::size_t count, std::size_t fadeIn, std::size_t fadeOut) {
    // With a fade length of 0 the matching test never holds, so there is no division by zero. With
    // fadeIn 100, sample 50 gets gain 0.5.
    double gain = 1.0;
    if (at < fadeIn) {
        gain = static_cast<double>(at) / static_cast<double>(fadeIn);
    }
    const std::size_t left = count - at;
    if (left < fadeOut) {
        gain = std::min(gain, static_cast<double>(left) / static_cast<double>(fadeOut));
    }
    return gain;
}

}  // namespace

std::vector<std::int16_t> SynthesizeTone(double frequency, double seconds) {
    const std::size_t count = SampleCount(seconds);
    // The fade is 30 ms or a quarter of the tone, whichever is shorter, so the fade in and fade
    // out never overlap.
    const std::size_t fade = std::min(SampleCount(0.03), count / 4);
    std::vector<std::int16_t> samples(count);
    for (std::size_t at = 0; at < count; ++at) {
        const double time = static_cast<double>(at) / kSampleRate;
        const double wave = std::sin(2.0 * std::numbers::pi * frequency * time);
        samples[at] = ToSample(0.45 * wave * Fade(at, count, fade, fade));
    }
    return samples;
}

std::vector<std::int16_t> SynthesizeNotes(double beatsPerMinute,
                                          const std::vector<TuneNote>& notes) {
    // beatsPerMinute must be positive; ReadNotes allows only 20 to 400.
    const double secondsPerBeat = 60.0 / beatsPerMinute;
    std::vector<std::int16_t> samples;
    for (const TuneNote& note : notes) {
        // Each note starts its own time at 0, so its phase, overtones and decay start afresh. At
        // 120 beats a minute, a half-beat note is 0.25 seconds.
        const std::size_t count = SampleCount(note.beats * secondsPerBeat);
        const std::size_t attack = std::min(SampleCount(0.008), count / 4);
        const std::size_t release = std::min(SampleCount(0.03), count / 3);
        for (std::size_t at = 0; at < count; ++at) {
            // A rest adds count zero samples.
            if (note.frequency <= 0.0) {
                samples.push_back(0);
                continue;
            }
            const double time = static_cast<double>(at) / kSampleRate;
            const double phase = 2.0 * std::numbers::pi * note.frequency * time;
            // A fundamental with two quiet overtones dying away: a soft bell,
            // bright enough to carry a tune on small speakers.
            const double wave = std::sin(phase) +
                                0.3 * std::sin(2.0 * phase) * std::exp(-6.0 * time) +
                                0.12 * std::sin(3.0 * phase) * std::exp(-9.0 * time);
            const double decay = std::exp(-2.2 * time);
            // The wave peaks at no more than 1 + 0.3 + 0.12 = 1.42, and 0.32 * 1.42 is about 0.45,
            // so ToSample's clamp is never reached.
            samples.push_back(ToSample(0.32 * wave * decay * Fade(at, count, attack, release)));
        }
    }
    return samples;
}

}  // namespace oppelby::maker
