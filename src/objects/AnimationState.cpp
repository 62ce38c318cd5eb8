#include "objects/AnimationState.h"

#include <algorithm>
#include <utility>

#include "core/NumberRules.h"
#include "core/TextCompare.h"

namespace oppelby {

std::int16_t AnimationState::GetNumFrames() const {
    std::size_t longest = 0;
    for (const Track& track : m_cTracks) {
        longest = std::max(longest, track.frames.size());
    }
    return SaturateInt16(static_cast<std::int64_t>(longest));
}

void AnimationState::AddFrameSet(std::vector<std::string> frameset) {
    m_cTracks.push_back(Track{std::move(frameset), 0, false, m_bLoop});
}

void AnimationState::SetLoopState(std::string_view val) {
    m_bLoop = EqualsIgnoreCase(val, "loop");
}

// A state without tracks answers True: it has nothing to show, so it must end
// at its first step rather than keep a run state from ever returning.
bool AnimationState::IsLoopDone() const {
    return std::all_of(m_cTracks.begin(), m_cTracks.end(),
                       [](const Track& track) { return track.done; });
}

void AnimationState::Reset() {
    for (Track& track : m_cTracks) {
        track.position = 0;
        track.done = false;
    }
}

void AnimationState::UpdateAnimationPos() {
    if (IsLoopDone()) {
        return;
    }
    for (Track& track : m_cTracks) {
        // A track without frames wraps at every step, as a one-frame track does.
        track.position = track.frames.empty() ? 0 : (track.position + 1) % track.frames.size();
        if (track.position == 0 && !track.loops) {
            track.done = true;
        }
    }
}

std::uint32_t AnimationState::StepIntervalMs() const {
    return static_cast<std::uint32_t>(std::max(Interval, kShortestIntervalMs));
}

std::vector<std::string> AnimationState::GetCurrAnimationPos() const {
    std::vector<std::string> names;
    names.reserve(m_cTracks.size());
    for (const Track& track : m_cTracks) {
        // An empty name keeps later tracks in their places; it names no frame.
        names.push_back(track.frames.empty() ? std::string() : track.frames[track.position]);
    }
    return names;
}

}  // namespace oppelby
