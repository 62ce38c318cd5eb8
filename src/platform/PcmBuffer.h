// A decoded sound in the mixer's format: interleaved signed 16-bit stereo at
// 44100 frames a second. Decoded once and shared, read-only, by every player
// of the same file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace oppelby {

inline constexpr int kMixerRate = 44100;
inline constexpr int kMixerChannels = 2;

struct PcmBuffer {
    std::vector<std::int16_t> samples;  // left, right, left, right, ...

    std::size_t Frames() const { return samples.size() / kMixerChannels; }
    double Seconds() const { return static_cast<double>(Frames()) / kMixerRate; }
};

}  // namespace oppelby
