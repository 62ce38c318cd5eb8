/*
 * Implements the mixer as a map of players, keyed by ids from one counter and all guarded by one
 * mutex. The UI side creates players, gives them sounds, and starts, pauses or stops them. Mix
 * runs on the audio thread: it sums every running player into a 32-bit buffer, clamps the result
 * to 16 bits and moves positions on. AdvanceTo moves positions by clock time alone when nothing
 * mixes. Both end by dropping one-shot players, such as beeps, that have ended.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace oppelby {
namespace {

constexpr std::int32_t kSilentVolume = -10000;
constexpr double kBeepHertz = 880.0;
constexpr double kBeepSeconds = 0.15;

// Hundredths of a decibel to a linear gain; -10000 and below is silence.
float GainOf(std::int32_t hundredthsOfDecibel) {
    if (hundredthsOfDecibel <= kSilentVolume) {
        return 0.0F;
    }
    // Positive values are capped at 0, so gain never exceeds 1. For example, -2000 gives
    // 10^(-2000/2000) = 0.1, and -600 gives about 0.5.
    return static_cast<float>(std::pow(10.0, std::min(hundredthsOfDecibel, 0) / 2000.0));
}

std::shared_ptr<const PcmBuffer> MakeBeep() {
    auto beep = std::make_shared<PcmBuffer>();
    const auto frames = static_cast<std::size_t>(kBeepSeconds * kMixerRate);
    beep->samples.resize(frames * kMixerChannels);
    constexpr double kTwoPi = 6.283185307179586;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // A short fade at both ends keeps the tone from clicking.
        const double edge =
            static_cast<double>(std::min(frame, frames - frame)) / (0.01 * kMixerRate);
        // The fade lasts a hundredth of a second at each end: edge reaches 1 after 0.01 ×
        // kMixerRate frames, and the envelope stays at 1 from there on.
        const double envelope = std::min(1.0, edge);
        // The peak is 0.3 of the full 16-bit scale.
        const double value =
            0.3 * envelope *
            std::sin(kTwoPi * kBeepHertz * static_cast<double>(frame) / kMixerRate);
        const auto sample =
            static_cast<std::int16_t>(value * std::numeric_limits<std::int16_t>::max());
        beep->samples[frame * 2] = sample;
        beep->samples[frame * 2 + 1] = sample;
    }
    return beep;
}

}  // namespace

AudioMixer::AudioMixer() = default;

AudioPlayerId AudioMixer::CreatePlayer() {
    std::lock_guard lock(m_mutex);
    // Beeps draw their ids from the same counter.
    AudioPlayerId id = ++m_nLastId;
    m_cPlayers.emplace(id, Player{});
    return id;
}

void AudioMixer::DestroyPlayer(AudioPlayerId player) {
    // This is declared before the lock, so it is destroyed after the lock is released and the
    // sound is freed outside the lock.
    std::shared_ptr<const PcmBuffer> released;
    std::lock_guard lock(m_mutex);
    auto found = m_cPlayers.find(player);
    if (found != m_cPlayers.end()) {
        // The last reference to a sound may go here; freeing it can wait until the lock is left.
        released = std::move(found->second.sound);
        m_cPlayers.erase(found);
    }
}

void AudioMixer::SetSound(AudioPlayerId player, std::shared_ptr<const PcmBuffer> sound) {
    std::lock_guard lock(m_mutex);
    if (Player* found = Find(player)) {
        // The old sound leaves through the parameter, which is destroyed after the lock guard.
        std::swap(found->sound, sound);
        found->position = 0.0;
        found->running = false;
        found->ended = false;
    }
}

void AudioMixer::Play(AudioPlayerId player) {
    std::lock_guard lock(m_mutex);
    if (Player* found = Find(player)) {
        found->position = 0.0;
        found->ended = false;
        // A player without a sound is reset but does not start.
        found->running = found->sound != nullptr;
    }
}

void AudioMixer::Pause(AudioPlayerId player) {
    std::lock_guard lock(m_mutex);
    if (Player* found = Find(player)) {
        found->running = false;
    }
}

void AudioMixer::Stop(AudioPlayerId player) {
    std::lock_guard lock(m_mutex);
    if (Player* found = Find(player)) {
        found->running = false;
        found->ended = false;
        found->position = 0.0;
    }
}

void AudioMixer::SetVolume(AudioPlayerId player, std::int32_t hundredthsOfDecibel) {
    std::lock_guard lock(m_mutex);
    if (Player* found = Find(player)) {
        found->gain = GainOf(hundredthsOfDecibel);
    }
}

void AudioMixer::SetRate(AudioPlayerId player, double rate) {
    std::lock_guard lock(m_mutex);
    Player* found = Find(player);
    // NaN and infinities also fail these tests and leave the rate as it was.
    if (found && rate > 0.0 && std::isfinite(rate)) {
        found->rate = rate;
    }
}

bool AudioMixer::IsRunning(AudioPlayerId player) const {
    std::lock_guard lock(m_mutex);
    const Player* found = Find(player);
    return found && found->running;
}

bool AudioMixer::HasEnded(AudioPlayerId player) const {
    std::lock_guard lock(m_mutex);
    const Player* found = Find(player);
    return found && found->ended;
}

double AudioMixer::PositionSeconds(AudioPlayerId player) const {
    std::lock_guard lock(m_mutex);
    const Player* found = Find(player);
    return found ? found->position / kMixerRate : 0.0;
}

void AudioMixer::Beep() {
    std::lock_guard lock(m_mutex);
    // Made at the first beep: most runs never beep, and every engine scope
    // (each test, each data check) makes a mixer.
    if (!m_ptrBeep) {
        m_ptrBeep = MakeBeep();
    }
    Player beep;
    beep.sound = m_ptrBeep;
    beep.running = true;
    beep.removeAtEnd = true;
    // No id is handed out for this one-shot, so only Mix or AdvanceTo can end it, and
    // DropFinishedOneShots removes it once it has ended.
    m_cPlayers.emplace(++m_nLastId, std::move(beep));
}

std::size_t AudioMixer::PlayerCount() const {
    std::lock_guard lock(m_mutex);
    return m_cPlayers.size();
}

void AudioMixer::Advance(Player& player, std::size_t frames, std::int32_t* out) {
    const std::vector<std::int16_t>& samples = player.sound->samples;
    const std::size_t length = player.sound->Frames();
    if (out == nullptr) {
        // Without an output, the position jumps by rate × frames at once; the end test below still
        // applies.
        player.position += player.rate * static_cast<double>(frames);
    } else {
        const float gain = player.gain;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const auto at = static_cast<std::size_t>(player.position);
            if (at >= length) {
                break;
            }
            // Linear interpolation between neighbouring frames serves every rate.
            const auto fraction = static_cast<float>(player.position - static_cast<double>(at));
            // At position 10.25, at is 10 and fraction is 0.25, so the output lies a quarter of
            // the way from frame 10 to frame 11. On the last frame, next stays at at, so reading
            // never passes the sound's end.
            const std::size_t next = std::min(at + 1, length - 1);
            for (std::size_t channel = 0; channel < kMixerChannels; ++channel) {
                const float here = samples[at * kMixerChannels + channel];
                const float there = samples[next * kMixerChannels + channel];
                out[frame * kMixerChannels + channel] +=
                    static_cast<std::int32_t>(gain * (here + (there - here) * fraction));
            }
            player.position += player.rate;
        }
    }
    // Clamping to the length makes PositionSeconds report the sound's full duration once it has
    // ended.
    if (player.position >= static_cast<double>(length)) {
        player.position = static_cast<double>(length);
        player.running = false;
        player.ended = true;
    }
}

void AudioMixer::Mix(std::span<std::int16_t> out) {
    const std::size_t frames = out.size() / kMixerChannels;
    std::lock_guard lock(m_mutex);
    // Sums are kept in 32 bits so that several loud players add up without wrapping, and the clamp
    // below cuts them to the 16-bit range.
    m_cMixBuffer.assign(frames * kMixerChannels, 0);
    for (auto& [id, player] : m_cPlayers) {
        if (player.running && player.sound) {
            Advance(player, frames, m_cMixBuffer.data());
        }
    }
    for (std::size_t sample = 0; sample < m_cMixBuffer.size(); ++sample) {
        out[sample] = static_cast<std::int16_t>(
            std::clamp<std::int32_t>(m_cMixBuffer[sample], std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max()));
    }
    DropFinishedOneShots();
}

void AudioMixer::AdvanceTo(std::uint64_t nowMs) {
    std::lock_guard lock(m_mutex);
    // Times at or before the last one are ignored, so positions never move backwards.
    if (nowMs <= m_nClockMs) {
        return;
    }
    m_nClockMs = nowMs;
    // Counted from the clock's start, so many small steps add up to exactly the same frames as one
    // big one.
    const std::uint64_t frames = nowMs * kMixerRate / 1000;
    const auto step = static_cast<std::size_t>(frames - m_nClockFrames);
    m_nClockFrames = frames;
    for (auto& [id, player] : m_cPlayers) {
        if (player.running && player.sound) {
            Advance(player, step, nullptr);
        }
    }
    DropFinishedOneShots();
}

AudioMixer::Player* AudioMixer::Find(AudioPlayerId player) {
    auto found = m_cPlayers.find(player);
    return found == m_cPlayers.end() ? nullptr : &found->second;
}

const AudioMixer::Player* AudioMixer::Find(AudioPlayerId player) const {
    auto found = m_cPlayers.find(player);
    return found == m_cPlayers.end() ? nullptr : &found->second;
}

void AudioMixer::DropFinishedOneShots() {
    // Only one-shots are removed. A created player that has ended stays until DestroyPlayer, so
    // HasEnded can still be asked about it.
    std::erase_if(m_cPlayers,
                  [](const auto& entry) { return entry.second.removeAtEnd && entry.second.ended; });
}

}  // namespace oppelby
