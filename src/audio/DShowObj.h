// A sound player that holds one sound file at a time: loads it (a file
// already loaded is kept), plays it from the start, pauses, stops, sets rate
// and volume, and tells whether it has played to its end. Every object with
// sounds owns one, as do global sounds and the music.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/AudioMixer.h"

namespace oppelby {

class Platform;

class DShowObj {
public:
    DShowObj() = default;
    ~DShowObj();
    DShowObj(const DShowObj&) = delete;
    DShowObj& operator=(const DShowObj&) = delete;

    // Stops and drops the loaded sound.
    void Remove();
    // fileName is a data path. The same file in any letter case is kept as it
    // is; a file that cannot be played shows why and leaves the player silent.
    void Initialize(std::string_view fileName);
    // Always from the beginning.
    void Play();
    void Pause();
    // Stops and goes back to the beginning.
    void StopSound();
    // False only once the sound has played to its end (or when nothing is loaded);
    // waits up to msTimeout for that end.
    bool StillPlaying(std::int32_t msTimeout);
    // A rate of 0 or less becomes 0.1; the value used is written back.
    void SetRate(double& newRate);
    // Clamped to -10000..0 hundredths of a decibel; the value used is written back.
    void SetVolume(std::int32_t& newVolume);

    const std::string& FileName() const { return m_strFileName; }
    bool HasControls() const { return m_bHasControls; }

private:
    AudioMixer& Mixer() const;

    std::shared_ptr<Platform> m_ptrPlatform;  // the graph: present while a player exists
    AudioPlayerId m_nPlayer = 0;
    // The volume, position and completion controls come and go together, with a playable sound.
    bool m_bHasControls = false;
    std::string m_strFileName;
};

}  // namespace oppelby
