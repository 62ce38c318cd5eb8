// A named sound an object can play. An owned sound state plays through its
// owner's one player, so an object plays one sound at a time; a global sound
// state (no owner) has a player of its own, made only when its file exists.
// Every sound is played from the ".wma" file of the name the data gives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "audio/DShowObj.h"
#include "audio/SoundOwner.h"

namespace oppelby {

class SoundState {
public:
    SoundState() = default;
    ~SoundState();
    SoundState(const SoundState&) = delete;
    SoundState& operator=(const SoundState&) = delete;

    // The owner is held weakly: it owns its sound states.
    void SetParent(const std::shared_ptr<SoundOwner>& parent);

    std::string Name;
    std::string Sound;  // a data path, after the ".wma" rule
    bool DoWeLoop = false;

    bool IsPlaying();
    void LoadSound();
    // "loop" (any case) sets DoWeLoop; anything else clears it.
    void SetLoopState(std::string_view val);
    void StopSound();
    void SetRate(double& val);
    void Pause();
    void SetVolume(std::int32_t& val);
    void PlaySound();
    // soundfile is a data path. Call SetParent first for an owned sound state.
    void Initialize(std::string_view soundfile, bool isGlobal);

    bool IsAvailable() const { return m_bAvailable; }
    bool IsLoaded() const { return m_bLoaded; }
    bool HasOwner() const { return m_bHasOwner; }

private:
    // The owner's player or the own player; none when there is neither.
    std::shared_ptr<DShowObj> Player();

    bool m_bAvailable = false;
    bool m_bLoaded = false;
    bool m_bHasOwner = false;
    std::weak_ptr<SoundOwner> m_ptrOwner;
    std::shared_ptr<DShowObj> m_ptrOwnPlayer;
};

}  // namespace oppelby
