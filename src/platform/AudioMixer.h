// Mixes any number of players into one stereo stream. Each player holds a
// decoded sound, a position, a volume, a rate and a pause, and raises an end
// flag when it has played to the end of its sound. The UI thread changes
// players through ids; the audio thread mixes; a mutex keeps them apart and
// is held only briefly by either. Without a device the positions advance
// with a clock instead (AdvanceTo), so sounds still end on time.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>

#include "platform/PcmBuffer.h"

namespace oppelby {

using AudioPlayerId = std::uint32_t;

class AudioMixer {
public:
    AudioMixer();

    // A new stopped player without a sound.
    AudioPlayerId CreatePlayer();
    void DestroyPlayer(AudioPlayerId player);
    // Stops the player and gives it a sound (or none).
    void SetSound(AudioPlayerId player, std::shared_ptr<const PcmBuffer> sound);

    // From the start of the sound, clearing the end flag.
    void Play(AudioPlayerId player);
    // Holds the player where it is.
    void Pause(AudioPlayerId player);
    // Stops and goes back to the start, clearing the end flag.
    void Stop(AudioPlayerId player);
    // 0 is full volume, -10000 (hundredths of a decibel) and below silence.
    void SetVolume(AudioPlayerId player, std::int32_t hundredthsOfDecibel);
    // 1 is normal speed; faster is higher, slower lower. Values of 0 or less are ignored.
    void SetRate(AudioPlayerId player, double rate);

    bool IsRunning(AudioPlayerId player) const;
    // The player played its sound to the end since its last Play or Stop.
    bool HasEnded(AudioPlayerId player) const;
    double PositionSeconds(AudioPlayerId player) const;

    // A short tone, played once on a player of its own.
    void Beep();

    // The audio thread: fills out (interleaved stereo frames) with the mix.
    void Mix(std::span<std::int16_t> out);
    // Without a device: moves every running player on to the clock time nowMs
    // (milliseconds on the same clock as the previous call).
    void AdvanceTo(std::uint64_t nowMs);
    std::size_t PlayerCount() const;

private:
    struct Player {
        std::shared_ptr<const PcmBuffer> sound;
        double position = 0.0;  // in frames
        double rate = 1.0;
        float gain = 1.0F;
        bool running = false;
        bool ended = false;
        bool removeAtEnd = false;
    };

    // Moves a running player on by frames of output, mixing into out when given.
    static void Advance(Player& player, std::size_t frames, std::int32_t* out);
    Player* Find(AudioPlayerId player);
    const Player* Find(AudioPlayerId player) const;
    void DropFinishedOneShots();

    mutable std::mutex m_mutex;
    std::unordered_map<AudioPlayerId, Player> m_cPlayers;
    AudioPlayerId m_nLastId = 0;
    std::uint64_t m_nClockMs = 0;
    std::uint64_t m_nClockFrames = 0;
    std::shared_ptr<const PcmBuffer> m_ptrBeep;
    std::vector<std::int32_t> m_cMixBuffer;
};

}  // namespace oppelby
