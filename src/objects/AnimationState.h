// A named animation of an object: one or more tracks of frame names stepped
// together at one interval, so tracks are layers shown at once. A looping
// state runs until stopped; a non-looping one is done once every track has
// wrapped round.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oppelby {

class AnimationState {
public:
    std::string Name;
    std::int16_t Interval = 0;  // milliseconds between steps

    // The number of frames of the longest track.
    std::int16_t GetNumFrames() const;
    // Appends a track with the loop flag as it stands now.
    void AddFrameSet(std::vector<std::string> frameset);
    // "loop" (any case) loops; anything else does not.
    void SetLoopState(std::string_view val);
    bool IsLoopDone() const;
    void Reset();
    void UpdateAnimationPos();
    // The current frame name of each track, in track order.
    std::vector<std::string> GetCurrAnimationPos() const;

    // The timer's interval: Interval, but never so short that a zero or
    // negative interval in the data keeps the UI thread stepping.
    std::uint32_t StepIntervalMs() const;
    static constexpr std::int16_t kShortestIntervalMs = 10;

    std::size_t TrackCount() const { return m_cTracks.size(); }
    bool Loops() const { return m_bLoop; }

private:
    struct Track {
        std::vector<std::string> frames;
        std::size_t position = 0;
        bool done = false;
        bool loops = false;
    };
    std::vector<Track> m_cTracks;
    bool m_bLoop = false;
};

}  // namespace oppelby
